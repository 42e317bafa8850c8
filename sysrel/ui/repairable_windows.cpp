/*
 * Builds the repairable program's menu window and its condition sequence. The first button opens a
 * range dialog: its automatic choice goes straight to the configuration selection, while its
 * manual choice first opens an axis dialog for four axis limits. Values gather in draft_ and are
 * copied into settings_ only when the selection window finishes. The range dialog's finished
 * signal then enables the four chart buttons if the settings pass checkRepairableSettings. Each
 * chart button hides the menu and opens a chart window of that kind, and the menu is shown again
 * when the chart closes.
 */
#include "sysrel/ui/repairable_windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/ui/about_box.h"
#include "common/ui/program_context.h"
#include "common/ui/qt_font_metrics.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "sysrel/core/chart_setup.h"
#include "sysrel/ui/sysrel_chart_window.h"

namespace zavi {

namespace {

const SysrelChartDescription kChartWindow{
    "ZV030304", kRepairableChartHeight, QSize(800, 480), QRectF(8, 350, 72, 24),
    true,   // "画面COPY(&P)" prints the window's image
    false,  // "終了(&E)" disabled
    false,  // no "実行(&R)"
    true,   // the Help menu with the version box
};

// The menu and the selection window: their size in pixels.
constexpr int kWindowWidth = 600;
constexpr int kWindowHeight = 450;

// Captions for Command1 to Command6 in order; the menu loop reads them with e - 1.
const char* const kButtonCaptions[] = {"入出力条件の設定",         "ＭＴＴＦＦの比較図",
                                       "ＭＴＢＦの比較図",         "ＭＴＴＲの比較図",
                                       "アベイラビリティの比較図", "終　了"};

// A window's height in twips, as the layout rules of these windows measure it.
double twips(int pixels) {
    // 15 twips per pixel: the 450-pixel height is 6750 twips.
    return pixels * 15.0;
}

// The title label over the header band: centred, its top at 0.8/25 of the height.
void addTitle(QWidget* parent, double points) {
    // For the 450-pixel height, the top is 14 (450*0.8/25 = 14.4) and the height is 25 (450*1.4/25
    // = 25.2), across the full 600-pixel width.
    QLabel* title = placedLabel(parent, "Label1", QString::fromUtf8("修理系モデルのシステム信頼性"),
                                QRect(0, static_cast<int>(kWindowHeight * 0.8 / 25), kWindowWidth,
                                      static_cast<int>(kWindowHeight * 1.4 / 25)),
                                Qt::AlignHCenter | Qt::AlignTop);
    title->setFont(captionFont(points, true));
}

// "ファイル(&F)" with "印刷(&P)" and "終了(&E)" both disabled, as the dialogs have it.
void addDisabledFileMenu(QWidget* dialog) {
    auto* bar = new QMenuBar(dialog);
    QMenu* file = bar->addMenu(QString::fromUtf8("ファイル(&F)"));
    file->addAction(QString::fromUtf8("印刷(&P)"))->setEnabled(false);
    file->addAction(QString::fromUtf8("終了(&E)"))->setEnabled(false);
    // Only the bar and a stretch belong to the layout; controls placed later by fixed geometry
    // stay outside it.
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(bar);
    layout->addStretch();
}

// The frame of the two condition dialogs: name, caption, size, the disabled file menu and the
// heading "［　入出力条件の設定　］".
void setUpConditionDialog(QDialog* dialog, const ProgramContext& context, const char* name,
                          QSize size) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(context.code());
    // Deleted on close; the menu window drops its range_ pointer in sequenceEnded.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFixedSize(size);
    addDisabledFileMenu(dialog);
    placedLabel(dialog, "Label1", QString::fromUtf8("［　入出力条件の設定　］"),
                QRect(0, 40, size.width(), 24), Qt::AlignCenter)
        ->setFont(captionFont(12, true));
}

QLineEdit* addBox(QDialog* dialog, const QString& name, const QRect& place) {
    auto* box = new QLineEdit(dialog);
    box->setObjectName(name);
    box->setFont(boxFont());
    box->setGeometry(place);
    return box;
}

// Shows a failed check's message, empties the box and puts the focus back; true when it passed.
bool passes(ProgramContext& context, QWidget* owner, QLineEdit* box, SysrelStatus status) {
    if (status == SysrelStatus::Ok) {
        return true;
    }
    // Unlike the non-repairable dialog's warnings, no icon or caption is passed with the message.
    context.messages().show(owner, toQString(sysrelMessageText(status)));
    box->clear();
    box->setFocus();
    return false;
}

}  // namespace

// The header band on a surface of its own, drawn under the window's controls.
class RepairableHeaderView : public SurfaceView {
  public:
    RepairableHeaderView(const ProgramContext& context, QWidget* parent)
        : SurfaceView(parent),
          surface_(static_cast<int>(kSysrelChartWidth), static_cast<int>(kRepairableChartHeight),
                   qtFontMetrics()) {
        // The surface is prepared as a chart of the repairable height before the header is drawn
        // onto it.
        beginSysrelChart(surface_, kRepairableChartHeight);
        // The window's own foreground: the title is the label's, not the header's.
        drawRepairableHeader(surface_, kBlack, false, headerDate(context.clock().now()));
        setSurface(&surface_);
        setGeometry(0, 0, kWindowWidth, kWindowHeight);
        // lower() stacks the view under its siblings, so the title label, buttons and check boxes
        // stay visible and clickable above the band.
        lower();
    }

  private:
    // The view is handed a pointer to this member, so the surface lives exactly as long as the
    // view.
    RecordedSurface surface_;
};

RepairableRangeDialog::RepairableRangeDialog(ProgramContext& context, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), context_(context) {
    setUpConditionDialog(this, context_, "ZV030301", QSize(440, 210));
    placedLabel(this, "Label2", QString::fromUtf8("ユニットの保全係数の表示最大値："),
                QRect(20, 86, 250, 24), Qt::AlignRight | Qt::AlignVCenter)
        ->setFont(captionFont());
    // The dialog has a single box, and checkedRho checks it and warns and clears it on failure.
    box_ = addBox(this, QStringLiteral("Text1"), QRect(276, 86, 70, 24));
    placedLabel(this, "Label3", QStringLiteral("(0.02---50)"), QRect(352, 86, 80, 24),
                Qt::AlignLeft | Qt::AlignVCenter)
        ->setFont(captionFont());
    QPushButton* automatic =
        placedButton(this, QStringLiteral("Command1"), QString::fromUtf8("自動設定"),
                     QRect(90, 140, 110, 32), captionFont());
    // The chain is a child of the dialog. Enter in the box runs checkedRho and, if it passes,
    // focuses the 自動設定 button without pressing it.
    new EntryChain(
        {box_}, automatic, [this](int) { return checkedRho().has_value(); }, this);
    QPushButton* manual =
        placedButton(this, QStringLiteral("Command2"), QString::fromUtf8("手動設定"),
                     QRect(240, 140, 110, 32), captionFont());
    // Both buttons check the box again, so text typed after the last Enter is still validated; the
    // signals carry the parsed value.
    connect(automatic, &QPushButton::clicked, this, [this] {
        if (const auto rho = checkedRho()) {
            emit automaticChosen(*rho);
        }
    });
    connect(manual, &QPushButton::clicked, this, [this] {
        if (const auto rho = checkedRho()) {
            emit manualChosen(*rho);
        }
    });
}

std::optional<float> RepairableRangeDialog::checkedRho() {
    const FieldCheck check =
        checkRepairableField(RepairableField::MaximumRho, box_->text().toStdString());
    // A value is returned only for an Ok status; a failed check shows its message, empties the box
    // and yields nullopt.
    if (!passes(context_, this, box_, check.status)) {
        return std::nullopt;
    }
    return check.value;
}

RepairableAxisDialog::RepairableAxisDialog(ProgramContext& context, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), context_(context) {
    setUpConditionDialog(this, context_, "ZV030302", QSize(420, 290));
    const char* labels[] = {"(MTTFFs/MTBFu) : 2---4000", "(MTBFs/MTBFu)  : 2---4000",
                            "(MTTRs/MTTFu)  : 2---5", "AVAILABILITY(%): 10-99.999"};
    for (int i = 0; i < 4; ++i) {
        const int top = 80 + 36 * i;
        const QByteArray name = "Label" + QByteArray::number(2 + i);
        placedLabel(this, name.constData(), QString::fromLatin1(labels[i]), QRect(40, top, 230, 24),
                    Qt::AlignLeft | Qt::AlignVCenter)
            ->setFont(boxFont());
        // Box names start at Text0 here, while the range dialog's box is Text1.
        boxes_[i] = addBox(this, QStringLiteral("Text%1").arg(i), QRect(280, top, 90, 24));
    }
    QPushButton* next =
        placedButton(this, QStringLiteral("Command1"), QString::fromUtf8("次画面へ"),
                     QRect(155, 234, 110, 32), captionFont());
    auto* entries = new EntryChain(
        {boxes_.begin(), boxes_.end()}, next, [this](int i) { return checkBox(i); }, this);
    // The chain is a child of this dialog, which also owns the connection, so both are destroyed
    // together.
    connect(next, &QPushButton::clicked, this, [this, entries] {
        if (entries->checkAll()) {
            accept();
        }
    });
}

bool RepairableAxisDialog::checkBox(int index) {
    // The order follows the four labels (MTTFF top, MTBF top, MTTR top, availability bottom), and
    // the index selects both the box and its field.
    constexpr RepairableField kFields[] = {RepairableField::MttffTop, RepairableField::MtbfTop,
                                           RepairableField::MttrTop,
                                           RepairableField::AvailabilityBottom};
    QLineEdit* box = boxes_[static_cast<std::size_t>(index)];
    const FieldCheck check = checkRepairableField(kFields[index], box->text().toStdString());
    if (!passes(context_, this, box, check.status)) {
        return false;
    }
    // values_ keeps the last passing value of each box. A failing box keeps its old value, but
    // checkAll stops there, so accept is not reached.
    values_[static_cast<std::size_t>(index)] = check.value;
    return true;
}

ConfigurationSelection::ConfigurationSelection(ProgramContext& context, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags) {
    setObjectName("ZV030303");
    setWindowTitle(context.code());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWindowWidth, kWindowHeight);
    new RepairableHeaderView(context, this);
    // For the 450-pixel height, 6750 twips / 500 = 13.5, which rounds to 14 points.
    addTitle(this, std::round(twips(kWindowHeight) / 500));
    for (int i = 1; i <= kConfigurationCount; ++i) {
        auto* check = new QCheckBox(toQString(configurationName(i)), this);
        check->setObjectName(QStringLiteral("Check%1").arg(i));
        check->setFont(captionFont());
        // Each check box is 240 wide and 21 high (450*1.2/25 = 21.6), centred at x = 180.
        const QSize size(240, static_cast<int>(kWindowHeight * 1.2 / 25));
        // Row i's top is 450*(4.5+1.5i)/25: 108 for i = 1 and 135 for i = 2.
        check->setGeometry((kWindowWidth - size.width()) / 2,
                           static_cast<int>(kWindowHeight * (4.5 + 1.5 * i) / 25), size.width(),
                           size.height());
        checks_[static_cast<std::size_t>(i - 1)] = check;
    }
    placedButton(this, QStringLiteral("Command1"), QString::fromUtf8("入力終了"),
                 QRect((kWindowWidth - 120) / 2, kWindowHeight * 20 / 25, 120, 30), captionFont());
    // The button is looked up again by object name because the pointer returned above is
    // discarded.
    connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this, &QDialog::accept);
}

std::array<bool, kConfigurationCount> ConfigurationSelection::selected() const {
    std::array<bool, kConfigurationCount> ticked{};
    for (std::size_t i = 0; i < ticked.size(); ++i) {
        ticked[i] = checks_[i]->isChecked();
    }
    return ticked;
}

RepairableMenuWindow::RepairableMenuWindow(ProgramContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    setObjectName("ZV030300");
    setWindowTitle(context_.code());
    auto* area = new QWidget(this);
    area->setFixedSize(kWindowWidth, kWindowHeight);
    setCentralWidget(area);
    new RepairableHeaderView(context_, area);
    // The same 14 points as the selection window: 6750 / 25 / 20 = 13.5, which rounds to 14.
    addTitle(area, std::round(twips(kWindowHeight) / 25 / 20));

    // Buttons are 260 by 27 (450*1.5/25 = 27), centred at x = 170.
    const QSize size(260, static_cast<int>(kWindowHeight * 1.5 / 25));
    for (int e = 1; e <= 6; ++e) {
        QPushButton* button = placedButton(
            area, QStringLiteral("Command%1").arg(e), QString::fromUtf8(kButtonCaptions[e - 1]),
            QRect((kWindowWidth - size.width()) / 2,
                  static_cast<int>(kWindowHeight * (2 * e + 4) / 25.0), size.width(),
                  size.height()),
            captionFont(11));
        buttons_[static_cast<std::size_t>(e - 1)] = button;
        // Only the conditions button and the quit button start enabled; sequenceEnded enables
        // buttons 2 to 5.
        button->setEnabled(e == 1 || e == 6);
    }
    connect(buttons_[0], &QPushButton::clicked, this, &RepairableMenuWindow::setUpConditions);
    for (int e = 2; e <= 5; ++e) {
        connect(buttons_[static_cast<std::size_t>(e - 1)], &QPushButton::clicked, this,
                [this, e] { showChart(static_cast<RepairableChart>(e - 1)); });
    }
    connect(buttons_[5], &QPushButton::clicked, this, &QWidget::close);

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    file->addAction(QString::fromUtf8("印刷(&P)"))->setEnabled(false);
    file->addSeparator();
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addHelpMenu(menuBar(), [this] { openAboutBox(context_, this); });
    setFixedSize(kWindowWidth, kWindowHeight + menuBar()->sizeHint().height());
}

RepairableMenuWindow::~RepairableMenuWindow() = default;

void RepairableMenuWindow::setUpConditions() {
    // No new sequence while one is running or a chart is visible.
    if (range_ || chartOpen()) {
        return;
    }
    // draft_ starts from the current settings, so fields not set in this run keep their values. An
    // unfinished run leaves settings_ untouched, with complete_ false.
    complete_ = false;
    draft_ = settings_;
    range_ = new RepairableRangeDialog(context_, this);
    range_->setWindowModality(Qt::ApplicationModal);
    connect(range_, &RepairableRangeDialog::automaticChosen, this, [this](float rho) {
        draft_.maximumRho = rho;
        // The range dialog is hidden, not closed, so its finished signal, which ends the sequence,
        // comes from the selection handler's accept.
        range_->hide();
        openSelection(true);
    });
    connect(range_, &RepairableRangeDialog::manualChosen, this, [this](float rho) {
        draft_.maximumRho = rho;
        // A new axis dialog is made for each manual choice, parented to the range dialog and
        // deleted on close.
        auto* axes = new RepairableAxisDialog(context_, range_);
        axes->setWindowModality(Qt::ApplicationModal);
        // Closed without "次画面へ", the range dialog stays open.
        connect(axes, &QDialog::accepted, this, [this, axes] {
            const auto& v = axes->values();
            draft_.mttffTop = v[0];
            draft_.mtbfTop = v[1];
            draft_.mttrTop = v[2];
            draft_.availabilityBottom = v[3];
            openSelection(false);
        });
        axes->show();
    });
    // finished comes both from the selection handler's accept and from closing the range dialog by
    // its frame; in the second case complete_ stays false.
    connect(range_, &QDialog::finished, this, &RepairableMenuWindow::sequenceEnded);
    range_->show();
}

void RepairableMenuWindow::openSelection(bool automaticAxes) {
    auto* selection = new ConfigurationSelection(context_, this);
    selection->setWindowModality(Qt::ApplicationModal);
    // The sequence ends with the selection window however it is closed; closed by its frame it
    // keeps the earlier selection.
    connect(selection, &QDialog::finished, this, [this, selection, automaticAxes](int result) {
        // A rejected selection keeps draft_.selected from the earlier settings, while the rest of
        // the draft is committed either way.
        if (result == QDialog::Accepted) {
            draft_.selected = selection->selected();
        }
        draft_.automaticAxes = automaticAxes;
        settings_ = draft_;
        complete_ = true;
        if (range_) {
            // Accepting the range dialog emits its finished signal, which runs sequenceEnded.
            range_->accept();
        }
    });
    selection->show();
}

void RepairableMenuWindow::sequenceEnded() {
    range_ = nullptr;  // deleted later
    // Buttons are only ever enabled here, so once a run succeeds they stay enabled after later
    // runs.
    if (complete_ && checkRepairableSettings(settings_) == SysrelStatus::Ok) {
        for (int e = 2; e <= 5; ++e) {
            buttons_[static_cast<std::size_t>(e - 1)]->setEnabled(true);
        }
    }
}

void RepairableMenuWindow::showChart(RepairableChart chart) {
    if (chartOpen() || range_) {
        return;
    }
    // Checked again: only settings that passed every check are drawn.
    if (const SysrelStatus status = checkRepairableSettings(settings_);
        status != SysrelStatus::Ok) {
        context_.messages().show(this, toQString(sysrelMessageText(status)));
        return;
    }
    // The settings and the header date are captured by value, so the chart draws them as they were
    // when it opened.
    const RepairableSettings settings = settings_;
    const std::string date = headerDate(context_.clock().now());
    // The menu is hidden while the chart is up, and the closed handler shows it again.
    hide();
    chart_ =
        new SysrelChartWindow(context_, kChartWindow, [settings, chart, date](DrawingSurface& s) {
            drawRepairableChart(s, settings, chart, date);
        });
    connect(chart_, &SysrelChartWindow::closed, this, [this] {
        chart_ = nullptr;  // deleted later; a new chart may open at once
        show();
    });
    chart_->showChart();
}

void RepairableMenuWindow::closeEvent(QCloseEvent* event) {
    context_.end();
    QMainWindow::closeEvent(event);
}

}  // namespace zavi
