// The Arrhenius plot driven through its windows.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "common/ui/settings_screen_parts.h"
#include "common/ui/surface_view.h"
#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "common/ui/working_table_dialog.h"
#include "testdesign/ui/arrhenius_windows.h"

namespace zavi {
namespace {

using namespace testing_support;
using Box = ArrheniusPlotBox;

// Each test opens the input window on a fresh TestContext and shows and activates it, so keyboard
// focus and the Enter keys reach its boxes.
class ArrheniusWindowTest : public ::testing::Test {
  protected:
    ArrheniusWindowTest() : test("ZAVI1205") {
        window = std::make_unique<ArrheniusInputWindow>(*test);
        window->show();
        activate(window.get());
    }
    QLineEdit* box(Box which) const { return window->box(which); }
    // Returns the messages the program has put up since the last clear.
    QStringList shown() const { return test.messages->texts(); }
    // Collects, in recorded order, the texts drawn on the context's surface, which is where the
    // chart window draws.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const SurfaceOp& op : test.context->surface().operations()) {
            if (op.kind == SurfaceOp::Kind::Text) {
                out.push_back(op.text);
            }
        }
        return out;
    }
    bool drew(const std::string& text) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // The help panel has a surface of its own; its first text is the heading of the focused box's
    // help.
    std::vector<std::string> helpTexts() const {
        std::vector<std::string> out;
        for (const SurfaceOp& op :
             window->findChild<HelpPanel*>("Picture1Frame")->surface().operations()) {
            if (op.kind == SurfaceOp::Kind::Text) {
                out.push_back(op.text);
            }
        }
        return out;
    }

    TestContext test;
    std::unique_ptr<ArrheniusInputWindow> window;
};

TEST_F(ArrheniusWindowTest, DefaultsChartAndBackToTheInput) {
    EXPECT_EQ(window->windowTitle(), "ZAVI1205");
    EXPECT_EQ(child<QLineEdit>(window.get(), "Text1")->text(), utf8("ＺＡＶＩ．１２０５"));
    EXPECT_EQ(box(Box::Levels)->text(), "3");
    EXPECT_EQ(box(Box::Temperature2)->text(), " 175");
    EXPECT_EQ(box(Box::Life3)->objectName(), "Text_13");
    EXPECT_EQ(box(Box::LifeMaximum)->text(), "1000");

    // Enter goes from a level's temperature to its life, then to the next level.
    box(Box::Temperature1)->setFocus();
    QTest::keyClick(box(Box::Temperature1), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box(Box::Life1));
    // A level's temperature and life share one help, so the heading still names level 1.
    EXPECT_EQ(helpTexts().front(), "【水準 1の設定】");
    QTest::keyClick(box(Box::Life1), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box(Box::Temperature2));
    box(Box::Life3)->setFocus();
    QTest::keyClick(box(Box::Life3), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box(Box::Percent));
    // After the last box, Enter moves to the draw button Command1.
    typeAndEnter(box(Box::LifeMaximum), "1000");
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(window.get(), "Command1"));

    // Drawing hides the input window and puts up the chart. An empty message list shows that no
    // box was refused.
    clickButton(window.get(), "Command1");
    ArrheniusChartWindow* chart = window->chartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(shown().isEmpty()) << shown().join("|").toStdString();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(chart->objectName(), "Zv120503");
    EXPECT_TRUE(drew("Ln(t)=-4.671484 +3647.719/T"));
    EXPECT_TRUE(drew("B(50)[hr]"));
    ASSERT_TRUE(chart->result());
    EXPECT_NEAR(chart->result()->fit.activationEnergy, 0.3137, 5e-5);
    // "計算表": the levels of the chart and its fit.
    QAction* workingTable = chart->findChild<QAction*>("mnuWorkingTable");
    ASSERT_TRUE(workingTable && workingTable->isEnabled());
    workingTable->trigger();
    // The working table is a child dialog of the chart. Its last section's first row carries the
    // slope b of the chart's own fit.
    auto* dialog = chart->findChild<WorkingTableDialog*>("WorkingTableDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->table().title, "アレニウスプロット 計算表");
    EXPECT_EQ(dialog->table().sections[1].rows.size(), 3u);
    EXPECT_EQ(dialog->table().sections.back().rows[0][1].value, double(chart->result()->fit.b));
    dialog->close();
    // No version box: the Help menu's items are all disabled.
    for (QAction* action : chart->menuBar()->findChild<QMenu*>("mnuHelp")->actions()) {
        EXPECT_FALSE(action->isEnabled() && !action->isSeparator()) << action->text().toStdString();
    }

    // Back to the input with the settings kept; a changed p shows in the next chart.
    clickButton(chart->view(), "Command0");
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(test.context->hasEnded());
    // The boxes keep what was drawn, so only p changes, and the next chart's life label reads
    // B(10).
    typeText(box(Box::Percent), "10");
    clickButton(window.get(), "Command1");
    ASSERT_NE(window->chartWindow(), nullptr);
    EXPECT_TRUE(drew("B(10)[hr]"));

    // The close box is "データ入力へ" too; "終  了" ends the program.
    window->chartWindow()->close();
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    clickButton(window.get(), "Command1");
    // The spy is made before the click so that the program context's ended signal is counted
    // exactly once.
    QSignalSpy ended(test.context.get(), &ProgramContext::ended);
    clickButton(window->chartWindow()->view(), "Command1");
    QApplication::processEvents();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ArrheniusWindowTest, RefusalsPutTheFocusOnTheBox) {
    struct Case {
        Box box;
        const char* typed;
        const char* message;
    };
    for (const Case& k : {
             Case{Box::Levels, "4", "水準数は２または３を指定して下さい"},
             Case{Box::Percent, "100", "０より大きく１００より小さな値を指定してください"},
             Case{Box::LifeMinimum, "0", "０より大きな値を指定してください"},
             Case{Box::Life2, "-1", "０より大きな値を指定してください"},
             Case{Box::Temperature3, "-273", "－２７３より大きな値を指定してください"},
             Case{Box::TemperatureMaximum, "100", "［最大値＞最小値］となるように設定して下さい。"},
             Case{Box::LifeMinimum, "0.5", "１以上の値を指定してください"},
         }) {
        // The box's text is saved and put back at the end, so each case starts from valid entries
        // and only its own box is refused.
        const QString before = box(k.box)->text();
        typeText(box(k.box), utf8(k.typed));
        // Clearing the messages first leaves the expected list holding only this click's message.
        test.messages->clear();
        clickButton(window.get(), "Command1");
        EXPECT_EQ(shown(), QStringList{utf8(k.message)}) << k.typed;
        EXPECT_EQ(window->chartWindow(), nullptr) << k.typed;
        EXPECT_EQ(QApplication::focusWidget(), box(k.box)) << k.typed;
        // The whole text is selected, so typing replaces the refused value.
        EXPECT_EQ(box(k.box)->selectedText(), box(k.box)->text()) << k.typed;  // typed over
        box(k.box)->setText(before);
    }
    // Equal temperatures name the last level's box.
    for (Box t : {Box::Temperature1, Box::Temperature2, Box::Temperature3}) {
        box(t)->setText("150");
    }
    // The other boxes hold their restored values, so this refusal is the only message.
    test.messages->clear();
    clickButton(window.get(), "Command1");
    EXPECT_EQ(shown(), QStringList{utf8("水準の温度には異なる値を指定してください")});
    EXPECT_EQ(QApplication::focusWidget(), box(Box::Temperature3));
}

}  // namespace
}  // namespace zavi
