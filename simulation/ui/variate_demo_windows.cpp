/*
 * Runs the variate demonstration: a menu window of sixteen buttons, a parameter dialog per kind,
 * and a chart window with the result. A kind button opens a `VariateParameterScreen`. Its boxes
 * are checked one by one on Enter and all together by `finish`. Acceptance hands the parameters
 * and typed texts to `openResult`, which hides the menu, runs the demo with the program's own
 * `VariateSource` and draws it on the context's surface. Closing the chart clears the last demo
 * and either reshows the menu or closes it when the end flag is set; closing the menu ends the
 * program.
 */
#include "simulation/ui/variate_demo_windows.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "common/ui/about_box.h"
#include "common/ui/program_context.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "simulation/ui/simulation_chart_window.h"

namespace zavi {

namespace {

// Rows sit at y = 120 + 40·i, so rows 0 to 3 fall at 120, 160, 200 and 240.
constexpr int kScreenWidth = 600;
constexpr int kRowTop = 120;
constexpr int kRowPitch = 40;
constexpr int kBoxHeight = 26;

// Centres across the parent's current width, so the parent must already be sized; both callers set
// a fixed size first.
QLabel* heading(QWidget* parent) {
    QLabel* label = placedLabel(parent, "Label1", toQString(kDemoHeading),
                                QRect(0, 16, parent->width(), 30), Qt::AlignCenter);
    label->setFont(captionFont(12, true));
    setTextColor(label, QColor(0, 0, 128));
    return label;
}

// The menu window: it ends the program when closed.
class VariateMenuWindow final : public QMainWindow {
  public:
    explicit VariateMenuWindow(ProgramContext& context) : context_(context) {}

  protected:
    // Every way of closing the menu, whether File > Exit, button 16 or the end flag after a
    // result, passes through here and ends the program.
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        context_.end();
    }

  private:
    ProgramContext& context_;
};

}  // namespace

VariateParameterScreen::VariateParameterScreen(ProgramContext& context, VariateKind kind,
                                               QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), context_(context), kind_(kind) {
    setObjectName("Zv040303");
    setWindowTitle(context.code());
    // Four rows plus room for the button: 120 + 4·40 + 70 = 350 pixels high.
    setFixedSize(kScreenWidth, kRowTop + 4 * kRowPitch + 70);
    heading(this);
    const VariateKindText& text = variateKindText(kind);
    QLabel* title = placedLabel(this, "Label2", toQString(text.title), QRect(40, 60, 260, 26),
                                Qt::AlignLeft | Qt::AlignVCenter);
    title->setFont(captionFont(12));
    QLabel* method = placedLabel(this, "Label3", toQString(text.method), QRect(300, 60, 260, 26),
                                 Qt::AlignLeft | Qt::AlignVCenter);
    method->setFont(captionFont(12));

    // Box number n (1..4) fills `boxes_[n-1]` and names its controls `Text`n, `Label1`n and
    // `Label2`n.
    const auto addRow = [&](int box, std::string_view name, std::string_view hint, int y) {
        const QByteArray nameLabel = "Label1" + QByteArray::number(box);
        const QByteArray hintLabel = "Label2" + QByteArray::number(box);
        placedLabel(this, box == 4 ? "Label14" : nameLabel.constData(), toQString(name),
                    QRect(40, y, 150, kBoxHeight), Qt::AlignLeft | Qt::AlignVCenter)
            ->setFont(captionFont(11));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Text%1").arg(box));
        edit->setGeometry(200, y, 130, kBoxHeight);
        edit->setFont(boxFont(11));
        edit->setAlignment(Qt::AlignRight);
        selectAllOnFocus(edit);
        edit->installEventFilter(this);
        boxes_[std::size_t(box - 1)] = edit;
        placedLabel(this, box == 4 ? "Label24" : hintLabel.constData(), toQString(hint),
                    QRect(344, y, 240, kBoxHeight), Qt::AlignLeft | Qt::AlignVCenter)
            ->setFont(captionFont(10.5));
    };
    // Only the kind's `rowCount` parameter rows are built, and the slots of absent rows stay null.
    // The trials box is always box 4 on the fourth row, whatever the row count.
    for (int i = 0; i < text.rowCount; ++i) {
        addRow(i + 1, text.rows[std::size_t(i)].name, text.rows[std::size_t(i)].hint,
               kRowTop + kRowPitch * i);
    }
    addRow(4, kTrialsName, kTrialsHint, kRowTop + kRowPitch * 3);
    finish_ = placedButton(this, "Command1", QString::fromUtf8("入力終了"),
                           QRect(kScreenWidth / 2 - 70, height() - 52, 140, 34), captionFont(11));
    connect(finish_, &QPushButton::clicked, this, &VariateParameterScreen::finish);
}

// Null boxes leave their slot of the texts at its default.
ParameterTexts VariateParameterScreen::typedTexts() const {
    ParameterTexts texts;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i]) {
            texts[i] = boxes_[i]->text().toStdString();
        }
    }
    return texts;
}

// Skips null boxes, so with one parameter row, Enter in box 1 goes straight to box 4. After box 4
// it goes to the finish button.
QWidget* VariateParameterScreen::nextAfter(int box) const {
    for (int next = box + 1; next <= 4; ++next) {
        if (boxes_[std::size_t(next - 1)]) {
            return boxes_[std::size_t(next - 1)];
        }
    }
    return finish_;
}

// Enter checks only the watched box, but against all current texts so the check can compare boxes.
// A failure warns and keeps focus; success moves on. Either way the key is consumed.
bool VariateParameterScreen::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterKey(event)) {
        for (int box = 1; box <= 4; ++box) {
            if (watched != boxes_[std::size_t(box - 1)]) {
                continue;
            }
            const SimulationStatus status = checkParameterBox(kind_, box, typedTexts());
            if (status != SimulationStatus::Ok) {
                context_.messages().show(this, toQString(simulationMessage(status)),
                                         MessageIcon::Warning);
                boxes_[std::size_t(box - 1)]->setFocus();
            } else {
                nextAfter(box)->setFocus();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// `checkParameters` also fills `parameters_`. Misordered uniform bounds clear boxes 1 and 2
// without a message. Other failures warn and focus the box the check names. Only success stores
// the texts and accepts, which triggers `openResult`.
void VariateParameterScreen::finish() {
    const ParameterTexts texts = typedTexts();
    const ParameterCheck check = checkParameters(kind_, texts, parameters_);
    if (check.status == SimulationStatus::UniformBoundsOrder) {
        box(1)->clear();
        box(2)->clear();
        box(1)->setFocus();
        return;
    }
    if (check.status != SimulationStatus::Ok) {
        context_.messages().show(this, toQString(simulationMessage(check.status)),
                                 MessageIcon::Warning);
        box(check.box)->setFocus();
        return;
    }
    texts_ = texts;
    accept();
}

// The menu deletes itself on close, so `menu_` must not be used after that.
VariateDemoProgram::VariateDemoProgram(ProgramContext& context)
    : QObject(&context), context_(context) {
    source_ = std::make_unique<VariateSource>(context_.random());
    menu_ = new VariateMenuWindow(context_);
    menu_->setObjectName("Zv040301");
    menu_->setWindowTitle(context_.code());
    menu_->setAttribute(Qt::WA_DeleteOnClose);
    auto* page = new QWidget(menu_);
    page->setFixedSize(640, 420);
    menu_->setCentralWidget(page);
    heading(page);
    // Two columns of eight. For example, i = 8 lands at x 336, y 70, and i = 15 at x 336, y 364.
    // Buttons past the kinds get the end caption.
    for (int i = 0; i < 16; ++i) {
        const QString caption =
            i < kVariateKindCount
                ? toQString(variateKindText(static_cast<VariateKind>(i + 1)).button)
                : QString::fromUtf8("１６．　プログラム終了");
        const QByteArray name = "Command" + QByteArray::number(i);
        QPushButton* button =
            placedButton(page, name.constData(), caption,
                         QRect(i < 8 ? 40 : 336, 70 + 42 * (i % 8), 264, 34), captionFont(11));
        button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 12px;"));
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i + 1); });
    }
    QMenu* file = menu_->menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* exit = file->addAction(QString::fromUtf8("終了(&E)"));
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, menu_, &QWidget::close);
    addHelpMenu(menu_->menuBar(), [this] { openAboutBox(context_, menu_); });
    menu_->setFixedSize(menu_->sizeHint());
}

VariateDemoProgram::~VariateDemoProgram() = default;

void VariateDemoProgram::start() {
    menu_->show();
}

// A number that maps to no kind closes the menu, which ends the program.
void VariateDemoProgram::choose(int number) {
    const auto kind = variateKindFromNumber(number);
    if (!kind) {
        menu_->close();
        return;
    }
    // `QPointer` nulls itself when the window is destroyed, so this ignores clicks while a dialog
    // or result window still exists.
    if (screen_ || result_) {
        return;
    }
    screen_ = new VariateParameterScreen(context_, *kind, menu_);
    screen_->setAttribute(Qt::WA_DeleteOnClose);
    connect(screen_, &QDialog::accepted, this,
            [this] { openResult(screen_->parameters(), screen_->texts()); });
    screen_->open();
    // A kind without parameter rows has no box 1, so focus goes to the trials box.
    screen_->box(1) ? screen_->box(1)->setFocus() : screen_->box(4)->setFocus();
}

void VariateDemoProgram::openResult(const VariateParameters& parameters,
                                    const ParameterTexts& texts) {
    // The result is computed into `last_` before the window exists; drawing below reads it.
    menu_->hide();
    last_ = runVariateDemo(parameters, texts, *source_);
    result_ = new SimulationChartWindow(context_);
    SimulationChartWindow* window = result_;
    QPushButton* close =
        window->addButton("Command1", QString::fromUtf8("閉じる"), QRectF(40, 344, 88, 28));
    connect(close, &QPushButton::clicked, window, &QWidget::close);
    window->addExitItem(window->addFileMenu(QString::fromUtf8("画面COPY(&P)")));
    addHelpMenu(window->menuBar(), [this, window] { openAboutBox(context_, window); });
    // The lambda decides between reshowing the menu and closing it, so the end flag set while the
    // result was open also ends the program here.
    connect(window, &SimulationChartWindow::closed, this, [this] {
        // The values and frequencies are cleared with the window.
        last_ = VariateDemo{};
        if (context_.endFlag()) {
            menu_->close();
        } else {
            menu_->show();
        }
    });
    // The surface is drawn before the window is shown, and `refreshNow` repaints it at once.
    drawVariateDemo(context_.surface(), last_);
    window->show();
    window->refreshNow();
}

}  // namespace zavi
