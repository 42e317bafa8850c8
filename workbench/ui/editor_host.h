#pragma once
// What a data-analysis program supplies to the data editor: its context (ProgramContext), its
// texts and options, and the four places where the editor hands control back to it.
//
// A program (ZAVI0801, say) owns a DataWorkbench (its data) and implements DataEditorHost:
//
//   class ProbabilityPlotProgram : public zavi::DataEditorHost {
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
#include <map>
#include <string_view>

namespace zavi {

class DataEditorWindow;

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
    // Captions of F1 to F7 and F10 that differ from the editor's own; an empty one hides the
    // label (the key itself goes to the host's functionKey first all the same).
    std::map<int, QString> keyCaptions;
};

// The texts of a data-analysis program's editor: its F8 is the reliability data chart and its F9
// the program's own plot, listed in "実行(&R)" as "信頼性データ図表(&S)" and "確率紙プロット(&G)".
inline DataEditorTexts analysisEditorTexts(std::string_view caption, std::string_view banner,
                                           std::string_view functionKey9) {
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    DataEditorTexts texts;
    texts.caption = text(caption);
    texts.banner = text(banner);
    texts.functionKey8 = QString::fromUtf8("*【F. 8】 --- 信頼性データ図表");
    texts.functionKey9 = text(functionKey9);
    texts.runMenu8 = QString::fromUtf8("信頼性データ図表(&S)");
    texts.runMenu9 = QString::fromUtf8("確率紙プロット(&G)");
    return texts;
}

class DataEditorHost {
  public:
    virtual ~DataEditorHost() = default;

    // F8 and F9 (keys, labels and the "実行(&R)" menu). The editor has not read its grid: the
    // host reads what it needs (readGridIntoDataSet, or readGrid on each group's grid).
    virtual void functionKey8(DataEditorWindow& editor) = 0;
    virtual void functionKey9(DataEditorWindow& editor) = 0;

    // Any other function key (1 to 7 and 10), before the editor acts on it: true when the host
    // has handled it, and the editor does nothing more.
    virtual bool functionKey(DataEditorWindow& /*editor*/, int /*key*/) { return false; }

    // "設定画面へ戻る", Esc or the window's close button: the grid has been read into the data
    // set (one-grid editor) and the editor is hidden. Show the settings screen again.
    virtual void editorReturned(DataEditorWindow& editor) = 0;

    // F10 or "終了(&E)": the editor is hidden; set the end flag and end the program.
    virtual void editorEnded(DataEditorWindow& editor) = 0;
};

}  // namespace zavi
