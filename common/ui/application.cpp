#include "common/ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include "common/ui/first_paint_probe.h"
#include "common/ui/font_warm_up.h"
#include "common/ui/japanese_fonts.h"
#include "common/ui/suite_style.h"
#include "common/ui/widget_helpers.h"

namespace zavi {

namespace {

// Sets the suite's icon once the first window has been painted. Drawing it loads a font of its
// own, which the first screen does not wait for; the window system shows the icon a moment later.
class IconAfterFirstPaint : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            done_ = true;
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(suiteIcon());
                deleteLater();
            });
        }
        return false;
    }

  private:
    bool done_ = false;
};

}  // namespace

bool installQtJapaneseTranslation() {
    // Once per application: the translator lives as long as the application that owns it.
    const QString name = QStringLiteral("zavi-qtbase-ja");
    if (QCoreApplication::instance() == nullptr) {
        return false;
    }
    if (QCoreApplication::instance()->findChild<QTranslator*>(name) != nullptr) {
        return true;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(name);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void setUpApplication(const ProgramIdentity& program) {
    if (dynamic_cast<SuiteStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new SuiteStyle);
    }
    waitForFontWarmUp();
    installJapaneseFontSubstitutions();
    // The text boxes' face as the application's: a text box lays out its text in the
    // application's face when it is made, before it takes its own, and the platform's face would
    // be loaded for that alone.
    static bool fontSet = false;
    if (!fontSet) {
        fontSet = true;
        QApplication::setFont(boxFont());
    }
    installQtJapaneseTranslation();
    QApplication::setApplicationName(QString::fromUtf8(std::string(program.code)));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(program.major).arg(program.minor).arg(program.revision));
    static bool iconAsked = false;
    if (!iconAsked) {
        iconAsked = true;
        qApp->installEventFilter(new IconAfterFirstPaint(qApp));
    }
    exitAfterFirstPaintWhenAsked();
}

QIcon suiteIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(QColor(0, 0, 255));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(255, 255, 0));
    QFont font(QStringLiteral("IPAPMincho"));
    font.setPixelSize(52);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Z"));
    painter.end();
    return QIcon(pixmap);
}

}  // namespace zavi
