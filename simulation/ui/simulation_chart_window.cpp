/*
 * Builds the two windows the simulation programs share. The input window lays out one labelled box
 * per caption, runs the owner's checkBox on Enter and moves the focus box by box to "実行". Its
 * buttons and menu items only emit runRequested or close, and closing it ends the program through
 * the context. The chart window shows the context's recorded surface and keeps its buttons and
 * labels in a 640 by 400 user scale, placing them again whenever the view is resized. returnAfter
 * ties a result window back: its closed signal either shows the input window again or, once
 * endProgram has set the end flag, closes it as well.
 */
#include "simulation/ui/simulation_chart_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "common/ui/program_context.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"

namespace zavi {

namespace {

// Fixed pixel layout of the input window: row i sits at y = 96 + 44 i, so the third row (i = 2)
// starts at 184.
constexpr int kInputWidth = 640;
constexpr int kRowTop = 96;
constexpr int kRowPitch = 44;
constexpr int kBoxHeight = 26;

// The chart's user scale and the size the window opens at (1.25 pixels a unit).
constexpr double kUserWidth = 640;
constexpr double kUserHeight = 400;
// Caption size in pixels at the opening scale; placeButtons multiplies it by the smaller of the
// two scale factors.
constexpr double kCaptionPixels = 13;

}  // namespace

SimulationInputWindow::SimulationInputWindow(ProgramContext& context, const QString& heading,
                                             const QStringList& labels, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    setObjectName("Form1");
    setWindowTitle(context.code());
    auto* page = new QWidget(this);
    setCentralWidget(page);
    // Leaves room for the heading above the rows and the buttons below them: five labels give 96 +
    // 220 + 70 = 386 pixels.
    const int height = kRowTop + kRowPitch * int(labels.size()) + 70;
    page->setFixedSize(kInputWidth, height);

    QLabel* title =
        placedLabel(page, "Label0", heading, QRect(0, 24, kInputWidth, 36), Qt::AlignCenter);
    title->setFont(captionFont(14.25, true));
    setTextColor(title, QColor(0, 0, 128));
    for (int i = 0; i < labels.size(); ++i) {
        const int y = kRowTop + kRowPitch * i;
        const QByteArray labelName = "Label" + QByteArray::number(i + 1);
        QLabel* label =
            placedLabel(page, labelName.constData(), labels[i], QRect(48, y, 340, kBoxHeight),
                        Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(captionFont(12));
        auto* box = new QLineEdit(page);
        box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        box->setGeometry(400, y, 180, kBoxHeight);
        box->setFont(boxFont(12));
        box->setAlignment(Qt::AlignRight);
        selectAllOnFocus(box);
        box->installEventFilter(this);
        boxes_.push_back(box);
    }
    // The buttons sit 56 pixels above the bottom, at 330 for five rows, so they move with the row
    // count.
    const int buttonTop = height - 56;
    run_ = placedButton(page, "Command1", QString::fromUtf8("実行"), QRect(150, buttonTop, 140, 34),
                        captionFont(12));
    quit_ = placedButton(page, "Command2", QString::fromUtf8("終了"),
                         QRect(350, buttonTop, 140, 34), captionFont(12));
    connect(run_, &QPushButton::clicked, this, &SimulationInputWindow::runRequested);
    connect(quit_, &QPushButton::clicked, this, &QWidget::close);

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    print_ = file->addAction(QString::fromUtf8("印刷(&P)"));
    print_->setObjectName("mnuPrint");
    // Printing from the input window is never enabled here, and useSingleButton also hides the
    // item.
    print_->setEnabled(false);
    file->addSeparator();
    QAction* exit = file->addAction(QString::fromUtf8("終了(&E)"));
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &QWidget::close);
    runMenu_ = menuBar()->addAction(QString::fromUtf8("実行(&R)"));
    runMenu_->setObjectName("mnuRun");
    connect(runMenu_, &QAction::triggered, this, &SimulationInputWindow::runRequested);
    // The fixed size is taken after the menu bar is built, so it covers the menu bar as well as
    // the page.
    setFixedSize(sizeHint());
}

void SimulationInputWindow::useSingleButton(const QString& caption) {
    quit_->hide();
    print_->setVisible(false);
    runMenu_->setVisible(false);
    run_->setText(caption);
    QRect place = run_->geometry();
    // The button keeps its width unless the caption needs more, with 40 pixels of margin, and is
    // then centred: a 140 pixel button lands at x = 250.
    const int width = std::max(place.width(), run_->fontMetrics().horizontalAdvance(caption) + 40);
    run_->setGeometry((kInputWidth - width) / 2, place.y(), width, place.height());
}

bool SimulationInputWindow::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterKey(event)) {
        const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
        if (found != boxes_.end()) {
            const int index = int(found - boxes_.begin());
            // With no checkBox set, every box passes; a failed check leaves the focus where the
            // check put it.
            if (!checkBox || checkBox(index)) {
                if (index + 1 < int(boxes_.size())) {
                    boxes_[std::size_t(index + 1)]->setFocus();
                } else {
                    run_->setFocus();
                }
            }
            // Enter in a box is always consumed, whether or not the check passed, so the box
            // itself never receives it.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void SimulationInputWindow::returnAfter(SimulationChartWindow* result) {
    // Result windows delete themselves on close, so each returnAfter call serves exactly one
    // result window.
    connect(result, &SimulationChartWindow::closed, this, [this] {
        // endProgram sets the flag before closing, so "終了" on the result window arrives here with
        // the flag set, and this window's own close then ends the program.
        if (context_.endFlag()) {
            close();
        } else {
            show();
            boxes_.front()->setFocus();
        }
    });
}

void SimulationInputWindow::closeEvent(QCloseEvent* event) {
    // Closing the input window ends the program.
    event->accept();
    context_.end();
}

SimulationChartWindow::SimulationChartWindow(ProgramContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    setObjectName("Form2");
    setWindowTitle(context.code());
    // The window is deleted once closed; programs hold it through QPointer, which then becomes
    // null, and that null is what lets the next run open a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    view_ = new SurfaceView(this);
    view_->setObjectName("Form2View");
    view_->setSurface(&context.surface());
    view_->installEventFilter(this);
    setCentralWidget(view_);
    // Opens at 1.25 pixels per user unit, 800 by 500, plus the menu bar's height so the view
    // itself gets the full 500.
    resize(int(kUserWidth * 1.25), int(kUserHeight * 1.25) + menuBar()->sizeHint().height());
}

QPushButton* SimulationChartWindow::addButton(const char* name, const QString& caption,
                                              const QRectF& place) {
    QPushButton* button =
        placedButton(view_, QString::fromLatin1(name), caption, QRect(), captionFont());
    buttons_.emplace_back(button, place);
    placeButtons();
    return button;
}

QLabel* SimulationChartWindow::addLabel(const char* name, const QRectF& place,
                                        Qt::Alignment alignment) {
    QLabel* label = placedLabel(view_, name, {}, QRect(), alignment);
    labels_.emplace_back(label, place);
    placeButtons();
    return label;
}

void SimulationChartWindow::placeButtons() {
    // Factors from user units to view pixels: an 800 by 500 view gives 1.25 both ways, so a place
    // (424, 344, 88, 28) becomes (530, 430, 110, 35).
    const double sx = view_->width() / kUserWidth;
    const double sy = view_->height() / kUserHeight;
    QFont font = captionFont();
    // The font follows the smaller factor so captions fit both ways, and never drops under 9
    // pixels: 13 x 1.25 = 16.25 rounds to 16.
    font.setPixelSize(std::max(9, int(std::lround(kCaptionPixels * std::min(sx, sy)))));
    for (auto& [button, place] : buttons_) {
        button->setGeometry(
            QRectF(place.x() * sx, place.y() * sy, place.width() * sx, place.height() * sy)
                .toRect());
        button->setFont(font);
    }
    for (auto& [label, place] : labels_) {
        label->setGeometry(
            QRectF(place.x() * sx, place.y() * sy, place.width() * sx, place.height() * sy)
                .toRect());
        label->setFont(font);
    }
}

void SimulationChartWindow::refreshNow() {
    view_->refresh();
    // repaint paints before returning, so the chart appears even while a long computation keeps
    // the event loop busy.
    view_->repaint();
}

void SimulationChartWindow::print() {
    view_->print();
}

QMenu* SimulationChartWindow::addFileMenu(const QString& printCaption) {
    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* print = file->addAction(printCaption);
    print->setObjectName("mnuPrint");
    connect(print, &QAction::triggered, this, &SimulationChartWindow::print);
    return file;
}

void SimulationChartWindow::addExitItem(QMenu* menu) {
    QAction* exit = menu->addAction(QString::fromUtf8("終了(&E)"));
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &SimulationChartWindow::endProgram);
}

// The flag must be set before close, because closeEvent emits closed and the listeners read the
// flag there.
void SimulationChartWindow::endProgram() {
    context_.setEndFlag();
    close();
}

bool SimulationChartWindow::eventFilter(QObject* watched, QEvent* event) {
    // Resizes of the view, not of the window, drive the layout, since the user scale maps onto the
    // view.
    if (watched == view_ && event->type() == QEvent::Resize) {
        placeButtons();
    }
    return QMainWindow::eventFilter(watched, event);
}

void SimulationChartWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // closed is emitted on every close: from the close box, a button, a menu item or endProgram.
    emit closed();
}

}  // namespace zavi
