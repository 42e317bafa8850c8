#pragma once
// A probability-plot program (the Weibull plot unless a test starts another) driven through its
// real windows, with scripted messages and a settings store of its own.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <memory>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "common/ui/widget_helpers.h"
#include "plotting/core/weibull_paper.h"
#include "plotting/ui/chart_window.h"
#include "plotting/ui/probability_plot_program.h"
#include "plotting/ui/settings_window.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi::testing_support {

class ProgramWindowTest : public ::testing::Test {
  protected:
    TestContext test{"ZAVI0801"};
    ScriptedMessages& messages = *test.messages;
    const SettingsStore& store = test.settings();
    std::unique_ptr<ProbabilityPlotProgram> program;

    void TearDown() override { program.reset(); }

    // Starts the program (the Weibull plot unless another paper is given): its settings screen
    // opens.
    void startProgram(const PaperDescription& paper = weibullPaper()) {
        program = std::make_unique<ProbabilityPlotProgram>(*test, paper);
        program->start();
        activate(program->settingsWindow());
    }

    SettingsWindow* settingsWindow() const { return program->settingsWindow(); }

    // The dialog the chart has open, by its name.
    QDialog* chartDialog(const char* name) const {
        auto* dialog = chart()->findChild<QDialog*>(QString::fromLatin1(name));
        if (dialog != nullptr && dialog->isVisible()) {
            activate(dialog);
            return dialog;
        }
        return nullptr;
    }

    static bool shown(const QWidget* parent, const char* name) {
        const auto* w = child<QWidget>(parent, name);
        return w != nullptr && w->isVisible();
    }
    DataEditorWindow* editor() const { return program->editor(); }
    ChartWindow* chart() const { return program->chartWindow(); }

    // "設定完了" with the screen as it is; the editor opens.
    void confirmSettings() {
        clickButton(settingsWindow(), "Command1");
        activate(editor());
    }

    // Types the records into the editor's input line, field by field, each followed by Enter.
    void typeRecords(std::initializer_list<std::initializer_list<const char*>> rows) {
        auto* input = child<QLineEdit>(editor(), "Text1");
        for (const auto& row : rows) {
            for (const char* field : row) {
                typeAndEnter(input, QString::fromUtf8(field));
            }
        }
    }

    // The censored example with counts: failures at 35, 52, 78, 90 and 120, censored at 60 and
    // 104, one item each.
    void typeCensoredExample() {
        typeRecords({{"35", "1", "x"},
                     {"52", "1", "x"},
                     {"60", "1", "o"},
                     {"78", "1", "x"},
                     {"90", "1", "x"},
                     {"104", "1", "o"},
                     {"120", "1", "x"}});
    }
};

}  // namespace zavi::testing_support
