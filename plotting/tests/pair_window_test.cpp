// The pair-data Weibull plot program through its windows: the settings screen without the
// fields it does not use, the pair editor with its keys, the pair file dialog, and the paper.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "common/ui/working_table_dialog.h"
#include "plotting/tests/recorded_ops.h"
#include "plotting/ui/chart_window.h"
#include "plotting/ui/pair_plot_program.h"
#include "plotting/ui/settings_window.h"
#include "workbench/core/pair_file.h"
#include "workbench/ui/data_editor_window.h"
#include "workbench/ui/pair_file_dialog.h"

namespace zavi {
namespace {

using namespace testing_support;

// Fixture that drives the pair-data plot program through its real windows with scripted messages;
// each test starts on the settings screen, and the fixture also records what the file dialog asked
// its platform chooser.
class PairWindowTest : public ::testing::Test {
  protected:
    TestContext test{"ZAVI0806"};
    // Declared after test because members are initialised in declaration order, and this reference
    // reads test.messages.
    ScriptedMessages& messages = *test.messages;
    // Created in SetUp and reset in TearDown, so the program's windows go before the test context
    // that they were built on.
    std::unique_ptr<PairPlotProgram> program;

    void SetUp() override {
        program = std::make_unique<PairPlotProgram>(*test);
        program->start();
        // The program opens on its settings screen; tests that need the pair editor call
        // confirmSettings first.
        activate(program->settingsWindow());
    }
    void TearDown() override { program.reset(); }

    DataEditorWindow* editor() const { return program->editor(); }
    // The grid is read through the workbench, so tests can check cell text and record counts
    // directly, not through widgets.
    EditorGrid& grid() const { return program->workbench().grid(); }
    // Clicks Command1 with the settings as they stand, then makes the editor the active window.
    void confirmSettings() {
        clickButton(program->settingsWindow(), "Command1");
        activate(editor());
    }
    // Each field goes into Text1 followed by Enter, at the editor's current cell; an empty string
    // types an open F(t).
    void typePairs(std::initializer_list<std::initializer_list<const char*>> rows) {
        auto* input = child<QLineEdit>(editor(), "Text1");
        for (const auto& row : rows) {
            for (const char* field : row) {
                typeAndEnter(input, QString::fromUtf8(field));
            }
        }
    }
    // F5's dialog, answering its platform dialogs with the path (empty: cancelled).
    PairFileDialog* fileDialog(const QString& answer) {
        // F5 opens the dialog; if no window named Zv080101 appears, the chooser is left unset and
        // null is returned.
        editor()->pressFunctionKey(5);
        auto* dialog = openWindow<PairFileDialog>("Zv080101");
        if (dialog != nullptr) {
            // Replaces the platform dialog: each call records its purpose, folder and filter and
            // returns answer, where an empty answer acts as a cancel.
            dialog->setFileChooser([answer, this](QWidget*, PairFileDialog::Purpose purpose,
                                                  const QString& folder, const QString& filter) {
                asked.push_back(purpose);
                askedFolder = folder;
                askedFilter = filter;
                return answer;
            });
        }
        return dialog;
    }
    // Writes the bytes unchanged into the test directory and returns the path; a failed open is
    // reported but the test goes on.
    QString writeFile(const char* name, const std::string& bytes) {
        const QString path = test.dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
        return path;
    }
    const RecordedSurface& surface() const { return test.context->surface(); }

    // Purposes in the order the chooser was called, so a test can check that one click asked
    // exactly once.
    std::vector<PairFileDialog::Purpose> asked;
    QString askedFolder;
    QString askedFilter;
};

TEST_F(PairWindowTest, SettingsScreenHidesWhatPairsDoNotUse) {
    SettingsWindow* w = program->settingsWindow();
    EXPECT_EQ(w->windowTitle(), "ZAVI0806");
    EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), utf8("ＺＡＶＩ．０８０６"));
    for (const char* hidden : {"Text8", "Label15", "Text6", "Text7"}) {
        EXPECT_FALSE(child<QWidget>(w, hidden)->isVisible()) << hidden;
    }
    // Weighting starts on Option2_1, the pair paper's default of Weighted.
    EXPECT_TRUE(child<QRadioButton>(w, "Option2_1")->isChecked()) << "weighting 行う";
    child<QLineEdit>(w, "Text1")->setFocus();
    // Enter on Text1 moves focus to Text3, following the pair paper's focus order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Text3");
}

TEST_F(PairWindowTest, PairEditorKeysAndColumns) {
    confirmSettings();
    EXPECT_EQ(grid().heading(1), "t");
    EXPECT_EQ(grid().heading(2), "F(t)");
    EXPECT_EQ(editor()->findChild<QLabel*>("Label_4")->text(),
              utf8("*【F. 5】 --- データファイル"));
    EXPECT_FALSE(editor()->findChild<QLabel*>("Label_5")->isVisible());
    EXPECT_FALSE(editor()->findChild<QLabel*>("Label_6")->isVisible());
    EXPECT_EQ(editor()->findChild<QAction*>("mnuRun9"), nullptr);
    EXPECT_TRUE(editor()->findChild<QLabel*>("Label5")->text().isEmpty());

    // An empty F(t) is accepted; F1 sorts by time with F moving along.
    typePairs({{"400", ".61"}, {"120", ""}, {"250", "0.35"}});
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    editor()->pressFunctionKey(1);
    EXPECT_EQ(grid().recordCount(), 3);
    EXPECT_EQ(grid().cell(1, 1), "120");
    EXPECT_EQ(grid().cell(1, 2), "");
    EXPECT_EQ(grid().cell(2, 2), ".35");
    EXPECT_EQ(grid().cell(3, 2), ".61");

    // F7 opens nothing; F6 opens the file dialog like F5.
    editor()->pressFunctionKey(7);
    // No window named ZV07010B appears after F7.
    EXPECT_EQ(openWindow<QWidget>("ZV07010B"), nullptr);
    editor()->pressFunctionKey(6);
    auto* dialog = openWindow<PairFileDialog>("Zv080101");
    ASSERT_NE(dialog, nullptr);
    dialog->close();
}

TEST_F(PairWindowTest, F9ChecksThePairsBeforeThePaper) {
    confirmSettings();
    typePairs({{"120", ".12"}, {"250", ".35"}});
    // Only two pairs: F9 reports too few and no chart opens.
    editor()->pressFunctionKey(9);
    EXPECT_EQ(messages.texts(), QStringList{utf8("データの数は３以上必要です。")});
    EXPECT_EQ(program->chartWindow(), nullptr);

    messages.clear();
    typePairs({{"400", "1"}});
    editor()->pressFunctionKey(9);
    EXPECT_EQ(messages.texts(), QStringList{utf8("入力データにエラーがあります。")});
    // F = 1 is refused, and the current cell moves onto the bad F in row 3, column 2.
    EXPECT_EQ(editor()->currentCell(), (GridPosition{3, 2}));
    EXPECT_EQ(program->chartWindow(), nullptr);

    // An open F leaves two usable pairs: too few.
    messages.clear();
    grid().setCell(3, 2, "");
    editor()->pressFunctionKey(9);
    EXPECT_EQ(messages.texts(), QStringList{utf8("データの数は３以上必要です。")});

    messages.clear();
    // Typing resumes at row 4, since the earlier checks moved the current cell.
    editor()->setCurrentCell({4, 1});
    typePairs({{"450", ".8"}});
    editor()->pressFunctionKey(9);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    ASSERT_NE(program->chartWindow(), nullptr);
    // Three red squares: the pair without F is not plotted.
    EXPECT_EQ(testing::opsOfKind(surface(), SurfaceOp::Kind::FilledBox, Rgb{255, 0, 0}).size(), 3u);
    // n and c count all four rows, including the one whose F is open.
    EXPECT_EQ(testing::textsEqual(surface(), "n= 4  c= 4 ").size(), 1u);
    // "計算表" lists the three pairs fitted, in increasing time, F as typed.
    program->chartWindow()->findChild<QAction*>("mnuWorkingTable")->trigger();
    auto* dialog = program->chartWindow()->findChild<WorkingTableDialog*>("WorkingTableDialog");
    ASSERT_NE(dialog, nullptr);
    const WorkingSection& records = dialog->table().sections[1];
    ASSERT_EQ(records.rows.size(), 3u);
    EXPECT_EQ(records.rows[0][1].value, 120.0);
    EXPECT_EQ(records.rows[2][1].value, 450.0);
    // The F typed as .8 is listed as 80, so the table gives F in percent.
    EXPECT_NEAR(records.rows[2][2].value, 80.0, 1e-4);
    dialog->close();
    program->chartWindow()->close();
    QApplication::processEvents();
    // Closing the chart brings back the editor with its four rows kept.
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(grid().recordCount(), 4);
}

TEST_F(PairWindowTest, FileDialogLoadsAppendsAndSavesPairFiles) {
    confirmSettings();
    typePairs({{"1", ".1"}, {"2", ".2"}, {"3", ".3"}, {"4", ".4"}});
    const QString pairs =
        writeFile("a.zv2", "\"t(i) \",\"Other\",3,5\r\n120,.12\r\n250,\r\n400,.61\r\n");
    PairFileDialog* dialog = fileDialog(pairs);
    ASSERT_NE(dialog, nullptr);
    clickButton(dialog, "Command1");  // 読　込
    // One load asks the chooser once, in the test directory, with the pair file filter.
    EXPECT_EQ(asked, std::vector{PairFileDialog::Purpose::Open});
    EXPECT_EQ(askedFolder, test.dir.path());
    EXPECT_EQ(askedFilter, utf8("zv2 ZAVIペアデータファイル (*.zv2);;すべてのファイル (*.*)"));
    EXPECT_EQ(grid().recordCount(), 3);
    EXPECT_EQ(grid().cell(2, 2), "");
    EXPECT_EQ(grid().cell(3, 1), "400");
    // Rows after the file's pairs are emptied, so the typed row 4 does not survive.
    EXPECT_EQ(grid().cell(4, 1), "") << "the rows after the file's pairs are emptied";
    EXPECT_EQ(program->workbench().title, "ＺＡＶＩ．０８０６") << "the title is not taken over";

    clickButton(dialog, "Command2");  // 追加読込
    // Appending the same file again adds its three pairs after the three loaded: 3 + 3 = 6.
    EXPECT_EQ(grid().recordCount(), 6);
    EXPECT_EQ(grid().cell(6, 2), ".61");

    // A data file of form 3 is refused and the grid stays.
    const QString dat = writeFile("b.DAT", "\"t(i) \",\"T\",1,3\r\n120,1,\"x\"\r\n");
    dialog->setFileChooser(
        [dat](QWidget*, PairFileDialog::Purpose, const QString&, const QString&) { return dat; });
    clickButton(dialog, "Command1");
    EXPECT_EQ(messages.texts(), QStringList{utf8("入力形式が違います。")});
    EXPECT_EQ(grid().recordCount(), 6);

    // Saved with the program's title and ".zv2" added; the open F is an empty field.
    const QString target = test.dir.filePath("saved");
    dialog->setFileChooser([target](QWidget*, PairFileDialog::Purpose, const QString&,
                                    const QString&) { return target; });
    clickButton(dialog, "Command4");  // 保　存
    // The save adds ".zv2" to the chosen name, so the file is read back under that path.
    const PairReadResult read = readPairFile((target + ".zv2").toStdString());
    ASSERT_EQ(read.status, DataStatus::Ok);
    EXPECT_EQ(read.file.title, "ＺＡＶＩ．０８０６");
    ASSERT_EQ(read.file.pairs.size(), 6u);
    // Pair 2 is the 250 row, saved with an empty F and read back as having none.
    EXPECT_FALSE(read.file.pairs[1].F.has_value());

    // Cancelling the platform dialog does nothing.
    messages.clear();
    dialog->setFileChooser([](QWidget*, PairFileDialog::Purpose, const QString&, const QString&) {
        return QString();
    });
    // An empty path from the chooser gives no message and leaves the grid as it was.
    clickButton(dialog, "Command1");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(grid().recordCount(), 6);
    clickButton(dialog, "Command6");
    // Lets the close from Command6 finish before checking that no dialog remains.
    QApplication::processEvents();
    EXPECT_EQ(openWindow<PairFileDialog>("Zv080101"), nullptr);
}

}  // namespace
}  // namespace zavi
