#pragma once
// A data editor driven like a person would: typing into its input line, pressing its keys and
// clicking its dialogs' buttons, with scripted messages.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "common/ui/testing/drivers.h"
#include "common/ui/testing/test_context.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi::testing_support {

struct RecordingHost : DataEditorHost {
    int key8 = 0;
    int key9 = 0;
    int returned = 0;
    int ended = 0;
    std::function<void(DataEditorWindow&)> onKey8;

    void functionKey8(DataEditorWindow& editor) override {
        ++key8;
        if (onKey8) {
            onKey8(editor);
        }
    }
    void functionKey9(DataEditorWindow&) override { ++key9; }
    void editorReturned(DataEditorWindow&) override { ++returned; }
    void editorEnded(DataEditorWindow&) override { ++ended; }
};

// The editor of the Weibull plot.
inline DataEditorTexts weibullTexts() {
    return analysisEditorTexts("ZAVI0801", "◇◇◇ ワイブル確率プロット ◇◇◇",
                               "*【F. 9】 --- ワイブル確率プロット");
}

class EditorTest : public ::testing::Test {
  protected:
    TestContext test{"ZAVI0801"};
    QTemporaryDir& dir = test.dir;
    ScriptedMessages& messages = *test.messages;
    const SettingsStore& settings = test.settings();
    std::unique_ptr<DataWorkbench> workbench;
    RecordingHost host;
    std::unique_ptr<DataEditorWindow> editor;
    QLineEdit* input = nullptr;

    // Opens an editor of this form and capacity (the data set's records are shown).
    void open(DataForm form = DataForm::CensoredWithCounts, int capacity = 999,
              DataEditorTexts texts = weibullTexts(), int groups = 1,
              std::vector<ReliabilityRecord> records = {}) {
        editor.reset();
        workbench = std::make_unique<DataWorkbench>(capacity, groups);
        workbench->data.dataForm = form;
        workbench->title = "ZAVI.TEST";
        workbench->data.assign(std::move(records));
        editor = std::make_unique<DataEditorWindow>(*test, std::move(texts), *workbench, host);
        editor->openEditor();
        QApplication::setActiveWindow(editor.get());
        input = editor->findChild<QLineEdit*>("Text1");
        ASSERT_NE(input, nullptr);
    }

    // Types into the input line one character at a time (Japanese too, after what it holds),
    // then presses Enter.
    void type(const QString& text) {
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        QTest::keyClick(input, Qt::Key_Return);
    }
    // Types a whole record, field by field.
    void typeRow(std::initializer_list<const char*> fields) {
        for (const char* field : fields) {
            type(QString::fromUtf8(field));
        }
    }
    void key(Qt::Key k) { QTest::keyClick(input, k); }

    QString cell(int row, int column) const {
        return QString::fromStdString(editor->grid().cell(row, column));
    }
    QStringList row(int r) const {
        QStringList out;
        for (int c = 1; c <= editor->grid().columns(); ++c) {
            out << cell(r, c);
        }
        return out;
    }
    int recordCount() const { return editor->grid().recordCount(); }
    GridPosition current() const { return editor->currentCell(); }

    // The dialog the editor has open, by its name.
    template <typename T = QDialog>
    T* dialog(const char* name) const {
        return openWindow<T>(name);
    }
};

}  // namespace zavi::testing_support
