/*
 * Runs a demonstration behind a numbered menu. Item 1 opens the entry window, then one item per
 * chart axis, then the summary, clear and exit items. Clicking a label, typing a number with Enter
 * or using the menu bar each ends in DemoProgram::choose. DemoProgram owns the parameter state,
 * the chart display list and the menu screen, and watches at most one sub-window through a
 * QPointer. Opening a sub-window hides the menu. Its closing calls subWindowClosed, which shows
 * the menu again or, once the end flag is set, closes it, and closing the menu ends the program
 * context.
 */
#include "demos/ui/demo_program.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <cmath>

#include "common/core/number_text.h"
#include "common/ui/about_box.h"
#include "common/ui/clickable_label.h"
#include "common/ui/japanese_fonts.h"
#include "common/ui/standard_menus.h"
#include "common/ui/widget_helpers.h"
#include "demos/ui/demo_windows.h"

namespace zavi {

namespace {

// The menu's items after the entry and the charts.
struct MenuLayout {
    // Numbers follow the chart count: with two charts the charts are 2 and 3, the summary 4, clear
    // 5 and exit 6.
    int charts;
    int summary() const { return 2 + charts; }
    int clear() const { return 3 + charts; }
    int exit() const { return 4 + charts; }
};

// One chart item per entry of chartAxes.
MenuLayout layoutOf(const DemoDescription& d) {
    return {static_cast<int>(d.chartAxes.size())};
}

}  // namespace

DemoMenuScreen::DemoMenuScreen(DemoProgram& program) : program_(program) {
    const DemoDescription& d = program.description();
    setObjectName("ZV02Mu01");
    setWindowTitle(program.context().code());
    auto* area = new QWidget(this);
    area->setFixedSize(632, 380);
    setCentralWidget(area);
    placedPanel(area, "Shape1", QRect(48, 40, 543, 320), QColor(0, 255, 0));
    placedPanel(area, "Shape2", QRect(48, 88, 543, 232), QColor(0, 255, 255));

    auto* title = placedLabel(area, "Label0", toQString(d.menuTitle), QRect(96, 50, 448, 28),
                              Qt::AlignCenter);
    title->setFont(windowsFont(kGothicFace, 15.75));
    const int items = static_cast<int>(d.menuItems.size());
    // Six label slots are always made, spaced closer when there are more than five items: with six
    // items the last sits at 100 + 5 × 34 = 270.
    const int step = items > 5 ? 34 : 40;
    for (int k = 1; k <= 6; ++k) {
        const QString text =
            k <= items ? toQString(d.menuItems[static_cast<std::size_t>(k - 1)]) : QString();
        auto* label = new ClickableLabel(text, area);
        label->setObjectName(QStringLiteral("Label%1").arg(k));
        label->setFont(windowsFont(kGothicFace, 12));
        label->setGeometry(136, 100 + step * (k - 1), 400, 24);
        // Slot k calls choose(k), so a label's position is its menu number; empty slots are hidden
        // and never connected.
        if (!text.isEmpty()) {
            label->setCursor(Qt::PointingHandCursor);
            connect(label, &ClickableLabel::clicked, this, [this, k] { program_.choose(k); });
        } else {
            label->hide();
        }
    }
    auto* prompt = placedLabel(area, "Label7", QString::fromUtf8("番号を指定して下さい"),
                               QRect(160, 328, 240, 24));
    prompt->setFont(windowsFont(kGothicFace, 12));
    setTextColor(prompt, QColor(0, 0, 255));
    number_ = new QLineEdit(area);
    number_->setObjectName("Text1");
    number_->setGeometry(408, 326, 48, 26);
    number_->installEventFilter(this);
    auto* code = placedLabel(area, "Label8", program.context().code(), QRect(440, 12, 151, 20),
                             Qt::AlignRight | Qt::AlignTop);
    setTextColor(code, QColor(255, 0, 0));

    const MenuLayout layout = layoutOf(d);
    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    // Menu-bar items use the same layout numbers, so they take the same branches as typed numbers.
    connect(quit, &QAction::triggered, this, [this, layout] { program_.choose(layout.exit()); });
    QMenu* run = menuBar()->addMenu(QString::fromUtf8("実行(&R)"));
    QAction* input = run->addAction(QString::fromUtf8("パラメータの入力(&I)"));
    input->setObjectName("mnuInput");
    connect(input, &QAction::triggered, this, [this] { program_.choose(1); });
    for (int c = 0; c < layout.charts; ++c) {
        QAction* chart = run->addAction(toQString(d.chartMenus[static_cast<std::size_t>(c)]));
        chart->setObjectName(QStringLiteral("mnuGraph%1").arg(c + 1));
        // Chart c, counted from 0, is item 2 + c.
        connect(chart, &QAction::triggered, this, [this, c] { program_.choose(2 + c); });
    }
    QAction* list = run->addAction(QString::fromUtf8("分布の特性値リスト(&T)"));
    list->setObjectName("mnuList");
    connect(list, &QAction::triggered, this, [this, layout] { program_.choose(layout.summary()); });
    QAction* clear = run->addAction(QString::fromUtf8("パラメータのクリア(&C)"));
    clear->setObjectName("mnuClear");
    connect(clear, &QAction::triggered, this,
            [this, layout] { program_.choose(layout.clear(), false); });
    addHelpMenu(menuBar(), [this] { openAboutBox(program_.context(), this); });
    number_->setFocus();
}

bool DemoMenuScreen::eventFilter(QObject* watched, QEvent* event) {
    // Enter is consumed and the box emptied whether or not the text names an item.
    if (watched == number_ && isEnterKey(event)) {
        const double typed = readLeadingNumber(number_->text().toStdString());
        number_->clear();
        // The integer part of the number typed.
        if (std::isfinite(typed) && std::fabs(typed) < 1000) {
            program_.choose(static_cast<int>(std::trunc(typed)));
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void DemoMenuScreen::closeEvent(QCloseEvent* event) {
    // Both exit paths, choose(exit) and subWindowClosed with the end flag, arrive here through
    // menu_->close().
    event->accept();
    program_.context().end();
}

DemoProgram::DemoProgram(ProgramContext& context, const DemoDescription& description)
    : context_(context), state_(description), menu_(std::make_unique<DemoMenuScreen>(*this)) {}

DemoProgram::~DemoProgram() {
    // A window deleted on close has already nulled the QPointer, so this deletes only a window
    // still open.
    delete sub_.data();
}

void DemoProgram::show() {
    menu_->show();
}

// Entry and menu refusals use entryMessageStyle; refuse uses messageStyle.
void DemoProgram::warn(QWidget* parent, DemoStatus status) {
    showMessage(parent, status, description().entryMessageStyle);
}

void DemoProgram::refuse(QWidget* parent, DemoStatus status) {
    showMessage(parent, status, description().messageStyle);
}

void DemoProgram::showMessage(QWidget* parent, DemoStatus status, DemoMessageStyle style) {
    const QString text = toQString(demoStatusText(status));
    switch (style) {
        case DemoMessageStyle::WarningWithCode:
            // Only this style passes the program code as the message's title.
            context_.messages().show(parent, text, MessageIcon::Warning, context_.code());
            break;
        case DemoMessageStyle::WarningUntitled:
            context_.messages().show(parent, text, MessageIcon::Warning);
            break;
        case DemoMessageStyle::PlainUntitled:
            context_.messages().show(parent, text);
            break;
    }
}

void DemoProgram::choose(int item, bool askFirst) {
    if (sub_) {
        // While a sub-window exists every choice is ignored, exit included.
        return;  // one sub-window at a time
    }
    const MenuLayout layout = layoutOf(description());
    if (item == 1) {
        openSubWindow(new DemoEntryWindow(*this));
    } else if (item >= 2 && item < layout.summary() + 1) {
        if (state_.count() == 0) {
            warn(menu_.get(), DemoStatus::NoParameters);
            return;
        }
        if (item == layout.summary()) {
            openSubWindow(new DemoSummaryWindow(*this));
            return;
        }
        // item - 2 indexes chartAxes, matching the numbering of the menu labels.
        const GrAxisMode axis = description().chartAxes[static_cast<std::size_t>(item - 2)];
        auto* chart = new DemoChartWindow(*this, axis);
        // A chart that fails to build is deleted unshown and the menu stays up.
        if (chart->status() != DemoStatus::Ok) {
            warn(menu_.get(), chart->status());
            delete chart;
            return;
        }
        openSubWindow(chart);
    } else if (item == layout.clear()) {
        // Any answer other than Ok leaves the state untouched.
        if (askFirst && context_.messages().ask(menu_.get(), toQString(kDemoClearQuestion),
                                                MessageButtons::OkCancel, MessageIcon::Question,
                                                context_.code()) != MessageAnswer::Ok) {
            return;
        }
        state_.clear();
    } else if (item == layout.exit()) {
        menu_->close();
    }
}

void DemoProgram::openSubWindow(QWidget* window) {
    // The window frees itself when closed; subWindowClosed still nulls sub_ because closeEvent
    // runs before that deletion.
    sub_ = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    menu_->hide();
    window->show();
    window->activateWindow();
}

void DemoProgram::subWindowClosed() {
    sub_ = nullptr;
    // The end flag is set by the 終了 item of a sub-window before it closes.
    if (context_.endFlag()) {
        menu_->close();
    } else {
        menu_->show();
        menu_->activateWindow();
    }
}

// completeBaseName drops only the last suffix of the executable's file name before it is mapped to
// a variant.
DemoDescription doubleExponentialDemoOfThisProgram(ExtremeVariant curves) {
    const std::string name =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    return doubleExponentialDemo(extremeVariantOfName(name), curves);
}

}  // namespace zavi
