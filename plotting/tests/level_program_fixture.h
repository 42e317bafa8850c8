#pragma once
// A program of several levels driven through its real windows, with scripted messages: its
// settings screen opens at the start, and a test types each level's records into its tab.

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTabBar>

#include <initializer_list>
#include <memory>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi::testing_support {

template <class Program>
class LevelProgramTest : public ::testing::Test {
  protected:
    explicit LevelProgramTest(const char* code) : test{code} {}

    TestContext test;
    ScriptedMessages& messages = *test.messages;
    std::unique_ptr<Program> program;

    void SetUp() override {
        program = std::make_unique<Program>(*test);
        program->start();
        activate(program->settingsWindow());
    }
    void TearDown() override { program.reset(); }

    DataEditorWindow* editor() const { return program->editor(); }
    // "設定完了" with the screen as it is; the editor opens.
    void confirmSettings() {
        clickButton(program->settingsWindow(), "Command1");
        activate(editor());
    }
    // Types the records into the level's tab, field by field, each followed by Enter.
    void typeLevel(int level, std::initializer_list<std::initializer_list<const char*>> rows) {
        DataEditorWindow* window = editor();
        window->findChild<QTabBar*>("TabStrip1")->setCurrentIndex(level - 1);
        auto* input = child<QLineEdit>(window, "Text1");
        for (const auto& row : rows) {
            for (const char* field : row) {
                typeAndEnter(input, QString::fromUtf8(field));
            }
        }
    }
    const RecordedSurface& surface() const { return test.context->surface(); }
};

}  // namespace zavi::testing_support
