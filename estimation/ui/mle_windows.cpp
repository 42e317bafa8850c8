/*
 * Builds the analysis window and the dialogs it opens, all laid out at fixed pixel places.
 * AnalysisWindow::run() prepares its own copy of the data, estimates the chosen model and shows a
 * ResultBox. For the exponential model with incomplete data, closing that box leads to a
 * CensoringQuestion whose answer sets the censoring type. The two request buttons open
 * RequestDialogs, which validate percent and confidence and store them into the RequestValues
 * shared with the program. When a dialog is accepted, the window writes the resulting lines into
 * its output surface.
 */
#include "estimation/ui/mle_windows.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "common/core/number_text.h"
#include "common/ui/messages.h"
#include "common/ui/program_context.h"
#include "common/ui/qt_font_metrics.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "common/ui/working_table_dialog.h"
#include "estimation/core/estimation_working_tables.h"
#include "estimation/core/mle_report.h"
#include "workbench/core/data_status.h"

namespace zavi {

namespace {

QString caption() {
    return toQString(kMleCaption);
}

QPushButton* button(QWidget* parent, const char* name, const char* text, const QRect& place) {
    return placedButton(parent, name, QString::fromUtf8(text), place, captionFont(11));
}

QLabel* heading(QWidget* parent, const char* text, int width) {
    QLabel* label = placedLabel(parent, "Label1", QString::fromUtf8(text), QRect(0, 12, width, 28),
                                Qt::AlignCenter);
    label->setFont(captionFont(12, true));
    setTextColor(label, QColor(0, 0, 128));
    return label;
}

// A dialog opened window-modal over its owner that deletes itself when it closes.
void openOver(QDialog* dialog) {
    // Because the dialog is deleted on close, callers connect to finished or accepted instead of
    // keeping the pointer. open() returns at once rather than waiting.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

}  // namespace

// ---- Result box ---------------------------------------------------------------------------------

ResultBox::ResultBox(LifeModel model, std::span<const std::string> lines, QWidget* owner)
    : QDialog(owner, kFixedDialogFlags) {
    setObjectName(model == LifeModel::Weibull ? "ZV100105" : "ZV100106");
    setWindowTitle(caption());
    // The height grows 30 pixels per line. Three lines give 160, with labels at y = 20, 50 and 80
    // and the button at y = 114.
    setFixedSize(300, 70 + 30 * int(lines.size()));
    int y = 20;
    int index = 0;
    for (const std::string& line : lines) {
        // Labels are named Label1, Label2 and so on, in line order.
        const QByteArray name = "Label" + QByteArray::number(++index);
        QLabel* label = placedLabel(this, name.constData(), toQString(line), QRect(30, y, 250, 26),
                                    Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(boxFont(12));
        y += 30;
    }
    QPushButton* close = button(this, "Command1", "閉じる", QRect(100, y + 4, 100, 32));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    close->setFocus();
}

// ---- Censoring question -------------------------------------------------------------------------

CensoringQuestion::CensoringQuestion(QWidget* owner) : QDialog(owner, kFixedDialogFlags) {
    setObjectName("ZV100107");
    setWindowTitle(caption());
    setFixedSize(300, 190);
    const struct {
        const char* name;
        const char* text;
        CensoringType type;
    } choices[] = {
        {"Command0", "定時（タイプ１）打切データ", CensoringType::TimeTerminated},
        {"Command1", "定数（タイプ２）打切データ", CensoringType::FailureTerminated},
        {"Command2", "多重打切データ", CensoringType::MultiplyCensored},
    };
    int y = 20;
    for (const auto& choice : choices) {
        QPushButton* b = button(this, choice.name, choice.text, QRect(40, y, 220, 40));
        const CensoringType type = choice.type;
        // The type is copied into the lambda because choices is a local array that ends with the
        // constructor. A click records the type and accepts the dialog.
        connect(b, &QPushButton::clicked, this, [this, type] {
            chosen_ = type;
            accept();
        });
        // The three buttons stand 54 pixels apart, at y = 20, 74 and 128, within the 190-pixel
        // height.
        y += 54;
    }
}

// ---- Request dialogs ----------------------------------------------------------------------------

RequestDialog::RequestDialog(const char* name, const char* headingText, bool withPercent,
                             RequestValues& values, Messages& messages, QWidget* owner)
    : QDialog(owner, kFixedDialogFlags), values_(values), messages_(messages) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption());
    const int rows = withPercent ? 2 : 1;
    // One row gives a height of 150 pixels, two rows 190.
    setFixedSize(360, 110 + 40 * rows);
    heading(this, headingText, width());

    const auto box = [this](const char* boxName, const char* label, float value, int y) {
        QLabel* text = placedLabel(this, "", QString::fromUtf8(label), QRect(30, y, 170, 28),
                                   Qt::AlignLeft | Qt::AlignVCenter);
        text->setFont(boxFont(11));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(boxName));
        edit->setGeometry(200, y, 110, 28);
        edit->setFont(boxFont(11));
        edit->setAlignment(Qt::AlignRight);
        // Each box starts with the value last stored, so a reopened dialog shows the previous
        // request.
        edit->setText(toQString(shortestNumber(value)));
        selectAllOnFocus(edit);
        // The dialog filters the box's keys so that it handles Enter itself.
        edit->installEventFilter(this);
        return edit;
    };
    int y = 52;
    if (withPercent) {
        percentBox_ = box("Text0", "Bxライフ  x[%] =", values_.percent, y);
        y += 40;
    }
    levelBox_ = box("Text1", "信頼率  [%] =", values_.confidence, y);
    y += 48;
    showButton_ = button(this, "Command0", "表示", QRect(60, y, 100, 32));
    QPushButton* cancel = button(this, "Command1", "キャンセル", QRect(200, y, 100, 32));
    connect(showButton_, &QPushButton::clicked, this, &RequestDialog::display);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    (percentBox_ ? percentBox_ : levelBox_)->setFocus();
}

std::optional<float> RequestDialog::checked(QLineEdit* box) {
    // The text is read up to its leading number and narrowed to float. Unreadable text and values
    // outside the range both get the same range message.
    const auto value = toFloat32(readLeadingNumber(box->text().toStdString()));
    if (value && checkPercent(*value) == EstimationStatus::Ok) {
        return value;
    }
    messages_.show(this, toQString(estimationMessage(EstimationStatus::PercentRange)));
    box->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

bool RequestDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter is always consumed, valid or not, so the key never reaches the dialog. A valid percent
    // moves the focus to the level box, and a valid level moves it to the show button.
    if (event->type() == QEvent::KeyPress && isEnterKey(event)) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && checked(box)) {
            (box == percentBox_ ? static_cast<QWidget*>(levelBox_) : showButton_)
                ->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void RequestDialog::display() {
    std::optional<float> percent;
    // The percent box is checked first and the level box only if the percent passes, so the focus
    // lands in the first refused box. Nothing is stored until both pass.
    if (percentBox_ && !(percent = checked(percentBox_))) {
        return;
    }
    const std::optional<float> level = checked(levelBox_);
    if (!level) {
        return;
    }
    if (percent) {
        values_.percent = *percent;
    }
    values_.confidence = *level;
    // accept() comes after storing, so the accepted handlers read the new values.
    accept();
}

// ---- Analysis window ----------------------------------------------------------------------------

namespace {

constexpr int kWindowWidth = 600;
// The output area: a white panel with the lines inset from its edges.
constexpr QRect kOutputPanel(12, 64, 576, 100);
constexpr int kOutputInset = 6;
// The output place is the panel's rect less the inset on every side: 576 × 100 becomes 564 × 88 at
// (6, 6) inside the panel.
constexpr QRect kOutputPlace(kOutputInset, kOutputInset, kOutputPanel.width() - 2 * kOutputInset,
                             kOutputPanel.height() - 2 * kOutputInset);

}  // namespace

AnalysisWindow::AnalysisWindow(ProgramContext& context, LifeModel model, ReliabilityDataSet records,
                               RequestValues& values, QWidget* parent)
    : QWidget(parent, Qt::Window),
      context_(context),
      model_(model),
      data_(std::move(records)),
      values_(values),
      output_(kOutputPlace.width(), kOutputPlace.height(), qtFontMetrics()) {
    setObjectName("ZV100103");
    setWindowTitle(caption());
    // Application-modal, so the editor and the settings screen take no input while this window is
    // open.
    setWindowModality(Qt::ApplicationModal);
    // kOutputPanel.bottom() is 163 (top 64 plus height 100, less one), giving a 177-pixel window
    // before the menu bar.
    setFixedSize(kWindowWidth, kOutputPanel.bottom() + 14);

    lifeButton_ = button(this, "Command0", "パーセント点推定", QRect(12, 12, 180, 40));
    intervalButton_ = button(this, "Command1",
                             model == LifeModel::Weibull ? "ｍ,ηの区間推定" : "MTTF,λの区間推定",
                             QRect(210, 12, 180, 40));
    QPushButton* back = button(this, "Command2", "データ入力に復帰", QRect(408, 12, 180, 40));
    connect(lifeButton_, &QPushButton::clicked, this, &AnalysisWindow::requestLife);
    connect(intervalButton_, &QPushButton::clicked, this, &AnalysisWindow::requestInterval);
    // Closing the window goes through closeEvent, which emits closed.
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    auto* panel = new QFrame(this);
    panel->setObjectName("Picture1Frame");
    panel->setGeometry(kOutputPanel);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    setBackgroundColor(panel, Qt::white);
    outputView_ = new SurfaceView(panel);
    outputView_->setObjectName("Picture1");
    outputView_->setGeometry(kOutputPlace);
    outputView_->setSurface(&output_);
    output_.setPixelScale();
    output_.setFont(FontSpec{"ＭＳ ゴシック", 12});
    output_.clear();

    // The menu bar above the fixed places of the controls, which move down by its height.
    auto* bar = new QMenuBar(this);
    workingTableAction_ = bar->addAction(toQString("計算表(&T)"));
    workingTableAction_->setObjectName("mnuWorkingTable");
    // The action stays disabled until an estimate succeeds in run().
    workingTableAction_->setEnabled(false);
    connect(workingTableAction_, &QAction::triggered, this, &AnalysisWindow::openWorkingTable);
    const int barHeight = bar->sizeHint().height();
    // Only direct children move. The output view is a child of the panel and moves with it.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != bar) {
            child->move(child->pos() + QPoint(0, barHeight));
        }
    }
    bar->setGeometry(0, 0, kWindowWidth, barHeight);
    // The height grows by the bar's height so that the shifted panel still fits.
    setFixedSize(kWindowWidth, kOutputPanel.bottom() + 14 + barHeight);
}

void AnalysisWindow::openWorkingTable() {
    // The limits at the level last asked for, once an interval or a B-life was requested.
    const bool level = values_.confidence > 0.0F && values_.confidence < 100.0F;
    WorkingTable table;
    if (model_ == LifeModel::Weibull) {
        // The limits are computed either way, but they are passed to the table only when level
        // holds.
        const WeibullInterval limits = weibullInterval(weibull_, values_.confidence);
        table = weibullMleWorkingTable(weibull_, values_.confidence, level ? &limits : nullptr);
    } else {
        const ExponentialInterval limits =
            exponentialInterval(exponential_, censoringType_, values_.confidence);
        // The exponential table also uses the data and the censoring type settled after the result
        // box.
        table = exponentialMleWorkingTable(data_, exponential_, censoringType_, values_.confidence,
                                           level ? &limits : nullptr);
    }
    zavi::openWorkingTable(std::move(table), caption(), context_.messages(), this);
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::refuse(std::string_view message) {
    // Only the two request buttons are disabled. The back button stays usable, and the
    // working-table action was never enabled.
    lifeButton_->setEnabled(false);
    intervalButton_->setEnabled(false);
    context_.messages().show(this, toQString(message));
}

void AnalysisWindow::run() {
    // Preparation and estimation act on this window's copy, data_.
    if (const DataStatus status = prepareForEstimation(data_); status != DataStatus::Ok) {
        refuse(dataStatusMessage(status));
        return;
    }
    if (model_ == LifeModel::Weibull) {
        weibull_ = estimateWeibull(data_);
        if (weibull_.status != EstimationStatus::Ok) {
            refuse(estimationMessage(weibull_.status));
            return;
        }
        workingTableAction_->setEnabled(true);
        const auto lines = weibullResultLines(weibull_);
        // The Weibull path ends at the result box and asks no censoring question.
        openOver(new ResultBox(model_, lines, this));
        return;
    }
    exponential_ = estimateExponential(data_);
    if (exponential_.status != EstimationStatus::Ok) {
        refuse(estimationMessage(exponential_.status));
        return;
    }
    workingTableAction_->setEnabled(true);
    const auto lines = exponentialResultLines(exponential_);
    auto* box = new ResultBox(model_, lines, this);
    // The censoring decision waits until the result box is finished. Complete data are treated as
    // failure-terminated; otherwise the user is asked.
    connect(box, &QDialog::finished, this, [this] {
        if (exponential_.complete) {
            censoringType_ = CensoringType::FailureTerminated;
        } else {
            askCensoringType();
        }
    });
    openOver(box);
}

void AnalysisWindow::askCensoringType() {
    auto* question = new CensoringQuestion(this);
    // chosen() is read when finished fires, so a question closed without a choice stores
    // TimeTerminated.
    connect(question, &QDialog::finished, this,
            [this, question] { censoringType_ = question->chosen(); });
    openOver(question);
}

void AnalysisWindow::requestLife() {
    auto* dialog = new RequestDialog("ZV100104", "【パーセント点推定】", true, values_,
                                     context_.messages(), this);
    // accepted fires only after display() has stored the values, so the lambda uses the ones just
    // entered. The exponential B-life also depends on censoringType_.
    connect(dialog, &QDialog::accepted, this, [this] {
        const BLife life = model_ == LifeModel::Weibull
                               ? S_LIFE(weibull_, values_.percent, values_.confidence)
                               : exponentialBLife(exponential_, censoringType_, values_.percent,
                                                  values_.confidence);
        write(bLifeLines(values_.percent, values_.confidence, life));
    });
    openOver(dialog);
}

void AnalysisWindow::requestInterval() {
    auto* dialog = new RequestDialog(
        "ZV100109", model_ == LifeModel::Weibull ? "【ｍ，ηの区間推定】" : "【MTTF，λの区間推定】",
        false, values_, context_.messages(), this);
    connect(dialog, &QDialog::accepted, this, [this] {
        if (model_ == LifeModel::Weibull) {
            write(weibullIntervalLines(values_.confidence,
                                       weibullInterval(weibull_, values_.confidence)));
        } else {
            write(exponentialIntervalLines(
                values_.confidence,
                exponentialInterval(exponential_, censoringType_, values_.confidence)));
        }
    });
    openOver(dialog);
}

void AnalysisWindow::write(std::span<const std::string> lines) {
    // Each write replaces the area's content rather than appending to it.
    output_.clear();
    for (const std::string& line : lines) {
        output_.print(line);
    }
    outputView_->refresh();
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The program's handler may end the program here. With WA_DeleteOnClose set by the program,
    // the window is deleted after it closes.
    emit closed();
}

}  // namespace zavi
