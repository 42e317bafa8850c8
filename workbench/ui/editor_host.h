#pragma once
// What a data-analysis program supplies to the data editor: its services, its texts and
// options, and the four places where the editor hands control back to it.
//
// A program (ZAVI0801, say) owns a DataWorkbench (its data) and implements DataEditorHost:
//
//   class WeibullProgram : public zavi::DataEditorHost {
//       void functionKey8(DataEditorWindow& e) override {   // the data chart
//           if (!e.readGridIntoDataSet()) return;            // the grid is the lasting copy
//           openScaleDialog(&e, caption, [&](TimeScale s) { e.hide(); openChart(s); });
//       }
//       void functionKey9(DataEditorWindow& e) override;    // the probability plot
//       void editorReturned(DataEditorWindow&) override { settingsScreen.show(); }
//       void editorEnded(DataEditorWindow&) override { endFlag = true; qApp->quit(); }
//   };
//
// and calls editor.openEditor() whenever its settings screen is confirmed, and
// editor.showAgain() when its chart closes.

#include <QString>
#include <QStringList>

namespace zavi {

class DataEditorWindow;
class Messages;
class ProgramLauncher;
class SettingsStore;
struct ProgramIdentity;

struct EditorServices {
    const ProgramIdentity& identity;  // the version box of the Help menu
    Messages& messages;               // every message and question (captioned with the title)
    ProgramLauncher& launcher;        // the version box's system-information button
    const SettingsStore& settings;    // "Drive" and "Path" of the file dialogs
    QString programFolder;            // the default of "Path" and the drive of last resort
};

struct DataEditorTexts {
    QString caption;       // caption of the editor and of its dialogs: "ZAVI0801"
    QString banner;        // "◇◇◇ ワイブル確率プロット ◇◇◇"
    QString functionKey8;  // "*【F. 8】 --- 信頼性データ図表"; empty: label hidden, F8 off
    QString functionKey9;  // "*【F. 9】 --- ワイブル確率プロット"; empty: label hidden, F9 off
    QString runMenu8;  // "信頼性データ図表(&S)"; empty: no entry in "実行(&R)"
    QString runMenu9;  // "確率紙プロット(&G)"; empty: no entry
    // The tabs of the multi-group editor ("水準１", "水準２"); empty for the one-grid editor.
    // The workbench must have at least as many grids.
    QStringList groups;
    bool returnButton = true;  // "設定画面へ戻る" (hidden where there is no settings screen)
    bool loadStartsAtStoredFolder = false;  // the load dialog opens at "Drive"/"Path"
    bool positivityCheck = true;            // transformed times must stay above 0 (MCheck = 1)
};

class DataEditorHost {
  public:
    virtual ~DataEditorHost() = default;

    // F8 and F9 (keys, labels and the "実行(&R)" menu). The editor has not read its grid: the
    // host reads what it needs (readGridIntoDataSet, or readGrid on each group's grid).
    virtual void functionKey8(DataEditorWindow& editor) = 0;
    virtual void functionKey9(DataEditorWindow& editor) = 0;

    // "設定画面へ戻る", Esc or the window's close button: the grid has been read into the data
    // set (one-grid editor) and the editor is hidden. Show the settings screen again.
    virtual void editorReturned(DataEditorWindow& editor) = 0;

    // F10 or "終了(&E)": the editor is hidden; set the end flag and end the program.
    virtual void editorEnded(DataEditorWindow& editor) = 0;
};

}  // namespace zavi
