/*
 * Builds the editor's data-operation dialogs: sorting, time transforms, failure-mode selection and
 * the time-scale question. The first three work on the editor's data set
 * (`editor_.workbench().data`) and write what changed back into `editor_.grid()`, always followed
 * by `editor_.gridChanged()`. The sort dialog and the temporary-memory save read the grid into the
 * data set first. The transform and failure-mode dialogs otherwise work on the records as they
 * already stand. The failure-mode dialog keeps `lists_` in step with the records' marks across
 * every move or conversion. The scale dialog only records a choice, which `openScaleDialog` hands
 * to a callback once the dialog finishes.
 */
#include "workbench/ui/operation_dialogs.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "common/core/number_text.h"
#include "common/ui/messages.h"
#include "workbench/core/data_preparation.h"
#include "workbench/ui/data_editor_window.h"
#include "workbench/ui/dialog_helpers.h"

namespace zavi {

using namespace workbench_ui;

// ---- Sort -------------------------------------------------------------------------------------

SortDialog::SortDialog(DataEditorWindow& editor)
    : QDialog(&editor, kFixedDialogFlags), editor_(editor) {
    setObjectName("ZV07010A");
    setWindowTitle(editor.texts().caption);
    // The size is fixed before the centring below, so `rect()` already has the final size.
    setFixedSize(330, 120);
    dialogHeading(this, "Label1", "データのソート", QRect(10, 12, 310, 28));
    QPushButton* sort = dialogButton(this, "Command1", "実行", QRect(15, 64, 96, 32));
    QPushButton* merge = dialogButton(this, "Command2", "まとめ処理", QRect(117, 64, 96, 32));
    QPushButton* split = dialogButton(this, "Command3", "分割処理", QRect(219, 64, 96, 32));
    // All three buttons take the same path through `run`; only the `Step` differs.
    connect(sort, &QPushButton::clicked, this, [this] { run(Step::SortOnly); });
    connect(merge, &QPushButton::clicked, this, [this] { run(Step::Merge); });
    connect(split, &QPushButton::clicked, this, [this] { run(Step::Split); });
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // `rect().center()` is in widget coordinates, so subtracting it from the screen centre
        // gives the top-left corner. For example, a 330×120 dialog on a 1920×1040 area has its
        // centre at (165,60) and moves to (795,460).
        move(screen->availableGeometry().center() - rect().center());
    }
}

void SortDialog::run(Step step) {
    // When the grid cannot be read, nothing changes and the dialog stays open.
    if (!editor_.readGridIntoDataSet()) {
        return;
    }
    ReliabilityDataSet& dataSet = editor_.workbench().data;
    // Every record is sorted, because the count passed is the whole size. Totals are computed
    // before merging or splitting, so both of those steps see them.
    sortByTime(dataSet, dataSet.size());
    computeTotals(dataSet);
    if (step == Step::Merge) {
        mergeDuplicates(dataSet);
        orderTies(dataSet);
    } else if (step == Step::Split) {
        // By this point the data set has already been sorted and totalled, so on failure it may
        // differ from the grid.
        const DataStatus status = expandCountedFailures(dataSet);
        if (status != DataStatus::Ok) {
            // The grid keeps the data as it was typed.
            editor_.messages().show(this, toQString(dataStatusMessage(status)));
            reject();
            return;
        }
    }
    // The grid is rewritten from the data set only on success, and the dialog then closes.
    showRecords(editor_.grid(), dataSet.records());
    editor_.gridChanged();
    accept();
}

// ---- Transform ----------------------------------------------------------------------------

TransformDialog::TransformDialog(DataEditorWindow& editor)
    : QDialog(&editor, kFixedDialogFlags), editor_(editor) {
    setObjectName("ZV070104");
    setWindowTitle(editor.texts().caption);
    setFixedSize(420, 300);
    dialogHeading(this, "Label1", "データ変換", QRect(10, 10, 400, 28));
    const QFont gothic = windowsFont(kGothicFace, 11);
    for (int number = 1; number <= 9; ++number) {
        // Buttons 1–9 form a 3×3 grid in reading order. For example, number 5 gives row 1 and
        // column 1, so the button sits at (147, 88).
        const int row = (number - 1) / 3;
        const int column = (number - 1) % 3;
        QPushButton* b =
            placedButton(this, QStringLiteral("cmdTransform%1").arg(number),
                         toQString(timeTransformCaption(timeTransformFromNumber(number))),
                         QRect(15 + column * 132, 50 + row * 38, 126, 32));
        b->setFont(gothic);
        // `number` is captured by value, so each button passes its own transform number.
        connect(b, &QPushButton::clicked, this, [this, number] { choose(number); });
    }
    QLabel* aLabel = placedLabel(this, "Label2", QStringLiteral("A="), QRect(20, 176, 28, 26),
                                 Qt::AlignRight | Qt::AlignVCenter);
    aLabel->setFont(gothic);
    a_ = new QLineEdit(this);
    a_->setObjectName("txtA");
    a_->setGeometry(50, 176, 110, 26);
    a_->setFont(gothic);
    selectAllOnFocus(a_);
    QLabel* bLabel = placedLabel(this, "Label3", QStringLiteral("B="), QRect(180, 176, 28, 26),
                                 Qt::AlignRight | Qt::AlignVCenter);
    bLabel->setFont(gothic);
    b_ = new QLineEdit(this);
    b_->setObjectName("txtB");
    b_->setGeometry(210, 176, 110, 26);
    b_->setFont(gothic);
    selectAllOnFocus(b_);
    chosen_ = placedLabel(this, "lblChosen", {}, QRect(20, 214, 380, 26),
                          Qt::AlignLeft | Qt::AlignVCenter);
    chosen_->setFont(windowsFont(kGothicFace, 12, true));
    setTextColor(chosen_, QColor(192, 0, 0));
    run_ = dialogButton(this, "cmdRun", "変換実行", QRect(100, 252, 110, 32));
    QPushButton* close = dialogButton(this, "cmdClose", "閉じる", QRect(220, 252, 110, 32));
    connect(run_, &QPushButton::clicked, this, &TransformDialog::runTransform);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The filter lets Enter move the focus from A to B to the run button (see `eventFilter`).
    a_->installEventFilter(this);
    b_->installEventFilter(this);
    // The dialog opens with no transform chosen, and A, B and the run button disabled.
    deselect();
}

void TransformDialog::deselect() {
    selected_ = TimeTransform::None;
    chosen_->clear();
    a_->setEnabled(false);
    b_->setEnabled(false);
    run_->setEnabled(false);
}

void TransformDialog::choose(int number) {
    // Deselecting first means that a transform failing its check below leaves nothing chosen.
    deselect();
    const TimeTransform transform = timeTransformFromNumber(number);
    const QString caption = toQString(timeTransformCaption(transform));
    // Transforms with parameters are not checked here; their check happens in `runTransform`, once
    // A and B are known.
    if (usesParameters(transform)) {
        selected_ = transform;
        a_->setEnabled(true);
        b_->setEnabled(true);
        chosen_->setText(caption);
        run_->setEnabled(true);
        a_->setFocus();
        return;
    }
    // A transform without parameters is checked against the current records at once. On failure a
    // message is shown and the run button stays disabled.
    const TransformStatus status = checkTransform(transform, editor_.workbench().data.records(),
                                                  editor_.texts().positivityCheck);
    if (status != TransformStatus::Ok) {
        editor_.messages().show(this, toQString(transformMessage(status)));
        return;
    }
    selected_ = transform;
    chosen_->setText(caption);
    run_->setEnabled(true);
    run_->setFocus();
}

bool TransformDialog::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterKey(event)) {
        if (watched == a_) {
            // Only the leading number of the text counts. If it is zero as a 32-bit float, a
            // message is shown and the text is selected again for retyping.
            if (toFloat32(readLeadingNumber(a_->text().toStdString())) == 0.0F) {
                editor_.messages().show(
                    this, toQString(transformMessage(TransformStatus::ZeroParameter)));
                a_->setFocus();
                a_->selectAll();
            } else {
                b_->setFocus();
            }
            // Returning true consumes the Enter key so it goes no further in the dialog.
            return true;
        }
        if (watched == b_) {
            run_->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TransformDialog::runTransform() {
    // Guards against running while nothing is chosen.
    if (selected_ == TimeTransform::None) {
        return;
    }
    ReliabilityDataSet& dataSet = editor_.workbench().data;
    // A and B are read even for transforms without parameters. `transformTimes` gets both along
    // with the records.
    const TransformResult result =
        transformTimes(selected_, readLeadingNumber(a_->text().toStdString()),
                       readLeadingNumber(b_->text().toStdString()), dataSet.records(),
                       editor_.texts().positivityCheck);
    if (result.status != TransformStatus::Ok) {
        editor_.messages().show(this, toQString(transformMessage(result.status)));
        if (result.status == TransformStatus::ZeroParameter) {
            // A zero parameter refers to A, so the focus returns there. In every failure case the
            // records and the grid stay unchanged.
            a_->setFocus();
        }
        return;
    }
    EditorGrid& grid = editor_.grid();
    for (int i = 1; i <= dataSet.size(); ++i) {
        // `result.times` is 0-based while records are 1-based: record i takes `times[i-1]`. Its
        // text goes into grid column 1.
        dataSet.record(i).time = result.times[static_cast<std::size_t>(i - 1)];
        grid.setCell(i, 1, timeCellText(dataSet.record(i).time));
    }
    editor_.gridChanged();
}

// ---- Failure modes --------------------------------------------------------------------------

FailureModeDialog::FailureModeDialog(DataEditorWindow& editor)
    : QDialog(&editor, kFixedDialogFlags), editor_(editor) {
    setObjectName("ZV070107");
    setWindowTitle(editor.texts().caption);
    setFixedSize(470, 390);
    dialogHeading(this, "Label1", "故障モード選択", QRect(10, 10, 450, 28));
    const QFont font = windowsFont(kGothicFace, 11);
    QLabel* left = placedLabel(this, "Label2", QString::fromUtf8("解析対象"),
                               QRect(20, 46, 170, 22), Qt::AlignCenter);
    left->setFont(windowsFont(kPGothicFace, 11, true));
    QLabel* right = placedLabel(this, "Label3", QString::fromUtf8("打切に設定"),
                                QRect(280, 46, 170, 22), Qt::AlignCenter);
    right->setFont(windowsFont(kPGothicFace, 11, true));
    analysed_ = new QListWidget(this);
    analysed_->setObjectName("List1");
    analysed_->setGeometry(20, 70, 170, 200);
    censored_ = new QListWidget(this);
    censored_->setObjectName("List2");
    censored_->setGeometry(280, 70, 170, 200);
    for (QListWidget* list : {analysed_, censored_}) {
        // Multi-selection lets several modes move or be converted in one click.
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->setFont(font);
    }
    QPushButton* toCensored = dialogButton(this, "Command1", "＞＞", QRect(200, 120, 70, 30));
    QPushButton* toAnalysed = dialogButton(this, "Command2", "＜＜", QRect(200, 170, 70, 30));
    QPushButton* censor =
        dialogButton(this, "Command3", "打切「o」に変換", QRect(20, 284, 210, 30));
    QPushButton* failure =
        dialogButton(this, "Command4", "故障「x」に変換", QRect(240, 284, 210, 30));
    QPushButton* save = dialogButton(this, "Command5", "仮メモリ保存", QRect(20, 340, 130, 30));
    QPushButton* restore = dialogButton(this, "Command6", "仮メモリ読込", QRect(160, 340, 130, 30));
    QPushButton* close = dialogButton(this, "Command7", "閉じる", QRect(320, 340, 130, 30));
    connect(toCensored, &QPushButton::clicked, this, &FailureModeDialog::moveRight);
    connect(toAnalysed, &QPushButton::clicked, this, &FailureModeDialog::moveLeft);
    connect(censor, &QPushButton::clicked, this, [this] { convert(false); });
    connect(failure, &QPushButton::clicked, this, [this] { convert(true); });
    connect(save, &QPushButton::clicked, this, &FailureModeDialog::saveMemory);
    connect(restore, &QPushButton::clicked, this, &FailureModeDialog::restoreMemory);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    const ReliabilityDataSet& dataSet = editor_.workbench().data;
    // The two lists are built from the records' marks and the data set's censor mark.
    lists_ = buildFailureModeLists(dataSet.records(), dataSet.censorMark);
    showLists();
}

void FailureModeDialog::showLists() {
    analysed_->clear();
    censored_->clear();
    for (const std::string& mode : lists_.analysed) {
        analysed_->addItem(toQString(mode));
    }
    for (const std::string& mode : lists_.censored) {
        censored_->addItem(toQString(mode));
    }
}

std::vector<int> FailureModeDialog::selectedRows(const QListWidget* list) const {
    std::vector<int> rows;
    // These indexes are positions in the widget. They match `lists_` because `showLists` fills
    // each widget in the order of its vector.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected()) {
            rows.push_back(i);
        }
    }
    return rows;
}

void FailureModeDialog::writeMarks() {
    EditorGrid& grid = editor_.grid();
    const ReliabilityDataSet& dataSet = editor_.workbench().data;
    // The mark column is the grid's last column. Rows 1..size receive the marks.
    const int markColumn = grid.columns();
    for (int i = 1; i <= dataSet.size(); ++i) {
        grid.setCell(i, markColumn, dataSet.record(i).mark);
    }
    editor_.gridChanged();
}

void FailureModeDialog::moveRight() {
    ReliabilityDataSet& dataSet = editor_.workbench().data;
    // Each action changes the records and `lists_` together. It then rewrites the marks into the
    // grid and redraws both lists, which also clears the selections.
    moveToCensored(dataSet.records(), lists_, selectedRows(analysed_), dataSet.censorMark);
    writeMarks();
    showLists();
}

void FailureModeDialog::moveLeft() {
    ReliabilityDataSet& dataSet = editor_.workbench().data;
    moveToAnalysed(dataSet.records(), lists_, selectedRows(censored_), dataSet.censorMark);
    writeMarks();
    showLists();
}

void FailureModeDialog::convert(bool toFailure) {
    ReliabilityDataSet& dataSet = editor_.workbench().data;
    const std::vector<int> analysed = selectedRows(analysed_);
    // Both lists' selections are passed, so a conversion can act on modes from either side at
    // once.
    const std::vector<int> censored = selectedRows(censored_);
    if (toFailure) {
        convertToFailureMark(dataSet.records(), lists_, analysed, censored, dataSet.censorMark);
    } else {
        convertToCensorMark(dataSet.records(), lists_, analysed, censored, dataSet.censorMark);
    }
    writeMarks();
    showLists();
}

void FailureModeDialog::saveMemory() {
    // The grid is read first, so the memory holds what is typed. If reading fails, the memory
    // keeps its previous content.
    if (!editor_.readGridIntoDataSet()) {
        return;
    }
    const auto records = editor_.workbench().data.records();
    TemporaryMemory& memory = editor_.workbench().memory;
    memory.records.assign(records.begin(), records.end());
    // `restoreMemory` does nothing until this flag is set.
    memory.saved = true;
}

void FailureModeDialog::restoreMemory() {
    DataWorkbench& workbench = editor_.workbench();
    if (!workbench.memory.saved) {
        return;
    }
    // Both the data set and the grid are replaced. The lists are rebuilt because the restored
    // marks may differ from the current ones.
    workbench.data.assign(workbench.memory.records);
    showRecords(editor_.grid(), workbench.memory.records);
    editor_.gridChanged();
    lists_ = buildFailureModeLists(workbench.data.records(), workbench.data.censorMark);
    showLists();
}

// ---- Scale ----------------------------------------------------------------------------------

ScaleDialog::ScaleDialog(const QString& caption, QWidget* owner)
    : QDialog(owner, kFixedDialogFlags) {
    setObjectName("ZV07010B");
    setWindowTitle(caption);
    setFixedSize(320, 120);
    QLabel* prompt = placedLabel(this, "Label1", QString::fromUtf8("Ｘ軸の尺を指定してください"),
                                 QRect(10, 14, 300, 28), Qt::AlignCenter);
    prompt->setFont(windowsFont(kPGothicFace, 12, true));
    QPushButton* linear = dialogButton(this, "Command1", "普通尺", QRect(40, 64, 110, 32));
    QPushButton* log = dialogButton(this, "Command2", "対数尺", QRect(170, 64, 110, 32));
    // Each button stores its scale before `accept`, so the value is set when `finished` fires.
    connect(linear, &QPushButton::clicked, this, [this] {
        scale_ = TimeScale::Linear;
        accept();
    });
    connect(log, &QPushButton::clicked, this, [this] {
        scale_ = TimeScale::Logarithmic;
        accept();
    });
}

ScaleDialog* openScaleDialog(QWidget* owner, const QString& caption,
                             std::function<void(TimeScale)> chosen) {
    auto* dialog = new ScaleDialog(caption, owner);
    // The dialog deletes itself on close, so the returned pointer is valid only until then.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // `finished` fires on both accept and reject, so `chosen` also runs when the window is closed
    // without a button. Using the dialog as context disconnects the lambda when the dialog is
    // deleted.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, chosen = std::move(chosen)] {
        // An empty callback is skipped.
        if (chosen) {
            chosen(dialog->scale());
        }
    });
    dialog->open();
    return dialog;
}

}  // namespace zavi
