#pragma once
// The Weibull plot program driven through its real windows, with scripted messages and a
// settings store of its own.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <memory>

#include "common/core/program_identity.h"
#include "common/core/settings_store.h"
#include "common/ui/testing/recording_launcher.h"
#include "common/ui/testing/scripted_messages.h"
#include "common/ui/widget_helpers.h"
#include "plotting/ui/chart_window.h"
#include "plotting/ui/settings_window.h"
#include "plotting/ui/weibull_program.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi::testing_support {

inline QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

class ProgramWindowTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    ProgramIdentity identity = *findProgram("ZAVI0801");
    ScriptedMessages messages{"Zavi0801"};
    RecordingLauncher launcher;
    SettingsStore store{dir.filePath("settings.ini").toStdString()};
    std::unique_ptr<WeibullProgram> program;

    void TearDown() override { program.reset(); }

    // Starts the program: its settings screen opens.
    void startProgram() {
        program = std::make_unique<WeibullProgram>(
            EditorServices{identity, messages, launcher, store, dir.path()});
        program->start();
        activate(program->settingsWindow());
    }

    // As on a desktop, the window that just opened is the active one.
    static void activate(QWidget* window) {
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
    }

    SettingsWindow* settingsWindow() const { return program->settingsWindow(); }
    DataEditorWindow* editor() const { return program->editor(); }
    WeibullChartWindow* chart() const { return program->chartWindow(); }

    template <typename T>
    static T* child(const QWidget* parent, const char* name) {
        T* found = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Replaces the text box's contents as typed (Japanese one character at a time).
    static void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    static void click(const QWidget* parent, const char* button) {
        if (auto* b = child<QPushButton>(parent, button)) {
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }

    // "設定完了" with the screen as it is; the editor opens.
    void confirmSettings() {
        click(settingsWindow(), "Command1");
        activate(editor());
    }

    // Types the records into the editor's input line, field by field, each followed by Enter.
    void typeRecords(std::initializer_list<std::initializer_list<const char*>> rows) {
        auto* input = child<QLineEdit>(editor(), "Text1");
        for (const auto& row : rows) {
            for (const char* field : row) {
                input->selectAll();
                QTest::keyClick(input, Qt::Key_Backspace);
                QTest::keyClicks(input, QString::fromUtf8(field));
                QTest::keyClick(input, Qt::Key_Return);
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
