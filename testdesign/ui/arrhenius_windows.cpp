/*
 * Two Qt windows for an Arrhenius plot: an input window whose line edits hold the settings as
 * text, and a chart window that draws them. The input window fills its boxes from `settings_`
 * through `arrheniusPlotEntries`, moves the focus on Enter in a fixed order and shows help for the
 * focused box. On 設定完了 it reads every box back and applies the entries. A refusal shows a message
 * and focuses the refused box; otherwise the input window hides and opens a chart window. The
 * chart window draws on the context's shared recorded surface and reports through `closed` whether
 * to go back to input or end, and the input window then shows itself again or closes, which ends
 * the program context.
 */
#include "testdesign/ui/arrhenius_windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "common/ui/program_context.h"
#include "common/ui/settings_screen_parts.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "common/ui/working_table_dialog.h"
#include "testdesign/core/arrhenius_working_table.h"

namespace zavi {

namespace {

using Box = ArrheniusPlotBox;

// The input window: 9480 by 6315 twips.
constexpr int kInputWidth = 632;
// The constants are pixels: 9480 and 6315 twips at 15 twips a pixel give 632 by 421.
constexpr int kInputHeight = 421;
constexpr int kBoxHeight = 24;
constexpr int kFieldLeft = 150;
constexpr int kLifeLeft = 246;
// Level rows start at 152 and lie 30 apart, so the third row's top is at 212.
constexpr int kRowTop = 152;
constexpr int kRowPitch = 30;
constexpr QRect kHelpPlace(356, 146, 262, 266);

// The object name of the box Text(i) of the form: Text(0) is "Text_0", Text(11) "Text_11".
int controlIndex(Box box) {
    // Temperatures map to 1 to 3, the percent to 4, the axis limits to 5 to 8 and the lives to 11
    // to 13.
    switch (box) {
        case Box::Levels:
            return 0;
        case Box::Temperature1:
        case Box::Temperature2:
        case Box::Temperature3:
            // This relies on Temperature1..3 being consecutive in the enum; for example,
            // Temperature3 gives 1 + 2 = 3. The lives rely on the same rule.
            return 1 + int(box) - int(Box::Temperature1);
        case Box::Life1:
        case Box::Life2:
        case Box::Life3:
            return 11 + int(box) - int(Box::Life1);
        case Box::Percent:
            return 4;
        case Box::TemperatureMinimum:
            return 5;
        case Box::TemperatureMaximum:
            return 6;
        case Box::LifeMinimum:
            return 7;
        case Box::LifeMaximum:
            return 8;
    }
    // This is reached only for a value outside the enum's cases, which maps to "Text_0".
    return 0;
}

// Enter moves on in this order; the temperature of a level is followed by its life.
constexpr Box kEnterOrder[] = {
    Box::Levels,
    Box::Temperature1,
    Box::Life1,
    Box::Temperature2,
    Box::Life2,
    Box::Temperature3,
    Box::Life3,
    Box::Percent,
    Box::TemperatureMinimum,
    Box::TemperatureMaximum,
    Box::LifeMinimum,
    Box::LifeMaximum,
};

QLabel* caption(QWidget* parent, const char* text, const QRect& place,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    // Captions get an empty object name, so tests find boxes by name, never labels.
    QLabel* label = placedLabel(parent, "", QString::fromUtf8(text), place, alignment);
    label->setFont(captionFont());
    return label;
}

// The chart window's buttons at the lower left, in the chart's user units.
constexpr QRectF kInputButton(8, 444, 84, 26);
// The two buttons sit side by side, 8 units apart, and `resizeEvent` scales them with the view.
constexpr QRectF kEndButton(100, 444, 84, 26);

}  // namespace

// ---- Input window -------------------------------------------------------------------------

ArrheniusInputWindow::ArrheniusInputWindow(ProgramContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setObjectName("Zv120501");
    setWindowTitle(context_.code());
    setFixedSize(kInputWidth, kInputHeight);
    setTextColor(this, Qt::black);
    addSettingsHeading(this, "【アレニウスプロット　パラメータ一覧】");

    // Every box is filtered by this window, which is how focus changes reach `showHelp` and Enter
    // reaches `focusNext`.
    auto textBox = [this](const QString& name, const QRect& place) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setGeometry(place);
        box->setFont(boxFont());
        selectAllOnFocus(box);
        box->installEventFilter(this);
        return box;
    };
    // The box is stored at its enum value in `boxes_`, which `box()` and the search in `showHelp`
    // both depend on.
    auto arrayBox = [&](Box which, const QRect& place) {
        QLineEdit* box = textBox(QString("Text_%1").arg(controlIndex(which)), place);
        boxes_[std::size_t(which)] = box;
        return box;
    };

    caption(this, "◎表題(30文字) ", QRect(16, 62, 130, kBoxHeight));
    titleBox_ = textBox("Text1", QRect(kFieldLeft, 62, 330, kBoxHeight));
    titleBox_->setMaxLength(30);
    caption(this, "◎水準数", QRect(16, 94, 130, kBoxHeight));
    arrayBox(Box::Levels, QRect(kFieldLeft, 94, 48, kBoxHeight))->setAlignment(Qt::AlignRight);

    // The boxed table of the levels: a temperature and a life a row.
    auto* table = new QFrame(this);
    table->setObjectName("Frame1");
    table->setFrameShape(QFrame::Box);
    // The frame starts 6 above the first row and is 98 high, which covers three 30-pixel rows.
    table->setGeometry(10, kRowTop - 6, 334, 3 * kRowPitch + 8);
    caption(this, "[℃］", QRect(kFieldLeft, kRowTop - 26, 86, 20), Qt::AlignCenter);
    caption(this, "F(t)", QRect(kLifeLeft, kRowTop - 26, 86, 20), Qt::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        const int top = kRowTop + kRowPitch * i;
        caption(this, QString("◎水準 %1 の温度").arg(i + 1).toUtf8().constData(),
                QRect(16, top, 130, kBoxHeight));
        arrayBox(static_cast<Box>(int(Box::Temperature1) + i),
                 QRect(kFieldLeft, top, 86, kBoxHeight));
        arrayBox(static_cast<Box>(int(Box::Life1) + i), QRect(kLifeLeft, top, 86, kBoxHeight));
    }

    // The layout continues downward: the percent row at 258, the X axis at 292, the Y axis at 326
    // and the button at 366, ending at 400 within the 421-pixel height.
    const int pTop = kRowTop + 3 * kRowPitch + 16;
    caption(this, "◎ﾗｲﾌの定義F(t)", QRect(16, pTop, 130, kBoxHeight));
    arrayBox(Box::Percent, QRect(kFieldLeft, pTop, 60, kBoxHeight));
    caption(this, "[%]", QRect(kFieldLeft + 64, pTop, 30, kBoxHeight));
    const int xTop = pTop + 34;
    caption(this, "◎Ｘ軸 ", QRect(16, xTop, 60, kBoxHeight));
    caption(this, "最小値", QRect(76, xTop, 48, kBoxHeight));
    arrayBox(Box::TemperatureMinimum, QRect(124, xTop, 72, kBoxHeight));
    caption(this, "最大値", QRect(206, xTop, 48, kBoxHeight));
    arrayBox(Box::TemperatureMaximum, QRect(254, xTop, 72, kBoxHeight));
    const int yTop = xTop + 34;
    caption(this, "◎Ｙ軸 ", QRect(16, yTop, 60, kBoxHeight));
    caption(this, "最小値", QRect(76, yTop, 48, kBoxHeight));
    arrayBox(Box::LifeMinimum, QRect(124, yTop, 72, kBoxHeight));
    caption(this, "最大値", QRect(206, yTop, 48, kBoxHeight));
    arrayBox(Box::LifeMaximum, QRect(254, yTop, 72, kBoxHeight));

    done_ = placedButton(this, "Command1", QString::fromUtf8("設定完了"),
                         QRect(124, yTop + 40, 140, 34), captionFont(12, true));
    connect(done_, &QPushButton::clicked, this, &ArrheniusInputWindow::confirm);

    help_ = new HelpPanel(this, kHelpPlace);
    // The boxes are filled only after all of them exist, since `showSettings` writes into every
    // box.
    showSettings();
}

ArrheniusInputWindow::~ArrheniusInputWindow() {
    // The chart window is created without a parent, so it is deleted here along with the input
    // window.
    delete chart_;
}

QLineEdit* ArrheniusInputWindow::box(Box which) const {
    return boxes_[std::size_t(which)];
}

void ArrheniusInputWindow::showSettings() {
    // The boxes show the settings as text, so any reformatting done by `arrheniusPlotEntries`
    // shows up after a return from the chart.
    const ArrheniusPlotEntries entries = arrheniusPlotEntries(settings_);
    titleBox_->setText(toQString(entries.title));
    box(Box::Levels)->setText(toQString(entries.levels));
    for (int i = 0; i < 3; ++i) {
        box(static_cast<Box>(int(Box::Temperature1) + i))
            ->setText(toQString(entries.temperatures[i]));
        box(static_cast<Box>(int(Box::Life1) + i))->setText(toQString(entries.lives[i]));
    }
    box(Box::Percent)->setText(toQString(entries.p));
    box(Box::TemperatureMinimum)->setText(toQString(entries.temperatureMinimum));
    box(Box::TemperatureMaximum)->setText(toQString(entries.temperatureMaximum));
    box(Box::LifeMinimum)->setText(toQString(entries.lifeMinimum));
    box(Box::LifeMaximum)->setText(toQString(entries.lifeMaximum));
}

void ArrheniusInputWindow::showHelp(QObject* watched) {
    std::optional<Box> which;
    // The title box gets the general help (no box); a watched object that is neither the title nor
    // a box shows nothing.
    if (watched != titleBox_) {
        const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
        if (found == boxes_.end()) {
            return;
        }
        // The index into `boxes_` is the enum value, because `arrayBox` stored each box at that
        // index.
        which = static_cast<Box>(found - boxes_.begin());
    }
    const std::vector<std::string> lines = arrheniusPlotHelp(which);
    // The views point into `lines`, which stays alive until `showLines` returns.
    std::vector<std::string_view> views(lines.begin(), lines.end());
    help_->showLines(views);
}

void ArrheniusInputWindow::focusNext(QObject* watched) {
    if (watched == titleBox_) {
        box(Box::Levels)->setFocus(Qt::TabFocusReason);
        return;
    }
    // Enter on the last box of `kEnterOrder` moves to the 設定完了 button; Enter on any other widget
    // does nothing.
    for (std::size_t i = 0; i < std::size(kEnterOrder); ++i) {
        if (box(kEnterOrder[i]) == watched) {
            if (i + 1 < std::size(kEnterOrder)) {
                box(kEnterOrder[i + 1])->setFocus(Qt::TabFocusReason);
            } else {
                done_->setFocus(Qt::TabFocusReason);
            }
            return;
        }
    }
}

bool ArrheniusInputWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        showHelp(watched);
    } else if (isEnterKey(event)) {
        focusNext(watched);
        // Returning true consumes the Enter press, so the line edit never handles it as well.
        return true;
    }
    // Focus-in events still go on to the box after the help is shown.
    return QWidget::eventFilter(watched, event);
}

void ArrheniusInputWindow::confirm() {
    if (chart_) {
        return;
    }
    ArrheniusPlotEntries entries;
    entries.title = titleBox_->text().toStdString();
    entries.levels = box(Box::Levels)->text().toStdString();
    for (int i = 0; i < 3; ++i) {
        entries.temperatures[i] =
            box(static_cast<Box>(int(Box::Temperature1) + i))->text().toStdString();
        entries.lives[i] = box(static_cast<Box>(int(Box::Life1) + i))->text().toStdString();
    }
    entries.p = box(Box::Percent)->text().toStdString();
    entries.temperatureMinimum = box(Box::TemperatureMinimum)->text().toStdString();
    entries.temperatureMaximum = box(Box::TemperatureMaximum)->text().toStdString();
    entries.lifeMinimum = box(Box::LifeMinimum)->text().toStdString();
    entries.lifeMaximum = box(Box::LifeMaximum)->text().toStdString();

    // `settings_` is passed to `applyArrheniusPlotEntries` together with every box's text, which
    // decides whether the entries are accepted.
    const ArrheniusPlotRefusal refusal = applyArrheniusPlotEntries(settings_, entries);
    if (!refusal.ok()) {
        context_.messages().show(this, toQString(arrheniusInputErrorText(refusal.error)));
        QLineEdit* refused = box(refusal.box);
        // The refused box takes the focus with its text selected, so typing replaces it; no chart
        // window is made.
        refused->setFocus(Qt::OtherFocusReason);
        refused->selectAll();
        return;
    }
    chart_ = new ArrheniusChartWindow(context_, settings_);
    connect(chart_, &ArrheniusChartWindow::closed, this, &ArrheniusInputWindow::chartClosed);
    // The input window hides before the chart window is shown; the chart is drawn only after it is
    // shown and raised.
    hide();
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
    chart_->draw();
}

void ArrheniusInputWindow::chartClosed(bool backToInput) {
    if (backToInput) {
        // Returning to input refills the boxes from `settings_`, so they show the applied values.
        showSettings();
        show();
        activateWindow();
    } else {
        // Closing runs `closeEvent`, which ends the program.
        close();
    }
}

void ArrheniusInputWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing the input window by any route ends the program context.
    context_.end();
}

// ---- Chart window -------------------------------------------------------------------------

ArrheniusChartWindow::ArrheniusChartWindow(ProgramContext& context,
                                           const ArrheniusPlotSettings& settings, QWidget* parent)
    : ClosingWindow(true, parent), context_(context), settings_(settings) {
    setObjectName("Zv120503");
    setWindowTitle(context_.code());
    // The window deletes itself once it is closed.
    setAttribute(Qt::WA_DeleteOnClose);

    view_ = new SurfaceView(this);
    view_->setObjectName("Zv120503View");
    // The view shows the context's shared surface, which `draw` clears and paints into.
    view_->setSurface(&context_.surface());
    setCentralWidget(view_);
    // The buttons start with an empty rectangle; `resizeEvent` gives them their places.
    inputButton_ =
        placedButton(view_, "Command0", QString::fromUtf8("データ入力へ"), QRect(), captionFont());
    endButton_ =
        placedButton(view_, "Command1", QString::fromUtf8("終  了"), QRect(), captionFont());
    connect(inputButton_, &QPushButton::clicked, this, [this] { finish(true); });
    connect(endButton_, &QPushButton::clicked, this, [this] { finish(false); });

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* print = file->addAction(QString::fromUtf8("画面COPY(&P)"));
    print->setObjectName("mnuPrint");
    file->addSeparator();
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    // The chart is drawn again on the printer's page, without the buttons.
    connect(print, &QAction::triggered, this, [this] { view_->print(); });
    connect(quit, &QAction::triggered, this, [this] { finish(false); });
    // The working of the chart on the screen.
    workingTableAction_ = menuBar()->addAction(QString::fromUtf8("計算表(&T)"));
    workingTableAction_->setObjectName("mnuWorkingTable");
    // The working table stays disabled until `draw` returns a result.
    workingTableAction_->setEnabled(false);
    connect(workingTableAction_, &QAction::triggered, this,
            &ArrheniusChartWindow::openWorkingTable);
    // No version box: every item of the Help menu is disabled.
    addHelpMenu(menuBar(), [] {})->findChild<QAction*>("mnuAbout")->setEnabled(false);

    // The menu bar's height is added so that the view below it gets 800 by 600.
    resize(800, 600 + menuBar()->sizeHint().height());
}

void ArrheniusChartWindow::draw() {
    RecordedSurface& surface = context_.surface();
    surface.setBackColor(kWhite);
    surface.clear();
    setArrheniusChartScale(surface);
    // `drawArrheniusPlot` may return no value, and in that case the working table stays disabled.
    result_ = drawArrheniusPlot(surface, settings_);
    workingTableAction_->setEnabled(result_.has_value());
    view_->refresh();
}

void ArrheniusChartWindow::openWorkingTable() {
    if (result_) {
        // The table is built from the same settings and the fit that the chart was drawn from.
        zavi::openWorkingTable(arrheniusPlotWorkingTable(settings_, result_->fit), context_.code(),
                               context_.messages(), this);
    }
}

void ArrheniusChartWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The scale is the view's size over the chart's user size; a view twice the chart's width
    // doubles each button's x and width.
    const double sx = view_->width() / kArrheniusChartWidth;
    const double sy = view_->height() / kArrheniusChartHeight;
    auto place = [&](QWidget* w, const QRectF& user) {
        w->setGeometry(
            QRectF(user.x() * sx, user.y() * sy, user.width() * sx, user.height() * sy).toRect());
    };
    place(inputButton_, kInputButton);
    place(endButton_, kEndButton);
}

}  // namespace zavi
