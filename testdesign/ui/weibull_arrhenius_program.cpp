/*
 * Builds the Weibull-Arrhenius program's screens: the Arrhenius section placed on the settings
 * screen, the chart window, and the program that joins them to the data editor. The section fills
 * its seven boxes from the settings, writes them back through applyWeibullArrheniusEntries on
 * confirm, and moves the focus from box to box on Enter, ending on the screen's "Command1" button.
 * The program makes its screens from this section and from editor texts that drop the eighth
 * function key and run entry. showChart analyses the levels and draws once per opening,
 * openWorkingTable works only from a successful analysis, and leaving the editor ends the program.
 */
#include "testdesign/ui/weibull_arrhenius_program.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "common/ui/messages.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "common/ui/working_table_dialog.h"
#include "testdesign/core/arrhenius_working_table.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi {

namespace {

using Box = WeibullArrheniusBox;

// Layout of the Arrhenius section in pixels: each row is 24 high and starts 30 below the one
// before, leaving 6 pixels between rows; boxes that are not placed at their own x start at 140.
constexpr int kBoxHeight = 24;
constexpr int kFieldLeft = 140;
constexpr int kRowPitch = 30;
constexpr int kSectionWidth = 360;  // the left half of the settings screen
constexpr QSize kBackButton(120, 28);

// The label gets an empty object name, left and vertically centred text, and the caption font.
QLabel* caption(QWidget* parent, const QString& text, const QRect& place) {
    QLabel* label = placedLabel(parent, "", text, place, Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(captionFont());
    return label;
}

void addRule(QWidget* window, const char* name, int y) {
    auto* line = new QFrame(window);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // From 5 % to 45 % of the screen's width.
    line->setGeometry(window->width() / 20, y, window->width() * 2 / 5, 3);
}

// The texts start from the analysis editor's texts for the Weibull-Arrhenius paper; one group per
// temperature level, so the editor shows three grids.
DataEditorTexts editorTexts() {
    const PaperDescription& paper = weibullArrheniusPaper();
    DataEditorTexts texts =
        analysisEditorTexts(paper.caption, paper.editorBanner, paper.functionKey9);
    texts.functionKey8.clear();
    texts.runMenu8.clear();
    texts.runMenu9 = QString::fromUtf8("ワイブル-アレニウス・プロット(&W)");
    texts.groups = QStringList{QString::fromUtf8("水準１"), QString::fromUtf8("水準２"),
                               QString::fromUtf8("水準３")};
    // The settings screen is shown once, at start.
    texts.returnButton = false;
    return texts;
}

}  // namespace

// ---- Arrhenius section of the settings screen ------------------------------------------------

ArrheniusSettingsSection::ArrheniusSettingsSection(WeibullArrheniusSettings& settings)
    : settings_(settings) {}

// Places the heading between two rules, then the rows of boxes, and returns the height it used
// below top: the last row starts at top + 202, so the result is 202 + 24 = 226.
int ArrheniusSettingsSection::build(QWidget* window, int top) {
    window_ = window;
    addRule(window, "Line3", top + 4);
    QLabel* heading =
        placedLabel(window, "Label20", QString::fromUtf8("【アレニウスプロット　パラメータ一覧】"),
                    QRect(0, top + 10, kSectionWidth, 28), Qt::AlignCenter);
    heading->setFont(captionFont(12, true));
    setTextColor(heading, QColor(0, 0, 128));
    addRule(window, "Line4", top + 42);

    // Each box is named after its enum value and stored at that index, so box() and the Enter
    // order in eventFilter both follow the enum order; this section filters its events.
    auto makeBox = [&](Box which, const QRect& place) {
        auto* box = new QLineEdit(window);
        box->setObjectName(QString("Text_%1").arg(int(which)));
        box->setGeometry(place);
        box->setFont(boxFont());
        selectAllOnFocus(box);
        box->installEventFilter(this);
        boxes_[std::size_t(which)] = box;
        return box;
    };
    int y = top + 52;
    caption(window, QString::fromUtf8("◎水準数"), QRect(16, y, 124, kBoxHeight));
    makeBox(Box::Levels, QRect(kFieldLeft, y, 48, kBoxHeight))->setAlignment(Qt::AlignRight);
    // Relies on the three temperature enumerators being consecutive, from Temperature1 on; the
    // rows sit at top + 82, 112 and 142.
    for (int i = 0; i < 3; ++i) {
        y += kRowPitch;
        caption(window, QString::fromUtf8("◎水準 %1 の温度").arg(i + 1),
                QRect(16, y, 124, kBoxHeight));
        makeBox(static_cast<Box>(int(Box::Temperature1) + i), QRect(kFieldLeft, y, 80, kBoxHeight));
        caption(window, QString::fromUtf8("[℃］"), QRect(kFieldLeft + 86, y, 40, kBoxHeight));
    }
    y += kRowPitch;
    caption(window, QString::fromUtf8("◎ﾗｲﾌの定義F(t)"), QRect(16, y, 124, kBoxHeight));
    makeBox(Box::Percent, QRect(kFieldLeft, y, 60, kBoxHeight));
    caption(window, QString::fromUtf8("[%]"), QRect(kFieldLeft + 66, y, 30, kBoxHeight));
    y += kRowPitch;
    caption(window, QString::fromUtf8("◎Ｘ軸 "), QRect(16, y, 60, kBoxHeight));
    caption(window, QString::fromUtf8("最小値"), QRect(76, y, 48, kBoxHeight));
    makeBox(Box::TemperatureMinimum, QRect(124, y, 72, kBoxHeight));
    caption(window, QString::fromUtf8("最大値"), QRect(204, y, 48, kBoxHeight));
    makeBox(Box::TemperatureMaximum, QRect(252, y, 72, kBoxHeight));
    return y + kBoxHeight - top;
}

// The boxes show the text that weibullArrheniusEntries makes from the current settings, one entry
// per box.
void ArrheniusSettingsSection::showSettings() {
    const WeibullArrheniusEntries shown = weibullArrheniusEntries(settings_);
    box(Box::Levels)->setText(toQString(shown.levels));
    for (int i = 0; i < 3; ++i) {
        box(static_cast<Box>(int(Box::Temperature1) + i))
            ->setText(toQString(shown.temperatures[i]));
    }
    box(Box::Percent)->setText(toQString(shown.p));
    box(Box::TemperatureMinimum)->setText(toQString(shown.temperatureMinimum));
    box(Box::TemperatureMaximum)->setText(toQString(shown.temperatureMaximum));
}

// Reads all seven boxes as raw text and hands them to applyWeibullArrheniusEntries together; true
// only when it refuses none.
bool ArrheniusSettingsSection::confirm(Messages& messages, QWidget* window) {
    WeibullArrheniusEntries entries;
    entries.levels = box(Box::Levels)->text().toStdString();
    for (int i = 0; i < 3; ++i) {
        entries.temperatures[i] =
            box(static_cast<Box>(int(Box::Temperature1) + i))->text().toStdString();
    }
    entries.p = box(Box::Percent)->text().toStdString();
    entries.temperatureMinimum = box(Box::TemperatureMinimum)->text().toStdString();
    entries.temperatureMaximum = box(Box::TemperatureMaximum)->text().toStdString();
    const WeibullArrheniusRefusal refusal = applyWeibullArrheniusEntries(settings_, entries);
    if (refusal.ok()) {
        return true;
    }
    // On a refusal the message gives the error, and the refused box gets the focus with its text
    // selected so the next typing replaces it.
    messages.show(window, toQString(arrheniusInputErrorText(refusal.error)));
    QLineEdit* refused = box(refusal.box);
    refused->setFocus(Qt::OtherFocusReason);
    refused->selectAll();
    return false;
}

QWidget* ArrheniusSettingsSection::firstControl() const {
    return box(Box::Levels);
}

// Enter in a box moves the focus to the box with the next index; from the last box it goes to the
// window's "Command1" button when one is found.
bool ArrheniusSettingsSection::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterKey(event)) {
        const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
        if (found != boxes_.end()) {
            const std::size_t next = std::size_t(found - boxes_.begin()) + 1;
            QWidget* target = next < boxes_.size()
                                  ? static_cast<QWidget*>(boxes_[next])
                                  : window_->findChild<QPushButton*>(QStringLiteral("Command1"));
            if (target) {
                target->setFocus(Qt::TabFocusReason);
            }
            // The Enter is consumed even when no target was found; events that are not Enter, or
            // that come from other objects, go on to QObject.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- Chart window ----------------------------------------------------------------------------

WeibullArrheniusChartWindow::WeibullArrheniusChartWindow(WeibullArrheniusProgram& program,
                                                         QWidget* parent)
    : LevelChartWindow(program.context(), "ZV120403", program.context().code(), parent),
      program_(program) {
    // "終了" is there but never shown; the editor's end commands end the program.
    placedButton(view_, "Command1", QString::fromUtf8("終了"), QRect(), captionFont())->hide();
    // Adds the menu bar's height on top of 600 for the window's height.
    resize(960, 600 + menuBar()->sizeHint().height());
}

void WeibullArrheniusChartWindow::showChart() {
    show();
    raise();
    activateWindow();

    // Drawn once for this opening: the recorded chart repaints itself whenever the window is
    // shown again or resized, and a message about the data comes once, not at every activation.
    RecordedSurface& surface = program_.context().surface();
    // Clears the context's shared recorded surface to white before scaling, so nothing from an
    // earlier drawing remains.
    surface.setBackColor(kWhite);
    surface.clear();
    setWeibullArrheniusChartScale(surface);
    // The analysis takes the levels, both settings, the editor's data capacity and the paper's
    // count width; it is kept in analysis_ so openWorkingTable builds on the same result.
    analysis_ = analyzeWeibullArrhenius(program_.levels(), program_.settings(),
                                        program_.arrhenius(), program_.workbench().data.capacity(),
                                        weibullArrheniusPaper().countWidth);
    chart_ = drawWeibullArrheniusChart(surface, program_.context().draw(), program_.settings(),
                                       program_.arrhenius(), analysis_);
    // chartDrawn receives whether the analysis succeeded along with its message.
    chartDrawn(analysis_.ok(), weibullArrheniusMessage(analysis_));
}

// Does nothing after a failed analysis; otherwise the table is built from the current settings and
// the analysis of this opening.
void WeibullArrheniusChartWindow::openWorkingTable() {
    if (analysis_.ok()) {
        zavi::openWorkingTable(
            weibullArrheniusWorkingTable(program_.settings(), program_.arrhenius(), analysis_),
            program_.context().code(), program_.context().messages(), this);
    }
}

// With a view 600 high the top is 600 - int(30.8) = 570, so the 28-high button ends 2 pixels above
// the lower edge.
void WeibullArrheniusChartWindow::placeBackButton() {
    // Kept at the bottom: its top 1.1 button heights above the lower edge.
    back_->setGeometry(8, view_->height() - int(1.1 * kBackButton.height()), kBackButton.width(),
                       kBackButton.height());
}

// ---- Program ---------------------------------------------------------------------------------

WeibullArrheniusProgram::WeibullArrheniusProgram(ProgramContext& context, QObject* parent)
    : LevelPaperProgram(context, weibullArrheniusPaper(), kWeibullArrheniusLevels,
                        kWeibullArrheniusLevels, parent),
      section_(arrhenius_) {
    // The settings screen is built with the Arrhenius section under the Weibull paper's part.
    makeScreens(editorTexts(), &section_);
    settingsWindow_->setObjectName("ZV120400");
}

WeibullArrheniusProgram::~WeibullArrheniusProgram() {
    // The settings screen refers to the section, which goes before the base's members.
    settingsWindow_.reset();
}

// Each opening makes a new chart window and hands it to showChartWindow.
void WeibullArrheniusProgram::openLevelChart() {
    showChartWindow(new WeibullArrheniusChartWindow(*this));
}

void WeibullArrheniusProgram::editorReturned(DataEditorWindow&) {
    // No settings screen to go back to: closing the editor ends the program.
    end();
}

}  // namespace zavi
