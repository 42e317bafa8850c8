// ZAVI0700: a developer's harness for the data editor of the workbench. It is not one of the
// suite's programs: a minimal settings screen (title, data form, censor mark, number of data
// groups) leads to the editor, where data can be typed, loaded, saved, sorted, transformed and
// deleted; F8 asks for the time scale and F9 only says what a real program would do.
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "common/core/number_text.h"
#include "common/ui/font_warm_up.h"
#include "common/ui/japanese_fonts.h"
#include "common/ui/program_context.h"
#include "common/ui/widget_helpers.h"
#include "workbench/core/data_preparation.h"
#include "workbench/ui/data_editor_window.h"
#include "workbench/ui/operation_dialogs.h"

namespace {

using namespace zavi;

// The identity that context_ is built from; Harness passes this record instead of a program code
// string.
constexpr ProgramIdentity kIdentity{"ZAVI0700", "ZAVI0700", 1, 0, 0, "データ入力テストプログラム",
                                    true};
// Used as both the settings screen's title and the caption of the time-scale dialog that F8 opens.
const QString kCaption = QStringLiteral("ZAVI0700");

// Declared ahead because SettingsWindow keeps a Harness reference while Harness holds its
// SettingsWindow by value.
class Harness;

// The settings screen: title, data form, censor mark and the number of data groups.
class SettingsWindow : public QWidget {
  public:
    explicit SettingsWindow(Harness& harness);
    void showSettings();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QLineEdit* box(const char* name, const char* caption, int y);

    Harness& harness_;
    QLineEdit* title_;
    QLineEdit* form_;
    QLabel* formCaption_;
    QLineEdit* censorMark_;
    QLineEdit* groups_;
    // Lets Harness::confirm read the four boxes directly instead of going through accessors.
    friend class Harness;
};

class Harness : public DataEditorHost {
  public:
    // Members start in declaration order: context_ first, so capacity_ can read its settings.
    // screen_ only stores *this here, and makeEditor runs in the body once every member exists.
    Harness()
        : context_(kIdentity),
          capacity_(readDsize(context_.settings(), kChapterMenuMaximumDsize)),
          screen_(*this) {
        makeEditor(1);
        // Set after makeEditor, so the first settings screen shows this title.
        workbench_->title = "ZAVI.0700";
    }

    void start() { screen_.showSettings(); }

    // "設定完了".
    void confirm() {
        // An empty result means the box's text names no data form; focus returns to that box.
        const auto form = dataFormFromText(screen_.form_->text().toStdString());
        if (!form) {
            context_.messages().show(&screen_, QString::fromUtf8("データ形式エラー"));
            screen_.form_->setFocus();
            return;
        }
        // The leading number is rounded half to even. "2.5" gives 2 and is accepted; "0.4" gives 0
        // and "3.5" gives 4, and both are refused.
        const double groups =
            roundHalfEven(readLeadingNumber(screen_.groups_->text().toStdString()));
        if (groups < 1 || groups > 3) {
            context_.messages().show(&screen_,
                                     QString::fromUtf8("グループ数は1～3で指定してください"));
            screen_.groups_->setFocus();
            return;
        }
        // A new group count replaces the workbench and the editor, and any typed data with them.
        // firstConfirmation_ is set again, so normalizeForForm skips the fresh, empty set.
        if (static_cast<int>(groups) != workbench_->groupCount()) {
            makeEditor(static_cast<int>(groups));  // a harness may start over
            firstConfirmation_ = true;
        }
        workbench_->title = screen_.title_->text().toStdString();
        workbench_->data.dataForm = *form;
        workbench_->data.censorMark = screen_.censorMark_->text().toStdString();
        // Normalizing runs only on later confirmations, when the data set may hold values entered
        // under the previous form.
        if (!firstConfirmation_) {
            normalizeForForm(workbench_->data);
        }
        firstConfirmation_ = false;
        // hide() sends no close event, so closeEvent's quit does not run here.
        screen_.hide();
        editor_->openEditor();
    }

    void functionKey8(DataEditorWindow& editor) override {
        // When the grid cannot be read into the data set, F8 does nothing further.
        if (!editor.readGridIntoDataSet()) {
            return;
        }
        // The message names the chosen scale and the size of the data set read from the grid.
        openScaleDialog(&editor, kCaption, [this, &editor](TimeScale scale) {
            context_.messages().show(
                &editor,
                QString::fromUtf8("信頼性データ図表（%1、%2件）はこのプログラムにはありません")
                    .arg(QString::fromUtf8(scale == TimeScale::Linear ? "普通尺" : "対数尺"))
                    .arg(workbench_->data.size()));
        });
    }
    void functionKey9(DataEditorWindow& editor) override {
        context_.messages().show(&editor,
                                 QString::fromUtf8("確率紙プロットはこのプログラムにはありません"));
    }
    // The settings screen is refilled from the workbench, so it shows the values the editor left.
    void editorReturned(DataEditorWindow&) override { screen_.showSettings(); }
    void editorEnded(DataEditorWindow&) override {
        screen_.hide();
        QApplication::quit();
    }

    const DataWorkbench& workbench() const { return *workbench_; }

  private:
    // The old editor is destroyed before the workbench it refers to is replaced, so it never holds
    // a reference to a freed workbench.
    void makeEditor(int groups) {
        editor_.reset();
        workbench_ = std::make_unique<DataWorkbench>(capacity_, groups);
        DataEditorTexts texts = analysisEditorTexts("ZAVI0700", "◇◇◇ データ入力テスト ◇◇◇",
                                                    "*【F. 9】 --- 確率紙プロット");
        // Level names are added only for two or three groups. confirm keeps groups within 1..3, so
        // names[g] stays in range.
        if (groups > 1) {
            const char* const names[] = {"水準１", "水準２", "水準３"};
            for (int g = 0; g < groups; ++g) {
                texts.groups << QString::fromUtf8(names[g]);
            }
        }
        editor_ = std::make_unique<DataEditorWindow>(context_, texts, *workbench_, *this);
    }

    ProgramContext context_;
    int capacity_;
    std::unique_ptr<DataWorkbench> workbench_;
    // Declared after workbench_, so it is destroyed first.
    std::unique_ptr<DataEditorWindow> editor_;
    SettingsWindow screen_;
    // True until the first successful "設定完了", and again after a change of group count.
    bool firstConfirmation_ = true;
};

SettingsWindow::SettingsWindow(Harness& harness) : harness_(harness) {
    setObjectName("ZV070000");
    setWindowTitle(kCaption);
    setFixedSize(520, 300);
    QLabel* heading =
        placedLabel(this, "Label1", QString::fromUtf8("【データ入力テスト　パラメータ一覧】"),
                    QRect(10, 10, 500, 30), Qt::AlignCenter);
    heading->setFont(windowsFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 14.25, true));
    title_ = box("Text1", "◎表題", 56);
    form_ = box("Text8", "◎入力形式 (1～4)", 92);
    formCaption_ =
        placedLabel(this, "Label15", {}, QRect(300, 92, 210, 26), Qt::AlignLeft | Qt::AlignVCenter);
    censorMark_ = box("Text7", "◎打切り記号", 128);
    groups_ = box("Text9", "◎グループ数 (1～3)", 164);
    form_->setFixedWidth(60);
    groups_->setFixedWidth(60);
    censorMark_->setFixedWidth(60);
    // showSettings' setText also fires this, so the caption follows the form number whenever the
    // boxes are filled.
    QObject::connect(form_, &QLineEdit::textChanged, formCaption_, [this](const QString& text) {
        formCaption_->setText(toQString(dataFormCaptionForText(text.toStdString())));
    });

    auto* done = new QPushButton(QString::fromUtf8("設定完了"), this);
    done->setObjectName("Command1");
    done->setGeometry(150, 230, 110, 34);
    QObject::connect(done, &QPushButton::clicked, this, [this] { harness_.confirm(); });
    auto* quit = new QPushButton(QString::fromUtf8("終了"), this);
    quit->setObjectName("Command2");
    quit->setGeometry(270, 230, 110, 34);
    // "終了" closes the window, and closeEvent then quits the application.
    QObject::connect(quit, &QPushButton::clicked, this, &QWidget::close);
    // Enter moves on to the next box, and from the last one to "設定完了".
    QLineEdit* order[] = {title_, form_, censorMark_, groups_};
    for (int i = 0; i < 4; ++i) {
        // The last box hands the focus to "設定完了" instead of a box: Enter in title goes to form,
        // then censor mark, then groups, then the button.
        QWidget* next = i < 3 ? static_cast<QWidget*>(order[i + 1]) : done;
        QObject::connect(order[i], &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    }
    move(0, 0);
}

// The caption label and its box share row y: the label sits at x 30 and the box at x 200.
QLineEdit* SettingsWindow::box(const char* name, const char* caption, int y) {
    placedLabel(this, "", QString::fromUtf8(caption), QRect(30, y, 160, 26),
                Qt::AlignLeft | Qt::AlignVCenter);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(200, y, 290, 26);
    return edit;
}

// The data form is shown as its enum's integer, the same text that dataFormFromText reads back in
// confirm.
void SettingsWindow::showSettings() {
    const DataWorkbench& workbench = harness_.workbench();
    title_->setText(toQString(workbench.title));
    form_->setText(QString::number(static_cast<int>(workbench.data.dataForm)));
    censorMark_->setText(toQString(workbench.data.censorMark));
    groups_->setText(QString::number(workbench.groupCount()));
    show();
    activateWindow();
    title_->setFocus();
    title_->selectAll();
}

// This runs on any close, whether from "終了" or the window frame, but not on hide().
void SettingsWindow::closeEvent(QCloseEvent* event) {
    // Closing the settings screen ends the program.
    QApplication::quit();
    QWidget::closeEvent(event);
}

}  // namespace

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    // Declared after app, so the harness and its windows are destroyed before the QApplication.
    Harness harness;
    harness.start();
    return app.exec();
}
