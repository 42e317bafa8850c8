#pragma once
// Small helpers for laying out the suite's windows, whose controls sit at fixed places.

#include <QColor>
#include <QLabel>
#include <QString>
#include <string_view>

namespace zavi {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A label with an object name (the control's name) at a fixed place.
QLabel* placedLabel(QWidget* parent, const char* objectName, const QString& text,
                    const QRect& place, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

void setTextColor(QWidget* widget, const QColor& color);
// Fills the widget's background with the colour.
void setBackgroundColor(QWidget* widget, const QColor& color);

}  // namespace zavi
