/*
 * Drives the screens of a paper program in order. start shows the settings screen with the end
 * flag set, the screen's confirmed signal reaches settingsConfirmed, the editor is built on first
 * need, and one chart window at a time is tracked through a QPointer. The context's end flag is
 * the shared state: it is set whenever a screen is shown whose plain close should end the program,
 * and it is cleared once settings are applied. end hides every screen and ends the context.
 * LevelPaperProgram adds the reading of all level grids before its chart opens.
 */
#include "plotting/ui/paper_program_base.h"

#include "common/core/number_text.h"
#include "plotting/ui/settings_window.h"
#include "workbench/core/data_preparation.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi {

std::string levelTimeHeading(int level, std::string_view unit) {
    return "水準" + shortNumber(double(level)) + "[" + std::string(unit) + "]";
}

// ---- Every paper program ---------------------------------------------------------------------

PaperProgramBase::PaperProgramBase(ProgramContext& context, const PaperDescription& paper,
                                   int groups, QObject* parent)
    : QObject(parent),
      context_(context),
      paper_(paper),
      settings_(paper.defaults),
      workbench_(readDsize(context_.settings(), paper.dsizeLimit), groups) {
    // The data set takes the paper's count width, the default title and the default settings
    // before any screen is shown.
    workbench_.data.countWidth = paper_.countWidth;
    workbench_.title = settings_.title;
    applyToDataSet(settings_, workbench_.data);
}

PaperProgramBase::~PaperProgramBase() {
    if (chart_) {
        // Disconnecting first keeps any signal of the dying chart from reaching this program while
        // it is being destroyed.
        QObject::disconnect(chart_, nullptr, this, nullptr);
        delete chart_;
    }
}

void PaperProgramBase::makeScreens(const DataEditorTexts& texts, SettingsSection* section) {
    settingsWindow_ =
        std::make_unique<SettingsWindow>(paper_, settings_, context_.messages(), nullptr, section);
    connect(settingsWindow_.get(), &SettingsWindow::confirmed, this,
            [this](bool normalizeData) { settingsConfirmed(normalizeData); });
    // A plain close of the settings screen ends the program only while the end flag is set, that
    // is before the first 設定完了 or after a return from the editor.
    connect(settingsWindow_.get(), &SettingsWindow::closedByUser, this, [this] {
        if (context_.endFlag()) {
            end();
        }
    });
    // The editor is built when the settings are first confirmed: the program starts on the
    // settings screen alone.
    editorTexts_ = texts;
}

DataEditorWindow& PaperProgramBase::openedEditor() {
    if (!editor_) {
        editor_ = std::make_unique<DataEditorWindow>(context_, editorTexts_, workbench_, *this);
    }
    return *editor_;
}

void PaperProgramBase::start() {
    // Closing the settings screen without "設定完了" ends the program.
    context_.setEndFlag();
    settingsWindow_->showSettings();
}

void PaperProgramBase::applySettings() {
    // Cleared so that later closes of the editor's chart go back to the editor instead of ending
    // the program.
    context_.setEndFlag(false);
    applyToDataSet(settings_, workbench_.data);
    workbench_.title = settings_.title;
}

void PaperProgramBase::returnToSettings() {
    // After the end nothing is shown again.
    if (context_.hasEnded()) {
        return;
    }
    // A data file loaded in the editor brings its own title.
    settings_.title = workbench_.title;
    context_.setEndFlag();
    settingsWindow_->showSettings();
}

void PaperProgramBase::editorEnded(DataEditorWindow&) {
    end();
}

void PaperProgramBase::end() {
    // Repeated calls after the context has ended return at once.
    if (context_.hasEnded()) {
        return;
    }
    context_.setEndFlag();
    if (chart_) {
        // Closing the chart emits its closed signal, which clears chart_ and runs chartClosed
        // while end is still in progress.
        chart_->close();
    }
    if (editor_) {
        editor_->hide();
    }
    settingsWindow_->hide();
    context_.end();
}

// ---- Programs of several levels --------------------------------------------------------------

LevelPaperProgram::LevelPaperProgram(ProgramContext& context, const PaperDescription& paper,
                                     int grids, int levels, QObject* parent)
    : PaperProgramBase(context, paper, grids, parent), levelCount_(levels) {}

void LevelPaperProgram::settingsConfirmed(bool) {
    applySettings();
    for (int g = 0; g < workbench_.groupCount(); ++g) {
        // The headings are rebuilt from the current unit at every confirmation; grid index 0 gets
        // level 1.
        workbench_.grids[std::size_t(g)].timeHeading = levelTimeHeading(g + 1, settings_.unit);
    }
    // The editor converts every level's grid to a changed data form.
    openedEditor().openEditor();
}

void LevelPaperProgram::functionKey8(DataEditorWindow&) {}

void LevelPaperProgram::functionKey9(DataEditorWindow& editor) {
    // A second F9 while a chart is open is ignored.
    if (chartWindowShown()) {
        return;
    }
    std::vector<std::vector<ReliabilityRecord>> levels;
    // Only the first levelCount_ grids are read, which may be fewer than the workbench holds.
    for (int g = 0; g < levelCount_; ++g) {
        GridReadResult read = readGrid(workbench_.grids[std::size_t(g)]);
        if (read.status != GridReadStatus::Ok) {
            // The level's grid is shown and its reading reports the cell.
            editor.selectGroup(g);
            // The failing grid is read again through the editor, which reports its error; the
            // levels read so far are dropped and levels_ keeps its previous value.
            editor.readGridIntoDataSet();
            return;
        }
        levels.push_back(std::move(read.records));
    }
    // levels_ is replaced only when every level was read.
    levels_ = std::move(levels);
    // The editor hides before the chart opens, and chartClosed shows it again.
    editor.hide();
    openLevelChart();
}

void LevelPaperProgram::chartClosed() {
    if (context_.hasEnded()) {
        return;
    }
    editor_->showAgain();
}

}  // namespace zavi
