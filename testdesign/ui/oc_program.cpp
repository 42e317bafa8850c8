/*
 * Runs two OC-chart programs on one pair of windows, each program set by an OcProgramDescription:
 * its boxes and labels, the order the boxes are checked in, the smallest sample size, whether
 * messages name the field, what the close box means and the function that draws the chart. The
 * input window checks a box when it loses the focus and stores the value in inputs_. showGraph
 * checks every box in checkOrder, then opens the chart window and hides itself. The chart window
 * draws onto the context's shared recorded surface, which its SurfaceView shows. The chart's
 * closed(retry) either brings the input window back or closes it, which ends the program.
 */
#include "testdesign/ui/oc_program.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/ui/about_box.h"
#include "common/ui/program_context.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "testdesign/core/design_messages.h"

namespace zavi {

namespace {

// Gives the field that a warning message names. The Unnamed return covers a value outside the four
// listed boxes.
DesignField fieldOf(OcBox box) {
    switch (box) {
        case OcBox::SampleSize:
            return DesignField::SampleSize;
        case OcBox::ProducerRisk:
            return DesignField::ProducerRisk;
        case OcBox::ConsumerRisk:
            return DesignField::ConsumerRisk;
        case OcBox::ToleranceRate:
            return DesignField::ToleranceFailureRate;
    }
    return DesignField::Unnamed;
}

// Input window layout, in pixels.
constexpr int kInputWidth = 440;
constexpr int kRowTop = 116;
constexpr int kRowPitch = 34;
constexpr int kBoxWidth = 110;
constexpr int kLabelWidth = 190;
constexpr int kGap = 10;  // labels end and boxes start this far from the centre

// Chart window: the buttons at the lower left, in the chart's user units.
constexpr QRectF kEndButton(16, 352, 80, 26);
constexpr QRectF kRetryButton(104, 352, 80, 26);

}  // namespace

const OcProgramDescription& variablesPlanProgram() {
    // Built on the first call; each later call returns the same object.
    static const OcProgramDescription program{
        "ZV120101",
        "ZV120102",
        "定時打切計量一回抜取方式",
        {{OcBox::SampleSize, "サンプル数　　　    n="},
         {OcBox::ProducerRisk, "生産者危険率     α="},
         {OcBox::ConsumerRisk, "消費者危険率     β="},
         {OcBox::ToleranceRate, "ロット許容故障率 λ="}},
        {OcBox::SampleSize, OcBox::ProducerRisk, OcBox::ConsumerRisk, OcBox::ToleranceRate},
        2,
        true,
        true,
        drawVariablesChart};
    return program;
}

const OcProgramDescription& attributePlanProgram() {
    // This program has no producer-risk box, so only three rows are built.
    static const OcProgramDescription program{
        "ZV120201",
        "ZV120202",
        "定時打切計数一回抜取方式",
        {{OcBox::SampleSize, "サンプル数　　　    n="},
         {OcBox::ToleranceRate, "ロット許容故障率 λ="},
         {OcBox::ConsumerRisk, "消費者危険率     β="}},
        // n, then beta, then lambda1: not the order of the boxes.
        {OcBox::SampleSize, OcBox::ConsumerRisk, OcBox::ToleranceRate},
        1,
        false,
        false,
        drawAttributesChart};
    return program;
}

// ---- Input window -------------------------------------------------------------------------

OcInputWindow::OcInputWindow(ProgramContext& context, const OcProgramDescription& program,
                             QWidget* parent)
    : QMainWindow(parent), context_(context), program_(program) {
    setObjectName(program_.inputWindowName);
    setWindowTitle(context_.code());
    auto* area = new QWidget(this);
    setCentralWidget(area);
    setTextColor(area, Qt::black);
    const int centre = kInputWidth / 2;

    placedLabel(area, "Label1", toQString(program_.heading), QRect(0, 14, kInputWidth, 24),
                Qt::AlignHCenter | Qt::AlignVCenter)
        ->setFont(captionFont(12, true));

    auto* frame = new QGroupBox(QString::fromUtf8("取り替え"), area);
    frame->setObjectName("Frame1");
    frame->setAlignment(Qt::AlignHCenter);
    frame->setFont(captionFont());
    frame->setGeometry(centre - 100, 46, 200, 54);
    const char* const options[] = {"あり", "なし"};
    for (int i = 0; i < 2; ++i) {
        // Button 0 is "あり". inputs_.replacement is true exactly when button 0 is checked.
        replacement_[i] = new QRadioButton(QString::fromUtf8(options[i]), frame);
        replacement_[i]->setObjectName(QString("Option1_%1").arg(i));
        replacement_[i]->setGeometry(24 + 96 * i, 22, 80, 24);
        replacement_[i]->installEventFilter(this);
    }
    replacement_[0]->setChecked(true);

    // boxes_[i] is built from program_.boxes[i], and checkBox and indexOf rely on the two lists
    // keeping that same order. Row i's top is 116 + 34i, so row 3 is at y 218.
    for (std::size_t i = 0; i < program_.boxes.size(); ++i) {
        const int top = kRowTop + kRowPitch * int(i);
        placedLabel(area, QString("Label_%1").arg(i).toLatin1().constData(),
                    QString::fromUtf8(program_.boxes[i].label),
                    QRect(centre - kGap - kLabelWidth, top, kLabelWidth, 26),
                    Qt::AlignRight | Qt::AlignVCenter)
            ->setFont(captionFont());
        auto* box = new QLineEdit(area);
        box->setObjectName(QString("Text%1").arg(i));
        box->setGeometry(centre + kGap, top, kBoxWidth, 26);
        box->setFont(boxFont());
        selectAllOnFocus(box);
        box->installEventFilter(this);
        boxes_.push_back(box);
    }
    // With four boxes the button is at y 116 + 136 + 12 = 264, and the window is 264 + 48 pixels
    // high plus the menu bar.
    const int buttonTop = kRowTop + kRowPitch * int(program_.boxes.size()) + 12;
    graphButton_ = placedButton(area, "Command1", QString::fromUtf8("グラフ表示"),
                                QRect(centre - 60, buttonTop, 120, 30), captionFont());
    connect(graphButton_, &QPushButton::clicked, this, &OcInputWindow::showGraph);

    const ResultMenus menus = addResultMenus(this, "グラフ表示(&G)", "mnuGraph");
    menus.print->setEnabled(false);
    connect(menus.quit, &QAction::triggered, this, &QWidget::close);
    connect(menus.run, &QAction::triggered, this, &OcInputWindow::showGraph);
    addHelpMenu(menuBar(), [this] { openAboutBox(context_, this); });

    setFixedSize(kInputWidth, buttonTop + 48 + menuBar()->sizeHint().height());
}

OcInputWindow::~OcInputWindow() {
    // chart_ is a QPointer, so it is null once the chart window has deleted itself on close.
    delete chart_;  // a chart still open goes with its program's window
}

int OcInputWindow::indexOf(OcBox box) const {
    for (std::size_t i = 0; i < program_.boxes.size(); ++i) {
        if (program_.boxes[i].box == box) {
            return int(i);
        }
    }
    // 0 is returned for a box the program has no row for.
    return 0;
}

bool OcInputWindow::checkBox(int index, bool leaving) {
    // The value is written to inputs_ whatever the error. showGraph opens the chart only after
    // each box in checkOrder has passed, so every value the chart uses comes from a passing check.
    const OcBox box = program_.boxes[index].box;
    const std::string text = boxes_[index]->text().toStdString();
    DesignInputError error = DesignInputError::None;
    if (box == OcBox::SampleSize) {
        const auto n = checkSampleSize(text, program_.smallestSampleSize);
        error = n.error;
        inputs_.n = n.value;
    } else {
        const auto value = checkFraction(text);
        error = value.error;
        (box == OcBox::ProducerRisk   ? inputs_.alpha
         : box == OcBox::ConsumerRisk ? inputs_.beta
                                      : inputs_.lambda1) = value.value;
    }
    if (error == DesignInputError::None) {
        return true;
    }
    // Only programs with named messages say which field was refused; the others show the unnamed
    // message.
    const DesignField field = program_.namedMessages ? fieldOf(box) : DesignField::Unnamed;
    context_.messages().show(this, toQString(designInputErrorText(error, field)),
                             MessageIcon::Warning);
    QLineEdit* refused = boxes_[index];
    refused->clear();
    if (leaving) {
        // The focus is still on its way to the next control: take it back once it arrived.
        // That control's loss of the focus is not a leave to check.
        skipNextCheck_ = true;
        QTimer::singleShot(0, refused, [refused] { refused->setFocus(Qt::OtherFocusReason); });
    } else {
        // checking_ stops the FocusOut raised by this setFocus, on the control losing the focus,
        // from starting another check.
        checking_ = true;
        refused->setFocus(Qt::OtherFocusReason);
        checking_ = false;
    }
    return false;
}

// The focus moves in display order, and after the last box it goes to "グラフ表示".
void OcInputWindow::focusAfter(int index) {
    if (index + 1 < int(boxes_.size())) {
        boxes_[index + 1]->setFocus(Qt::TabFocusReason);
    } else {
        graphButton_->setFocus(Qt::TabFocusReason);
    }
}

bool OcInputWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter does not check the box directly. Moving the focus raises a FocusOut with
    // TabFocusReason on the box being left, and that FocusOut runs checkBox.
    if (isEnterKey(event)) {
        if (watched == replacement_[0] || watched == replacement_[1]) {
            boxes_.front()->setFocus(Qt::TabFocusReason);
            return true;
        }
        const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
        if (found != boxes_.end()) {
            focusAfter(int(found - boxes_.begin()));
            return true;
        }
    }
    // Only the boxes are checked on FocusOut; the radio buttons and the button are not.
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
        // A window or message box that comes up is not a leave.
        if (found != boxes_.end() && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            if (skipNextCheck_) {
                skipNextCheck_ = false;
            } else if (!checking_ && isVisible()) {
                checkBox(int(found - boxes_.begin()), true);
            }
        }
    }
    // Every event still goes on to the base class; a FocusOut is never consumed here.
    return QMainWindow::eventFilter(watched, event);
}

void OcInputWindow::showGraph() {
    // While a chart is open, a second request does nothing.
    if (chart_) {
        return;
    }
    // The first box that fails stops the loop, and its warning is the only one shown. The
    // attribute program checks n, then beta, then lambda1, which is not the order its boxes appear
    // in.
    for (OcBox box : program_.checkOrder) {
        if (!checkBox(indexOf(box), false)) {
            return;
        }
    }
    // Clears any skip still pending, so the first leave after coming back from the chart is
    // checked.
    skipNextCheck_ = false;
    inputs_.replacement = replacement_[0]->isChecked();
    chart_ = new OcChartWindow(context_, program_, inputs_);
    connect(chart_, &OcChartWindow::closed, this, &OcInputWindow::chartClosed);
    hide();
    // The chart is shown and activated before drawing, so a stop message from draw() opens over
    // the chart.
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
    chart_->draw();
}

void OcInputWindow::chartClosed(bool retry) {
    // On retry the input window returns with the focus in the first box. Otherwise close() runs
    // closeEvent, which ends the program.
    if (retry) {
        show();
        activateWindow();
        boxes_.front()->setFocus(Qt::OtherFocusReason);
    } else {
        close();
    }
}

void OcInputWindow::closeEvent(QCloseEvent* event) {
    // This window asks no question before closing.
    event->accept();
    context_.end();
}

// ---- Chart window -------------------------------------------------------------------------

OcChartWindow::OcChartWindow(ProgramContext& context, const OcProgramDescription& program,
                             const OcInputs& inputs, QWidget* parent)
    : ClosingWindow(!program.closeBoxEnds, parent),
      context_(context),
      program_(program),
      inputs_(inputs) {
    setObjectName(program_.chartWindowName);
    setWindowTitle(context_.code());
    // The window deletes itself once closed. The input window holds it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    view_ = new SurfaceView(this);
    view_->setObjectName(objectName() + QStringLiteral("View"));
    // Every chart draws onto the same surface owned by the context, and draw() clears it first.
    view_->setSurface(&context_.surface());
    setCentralWidget(view_);
    endButton_ = placedButton(view_, "Command1", QString::fromUtf8("終了"), QRect(), captionFont());
    retryButton_ =
        placedButton(view_, "Command2", QString::fromUtf8("再試行"), QRect(), captionFont());
    // "終了" says false, so the input window closes. "再試行" says true, so the input window comes
    // back.
    connect(endButton_, &QPushButton::clicked, this, [this] { finish(false); });
    connect(retryButton_, &QPushButton::clicked, this, [this] { finish(true); });

    const ResultMenus menus = addResultMenus(this, "再試行(&C)", "mnuRetry");
    // The recorded chart is printed, once per copy; the buttons are not part of it.
    connect(menus.print, &QAction::triggered, this, [this] { view_->print(); });
    connect(menus.quit, &QAction::triggered, this, [this] { finish(false); });
    connect(menus.run, &QAction::triggered, this, [this] { finish(true); });
    addHelpMenu(menuBar(), [this] { openAboutBox(context_, this); });

    resize(960, 600 + menuBar()->sizeHint().height());
}

void OcChartWindow::draw() {
    // The surface is cleared and scaled, the program's draw function records the chart and returns
    // the plans, and the view is then repainted.
    RecordedSurface& surface = context_.surface();
    surface.clear();
    setOcChartScale(surface);
    plans_ = program_.draw(surface, inputs_);
    view_->refresh();
    // A stop message comes after the repaint, so the chart drawn so far is visible behind the
    // message.
    if (plans_.stop != DesignStop::None) {
        context_.messages().show(this, toQString(designStopText(plans_.stop)));
    }
}

void OcChartWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The scale is the view's size over the chart's size. For example, a view twice kOcChartWidth
    // wide puts the end button at x 32 with a width of 160.
    const double sx = view_->width() / kOcChartWidth;
    const double sy = view_->height() / kOcChartHeight;
    auto place = [&](QWidget* w, const QRectF& user) {
        w->setGeometry(
            QRectF(user.x() * sx, user.y() * sy, user.width() * sx, user.height() * sy).toRect());
    };
    place(endButton_, kEndButton);
    place(retryButton_, kRetryButton);
}

}  // namespace zavi
