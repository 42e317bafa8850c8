/*
 * Runs the chart's main window. A SurfaceView shows the program's recorded surface, and the
 * buttons, a label and an input box lie on top of it and are scaled with it. The main buttons take
 * their captions from the chart kind and go through pressButton, which changes the shared
 * ChartState and mostly ends in redraw. redraw clears and redraws the surface, refreshes the
 * buttons and reports any analysis error. While fitting by eye, the eye-fit row replaces the main
 * buttons and each move draws on the surface without a full redraw. At most one dialog is open at
 * a time, tracked by dialog_, and its closing triggers a redraw.
 */
#include "plotting/ui/chart_window.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/core/number_text.h"
#include "common/ui/about_box.h"
#include "common/ui/messages.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "common/ui/working_table_dialog.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/paper_working_table.h"
#include "plotting/ui/chart_dialogs.h"
#include "plotting/ui/probability_plot_program.h"

namespace zavi {

namespace {

// Places of the controls in the chart's user scale of 640 by 480 units.
constexpr double kUserWidth = 640;
constexpr double kUserHeight = 480;
constexpr double kButtonLeft = 12;
// Buttons are 82 units wide every 88, leaving 6 between them: seven main buttons end at 12 + 6·88
// + 82 = 622, inside 640. The five eye-fit buttons end at 12 + 4·88 + 82 = 446, left of the
// coefficient label at 460.
constexpr double kButtonPitch = 88;
constexpr double kButtonWidth = 82;
constexpr double kButtonHeight = 28;
constexpr double kMainRowTop = 400;
constexpr double kEyeFitRowTop = 440;
constexpr QRectF kCoefficientLabel(460, 445, 62, 20);
constexpr QRectF kCoefficientBox(524, 443, 72, 24);
// Caption size at the user scale's own size; it grows with the window like the chart's texts.
constexpr double kCaptionPixels = 13;

// The eye-fit button whose caption shows this arrow key.
std::optional<EyeFitButton> eyeFitButtonOfKey(const QEvent* event) {
    // Only key presses map to a button; releases and other events give nothing and pass on.
    if (event->type() != QEvent::KeyPress) {
        return std::nullopt;
    }
    switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
            return EyeFitButton::Left;
        case Qt::Key_Up:
            return EyeFitButton::RotateLeft;
        case Qt::Key_Down:
            return EyeFitButton::RotateRight;
        case Qt::Key_Right:
            return EyeFitButton::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

ChartWindow::ChartWindow(ProbabilityPlotProgram& program, QWidget* parent)
    : QMainWindow(parent), program_(program) {
    setObjectName(toQString(screenName(program_.paper(), 3)));
    setWindowTitle(program_.caption());
    // The window is deleted once closed, after closeEvent has emitted closed().
    setAttribute(Qt::WA_DeleteOnClose);

    view_ = new SurfaceView(this);
    view_->setObjectName(objectName() + QStringLiteral("View"));
    view_->setSurface(&program_.surface());
    // The view's resize events reach eventFilter, which places the controls; until the first
    // resize they keep the empty geometry given below.
    view_->installEventFilter(this);
    setCentralWidget(view_);

    const auto mainCaptions = mainButtonCaptions(program_.chartState().kind);
    // Button i stands for ChartButton value i, so the order of that enum must match the buttons'
    // order.
    for (int i = 0; i < 7; ++i) {
        const QByteArray name = "Command" + QByteArray::number(i);
        main_[i] = placedButton(view_, name.constData(), toQString(mainCaptions[i]), QRect(),
                                captionFont());
        connect(main_[i], &QPushButton::clicked, this,
                [this, i] { pressButton(static_cast<ChartButton>(i)); });
    }
    const auto eyeFitCaptions = eyeFitButtonCaptions();
    // The eye-fit buttons are filtered too, so arrow keys pressed while one has the focus move the
    // line instead of the focus.
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "Command1_" + QByteArray::number(i);
        eyeFit_[i] = placedButton(view_, name.constData(), toQString(eyeFitCaptions[i]), QRect(),
                                  captionFont());
        eyeFit_[i]->installEventFilter(this);
        connect(eyeFit_[i], &QPushButton::clicked, this,
                [this, i] { pressEyeFitButton(static_cast<EyeFitButton>(i)); });
    }
    coefficientLabel_ = placedLabel(view_, "Label1", QString::fromUtf8("移動係数"), QRect(),
                                    Qt::AlignRight | Qt::AlignVCenter);
    coefficientBox_ = new QLineEdit(view_);
    coefficientBox_->setObjectName("Text1");
    selectAllOnFocus(coefficientBox_);
    coefficientBox_->installEventFilter(this);

    // buildMenus must run first: showEyeFitRow calls updateButtons, which uses
    // workingTableAction_.
    buildMenus();
    showEyeFitRow(false);
    updateButtons();
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* print = file->addAction(QString::fromUtf8("印刷(&P)"));
    print->setObjectName("mnuPrint");
    // The recorded chart is printed at the printer's resolution; the buttons are not part of
    // it, so nothing needs hiding first.
    connect(print, &QAction::triggered, this, [this] { view_->print(); });
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    connect(quit, &QAction::triggered, this, &ChartWindow::endProgram);
    // The working of the paper on the screen.
    workingTableAction_ = menuBar()->addAction(QString::fromUtf8("計算表(&T)"));
    workingTableAction_->setObjectName("mnuWorkingTable");
    connect(workingTableAction_, &QAction::triggered, this, &ChartWindow::openWorkingTable);
    addHelpMenu(menuBar(), [this] { openAboutBox(program_.context(), this); });
}

void ChartWindow::openWorkingTable() {
    const ChartState& state = program_.chartState();
    // The menu item is enabled only by drawnAnalysis, so this check also covers missing drawn
    // data.
    if (!state.drawnAnalysis || !state.drawnData) {
        return;
    }
    zavi::openWorkingTable(paperWorkingTable(program_.chartPaper(), program_.settings(),
                                             *state.drawnData, *state.drawnAnalysis),
                           program_.context().code(), program_.messages(), this);
}

void ChartWindow::showChart() {
    // The whole screen, also where no window manager maximises windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    raise();
    activateWindow();
    redraw();
}

// Each redraw clears the recorded surface and draws from the workbench data and the chart state.
// The error message appears only after the view has been refreshed with whatever was drawn.
void ChartWindow::redraw() {
    program_.restoreChartData();
    RecordedSurface& surface = program_.surface();
    surface.clear();
    const AnalysisError error =
        drawChart(surface, program_.draw(), program_.chartPaper(), program_.settings(),
                  program_.workbench().data, program_.chartState());
    updateButtons();
    view_->refresh();
    if (error != AnalysisError::None) {
        program_.messages().show(this, toQString(analysisErrorText(error)));
    }
}

// Captions are set again on each call because the chart kind can change. A button shows only
// outside eye fitting and only if its caption for this kind is not empty.
void ChartWindow::updateButtons() {
    workingTableAction_->setEnabled(program_.chartState().drawnAnalysis.has_value());
    const auto captions = mainButtonCaptions(program_.chartState().kind);
    for (std::size_t i = 0; i < main_.size(); ++i) {
        main_[i]->setText(toQString(captions[i]));
        main_[i]->setVisible(!eyeFitShown_ && !captions[i].empty());
    }
}

void ChartWindow::showEyeFitRow(bool shown) {
    eyeFitShown_ = shown;
    for (QPushButton* b : eyeFit_) {
        b->setVisible(shown);
    }
    coefficientLabel_->setVisible(shown);
    coefficientBox_->setVisible(shown);
    updateButtons();
}

// Positions scale separately in x and y, and the font follows the smaller factor. A 1280×960 view
// gives sx = sy = 2, 26-pixel captions and the first main button at (24, 800, 164, 56). A 320×240
// view gives lround(6.5) = 7 pixels, raised to the minimum of 9.
void ChartWindow::placeControls() {
    const double sx = view_->width() / kUserWidth;
    const double sy = view_->height() / kUserHeight;
    auto place = [&](QWidget* w, const QRectF& user) {
        w->setGeometry(
            QRectF(user.x() * sx, user.y() * sy, user.width() * sx, user.height() * sy).toRect());
    };
    QFont font = captionFont();
    font.setPixelSize(std::max(9, int(std::lround(kCaptionPixels * std::min(sx, sy)))));
    for (std::size_t i = 0; i < main_.size(); ++i) {
        place(main_[i], QRectF(kButtonLeft + kButtonPitch * double(i), kMainRowTop, kButtonWidth,
                               kButtonHeight));
        main_[i]->setFont(font);
    }
    for (std::size_t i = 0; i < eyeFit_.size(); ++i) {
        place(eyeFit_[i], QRectF(kButtonLeft + kButtonPitch * double(i), kEyeFitRowTop,
                                 kButtonWidth, kButtonHeight));
        eyeFit_[i]->setFont(font);
    }
    place(coefficientLabel_, kCoefficientLabel);
    coefficientLabel_->setFont(font);
    place(coefficientBox_, kCoefficientBox);
    QFont boxText = boxFont();
    boxText.setPixelSize(font.pixelSize());
    coefficientBox_->setFont(boxText);
}

void ChartWindow::pressButton(ChartButton button) {
    const auto index = static_cast<std::size_t>(button);
    // Ignored while a dialog is open, while fitting by eye, and for a hidden button (empty
    // caption), so key presses and stray signals cannot act on them.
    if (dialog_ || eyeFitShown_ || index >= main_.size() || !main_[index]->isVisible()) {
        return;
    }
    ChartState& state = program_.chartState();
    const bool paper = state.kind == ChartKind::ProbabilityPaper;
    switch (button) {
        case ChartButton::ShowData:  // back to the editor
            close();
            break;
        case ChartButton::OtherChart:
            if (paper) {
                switchToDataChart(state);
                redraw();
            } else if (const AnalysisError error =
                           switchToPaper(state, program_.workbench().data.size());
                       error != AnalysisError::None) {
                program_.messages().show(this, toQString(analysisErrorText(error)));
            } else {
                redraw();
            }
            break;
        case ChartButton::NextPageOrEyeFit:
            if (paper) {
                startEyeFit();
            } else if (nextDataPage(state)) {
                redraw();
            }
            break;
        case ChartButton::PreviousPageOrRelease:
            if (paper) {
                releaseEyeFit(state);
                redraw();
            } else if (previousDataPage(state)) {
                redraw();
            }
            break;
        case ChartButton::ScaleOrReferenceLine:
            if (paper) {
                openDialog(new ReferenceLineDialog(program_.chartPaper(), state,
                                                   program_.messages(), this));
            } else {
                toggleDataScale(state);
                redraw();
            }
            break;
        case ChartButton::PercentPoint:
            // The dialog receives the parameters in effect now; it keeps its own copy.
            openDialog(new PercentPointDialog(program_.chartPaper(), state.current,
                                              program_.settings().unit, program_.messages(), this));
            break;
        case ChartButton::End:
            endProgram();
            break;
    }
}

// Showing the row first hides the main buttons. The box gets the current coefficient, the fitting
// line is drawn onto the surface as it stands, and the focus goes to the first eye-fit button so
// that arrow keys reach the filter.
void ChartWindow::startEyeFit() {
    showEyeFitRow(true);
    ChartState& state = program_.chartState();
    coefficientBox_->setText(toQString(shortestNumber(state.movementCoefficient)));
    zavi::startEyeFit(program_.surface(), program_.chartPaper(), program_.settings(), state);
    view_->refresh();
    eyeFit_[0]->setFocus();
}

void ChartWindow::pressEyeFitButton(EyeFitButton button) {
    if (dialog_ || !eyeFitShown_ || static_cast<std::size_t>(button) >= eyeFit_.size()) {
        return;
    }
    if (button == EyeFitButton::Return) {  // the paper again, with the eye-fitted line as its line
        showEyeFitRow(false);
        redraw();
        return;
    }
    // Every other eye-fit button is passed on as the EyeFitMove with the same number, so the two
    // enums must stay in step.
    moveEyeFit(program_.surface(), program_.chartPaper(), program_.settings(),
               program_.chartState(), static_cast<EyeFitMove>(button));
    view_->refresh();
}

// An invalid coefficient is reported and the box falls back to the value still in the state. The
// text is selected either way, so the next typing replaces it.
void ChartWindow::readMovementCoefficient() {
    ChartState& state = program_.chartState();
    if (const InputError error =
            setMovementCoefficient(state, coefficientBox_->text().toStdString());
        error != InputError::None) {
        program_.messages().show(this, toQString(inputErrorText(error)));
        coefficientBox_->setText(toQString(shortestNumber(state.movementCoefficient)));
    }
    coefficientBox_->selectAll();
}

// The dialog deletes itself after closing and blocks only this window. finished is connected
// before open, so every way of closing, Escape included, clears dialog_ and redraws.
void ChartWindow::openDialog(QDialog* dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // The paper is drawn again however the dialog closes.
    connect(dialog, &QDialog::finished, this, [this] {
        dialog_ = nullptr;
        redraw();
    });
    dialog_ = dialog;
    dialog->open();
}

void ChartWindow::endProgram() {
    // The flag is set before close(), so it is already in place when closeEvent emits closed().
    program_.setEndFlag();
    close();
}

// Resizes of the view are not consumed, so the view still handles them. Enter in the coefficient
// box is consumed after reading it. Arrow keys are taken only during eye fitting and never from
// the coefficient box, where they still move the text cursor.
bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Resize) {
        placeControls();
    } else if (watched == coefficientBox_ && isEnterKey(event)) {
        readMovementCoefficient();
        return true;
    } else if (const auto button = eyeFitButtonOfKey(event);
               button && eyeFitShown_ && watched != coefficientBox_) {
        // While fitting by eye the arrow keys move the line as the buttons' captions show
        // (the buttons would move the focus with them).
        pressEyeFitButton(*button);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void ChartWindow::keyPressEvent(QKeyEvent* event) {
    // Arrow keys that reach the window itself, rather than a filtered child, move the line in the
    // same way.
    if (const auto button = eyeFitButtonOfKey(event); button && eyeFitShown_) {
        pressEyeFitButton(*button);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The dialog is disconnected before it is closed, so its finished signal does not redraw a window
// that is closing. The close is always accepted.
void ChartWindow::closeEvent(QCloseEvent* event) {
    if (dialog_) {
        // Closing with the window: no redraw after it.
        QObject::disconnect(dialog_, nullptr, this, nullptr);
        dialog_->close();
    }
    event->accept();
    emit closed();
}

}  // namespace zavi
