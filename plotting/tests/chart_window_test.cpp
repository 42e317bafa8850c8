#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>

#include "common/core/number_text.h"
#include "common/core/text_codec.h"
#include "common/ui/surface_view.h"
#include "common/ui/working_table_dialog.h"
#include "plotting/tests/program_window_fixture.h"
#include "plotting/tests/recorded_ops.h"

namespace zavi {
namespace {

using namespace testing_support;

using Kind = SurfaceOp::Kind;
using testing::opsOfKind;
using testing::textsEqual;

class ChartWindowTest : public testing_support::ProgramWindowTest {
  protected:
    // The Weibull parameters in effect.
    WeibullParameters current() const { return weibullParameters(program->chartState().current); }

    // The program with its default settings, past the settings screen.
    void openEditor() {
        startProgram();
        confirmSettings();
    }

    // F9 with the censored example typed; the paper opens.
    void openPaper() {
        openEditor();
        typeCensoredExample();
        editor()->pressFunctionKey(9);
        ASSERT_NE(chart(), nullptr);
        activate(chart());
    }

    const RecordedSurface& surface() const { return program->surface(); }

    // The value printed after a label of the result panel ("m=2.064" -> 2.064); the panel drawn
    // last (an eye-fit move draws it again over the old one).
    double panelValue(std::string_view label) const {
        double value = NAN;
        for (const SurfaceOp& op : opsOfKind(surface(), Kind::Text)) {
            if (op.text.starts_with(label)) {
                value = readLeadingNumber(std::string_view(op.text).substr(label.size()));
            }
        }
        EXPECT_FALSE(std::isnan(value)) << "no panel text " << label;
        return value;
    }
};

TEST_F(ChartWindowTest, F9DrawsThePaperOfTheTypedRecords) {
    openPaper();
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_TRUE(chart()->isVisible());
    EXPECT_EQ(chart()->windowTitle(), "ZAVI0801");
    EXPECT_TRUE(messages.texts().isEmpty());

    EXPECT_EQ(textsEqual(surface(), "[  ワイブル確率プロット  ]").size(), 1u);
    EXPECT_EQ(textsEqual(surface(), "n= 7  c= 5 ").size(), 1u);
    // Censored data are ranked by the cumulative hazard: the five failures are the points.
    const auto discs = opsOfKind(surface(), Kind::Circle, Rgb{0, 0, 255});
    EXPECT_EQ(discs.size(), 5u);
    for (const SurfaceOp& disc : discs) {
        EXPECT_EQ(disc.x2, 2.0);
        EXPECT_EQ(disc.fillStyle, FillStyle::Solid);
    }

    // Independent fit of x = ln t on y = ln H over the failures at 35, 52, 78, 90 and 120 with
    // hazard increments 1/7, 1/6, 1/4, 1/3 and 1/1 (n = 7): m = Qyy / Qxy = 2.06350,
    // eta = exp(-a / m) = 93.485, r = 0.99150 (double precision; the program sums in single
    // precision).
    const WeibullParameters fit = current();
    EXPECT_NEAR(fit.m, 2.06350, 1e-4);
    EXPECT_NEAR(fit.eta, 93.485, 1e-2);
    EXPECT_NEAR(fit.r, 0.99150, 1e-4);
    EXPECT_EQ(fit.gamma, 0.0F);
    // The panel prints them to three places ("m=2.064", "η=9.349E+1", "r=0.992").
    EXPECT_NEAR(panelValue("m="), fit.m, 5e-4);
    EXPECT_NEAR(panelValue("η="), fit.eta, 5e-3);
    EXPECT_NEAR(panelValue("r="), fit.r, 5e-4);

    // The paper's buttons; "パーセント点" shows only here, the eye-fit row is hidden.
    EXPECT_EQ(child<QPushButton>(chart(), "Command1")->text(), utf8("図表表示"));
    EXPECT_EQ(child<QPushButton>(chart(), "Command2")->text(), utf8("めのこ線設定"));
    EXPECT_TRUE(shown(chart(), "Command5"));
    EXPECT_FALSE(shown(chart(), "Command1_0"));
    EXPECT_FALSE(shown(chart(), "Text1"));
}

TEST_F(ChartWindowTest, ResizingRepaintsTheRecordWithoutRedrawing) {
    openPaper();
    const std::uint64_t revision = surface().revision();
    SurfaceView* view = chart()->view();
    chart()->showNormal();
    chart()->resize(1200, 900);
    QApplication::processEvents();
    const QSize size = view->size();
    // The buttons keep their place in the 640 by 480 units of the chart.
    const QRect button = child<QPushButton>(chart(), "Command0")->geometry();
    EXPECT_NEAR(button.y(), 400.0 * size.height() / 480.0, 1.0);
    EXPECT_NEAR(button.x(), 12.0 * size.width() / 640.0, 1.0);
    chart()->resize(500, 380);
    QApplication::processEvents();
    EXPECT_EQ(surface().revision(), revision);
    // The picture at the small size comes from the same record.
    const QImage image = view->grab().toImage();
    EXPECT_FALSE(image.isNull());
}

TEST_F(ChartWindowTest, PercentPointDialog) {
    openPaper();
    // The dialog takes the parameters in effect when it opens.
    program->chartState().current = paperParameters({2.0F, 100.0F});
    chart()->pressButton(ChartButton::PercentPoint);
    QDialog* dialog = chartDialog("ZV080105");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "ZAVI0801");
    EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(), utf8("【パーセント点】"));
    auto* box = child<QLineEdit>(dialog, "Text1");
    EXPECT_TRUE(box->text().isEmpty());

    typeText(box, "100");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{utf8("０以下、１００以上は指定できません")});
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command1");

    typeText(box, "63.2");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command1");
    clickButton(dialog, "Command1");
    // t = 100 (ln(1 / (1 - 0.632)))^(1/2) = 99.983616 (independent computation), printed in
    // single precision with the sign blank.
    EXPECT_EQ(child<QLabel>(dialog, "Label3")->text(), "t[hr]= 99.98361");
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(messages.texts().size(), 1);

    // "閉じる" draws the paper again, with the fitted parameters.
    const std::uint64_t revision = surface().revision();
    clickButton(dialog, "Command2");
    QApplication::processEvents();
    EXPECT_EQ(chartDialog("ZV080105"), nullptr);
    EXPECT_GT(surface().revision(), revision);
    EXPECT_NEAR(current().m, 2.06350, 1e-4);
}

TEST_F(ChartWindowTest, EyeFitStartMoveAndRelease) {
    openPaper();
    const float fittedM = current().m;

    clickButton(chart(), "Command2");  // "めのこ線設定"
    ASSERT_TRUE(chart()->eyeFitShown());
    for (const char* name : {"Command1_0", "Command1_1", "Command1_2", "Command1_3", "Command1_4",
                             "Label1", "Text1"}) {
        EXPECT_TRUE(shown(chart(), name)) << name;
    }
    for (const char* name : {"Command0", "Command2", "Command6"}) {
        EXPECT_FALSE(shown(chart(), name)) << name;
    }
    EXPECT_EQ(child<QPushButton>(chart(), "Command1_0")->text(), utf8("左移動(←)"));
    EXPECT_EQ(child<QLineEdit>(chart(), "Text1")->text(), "1");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command1_0");
    // The start moves the line once to the left: same slope, the line in PaletteColor 2.
    EXPECT_NEAR(current().m, fittedM, 1e-3);
    EXPECT_FALSE(opsOfKind(surface(), Kind::Line, PaletteColor(2)).empty());

    // A left turn steepens the line on the screen: m grows, and the panel shows it.
    clickButton(chart(), "Command1_1");
    const float turnedM = current().m;
    EXPECT_GT(turnedM, fittedM + 0.01F);
    EXPECT_NEAR(panelValue("m="), turnedM, 5e-4);
    // The arrow keys move as the captions show: Down is a right turn back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_NEAR(current().m, fittedM, 1e-3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_NEAR(current().m, turnedM, 1e-5);

    // The movement coefficient: 0 is refused, 5 makes each step five times larger.
    auto* coefficient = child<QLineEdit>(chart(), "Text1");
    typeText(coefficient, "0");
    QTest::keyClick(coefficient, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{utf8("０以下は指定できません")});
    EXPECT_EQ(program->chartState().movementCoefficient, 1.0F);
    EXPECT_EQ(coefficient->text(), "1");
    typeText(coefficient, "5");
    QTest::keyClick(coefficient, Qt::Key_Return);
    EXPECT_EQ(program->chartState().movementCoefficient, 5.0F);

    // "復帰(CR)": the paper again with the eye-fitted line as its line.
    clickButton(chart(), "Command1_4");
    EXPECT_FALSE(chart()->eyeFitShown());
    EXPECT_TRUE(shown(chart(), "Command2"));
    EXPECT_TRUE(program->chartState().eyeFitActive);
    EXPECT_NEAR(current().m, turnedM, 1e-3);
    EXPECT_TRUE(opsOfKind(surface(), Kind::Line, PaletteColor(2)).empty());
    // Its calculation table lists the eye-fitted line's parameters, and no least-squares sums.
    chart()->findChild<QAction*>("mnuWorkingTable")->trigger();
    auto* table = chart()->findChild<WorkingTableDialog*>("WorkingTableDialog");
    ASSERT_NE(table, nullptr);
    const WorkingSection& results = table->table().sections.back();
    EXPECT_EQ(results.caption, "結果（目視直線）");
    EXPECT_EQ(results.rows[0][1].value, double(current().m));
    for (const WorkingSection& section : table->table().sections) {
        EXPECT_NE(section.key, "sums");
    }
    table->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "めのこ線解除": a fresh fit.
    clickButton(chart(), "Command3");
    EXPECT_FALSE(program->chartState().eyeFitActive);
    EXPECT_NEAR(current().m, fittedM, 1e-6);
}

TEST_F(ChartWindowTest, AnEyeFittedLineStaysWithItsDataOnly) {
    openPaper();
    clickButton(chart(), "Command2");    // "めのこ線設定"
    clickButton(chart(), "Command1_1");  // a left turn
    clickButton(chart(), "Command1_4");  // "復帰(CR)"
    const float eyeM = current().m;
    ASSERT_TRUE(program->chartState().eyeFitActive);

    // Back to the editor and F9 on the same records: the eye-fitted line is still the line.
    clickButton(chart(), "Command0");
    activate(editor());
    editor()->pressFunctionKey(9);
    ASSERT_NE(chart(), nullptr);
    EXPECT_TRUE(program->chartState().eyeFitActive);
    EXPECT_EQ(current().m, eyeM);

    // Two more records: the paper fits them afresh.
    clickButton(chart(), "Command0");
    activate(editor());
    typeRecords({{"300", "1", "x"}, {"500", "1", "x"}});
    editor()->pressFunctionKey(9);
    ASSERT_NE(chart(), nullptr);
    EXPECT_FALSE(program->chartState().eyeFitActive);
    EXPECT_NE(current().m, eyeM);
    EXPECT_NEAR(panelValue("m="), current().m, 5e-4);
}

TEST_F(ChartWindowTest, ReferenceLineDialog) {
    openPaper();
    const WeibullParameters fitted = current();
    clickButton(chart(), "Command4");  // "参考線"
    QDialog* dialog = chartDialog("ZV080104");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(), utf8("【参考線表示】"));
    auto* mBox = child<QLineEdit>(dialog, "Text1");
    auto* etaBox = child<QLineEdit>(dialog, "Text2");
    // Prefilled with the fit in the signed number text.
    EXPECT_EQ(mBox->text(), toQString(shortNumber(fitted.m)));
    EXPECT_EQ(etaBox->text(), toQString(shortNumber(fitted.eta)));

    typeText(mBox, "0");
    QTest::keyClick(mBox, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{utf8("０以下は指定できません")});
    EXPECT_EQ(QApplication::focusWidget(), mBox);
    typeText(mBox, "1.5");
    QTest::keyClick(mBox, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), etaBox);
    typeText(etaBox, "-3");
    clickButton(dialog, "Command1");  // "表示" refuses eta and keeps the dialog
    EXPECT_EQ(messages.texts().size(), 2);
    ASSERT_NE(chartDialog("ZV080104"), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), etaBox);
    EXPECT_TRUE(opsOfKind(surface(), Kind::Line, PaletteColor(4)).empty());

    typeText(etaBox, "200");
    QTest::keyClick(etaBox, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(chartDialog("ZV080104"), nullptr);
    // The redraw after the dialog draws the line once, and the fit is unchanged.
    EXPECT_EQ(opsOfKind(surface(), Kind::Line, PaletteColor(4)).size(), 1u);
    EXPECT_FALSE(program->chartState().reference.requested);
    EXPECT_EQ(current().m, fitted.m);
}

TEST_F(ChartWindowTest, F8AsksTheScaleAndShowsTheDataChart) {
    openEditor();
    typeCensoredExample();
    editor()->pressFunctionKey(8);
    QDialog* scale = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "ZV07010B" && w->isVisible()) {
            scale = qobject_cast<QDialog*>(w);
        }
    }
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(chart(), nullptr);
    clickButton(scale, "Command1");  // "普通尺"
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(program->chartState().kind, ChartKind::DataChart);
    EXPECT_EQ(program->chartState().dataScale, DataChartScale::Linear);
    EXPECT_EQ(textsEqual(surface(), "［ 信頼性データ図表 ］").size(), 1u);
    EXPECT_EQ(textsEqual(surface(), "[o]").size(), 2u);
    // The linear axis from 0 to 500: its labels every fifth.
    EXPECT_EQ(textsEqual(surface(), "100").size(), 1u);
    EXPECT_FALSE(shown(chart(), "Command5"));
    EXPECT_EQ(child<QPushButton>(chart(), "Command4")->text(), utf8("尺変更"));

    clickButton(chart(), "Command4");  // "尺変更": the logarithmic axis, labelled 0.1 .. 500
    EXPECT_EQ(program->chartState().dataScale, DataChartScale::Logarithmic);
    EXPECT_EQ(textsEqual(surface(), "0.1").size(), 1u);
    clickButton(chart(), "Command1");  // "グラフ表示"
    EXPECT_EQ(program->chartState().kind, ChartKind::ProbabilityPaper);
    EXPECT_EQ(opsOfKind(surface(), Kind::Circle, Rgb{0, 0, 255}).size(), 5u);
}

TEST_F(ChartWindowTest, OneFailureAmongCensoredRecordsIsReportedOnAnEmptyChart) {
    openEditor();
    typeRecords({{"10", "1", "o"}, {"20", "1", "x"}, {"30", "1", "o"}});
    editor()->pressFunctionKey(9);
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{utf8("データが不足です。")});
    // Nothing is drawn; the buttons stay.
    EXPECT_EQ(surface().operations().size(), 1u);
    EXPECT_TRUE(shown(chart(), "Command0"));
    EXPECT_TRUE(shown(chart(), "Command6"));
    // Nothing to fit by eye on an empty chart.
    clickButton(chart(), "Command2");
    EXPECT_EQ(surface().operations().size(), 1u);
}

TEST_F(ChartWindowTest, ClosingTheChartReturnsToTheEditorWithTheGridIntact) {
    openEditor();
    // Two records are too few for the paper: F9 does nothing.
    typeRecords({{"120", "2", "x"}, {"35", "1", "o"}});
    editor()->pressFunctionKey(9);
    EXPECT_EQ(chart(), nullptr);
    EXPECT_TRUE(messages.texts().isEmpty());

    typeRecords({{"35", "1", "x"}, {"120", "1", "x"}});
    editor()->pressFunctionKey(9);
    ASSERT_NE(chart(), nullptr);
    // The paper sorted, merged and expanded its data set; the grid is as typed.
    EXPECT_NE(program->workbench().data.size(), 4);
    clickButton(chart(), "Command0");  // "データ表示"
    QApplication::processEvents();
    EXPECT_EQ(chart(), nullptr);
    ASSERT_TRUE(editor()->isVisible());
    const EditorGrid& grid = editor()->grid();
    EXPECT_EQ(grid.recordCount(), 4);
    const char* expected[4][3] = {
        {"120", "2", "x"}, {"35", "1", "o"}, {"35", "1", "x"}, {"120", "1", "x"}};
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 3; ++column) {
            EXPECT_EQ(grid.cell(row, column), expected[row - 1][column - 1]) << row << column;
        }
    }
    EXPECT_EQ(program->workbench().data.size(), 4);
    EXPECT_EQ(program->workbench().data.record(1).count, 2);

    // The chart's "終了" ends the program.
    editor()->pressFunctionKey(9);
    ASSERT_NE(chart(), nullptr);
    QSignalSpy ended(test.context.get(), &ProgramContext::ended);
    clickButton(chart(), "Command6");
    QApplication::processEvents();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_FALSE(settingsWindow()->isVisible());
}

// "計算表": the working of the paper on the screen, copied as TAB text and saved as CP932 CSV.
TEST_F(ChartWindowTest, WorkingTableOfThePaperOnTheScreen) {
    openPaper();
    auto* action = chart()->findChild<QAction*>("mnuWorkingTable");
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    auto* dialog = chart()->findChild<WorkingTableDialog*>("WorkingTableDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const WorkingTable& table = dialog->table();

    // The records as ranked: seven rows, the first failure at 35 with H = 1/7 of n = 7, the
    // censored record at 60 without a point; the results are the parameters on the panel.
    const WorkingSection& records = table.sections[1];
    ASSERT_EQ(records.rows.size(), 7u);
    EXPECT_EQ(records.rows[0][1].value, 35.0);
    EXPECT_NEAR(records.rows[0][7].value, 100.0 * (1.0 - std::exp(-1.0 / 7)), 1e-4);
    EXPECT_TRUE(records.rows[2][7].text.empty());
    const WorkingSection& results = table.sections.back();
    EXPECT_EQ(results.rows[0][1].value, double(current().m));
    EXPECT_EQ(results.rows[1][1].value, double(current().eta));
    // The grid shows the same cells: the records' heading row follows the settings section.
    const int firstRecord = 2 + int(table.sections[0].rows.size()) + 1 + 2;
    EXPECT_EQ(dialog->grid()->item(firstRecord, 7)->text(),
              QString::fromStdString(records.rows[0][7].text));

    clickButton(dialog, "cmdCopy");
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, QString::fromStdString(workingTableText(table)));
    EXPECT_TRUE(copied.contains("\t35\t"));

    QTemporaryDir folder;
    const QString path = folder.filePath("table.csv");
    ASSERT_TRUE(dialog->saveCsv(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const DecodeResult decoded = decodeCp932(file.readAll().toStdString());
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.text, workingTableCsv(table));
    // A file that cannot be written is reported, and nothing is left behind.
    EXPECT_FALSE(dialog->saveCsv(folder.filePath("no/such/table.csv")));
    EXPECT_EQ(messages.texts().size(), 1);
}

}  // namespace
}  // namespace zavi
