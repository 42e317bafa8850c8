// The normal, lognormal and extreme-value plot programs through their windows: the settings
// screen of a paper without location, the choice of minima, the paper and its dialogs.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include <cmath>

#include "common/core/number_text.h"
#include "plotting/core/extreme_value_paper.h"
#include "plotting/core/normal_paper.h"
#include "plotting/tests/program_window_fixture.h"
#include "plotting/tests/recorded_ops.h"

namespace zavi {
namespace {

using namespace testing_support;

using Kind = SurfaceOp::Kind;
using testing::opsOfKind;
using testing::textsEqual;

class PapersWindowTest : public testing_support::ProgramWindowTest {
  protected:
    const RecordedSurface& surface() const { return program->surface(); }

    // Seven complete-looking records of data form 3.
    void typeSevenFailures() {
        typeRecords({{"31", "1", "x"},
                     {"38", "1", "x"},
                     {"44", "1", "x"},
                     {"50", "1", "x"},
                     {"55", "1", "x"},
                     {"61", "1", "x"},
                     {"68", "1", "x"}});
    }
};

TEST_F(PapersWindowTest, NormalPlotRunsFromSettingsToThePaper) {
    ASSERT_TRUE(store.write("ZAVI0000", "Settings", "Dsize", "5000"));
    startProgram(normalPaper());
    SettingsWindow* w = settingsWindow();
    EXPECT_EQ(w->windowTitle(), "ZAVI0802");
    EXPECT_EQ(child<QLabel>(w, "Label1")->text(), utf8("【正規確率プロット　パラメータ一覧】"));
    // No γ frame and no panel list; the help panel from the middle of the screen.
    EXPECT_FALSE(shown(w, "Frame3"));
    EXPECT_FALSE(shown(w, "List2"));
    EXPECT_EQ(
        child<QWidget>(w, "Picture1Frame")->geometry(),
        QRect(w->width() / 2, w->height() / 2, w->width() * 45 / 100, w->height() * 40 / 100));
    EXPECT_EQ(child<QLineEdit>(w, "Text3")->text(), "0");
    // Enter on the Y-axis list goes to the confidence level.
    child<QListWidget>(w, "List1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Text6");

    confirmSettings();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(program->workbench().data.capacity(), 5000);  // 0802 takes up to 7000
    typeSevenFailures();
    editor()->pressFunctionKey(9);
    ASSERT_NE(chart(), nullptr);
    activate(chart());
    EXPECT_EQ(chart()->objectName(), "ZV080203");
    EXPECT_EQ(textsEqual(surface(), "[  正規確率プロット  ]").size(), 1u);
    EXPECT_TRUE(messages.texts().isEmpty());

    // Percent point at 50 %: mu of the fit.
    clickButton(chart(), "Command5");
    QDialog* percent = chartDialog("ZV080205");
    ASSERT_NE(percent, nullptr);
    typeAndEnter(child<QLineEdit>(percent, "Text1"), "50");
    clickButton(percent, "Command1");
    EXPECT_EQ(child<QLabel>(percent, "Label3")->text(),
              toQString("t[hr]=" + shortNumber(program->chartState().current.values[0])));
    clickButton(percent, "Command2");
    QApplication::processEvents();

    // The reference-line dialog opens with the values last entered: 0 at first.
    clickButton(chart(), "Command4");
    QDialog* reference = chartDialog("ZV080204");
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(child<QLabel>(reference, "Label2")->text(), utf8("μ="));
    auto* muBox = child<QLineEdit>(reference, "Text1");
    EXPECT_EQ(muBox->text(), toQString(shortNumber(0.0F)));
    typeAndEnter(muBox, "50");
    typeAndEnter(child<QLineEdit>(reference, "Text2"), "10");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(opsOfKind(surface(), Kind::Line, kMagenta).size(), 1u);
    clickButton(chart(), "Command4");
    reference = chartDialog("ZV080204");
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(child<QLineEdit>(reference, "Text1")->text(), toQString(shortNumber(50.0F)));
    clickButton(reference, "Command2");
}

TEST_F(PapersWindowTest, LognormalPlotRefusesALargeDsize) {
    ASSERT_TRUE(store.write("ZAVI0000", "Settings", "Dsize", "5000"));
    startProgram(lognormalPaper());
    EXPECT_EQ(program->workbench().data.capacity(), 999);
    EXPECT_EQ(child<QLineEdit>(settingsWindow(), "Text3")->text(), ".1");
}

TEST_F(PapersWindowTest, ExtremeValuePlotOfMinima) {
    startProgram(extremeValuePaper());
    SettingsWindow* w = settingsWindow();
    EXPECT_TRUE(shown(w, "Frame4"));
    auto* maxima = child<QRadioButton>(w, "Option4_0");
    auto* minima = child<QRadioButton>(w, "Option4_1");
    EXPECT_TRUE(maxima->isChecked());
    // Enter from the Y-axis list reaches the selected distribution, which shows its help.
    child<QListWidget>(w, "List1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), maxima);
    const auto helpTexts = opsOfKind(w->helpSurface(), Kind::Text);
    ASSERT_FALSE(helpTexts.empty());
    EXPECT_EQ(helpTexts.front().text, "【分布設定】");
    minima->setChecked(true);
    confirmSettings();
    EXPECT_EQ(program->settings().choice, 2);

    typeSevenFailures();
    editor()->pressFunctionKey(9);
    ASSERT_NE(chart(), nullptr);
    activate(chart());
    EXPECT_EQ(textsEqual(surface(), "[  極値確率プロット  ]（最小値）").size(), 1u);
    EXPECT_EQ(textsEqual(surface(), "R(t)[%]").size(), 1u);
    EXPECT_LT(program->chartState().current.values[0], 0.0F);

    // The reference dialog refuses alpha = 0 and takes any u.
    clickButton(chart(), "Command4");
    QDialog* reference = chartDialog("ZV080404");
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(child<QLabel>(reference, "Label2")->text(), utf8("α="));
    auto* alphaBox = child<QLineEdit>(reference, "Text1");
    typeAndEnter(alphaBox, "0");
    EXPECT_EQ(messages.texts(), QStringList{utf8("０は指定できません")});
    EXPECT_EQ(QApplication::focusWidget(), alphaBox);
    typeAndEnter(alphaBox, "-0.1");
    typeAndEnter(child<QLineEdit>(reference, "Text2"), "-5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(chartDialog("ZV080404"), nullptr);
    EXPECT_EQ(messages.texts().size(), 1);

    // An eye-fit move keeps the falling line's alpha negative, and the panel shows |alpha|.
    clickButton(chart(), "Command2");
    ASSERT_TRUE(program->chartState().eyeFitActive);
    const float alpha = program->chartState().current.values[0];
    EXPECT_LT(alpha, 0.0F);
    EXPECT_EQ(testing::rowText(surface(), 4, 57), " α  =" + formatPicture(-alpha, "0.000E+#0"));
    clickButton(chart(), "Command1_4");  // "復帰(CR)"
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_LT(program->chartState().current.values[0], 0.0F);
}

}  // namespace
}  // namespace zavi
