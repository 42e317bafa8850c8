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

#include "common/core/number_text.h"
#include "common/ui/about_box.h"
#include "common/ui/messages.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "plotting/core/weibull_chart.h"
#include "plotting/ui/chart_dialogs.h"
#include "plotting/ui/weibull_program.h"

namespace zavi {

namespace {

// Places of the controls in the chart's user scale of 640 by 480 units.
constexpr double kUserWidth = 640;
constexpr double kUserHeight = 480;
constexpr double kButtonLeft = 12;
constexpr double kButtonPitch = 88;
constexpr double kButtonWidth = 82;
constexpr double kButtonHeight = 28;
constexpr double kMainRowTop = 400;
constexpr double kEyeFitRowTop = 440;
constexpr QRectF kCoefficientLabel(460, 445, 62, 20);
constexpr QRectF kCoefficientBox(524, 443, 72, 24);
// Caption size at the user scale's own size; it grows with the window like the chart's texts.
constexpr double kCaptionPixels = 13;

// The eye-fit button whose caption shows this arrow key, or -1.
int eyeFitButtonOfKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return -1;
    }
    switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
            return 0;
        case Qt::Key_Up:
            return 1;
        case Qt::Key_Down:
            return 2;
        case Qt::Key_Right:
            return 3;
        default:
            return -1;
    }
}

}  // namespace

WeibullChartWindow::WeibullChartWindow(WeibullProgram& program, QWidget* parent)
    : QMainWindow(parent), program_(program) {
    setObjectName("ZV080103");
    setWindowTitle(program_.caption());
    setAttribute(Qt::WA_DeleteOnClose);

    view_ = new SurfaceView(this);
    view_->setObjectName("ZV080103View");
    view_->setSurface(&program_.surface());
    view_->installEventFilter(this);
    setCentralWidget(view_);

    const auto mainCaptions = mainButtonCaptions(program_.chartState().kind);
    for (int i = 0; i < 7; ++i) {
        const QByteArray name = "Command" + QByteArray::number(i);
        main_[i] = placedButton(view_, name.constData(), toQString(mainCaptions[i]), QRect(),
                                captionFont());
        connect(main_[i], &QPushButton::clicked, this, [this, i] { pressButton(i); });
    }
    const auto eyeFitCaptions = eyeFitButtonCaptions();
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "Command1_" + QByteArray::number(i);
        eyeFit_[i] = placedButton(view_, name.constData(), toQString(eyeFitCaptions[i]), QRect(),
                                  captionFont());
        eyeFit_[i]->installEventFilter(this);
        connect(eyeFit_[i], &QPushButton::clicked, this, [this, i] { pressEyeFitButton(i); });
    }
    coefficientLabel_ = placedLabel(view_, "Label1", QString::fromUtf8("移動係数"), QRect(),
                                    Qt::AlignRight | Qt::AlignVCenter);
    coefficientBox_ = new QLineEdit(view_);
    coefficientBox_->setObjectName("Text1");
    selectAllOnFocus(coefficientBox_);
    coefficientBox_->installEventFilter(this);

    buildMenus();
    showEyeFitRow(false);
    updateButtons();
}

WeibullChartWindow::~WeibullChartWindow() = default;

void WeibullChartWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* print = file->addAction(QString::fromUtf8("印刷(&P)"));
    print->setObjectName("mnuPrint");
    // The recorded chart is printed at the printer's resolution; the buttons are not part of
    // it, so nothing needs hiding first.
    connect(print, &QAction::triggered, this, [this] { view_->print(); });
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    connect(quit, &QAction::triggered, this, &WeibullChartWindow::endProgram);
    addHelpMenu(menuBar(), [this] { openAboutBox(program_.context(), this); });
}

void WeibullChartWindow::showChart() {
    // The whole screen, also where no window manager maximises windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    raise();
    activateWindow();
    redraw();
}

void WeibullChartWindow::redraw() {
    program_.restoreChartData();
    RecordedSurface& surface = program_.surface();
    surface.clear();
    const AnalysisError error = drawWeibullChart(surface, program_.draw(), program_.settings(),
                                                 program_.workbench().data, program_.chartState());
    updateButtons();
    view_->refresh();
    if (error != AnalysisError::None) {
        program_.messages().show(this, toQString(analysisErrorText(error)));
    }
}

void WeibullChartWindow::updateButtons() {
    const auto captions = mainButtonCaptions(program_.chartState().kind);
    for (std::size_t i = 0; i < main_.size(); ++i) {
        main_[i]->setText(toQString(captions[i]));
        main_[i]->setVisible(!eyeFitShown_ && !captions[i].empty());
    }
}

void WeibullChartWindow::showEyeFitRow(bool shown) {
    eyeFitShown_ = shown;
    for (QPushButton* b : eyeFit_) {
        b->setVisible(shown);
    }
    coefficientLabel_->setVisible(shown);
    coefficientBox_->setVisible(shown);
    updateButtons();
}

void WeibullChartWindow::placeControls() {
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

void WeibullChartWindow::pressButton(int index) {
    if (dialog_ || eyeFitShown_ || index < 0 || index >= int(main_.size()) ||
        !main_[std::size_t(index)]->isVisible()) {
        return;
    }
    WeibullChartState& state = program_.chartState();
    const bool paper = state.kind == ChartKind::ProbabilityPaper;
    switch (index) {
        case 0:  // "データ表示": back to the editor
            close();
            break;
        case 1:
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
        case 2:
            if (paper) {
                startEyeFit();
            } else if (nextDataPage(state)) {
                redraw();
            }
            break;
        case 3:
            if (paper) {
                releaseEyeFit(state);
                redraw();
            } else if (previousDataPage(state)) {
                redraw();
            }
            break;
        case 4:
            if (paper) {
                openDialog(new ReferenceLineDialog(program_.caption(), state.current.m,
                                                   state.current.eta, state, program_.messages(),
                                                   this));
            } else {
                toggleDataScale(state);
                redraw();
            }
            break;
        case 5:
            openDialog(new PercentPointDialog(program_.caption(), state.current.m,
                                              state.current.eta, program_.settings().unit,
                                              program_.messages(), this));
            break;
        case 6:
            endProgram();
            break;
        default:
            break;
    }
}

void WeibullChartWindow::startEyeFit() {
    showEyeFitRow(true);
    WeibullChartState& state = program_.chartState();
    coefficientBox_->setText(toQString(shortestNumber(state.movementCoefficient)));
    zavi::startEyeFit(program_.surface(), program_.settings(), state);
    view_->refresh();
    eyeFit_[0]->setFocus();
}

void WeibullChartWindow::pressEyeFitButton(int index) {
    if (dialog_ || !eyeFitShown_ || index < 0 || index >= int(eyeFit_.size())) {
        return;
    }
    if (index == 4) {  // "復帰(CR)": the paper again, with the eye-fitted line as its line
        showEyeFitRow(false);
        redraw();
        return;
    }
    moveEyeFit(program_.surface(), program_.settings(), program_.chartState(),
               static_cast<EyeFitMove>(index));
    view_->refresh();
}

void WeibullChartWindow::readMovementCoefficient() {
    WeibullChartState& state = program_.chartState();
    if (const auto message = setMovementCoefficient(state, coefficientBox_->text().toStdString())) {
        program_.messages().show(this, toQString(*message));
        coefficientBox_->setText(toQString(shortestNumber(state.movementCoefficient)));
    }
    coefficientBox_->selectAll();
}

void WeibullChartWindow::openDialog(QDialog* dialog) {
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

void WeibullChartWindow::endProgram() {
    program_.setEndFlag();
    close();
}

bool WeibullChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Resize) {
        placeControls();
    } else if (watched == coefficientBox_ && isEnterKey(event)) {
        readMovementCoefficient();
        return true;
    } else if (const int button = eyeFitButtonOfKey(event);
               button >= 0 && eyeFitShown_ && watched != coefficientBox_) {
        // While fitting by eye the arrow keys move the line as the buttons' captions show
        // (the buttons would move the focus with them).
        pressEyeFitButton(button);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void WeibullChartWindow::keyPressEvent(QKeyEvent* event) {
    if (const int button = eyeFitButtonOfKey(event); button >= 0 && eyeFitShown_) {
        pressEyeFitButton(button);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void WeibullChartWindow::closeEvent(QCloseEvent* event) {
    if (dialog_) {
        // Closing with the window: no redraw after it.
        QObject::disconnect(dialog_, nullptr, this, nullptr);
        dialog_->close();
    }
    event->accept();
    emit closed();
}

}  // namespace zavi
