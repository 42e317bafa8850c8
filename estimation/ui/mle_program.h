#pragma once
// The maximum-likelihood program ZAVI1001 on its program context: its settings, its data
// workbench and the values of its request dialogs, and the order of its screens:
//
//   settings screen --"設定完了"--> data editor --F8 exponential / F9 Weibull--> analysis window
//                   <--"設定画面へ戻る"--        <--"データ入力に復帰"--
//
// "終了" in the editor, or closing the settings screen, ends the program (the context's ended()
// signal; main quits on it).

#include <QObject>
#include <QPointer>
#include <memory>

#include "common/ui/program_context.h"
#include "estimation/core/mle_report.h"
#include "estimation/ui/mle_windows.h"
#include "workbench/core/data_workbench.h"
#include "workbench/ui/editor_host.h"

namespace zavi {

class DataEditorWindow;
class MleSettingsWindow;

// The texts of the program's data editor.
DataEditorTexts mleEditorTexts();

class MleProgram : public QObject, public DataEditorHost {
    Q_OBJECT
  public:
    // The context must outlive the program.
    explicit MleProgram(ProgramContext& context, QObject* parent = nullptr);
    ~MleProgram() override;

    // Shows the settings screen.
    void start();

    // DataEditorHost: F8 estimates the exponential model, F9 the Weibull model.
    void functionKey8(DataEditorWindow& editor) override;
    void functionKey9(DataEditorWindow& editor) override;
    void editorReturned(DataEditorWindow& editor) override;
    void editorEnded(DataEditorWindow& editor) override;

    const MleSettings& settings() const { return settings_; }
    DataWorkbench& workbench() { return workbench_; }
    const RequestValues& requestValues() const { return values_; }
    MleSettingsWindow* settingsWindow() const { return settingsWindow_.get(); }
    DataEditorWindow* editor() const { return editor_.get(); }
    // The analysis window while it is open.
    AnalysisWindow* analysisWindow() const { return analysisWindow_; }

  private:
    void settingsConfirmed(bool normalizeData);
    void openAnalysis(DataEditorWindow& editor, LifeModel model);
    void end();

    ProgramContext& context_;
    MleSettings settings_;
    DataWorkbench workbench_;
    RequestValues values_;

    std::unique_ptr<MleSettingsWindow> settingsWindow_;
    std::unique_ptr<DataEditorWindow> editor_;
    QPointer<AnalysisWindow> analysisWindow_;
};

}  // namespace zavi
