/*
 * Implements the two-sample chart window and program. The program builds its screens with editor
 * texts that drop the F8 key, rename run menu 9 and name two level groups, and opens a new chart
 * window for each level chart. The chart window fills the primary screen, redraws the shared
 * surface from a fresh analysis of both levels and reports the result. Its working table opens
 * only after a successful analysis, and its back button is scaled from the 640 by 480 user units
 * to the view's size.
 */
#include "plotting/ui/two_sample_program.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "common/ui/working_table_dialog.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi {

namespace {

// The button's place in the chart's user scale of 640 by 480 units, right of the legends.
constexpr QRectF kBackButton(520, 440, 100, 28);
constexpr double kUserWidth = 640;
constexpr double kUserHeight = 480;

// Starts from the common analysis editor texts, then empties both key-8 texts so the editor offers
// no data chart, and names one grid group per level.
DataEditorTexts twoSampleEditorTexts(const PaperDescription& paper) {
    DataEditorTexts texts =
        analysisEditorTexts(paper.caption, paper.editorBanner, paper.functionKey9);
    texts.functionKey8.clear();
    texts.runMenu8.clear();
    texts.runMenu9 = QString::fromUtf8("ワイブルプロット(２水準)(&W)");
    texts.groups = QStringList{QString::fromUtf8("水準１"), QString::fromUtf8("水準２")};
    return texts;
}

}  // namespace

// ---- Chart window ----------------------------------------------------------------------------

TwoSampleChartWindow::TwoSampleChartWindow(TwoSampleProgram& program, QWidget* parent)
    : LevelChartWindow(program.context(), "Zv080503", toQString(program.paper().caption), parent),
      program_(program) {}

void TwoSampleChartWindow::showChart() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    raise();
    activateWindow();

    RecordedSurface& surface = program_.context().surface();
    // The surface belongs to the context and holds the previous drawing, so it is cleared before
    // the scale is set; the analysis is kept for openWorkingTable.
    surface.clear();
    setTwoSampleChartScale(surface);
    analysis_ = analyzeTwoSample(program_.levels(), program_.settings(),
                                 program_.workbench().data.capacity(), program_.paper().countWidth);
    drawTwoSampleChart(surface, program_.context().draw(), program_.paper(), program_.settings(),
                       *analysis_);
    chartDrawn(analysis_->ok(), twoSampleMessage(*analysis_));
}

void TwoSampleChartWindow::openWorkingTable() {
    // Before any chart is shown, or after a failed analysis, the call does nothing.
    if (analysis_ && analysis_->ok()) {
        zavi::openWorkingTable(
            twoSampleWorkingTable(program_.paper(), program_.settings(), *analysis_),
            program_.context().code(), program_.context().messages(), this);
    }
}

void TwoSampleChartWindow::placeBackButton() {
    // Example: a view of 1280 by 960 pixels gives sx = sy = 2, placing the button at (1040, 880)
    // with size 200 by 56.
    const double sx = view_->width() / kUserWidth;
    const double sy = view_->height() / kUserHeight;
    back_->setGeometry(QRectF(kBackButton.x() * sx, kBackButton.y() * sy, kBackButton.width() * sx,
                              kBackButton.height() * sy)
                           .toRect());
}

// ---- Program ---------------------------------------------------------------------------------

TwoSampleProgram::TwoSampleProgram(ProgramContext& context, QObject* parent)
    : LevelPaperProgram(context, twoSamplePaper(), kLevelSlots, kTwoSampleLevels, parent) {
    makeScreens(twoSampleEditorTexts(paper()));
}

void TwoSampleProgram::openLevelChart() {
    showChartWindow(new TwoSampleChartWindow(*this));
}

void TwoSampleProgram::editorReturned(DataEditorWindow&) {
    returnToSettings();
}

}  // namespace zavi
