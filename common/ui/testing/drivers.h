#pragma once
// Driving windows in tests the way a person does: typing into boxes (Japanese one character at a
// time, which QTest::keyClicks cannot), pressing keys and clicking buttons found by their
// control names.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace zavi::testing_support {

inline QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The child control of this name; a test failure when there is none.
template <typename T>
T* child(const QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Replaces the box's contents as typed: focus, select all, Backspace, then the characters.
inline void typeText(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// typeText, then Enter.
inline void typeAndEnter(QLineEdit* box, const QString& text) {
    typeText(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A mouse click on the named button; a test failure when there is none.
inline void clickButton(const QWidget* parent, const char* name) {
    if (auto* button = child<QPushButton>(parent, name)) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

// As on a desktop, the window that just opened is the active one.
inline void activate(QWidget* window) {
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
}

// The visible top-level window of this name (a dialog a window opened), made active; null when
// none is open.
template <typename T = QWidget>
T* openWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible()) {
            QApplication::setActiveWindow(w);
            return qobject_cast<T*>(w);
        }
    }
    return nullptr;
}

}  // namespace zavi::testing_support
