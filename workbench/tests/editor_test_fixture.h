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

#include "common/core/program_identity.h"
#include "common/core/settings_store.h"
#include "common/ui/testing/recording_launcher.h"
#include "common/ui/testing/scripted_messages.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi::testing_support {

// Passes every message on to a ScriptedMessages, after letting the test look at the windows
// while the message is up.
class PeekingMessages final : public Messages {
  public:
    explicit PeekingMessages(ScriptedMessages& script)
        : Messages(script.programTitle()), script_(script) {}
    std::function<void(const Message&)> onMessage;

  protected:
    MessageAnswer present(QWidget* parent, const Message& message) override {
        if (onMessage) {
            onMessage(message);
        }
        return script_.ask(parent, message.text, message.buttons, message.icon, message.caption);
    }

  private:
    ScriptedMessages& script_;
};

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

inline DataEditorTexts weibullTexts() {
    DataEditorTexts texts;
    texts.caption = "ZAVI0801";
    texts.banner = QString::fromUtf8("◇◇◇ ワイブル確率プロット ◇◇◇");
    texts.functionKey8 = QString::fromUtf8("*【F. 8】 --- 信頼性データ図表");
    texts.functionKey9 = QString::fromUtf8("*【F. 9】 --- ワイブル確率プロット");
    texts.runMenu8 = QString::fromUtf8("信頼性データ図表(&S)");
    texts.runMenu9 = QString::fromUtf8("確率紙プロット(&G)");
    return texts;
}

class EditorTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    ProgramIdentity identity = *findProgram("ZAVI0801");
    ScriptedMessages messages{"Zavi0801"};
    PeekingMessages service{messages};
    RecordingLauncher launcher;
    SettingsStore settings{dir.filePath("settings.ini").toStdString()};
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
        editor = std::make_unique<DataEditorWindow>(
            EditorServices{identity, service, launcher, settings, dir.path()}, std::move(texts),
            *workbench, host);
        editor->openEditor();
        QApplication::setActiveWindow(editor.get());
        input = editor->findChild<QLineEdit*>("Text1");
        ASSERT_NE(input, nullptr);
    }

    // Types into the input line one character at a time (Japanese too), then presses Enter.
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
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == name && w->isVisible()) {
                // As on a desktop, the dialog that just opened is the active window.
                QApplication::setActiveWindow(w);
                return qobject_cast<T*>(w);
            }
        }
        return nullptr;
    }
    static void click(QWidget* parent, const char* button) {
        auto* b = parent->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->clear();
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        QTest::keyClick(box, Qt::Key_Return);
    }
};

}  // namespace zavi::testing_support
