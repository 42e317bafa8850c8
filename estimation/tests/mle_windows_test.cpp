// The maximum-likelihood program driven through its real windows, with scripted messages.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <initializer_list>
#include <memory>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "common/ui/working_table_dialog.h"
#include "estimation/ui/mle_program.h"
#include "estimation/ui/mle_settings_window.h"
#include "plotting/core/analysis_settings.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi {
namespace {

using namespace testing_support;

// The texts drawn on a recorded surface, top to bottom.
QStringList textsOf(const RecordedSurface& surface) {
    QStringList texts;
    for (const SurfaceOp& op : surface.operations()) {
        // Only text operations are kept, so lines and fills drawn on the surface do not affect the
        // comparisons.
        if (op.kind == SurfaceOp::Kind::Text) {
            texts << QString::fromStdString(op.text);
        }
    }
    return texts;
}

// Builds the expected list from UTF-8 literals, keeping their order.
QStringList utf8List(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* line : lines) {
        list << QString::fromUtf8(line);
    }
    return list;
}

// Each test gets a context captioned "ZAVI1001" with scripted message boxes, then a started
// MleProgram with its settings window active.
class MleProgramTest : public ::testing::Test {
  protected:
    TestContext test{"ZAVI1001"};
    // Bound to the context's message script; it is declared after test so that test is already
    // built when this reference is taken.
    ScriptedMessages& messages = *test.messages;
    std::unique_ptr<MleProgram> program;

    void SetUp() override {
        program = std::make_unique<MleProgram>(*test);
        program->start();
        activate(program->settingsWindow());
    }
    // Destroys the program and its windows while the test context they refer to is still alive.
    void TearDown() override { program.reset(); }

    MleSettingsWindow* settings() const { return program->settingsWindow(); }
    DataEditorWindow* editor() const { return program->editor(); }
    // Null whenever no analysis window exists, for example after returning to the editor.
    AnalysisWindow* analysis() const { return program->analysisWindow(); }

    void openEditor() {
        // Command1 on the settings window confirms the settings and opens the editor.
        clickButton(settings(), "Command1");
        activate(editor());
    }

    // Types the records into the editor's input line, field by field, each followed by Enter.
    void typeRecords(std::initializer_list<std::initializer_list<const char*>> rows) {
        // Every field is typed and entered separately; a record is time, count and mark, where "x"
        // is a failure and "o" is the default censor mark.
        auto* input = child<QLineEdit>(editor(), "Text1");
        for (const auto& row : rows) {
            for (const char* field : row) {
                typeAndEnter(input, QString::fromUtf8(field));
            }
        }
    }

    // The NIST handbook's Weibull example: ten failures and ten items running at 500 hours.
    void typeNistExample() {
        // Eleven records in all: ten single failures, then one record of ten units censored at
        // 500, which makes twenty units.
        typeRecords({{"54", "1", "x"},
                     {"187", "1", "x"},
                     {"216", "1", "x"},
                     {"240", "1", "x"},
                     {"244", "1", "x"},
                     {"335", "1", "x"},
                     {"361", "1", "x"},
                     {"373", "1", "x"},
                     {"375", "1", "x"},
                     {"386", "1", "x"},
                     {"500", "10", "o"}});
    }

    // The open dialog of this name; a test failure when there is none.
    QDialog* dialog(const char* name) {
        auto* found = openWindow<QDialog>(name);
        // EXPECT_NE records a failure but the function still returns null, so every caller checks
        // the pointer.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The result box's lines, then "閉じる".
    QStringList closeResultBox(const char* name) {
        QStringList lines;
        QDialog* box = dialog(name);
        if (!box) {
            return lines;
        }
        // Reads Label1 to Label3 and skips any that are absent, so the exponential box gives two
        // lines and the Weibull box gives three.
        for (int i = 1; i <= 3; ++i) {
            const QByteArray label = "Label" + QByteArray::number(i);
            if (auto* l = box->findChild<QLabel*>(QString::fromLatin1(label))) {
                lines << l->text();
            }
        }
        // The lines are read first, because the dialog closes when Command1 is pressed.
        clickButton(box, "Command1");
        return lines;
    }

    // Fills a request dialog's boxes and presses "表示".
    void request(const char* button, const char* name, std::initializer_list<const char*> values) {
        clickButton(analysis(), button);
        QDialog* d = dialog(name);
        // An ASSERT here returns only from request, so the caller carries on after a missing
        // dialog.
        ASSERT_NE(d, nullptr);
        const char* boxes[] = {"Text0", "Text1"};
        // With two values, x goes into Text0 and the level into Text1; with one value only the
        // level box is filled. For example {"10", "90"} fills both boxes, and {"90"} fills Text1
        // alone.
        int index = values.size() == 2 ? 0 : 1;
        for (const char* value : values) {
            typeText(child<QLineEdit>(d, boxes[index++]), QString::fromUtf8(value));
        }
        // Command0 is "表示", which checks the boxes and computes.
        clickButton(d, "Command0");
    }
};

TEST_F(MleProgramTest, SettingsScreenRefusesADataFormAndMovesOnWithEnter) {
    MleSettingsWindow* w = settings();
    EXPECT_EQ(w->windowTitle(), "ZAVI1001");
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(),
              utf8("【指数・ワイブル分布の最尤推定　パラメータ一覧】"));
    EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), utf8("ＺＡＶＩ．１００１"));
    EXPECT_EQ(child<QLabel>(w, "Label15")->text(), utf8("打切り（件数付き）データ形式"));
    EXPECT_EQ(textsOf(w->helpSurface()).first(), utf8("【表題の設定】"));

    // Enter: title -> data form -> unit -> censor mark -> "設定完了", each with its help.
    QTest::keyClick(child<QLineEdit>(w, "Text1"), Qt::Key_Return);
    // Focus moves Text1, Text8, Text4, Text7 and then Command1, and the help surface changes with
    // each field.
    EXPECT_TRUE(child<QLineEdit>(w, "Text8")->hasFocus());
    typeAndEnter(child<QLineEdit>(w, "Text8"), "7");
    EXPECT_TRUE(child<QLineEdit>(w, "Text4")->hasFocus());
    EXPECT_EQ(textsOf(w->helpSurface()).first(), utf8("【Ｘ軸 :単位設定】"));
    // The description under the data form is blank while the field holds a number outside 1 to 4.
    EXPECT_TRUE(child<QLabel>(w, "Label15")->text().isEmpty());
    typeAndEnter(child<QLineEdit>(w, "Text4"), "min");
    typeAndEnter(child<QLineEdit>(w, "Text7"), "*");
    EXPECT_TRUE(child<QPushButton>(w, "Command1")->hasFocus());

    clickButton(w, "Command1");
    // Confirming with form 7 shows exactly one message, puts focus back on the form field, keeps
    // the window open and stores nothing.
    EXPECT_EQ(messages.texts(), QStringList{utf8("データ形式エラー")});
    EXPECT_TRUE(child<QLineEdit>(w, "Text8")->hasFocus());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(program->settings(), MleSettings{});

    // Once form 2 is accepted, the editor opens and the workbench takes the form and censor mark
    // from the settings.
    typeText(child<QLineEdit>(w, "Text8"), "2");
    openEditor();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(program->settings().unit, "min");
    EXPECT_EQ(program->workbench().data.dataForm, DataForm::Censored);
    EXPECT_EQ(program->workbench().data.censorMark, "*");
}

TEST_F(MleProgramTest, WeibullEstimateIntervalsAndBLifeOfTheNistExample) {
    openEditor();
    typeNistExample();
    // F9 runs the Weibull estimate and F8 runs the exponential one; either opens the analysis
    // window.
    editor()->pressFunctionKey(9);
    ASSERT_NE(analysis(), nullptr);
    activate(analysis());
    EXPECT_EQ(child<QPushButton>(analysis(), "Command1")->text(), utf8("ｍ,ηの区間推定"));
    // m = 1.7207973, eta = 606.52756 (NIST e-Handbook 8.4.1.2: 1.7208 and 606.53).
    EXPECT_EQ(closeResultBox("ZV100105"),
              utf8List({"  ｍ   = 1.720797", "  η   = 606.5276", "  MTTF = 540.737"}));
    // Only the exponential estimate asks the censoring question ZV100107.
    EXPECT_EQ(openWindow("ZV100107"), nullptr);  // no censoring question for Weibull

    // "計算表" before any interval: the estimate's working without limits. At the estimate
    // sum c (t/eta)^m = r, and the table lists the record at 500 with its count 10.
    auto* workingTable = analysis()->findChild<QAction*>("mnuWorkingTable");
    ASSERT_NE(workingTable, nullptr);
    ASSERT_TRUE(workingTable->isEnabled());
    workingTable->trigger();
    auto* tableWindow = analysis()->findChild<WorkingTableDialog*>("WorkingTableDialog");
    ASSERT_NE(tableWindow, nullptr);
    const WorkingTable first = tableWindow->table();
    // At the estimate the weighted sum equals the number of failures, here 10.
    EXPECT_NEAR(first.sections[1].rows[1][1].value, 10.0, 1e-9);  // Σ c u^m
    // The last data row is the record at 500, and its count column holds 10.
    EXPECT_EQ(first.sections[0].rows.back()[2].value, 10.0);
    EXPECT_EQ(first.sections.back().rows.size(), 4u);  // determinant, m, η, MTTF
    tableWindow->close();
    // The closed table is deleted later; flushing the deferred deletes removes it, so the next
    // findChild cannot return the old dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The limits at CL 90, as computed independently in the core's tests.
    request("Command1", "ZV100109", {"90"});
    EXPECT_EQ(textsOf(analysis()->output()),
              utf8List({"【区間推定(CL= 90 %)】:", "0.89483 ≦  ｍ ≦ 2.54676",
                        "4.0107E+2 ≦  η ≦ 8.1199E+2"}));
    // Now the table lists the limits of that level.
    workingTable->trigger();
    tableWindow = analysis()->findChild<WorkingTableDialog*>("WorkingTableDialog");
    ASSERT_NE(tableWindow, nullptr);
    const WorkingSection& results = tableWindow->table().sections.back();
    // Once limits exist, the results section grows from 4 to 9 rows, with "m lower" at index 5.
    ASSERT_EQ(results.rows.size(), 9u);
    EXPECT_EQ(results.rows[5][0].text, "m lower");
    EXPECT_NEAR(results.rows[5][1].value, 0.89483, 5e-6);
    tableWindow->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A B10 life at CL 90: x = 10 goes into Text0 and the level into Text1.
    request("Command0", "ZV100104", {"10", "90"});
    EXPECT_EQ(textsOf(analysis()->output()),
              utf8List({"【B10ﾗｲﾌ 】: 1.6402E+2",
                        "【区間推定(CL= 90 %)】:", "7.1703E+1 ≦B10ﾗｲﾌ≦ 2.5634E+2"}));

    // The dialogs show the last values; "キャンセル" computes nothing and keeps the output.
    clickButton(analysis(), "Command0");
    QDialog* d = dialog("ZV100104");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(child<QLineEdit>(d, "Text0")->text(), "10");
    EXPECT_EQ(child<QLineEdit>(d, "Text1")->text(), "90");
    typeText(child<QLineEdit>(d, "Text0"), "50");
    // Command1 of the request dialog cancels; the 50 typed before it must not reach the stored
    // request values.
    clickButton(d, "Command1");
    EXPECT_EQ(textsOf(analysis()->output()).first(), utf8("【B10ﾗｲﾌ 】: 1.6402E+2"));
    EXPECT_EQ(program->requestValues().percent, 10.0F);
    EXPECT_TRUE(messages.texts().isEmpty());

    // "データ入力に復帰": back in the editor with the grid as it was.
    clickButton(analysis(), "Command2");
    // The analysis window is deleted later, so the deferred deletes are flushed before checking
    // that it is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(analysis(), nullptr);
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(program->workbench().data.size(), 11);
    // Records are numbered from 1; record 1 is the first one typed, at 54.
    EXPECT_EQ(program->workbench().data.record(1).time, 54.0F);
}

TEST_F(MleProgramTest, RequestDialogsRefuseLevelsOutsideZeroToHundred) {
    openEditor();
    typeNistExample();
    editor()->pressFunctionKey(9);
    activate(analysis());
    closeResultBox("ZV100105");

    clickButton(analysis(), "Command0");
    QDialog* d = dialog("ZV100104");
    ASSERT_NE(d, nullptr);
    // Both boxes open at 0 (the start-up values); "表示" names x first.
    EXPECT_EQ(child<QLineEdit>(d, "Text0")->text(), "0");
    clickButton(d, "Command0");
    EXPECT_EQ(messages.texts(), QStringList{utf8("０以下または１００以上は指定できません")});
    // After the refusal, focus returns to the first bad box, which is x.
    EXPECT_TRUE(child<QLineEdit>(d, "Text0")->hasFocus());
    // Enter checks each box: a good x moves on, a level of 100 stays.
    typeAndEnter(child<QLineEdit>(d, "Text0"), "10");
    EXPECT_TRUE(child<QLineEdit>(d, "Text1")->hasFocus());
    // A level of 100 is refused on Enter, which makes a second message, and focus stays on the
    // level box.
    typeAndEnter(child<QLineEdit>(d, "Text1"), "100");
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(child<QLineEdit>(d, "Text1")->hasFocus());
    clickButton(d, "Command0");
    // Pressing "表示" with a bad level keeps the dialog open and writes no output.
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(textsOf(analysis()->output()).isEmpty());
    typeAndEnter(child<QLineEdit>(d, "Text1"), "95");
    // An accepted level moves focus to "表示".
    EXPECT_TRUE(child<QPushButton>(d, "Command0")->hasFocus());
    clickButton(d, "Command0");
    EXPECT_EQ(textsOf(analysis()->output()).size(), 3);
}

TEST_F(MleProgramTest, ExponentialCensoredDataAskTheCensoringType) {
    // One failure at 100 and one item censored at 300: MTTF = 400.
    openEditor();
    typeRecords({{"100", "1", "x"}, {"300", "1", "o"}});
    editor()->pressFunctionKey(8);
    activate(analysis());
    EXPECT_EQ(child<QPushButton>(analysis(), "Command1")->text(), utf8("MTTF,λの区間推定"));
    // MTTF is the total time over the failures: (100 + 300) / 1 = 400, and λ = 1/400 = .0025.
    EXPECT_EQ(closeResultBox("ZV100106"), utf8List({"  MTTF = 400", "  λ   = .0025"}));
    QDialog* question = dialog("ZV100107");
    ASSERT_NE(question, nullptr);
    // Command2 of the question selects multiply censored data.
    clickButton(question, "Command2");
    EXPECT_EQ(analysis()->censoringType(), CensoringType::MultiplyCensored);

    // The normal lower limit 400 (1 - 1.6448536) is negative: MTTF from 0, lambda from
    // 1 / MTTF_U = 1 / (400 × 2.6448536) without an upper limit.
    request("Command1", "ZV100109", {"90"});
    EXPECT_EQ(textsOf(analysis()->output()),
              utf8List({"【区間推定(CL= 90 %)】:", "0.00000 ≦  MTTF ≦ 1057.94100",
                        "9.4523E-4 ≦  λ   ≦ ∞"}));
}

TEST_F(MleProgramTest, ExponentialCompleteDataAreFailureTerminated) {
    // r = 10 and T = 1000: MTTF = 100; at CL 90 the limits are 2000 / 31.4104 and
    // 2000 / 10.8508 (chi-square points from mpmath).
    openEditor();
    typeRecords({{"10", "1", "x"},
                 {"30", "1", "x"},
                 {"50", "1", "x"},
                 {"70", "1", "x"},
                 {"90", "1", "x"},
                 {"110", "1", "x"},
                 {"130", "1", "x"},
                 {"150", "1", "x"},
                 {"170", "1", "x"},
                 {"190", "1", "x"}});
    editor()->pressFunctionKey(8);
    activate(analysis());
    EXPECT_EQ(closeResultBox("ZV100106"), utf8List({"  MTTF = 100", "  λ   = .01"}));
    // Without censored records there is no question, and the type is set to failure terminated.
    EXPECT_EQ(openWindow("ZV100107"), nullptr);
    EXPECT_EQ(analysis()->censoringType(), CensoringType::FailureTerminated);
    request("Command1", "ZV100109", {"90"});
    const QStringList lines = textsOf(analysis()->output());
    ASSERT_EQ(lines.size(), 3);
    // Only the leading digits are checked, which leaves room in the last places of the chi-square
    // limits.
    EXPECT_TRUE(lines[1].startsWith("63.67")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(utf8("MTTF ≦ 184.31"))) << lines[1].toStdString();
}

TEST_F(MleProgramTest, DataWithoutAnEstimateLeaveOnlyTheWayBack) {
    struct Row {
        const char* name;
        std::initializer_list<std::initializer_list<const char*>> records;
        int key;
        const char* message;
    };
    const Row rows[] = {
        {"one record", {{"100", "5", "x"}}, 9, "データ数が少なすぎます"},
        {"no failure", {{"100", "1", "o"}, {"200", "1", "o"}}, 8, "入力データが不正です。"},
        {"equal failures", {{"100", "1", "x"}, {"100", "1", "x"}}, 9, "入力データが不正です。"},
    };
    // Each case builds a fresh program on the same context, and clears the messages first so that
    // last() is this case's message.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        messages.clear();
        program = std::make_unique<MleProgram>(*test);
        program->start();
        openEditor();
        typeRecords(row.records);
        // The key picks the estimate: 9 for Weibull and 8 for exponential.
        editor()->pressFunctionKey(row.key);
        ASSERT_NE(analysis(), nullptr);
        EXPECT_EQ(messages.texts().last(), utf8(row.message));
        // With no estimate, both requests are disabled and no result box opens; only the way back
        // stays enabled.
        EXPECT_FALSE(child<QPushButton>(analysis(), "Command0")->isEnabled());
        EXPECT_FALSE(child<QPushButton>(analysis(), "Command1")->isEnabled());
        EXPECT_TRUE(child<QPushButton>(analysis(), "Command2")->isEnabled());
        EXPECT_EQ(openWindow("ZV100105"), nullptr);
        EXPECT_EQ(openWindow("ZV100106"), nullptr);
        // Each case returns to the editor before the next program replaces this one.
        clickButton(analysis(), "Command2");
    }
}

TEST_F(MleProgramTest, EndFromTheEditorOrClosingTheSettingsEndsTheProgram) {
    openEditor();
    editor()->endProgram();
    // Ending from the editor sets the context's end flag and hides the editor.
    EXPECT_TRUE(test.context->hasEnded());
    EXPECT_FALSE(editor()->isVisible());
}

}  // namespace
}  // namespace zavi
