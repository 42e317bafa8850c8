/*
 * Drives the editor's load and save dialogs by keys and button clicks, then checks the written
 * files, the grid, the stored settings and the messages. Each test opens an editor, presses F5 or
 * F6 to raise a dialog, points the dialog's browser at a per-test data folder, types a name and
 * clicks a button. Messages are scripted: answerNext sets the answer to the next question, and
 * onMessage lets a test read the dialog's labels while a message is up, because those labels are
 * empty again afterwards. Files are compared byte for byte: a quoted header line, then one line
 * per record, with CRLF line ends.
 */
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>

#include "workbench/tests/editor_test_fixture.h"
#include "workbench/ui/file_dialogs.h"

namespace zavi {
namespace {

using namespace testing_support;

using testing_support::EditorTest;
using testing_support::weibullTexts;

// Adds a data folder in the test's temporary directory, helpers to write and read files there, and
// a reader for the stored settings.
class FileDialogTest : public EditorTest {
  protected:
    QString data;  // the folder the tests keep their data files in

    // A fresh fixture is built for each test, so each test starts with an empty data folder.
    FileDialogTest() {
        QDir(dir.path()).mkdir("data");
        data = dir.filePath("data");
    }

    QString filePath(const QString& name) const { return QDir(data).filePath(name); }
    // If the file cannot be created, ASSERT_TRUE fails the test and returns from this helper only,
    // without writing.
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A missing or unreadable file reads as empty bytes, so a comparison with expected contents
    // fails instead of crashing.
    QByteArray readFile(const QString& name) const {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // F5 raises the load dialog, and its browser is moved to the data folder so names typed later
    // are looked up there. If no dialog opened, that is reported and null is returned.
    LoadDialog* openLoad() {
        key(Qt::Key_F5);
        auto* d = dialog<LoadDialog>("ZV070105");
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_TRUE(d->browser()->setFolder(data));
        }
        return d;
    }
    // F6 raises the save dialog and points it at the data folder in the same way.
    SaveDialog* openSave() {
        key(Qt::Key_F6);
        auto* d = dialog<SaveDialog>("ZV070106");
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_TRUE(d->browser()->setFolder(data));
        }
        return d;
    }
    // Clears the dialog's name box and types the name one character at a time without pressing
    // Enter, so nothing happens until a button is clicked.
    static void name(QDialog* d, const QString& text) {
        auto* box = d->findChild<QLineEdit*>("Text1");
        box->setFocus();
        box->clear();
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
    // Reads a key from the suite's settings section; "(none)" means the key was never written.
    std::string stored(std::string_view key) const {
        return settings.read(kSuiteApplication, kSettingsSection, key, "(none)");
    }
};

// The expected file for two records: the header holds the title, the record count 2 and form 3,
// and each record line holds time, count and a quoted mark.
const QByteArray kTwoRecords = "\"t(i) \",\"ZAVI.TEST\",2,3\r\n120,1,\"x\"\r\n250.5,3,\"o\"\r\n";

TEST_F(FileDialogTest, SaveThenLoadAndAppendRoundTrip) {
    open();
    // The count and mark are left empty; the file's first record shows they are saved as count 1
    // and mark x.
    typeRow({"120", "", ""});
    typeRow({"250.5", "3", "o"});
    SaveDialog* save = openSave();
    // The dialog takes its title from the caption in weibullTexts.
    EXPECT_EQ(save->windowTitle(), "ZAVI0801");
    EXPECT_EQ(save->findChild<QLabel*>("Label3")->text(), utf8("ファイル保存処理"));
    name(save, "test");
    clickButton(save, "cmdSave");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(dialog("ZV070106"), nullptr) << "the save dialog closes";
    // ".DAT" is added to a name without a period.
    EXPECT_EQ(readFile("test.DAT"), kTwoRecords);
    // A successful save stores both the folder and the root of the drive it is on.
    EXPECT_EQ(stored(kPathKey), data.toStdString());
    EXPECT_EQ(stored(kDriveKey), QStorageInfo(data).rootPath().toStdString());

    // F3 opens the delete dialog, and Command1 clears every record. The title is then changed so
    // the test can see the load put it back.
    key(Qt::Key_F3);
    clickButton(dialog("ZV070103"), "Command1");  // 全削除
    ASSERT_EQ(recordCount(), 0);
    workbench->title = "other";

    LoadDialog* load = openLoad();
    EXPECT_EQ(load->findChild<QLabel*>("Label3")->text(), utf8("ファイル読込処理"));
    QStringList labels;
    // The labels are read while the message is up, because they are blank again once the message
    // is answered.
    messages.onMessage = [&](const Message&) {
        labels << load->findChild<QLabel*>("Label1")->text()
               << load->findChild<QLabel*>("Label2")->text();
    };
    name(load, "test.DAT");
    clickButton(load, "cmdLoad");
    EXPECT_EQ(messages.texts(), QStringList{utf8("読み込みます。")});
    // The labels give the file's 2 records and the editor's 999 free rows.
    EXPECT_EQ(labels, (QStringList{utf8("ファイルデータのサイズは 2です。"),
                                   utf8("[データ入力可能数=999]")}));
    EXPECT_TRUE(load->findChild<QLabel*>("Label1")->text().isEmpty());
    EXPECT_TRUE(load->isVisible()) << "the load dialog stays open";
    EXPECT_EQ(recordCount(), 2);
    EXPECT_EQ(row(1), (QStringList{"120", "1", "x"}));
    EXPECT_EQ(row(2), (QStringList{"250.5", "3", "o"}));
    // Loading takes the title from the file's header and shows it in the editor's label.
    EXPECT_EQ(workbench->title, "ZAVI.TEST");
    EXPECT_EQ(editor->findChild<QLabel*>("Label1")->text(), utf8("表題：ZAVI.TEST"));

    labels.clear();
    // Append adds the file's records after the two already loaded, so 999 - 2 = 997 free rows are
    // reported.
    clickButton(load, "cmdAppend");
    EXPECT_EQ(labels[1], utf8("[データ入力可能数=997]"));
    EXPECT_EQ(recordCount(), 4);
    EXPECT_EQ(row(4), (QStringList{"250.5", "3", "o"}));
    ASSERT_EQ(workbench->data.size(), 4);
    // Records are numbered from 1: record 4 is the second record of the appended copy.
    EXPECT_EQ(workbench->data.record(4), (ReliabilityRecord{250.5F, 3, "o"}));

    // Loading replaces the data: the rows after the file's records are emptied.
    clickButton(load, "cmdLoad");
    EXPECT_EQ(recordCount(), 2);
    EXPECT_EQ(row(3), (QStringList{"", "", ""}));
    clickButton(load, "cmdClose");
    EXPECT_EQ(dialog("ZV070105"), nullptr);
}

TEST_F(FileDialogTest, OverwritingAsksFirst) {
    open(DataForm::Complete);
    typeRow({"5"});
    writeFile("old.DAT", "old");
    SaveDialog* save = openSave();
    name(save, "old.DAT");
    // Cancel keeps the old contents and the open dialog, and nothing is stored in the settings.
    messages.answerNext(MessageAnswer::Cancel);
    clickButton(save, "cmdSave");
    ASSERT_EQ(messages.texts(), QStringList{utf8("ファイルがあります上書きしますか？")});
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(readFile("old.DAT"), "old");
    EXPECT_TRUE(save->isVisible());
    EXPECT_EQ(stored(kPathKey), "(none)");

    messages.clear();
    // With OK the question is asked again on this click and the file is then replaced.
    messages.answerNext(MessageAnswer::Ok);
    clickButton(save, "cmdSave");
    EXPECT_EQ(messages.texts(), QStringList{utf8("ファイルがあります上書きしますか？")});
    // Form 1 writes count 1 and the failure mark.
    EXPECT_EQ(readFile("old.DAT"), "\"t(i) \",\"ZAVI.TEST\",1,1\r\n5,1,\"x\"\r\n");
}

TEST_F(FileDialogTest, SaveNamesAndRefusals) {
    open(DataForm::Censored);
    typeRow({"5", "断線"});
    // Each case saves the same record under a typed name, sometimes inside a subfolder, and names
    // the file that should appear.
    const struct {
        QString folder;
        QString typed;
        QString written;
    } cases[] = {
        {"", "plain", "plain.DAT"},
        {"", "kept.txt", "kept.txt"},
        // A period in the folder's name counts: nothing is added.
        {"data.v2", "inside", "data.v2/inside"},
    };
    QDir(data).mkdir("data.v2");
    // A successful save closes the dialog, so it is opened again on each round.
    for (const auto& c : cases) {
        SaveDialog* save = openSave();
        if (!c.folder.isEmpty()) {
            save->browser()->setFolder(filePath(c.folder));
        }
        name(save, c.typed);
        clickButton(save, "cmdSave");
        // The header's last field is 2, the censored form, and the typed mark is kept.
        EXPECT_EQ(readFile(c.written), QByteArray("\"t(i) \",\"ZAVI.TEST\",1,2\r\n5,1,\"") +
                                           QByteArray("\x92\x66\x90\xfc") + "\"\r\n")
            << c.written.toStdString();
    }
    EXPECT_TRUE(messages.shown().empty());

    // Three refusals in a row: an empty name, a name that is an existing folder, and a mark
    // holding a double quote. Each shows one message, writes nothing and leaves the dialog open.
    SaveDialog* save = openSave();
    clickButton(save, "cmdSave");
    QDir(data).mkdir("folder.DAT");
    name(save, "folder.DAT");
    clickButton(save, "cmdSave");
    // A mark that the file format cannot hold.
    editor->grid().setCell(1, 2, "say \"hi\"");
    name(save, "quote");
    clickButton(save, "cmdSave");
    EXPECT_EQ(messages.texts(),
              (QStringList{utf8("ファイル名が入力されていません"), utf8("ファイル名が不正です"),
                           utf8("ファイルに保存できない文字があります")}));
    EXPECT_FALSE(QFile::exists(filePath("quote.DAT")));
    EXPECT_TRUE(save->isVisible());
}

TEST_F(FileDialogTest, RefusedFilesLeaveTheGridAsItWas) {
    // Each file breaks one rule. pair.DAT has a different header naming form 5 and a count of .5.
    // counted.DAT holds a count above 1. censored.DAT holds an o mark. broken.DAT has a count that
    // is not a number, and huge.DAT has a time beyond float range.
    writeFile("pair.DAT", "\"t\",\"T\",1,5\r\n1,.5,\"x\"\r\n");
    writeFile("counted.DAT", "\"t(i) \",\"T\",2,3\r\n1,1,\"x\"\r\n2,2,\"x\"\r\n");
    writeFile("censored.DAT", "\"t(i) \",\"T\",2,3\r\n1,1,\"x\"\r\n2,1,\"o\"\r\n");
    writeFile("broken.DAT", "\"t(i) \",\"T\",2,3\r\n1,1,\"x\"\r\n2,abc,\"x\"\r\n");
    writeFile("huge.DAT", "\"t(i) \",\"T\",1,3\r\n1e39,1,\"x\"\r\n");
    QDir(data).mkdir("folder");
    const struct {
        DataForm form;
        const char* name;
        const char* message;
    } cases[] = {
        {DataForm::CensoredWithCounts, "", "ファイル名が入力されていません"},
        {DataForm::CensoredWithCounts, "missing.DAT", "ファイルがありません"},
        {DataForm::CensoredWithCounts, "folder", "ファイル名が不正です"},
        {DataForm::CensoredWithCounts, "pair.DAT", "入力形式が違います。"},
        {DataForm::Complete, "counted.DAT", "入力形式が違います。"},
        {DataForm::Censored, "counted.DAT", "入力形式が違います。"},
        {DataForm::Complete, "censored.DAT", "入力形式が違います。"},
        {DataForm::CensoredWithCounts, "broken.DAT", "ファイルのデータが不正です"},
        {DataForm::CensoredWithCounts, "huge.DAT", "ファイルのデータが不正です"},
    };
    // Each case starts from a fresh editor holding one record at time 7, then checks that the
    // record count, that cell and the title survive the refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.form, 999, weibullTexts(), 1, {{7.0F, 1, "x"}});
        messages.clear();
        LoadDialog* load = openLoad();
        name(load, utf8(c.name));
        clickButton(load, "cmdLoad");
        EXPECT_EQ(messages.texts(), QStringList{utf8(c.message)});
        EXPECT_EQ(recordCount(), 1);
        EXPECT_EQ(cell(1, 1), "7");
        EXPECT_EQ(workbench->title, "ZAVI.TEST");
    }
    // A lower form than the editor's always loads; form 2 takes the censored file.
    open(DataForm::Censored);
    LoadDialog* load = openLoad();
    name(load, "censored.DAT");
    clickButton(load, "cmdLoad");
    EXPECT_EQ(row(2), (QStringList{"2", "o"}));
}

TEST_F(FileDialogTest, MoreRecordsThanFitAsksWhetherToDropTheRest) {
    // 1200 records of form 1, more than the editor's 999 rows.
    QByteArray file = "\"t(i) \",\"T\",1200,1\r\n";
    for (int i = 1; i <= 1200; ++i) {
        file += QByteArray::number(i) + ",1,\"x\"\r\n";
    }
    writeFile("big.DAT", file);
    open(DataForm::Complete, 999);
    LoadDialog* load = openLoad();
    QStringList labels;
    messages.onMessage = [&](const Message&) {
        labels << load->findChild<QLabel*>("Label1")->text()
               << load->findChild<QLabel*>("Label2")->text();
    };
    name(load, "big.DAT");
    // Cancel keeps the grid empty; the labels read while the question was up give the file's 1200
    // records and 999 free rows.
    messages.answerNext(MessageAnswer::Cancel);
    clickButton(load, "cmdLoad");
    ASSERT_EQ(messages.texts(), QStringList{utf8("余分なデータを削除して処理を続けますか？")});
    EXPECT_EQ(messages.shown()[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(labels, (QStringList{utf8("ファイルデータのサイズは 1200です。"),
                                   utf8("[データ入力可能数=999]")}));
    EXPECT_TRUE(load->findChild<QLabel*>("Label1")->text().isEmpty());
    EXPECT_EQ(recordCount(), 0);

    messages.clear();
    // No answer is queued, so this question gets OK and the first 999 records are kept.
    clickButton(load, "cmdLoad");  // OK
    EXPECT_EQ(recordCount(), 999);
    EXPECT_EQ(cell(999, 1), "999");

    // Appending to a full grid asks again and adds nothing.
    messages.clear();
    labels.clear();
    // Every row is in use, so 0 free rows are reported, the question comes again and the grid
    // keeps 999 records.
    clickButton(load, "cmdAppend");
    EXPECT_EQ(messages.texts(), QStringList{utf8("余分なデータを削除して処理を続けますか？")});
    EXPECT_EQ(labels[1], utf8("[データ入力可能数=0]"));
    EXPECT_EQ(recordCount(), 999);
}

TEST_F(FileDialogTest, ClipboardOutAndIn) {
    open();
    typeRow({"100", "", ""});
    typeRow({"250.5", "3", "断線"});
    key(Qt::Key_F6);
    SaveDialog* save = dialog<SaveDialog>("ZV070106");
    // Copying writes tab-separated fields and CRLF line ends, fills in count 1 and mark x for the
    // empty fields, and leaves the dialog open.
    clickButton(save, "cmdClipboard");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), utf8("100\t1\tx\r\n250.5\t3\t断線\r\n"));
    EXPECT_TRUE(save->isVisible());
    clickButton(save, "cmdClose");

    // Two lines of a spreadsheet, the cells as text: they become data when the grid is read.
    QGuiApplication::clipboard()->setText(utf8("10\t2\tA\r\n20.0\t1\to\r\n"));
    key(Qt::Key_F5);
    LoadDialog* load = dialog<LoadDialog>("ZV070105");
    // Pasted lines are appended after the two typed records and kept as typed; for example, 20.0
    // is not shortened to 20.
    clickButton(load, "cmdClipboard");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(load->isVisible());
    EXPECT_EQ(recordCount(), 4);
    EXPECT_EQ(row(3), (QStringList{"10", "2", "A"}));
    EXPECT_EQ(row(4), (QStringList{"20.0", "1", "o"}));

    // An empty clipboard adds one empty row.
    QGuiApplication::clipboard()->clear();
    clickButton(load, "cmdClipboard");
    EXPECT_EQ(recordCount(), 5);
    EXPECT_EQ(row(5), (QStringList{"", "", ""}));
}

TEST_F(FileDialogTest, ClipboardInStopsWhenTheGridIsFull) {
    // With 998 of 999 rows used, only the first clipboard line fits, so only its time 5 reaches
    // row 999.
    std::vector<ReliabilityRecord> records(998, ReliabilityRecord{1.0F, 1, "x"});
    open(DataForm::Complete, 999, weibullTexts(), 1, records);
    QGuiApplication::clipboard()->setText("5\tx\n6\n7\n");
    key(Qt::Key_F5);
    clickButton(dialog("ZV070105"), "cmdClipboard");
    EXPECT_EQ(recordCount(), 999);
    EXPECT_EQ(cell(999, 1), "5");
}

TEST_F(FileDialogTest, TheLoadDialogStartsWhereTheHostSays) {
    // By default the browser starts in the process's current folder.
    open();
    key(Qt::Key_F5);
    EXPECT_EQ(dialog<LoadDialog>("ZV070105")->browser()->folder(), QDir::currentPath());
    clickButton(dialog("ZV070105"), "cmdClose");

    DataEditorTexts texts = weibullTexts();
    texts.loadStartsAtStoredFolder = true;
    // With loadStartsAtStoredFolder, the browser starts at the stored path, or at the test's
    // temporary directory while no path is stored.
    open(DataForm::CensoredWithCounts, 999, texts);
    key(Qt::Key_F5);
    // Without a stored folder: the program folder.
    EXPECT_EQ(dialog<LoadDialog>("ZV070105")->browser()->folder(), dir.path());
    clickButton(dialog("ZV070105"), "cmdClose");
    // Writing only the path key is enough for the next F5 to open there.
    settings.write(kSuiteApplication, kSettingsSection, kPathKey, data.toStdString());
    key(Qt::Key_F5);
    EXPECT_EQ(dialog<LoadDialog>("ZV070105")->browser()->folder(), data);
}

TEST_F(FileDialogTest, BrowserListsFoldersAndFilteredFiles) {
    writeFile("a.DAT", "x");
    writeFile("b.dat", "x");
    writeFile("notes.txt", "x");
    writeFile("README", "x");
    QDir(data).mkdir("sub");
    open();
    LoadDialog* load = openLoad();
    auto* files = load->findChild<QListWidget*>("File1");
    auto names = [files] {
        QStringList out;
        for (int i = 0; i < files->count(); ++i) {
            out << files->item(i)->text();
        }
        return out;
    };
    // The first filter lists .DAT files whatever the case of the extension, so b.dat is listed;
    // the second filter lists every file, and the folder sub appears in neither list.
    EXPECT_EQ(names(), (QStringList{"a.DAT", "b.dat"}));
    auto* types = load->findChild<QComboBox*>("Combo1");
    EXPECT_EQ(types->itemText(0), "*.DAT");
    types->setCurrentIndex(1);
    EXPECT_EQ(names(), (QStringList{"a.DAT", "b.dat", "notes.txt", "README"}));
    // Clicking the third file puts its name into the name box.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(files->item(2)).center());
    EXPECT_EQ(load->findChild<QLineEdit*>("Text1")->text(), "notes.txt");

    auto* folders = load->findChild<QListWidget*>("Dir1");
    // The folder list starts at the root, shown as "/", and ends with the current folder's
    // subfolders. The entry's text is trimmed before comparing, and activating the entry enters
    // the folder.
    QListWidgetItem* sub = folders->item(folders->count() - 1);
    EXPECT_EQ(sub->text().trimmed(), "sub");
    emit folders->itemActivated(sub);
    EXPECT_EQ(load->browser()->folder(), filePath("sub"));
    EXPECT_EQ(folders->item(0)->text(), "/");
    EXPECT_EQ(load->findChild<QComboBox*>("Drive1")->itemText(0), "/");
    EXPECT_EQ(load->findChild<QComboBox*>("Drive1")->currentText(), QStorageInfo(data).rootPath());
}

}  // namespace
}  // namespace zavi
