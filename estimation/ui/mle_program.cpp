/*
 * Runs the maximum-likelihood program by wiring one settings screen, one data editor and at most
 * one analysis window around a shared workbench and shared request values. The context's end flag
 * records whether closing the current screen should end the program. start() and editorReturned()
 * raise it before showing the settings, and settingsConfirmed() clears it. The close handlers call
 * end() only while the flag is set, and end() hides every screen before ending the context.
 */
#include "estimation/ui/mle_program.h"

#include "common/ui/widget_helpers.h"
#include "estimation/ui/mle_settings_window.h"
#include "workbench/core/data_preparation.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi {

DataEditorTexts mleEditorTexts() {
    DataEditorTexts texts;
    texts.caption = toQString(kMleCaption);
    texts.banner = toQString(kMleEditorBanner);
    texts.functionKey8 = toQString(kMleFunctionKey8);
    texts.functionKey9 = toQString(kMleFunctionKey9);
    texts.runMenu8 = toQString(kMleRunMenu8);
    texts.runMenu9 = toQString(kMleRunMenu9);
    return texts;
}

MleProgram::MleProgram(ProgramContext& context, QObject* parent)
    : QObject(parent),
      context_(context),
      workbench_(readDsize(context_.settings(), kMleDsizeLimit)) {
    // settings_ is declared before workbench_, so it is already constructed here and its defaults
    // seed the workbench before the editor is built on it.
    workbench_.title = settings_.title;
    workbench_.data.dataForm = settings_.dataForm;
    workbench_.data.censorMark = settings_.censorMark;

    settingsWindow_ = std::make_unique<MleSettingsWindow>(settings_, context_.messages());
    connect(settingsWindow_.get(), &MleSettingsWindow::confirmed, this,
            &MleProgram::settingsConfirmed);
    connect(settingsWindow_.get(), &MleSettingsWindow::closedByUser, this, [this] {
        if (context_.endFlag()) {
            end();
        }
    });
    editor_ = std::make_unique<DataEditorWindow>(context_, mleEditorTexts(), workbench_, *this);
}

MleProgram::~MleProgram() {
    if (analysisWindow_) {
        // Cutting the window's signals from this program first keeps its closed lambda, which may
        // call end(), from running against a program that is being destroyed. The QPointer is null
        // if the window already deleted itself on close.
        QObject::disconnect(analysisWindow_, nullptr, this, nullptr);
        delete analysisWindow_;
    }
}

void MleProgram::start() {
    // Closing the settings screen without "設定完了" ends the program.
    context_.setEndFlag();
    settingsWindow_->showSettings();
}

void MleProgram::settingsConfirmed(bool normalizeData) {
    context_.setEndFlag(false);
    workbench_.title = settings_.title;
    workbench_.data.dataForm = settings_.dataForm;
    workbench_.data.censorMark = settings_.censorMark;
    // normalizeData is false on the first confirmation of the run, so normalizeForForm only runs
    // on data already in the workbench from an earlier pass.
    if (normalizeData) {
        normalizeForForm(workbench_.data);
    }
    editor_->openEditor();
}

void MleProgram::functionKey8(DataEditorWindow& editor) {
    openAnalysis(editor, LifeModel::Exponential);
}

void MleProgram::functionKey9(DataEditorWindow& editor) {
    openAnalysis(editor, LifeModel::Weibull);
}

void MleProgram::openAnalysis(DataEditorWindow& editor, LifeModel model) {
    // Only one analysis window exists at a time. A second F8/F9 while one is open does nothing,
    // and so does a grid that fails to read into the data set.
    if (analysisWindow_ || !editor.readGridIntoDataSet()) {
        return;
    }
    // values_ is shared with every analysis window, so the percent and confidence entered in one
    // window are offered again in the next.
    analysisWindow_ = new AnalysisWindow(context_, model, workbench_.data, values_);
    analysisWindow_->setAttribute(Qt::WA_DeleteOnClose);
    connect(analysisWindow_, &AnalysisWindow::closed, this, [this] {
        if (context_.endFlag()) {
            end();
        }
    });
    // Over the middle of the editor.
    analysisWindow_->move(editor.geometry().center() - analysisWindow_->rect().center());
    analysisWindow_->show();
    analysisWindow_->raise();
    analysisWindow_->activateWindow();
    // run() comes after show() so that its result box opens window-modal over a visible window.
    analysisWindow_->run();
}

void MleProgram::editorReturned(DataEditorWindow&) {
    if (context_.hasEnded()) {
        return;
    }
    // A data file loaded in the editor brings its own title.
    settings_.title = workbench_.title;
    // Raising the flag means that closing the settings screen now ends the program, as it does at
    // start().
    context_.setEndFlag();
    settingsWindow_->showSettings();
}

void MleProgram::editorEnded(DataEditorWindow&) {
    end();
}

void MleProgram::end() {
    if (context_.hasEnded()) {
        return;
    }
    context_.setEndFlag();
    if (analysisWindow_) {
        analysisWindow_->close();
    }
    editor_->hide();
    settingsWindow_->hide();
    context_.end();
}

}  // namespace zavi
