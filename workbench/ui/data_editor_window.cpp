/*
 * Qt main window for editing reliability data in one grid, or in several grids chosen by tabs.
 * Keys typed in the input line are caught by eventFilter: Enter commits the text into the current
 * EditorGrid cell through commitInput, the arrows move the current cell, and F1 to F10 go to
 * pressFunctionKey. pressFunctionKey first offers the key to the host, then opens at most one
 * window-modal dialog at a time. The window shares the workbench's grids, current group and data
 * set with its host, and keeps the current cell in current_. Leaving sets leaving_, hides the
 * window and tells the host, and the close button is sent the same way.
 */
#include "workbench/ui/data_editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ui/about_box.h"
#include "common/ui/clickable_label.h"
#include "common/ui/messages.h"
#include "common/ui/standard_menus.h"
#include "workbench/core/data_preparation.h"
#include "workbench/ui/dialog_helpers.h"
#include "workbench/ui/editor_dialogs.h"
#include "workbench/ui/editor_grid_model.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/operation_dialogs.h"

namespace zavi {

using namespace workbench_ui;

namespace {

// The function-key labels F1 to F7 and F10; F8 and F9 come from the host.
const char* const kKeyCaptions[] = {
    "*【F. 1】 --- データソート          ",
    "*【F. 2】 --- データ表示(番号指定) ",
    "*【F. 3】 --- データ削除(範囲指定) ",
    "*【F. 4】 --- データ変換            ",
    "*【F. 5】 --- データファイル(読込)　",
    "*【F. 6】 --- データファイル(保存)　",
    "*【F. 7】 --- 故障モード選択        ",
    nullptr,
    nullptr,
    "*【F.10】 --- 終了                  ",
};

// A twip is 1/1440 inch: 15 twips to a pixel at 96 dots per inch.
constexpr int twipsToPixels(int twips) {
    // Integer division truncates: 200 twips give 13 pixels and 400 give 26.
    return twips / 15;
}

constexpr int kDefaultColumnWidth = 80;
constexpr int kRowHeight = 22;

}  // namespace

DataEditorWindow::DataEditorWindow(ProgramContext& context, DataEditorTexts texts,
                                   DataWorkbench& workbench, DataEditorHost& host, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      texts_(std::move(texts)),
      workbench_(workbench),
      host_(host) {
    setObjectName("ZV070101");
    setWindowTitle(texts_.caption);

    auto* area = new QWidget(this);
    area->setObjectName("ZV070101Area");
    setCentralWidget(area);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(8, 6, 8, twipsToPixels(200));
    layout->setSpacing(6);

    auto* top = new QHBoxLayout;
    auto* notice = new QLabel(QString::fromUtf8("データ入力後は必ず保存して下さい"), area);
    notice->setObjectName("Label4");
    notice->setFont(windowsFont(kPGothicFace, 15.75, true));
    notice->setStyleSheet(
        "QLabel#Label4 { color: rgb(255, 0, 0); background: white; border: 1px solid #808080;"
        " border-radius: 10px; padding: 4px 14px; }");
    top->addWidget(notice);
    top->addSpacing(24);
    auto* banner = new QLabel(texts_.banner, area);
    banner->setObjectName("Label2");
    banner->setFont(windowsFont(kPGothicFace, 14.25, true));
    setTextColor(banner, QColor(0, 0, 128));
    top->addWidget(banner);
    top->addStretch(1);
    layout->addLayout(top);

    titleLabel_ = new QLabel(area);
    titleLabel_->setObjectName("Label1");
    titleLabel_->setFont(windowsFont(kPGothicFace, 12));
    layout->addWidget(titleLabel_);

    auto* body = new QHBoxLayout;
    body->setSpacing(10);
    leftPane_ = new QWidget(area);
    auto* left = new QVBoxLayout(leftPane_);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(4);
    input_ = new QLineEdit(leftPane_);
    input_->setObjectName("Text1");
    input_->setFont(windowsFont(kGothicFace, 12));
    // Keys pressed in the input line reach eventFilter before the line edit sees them.
    input_->installEventFilter(this);
    left->addWidget(input_);

    // Tabs exist only when group names are given; a null tabs_ marks the single-grid mode in the
    // rest of the class.
    if (!texts_.groups.isEmpty()) {
        tabs_ = new QTabBar(leftPane_);
        tabs_->setObjectName("TabStrip1");
        tabs_->setFont(windowsFont(kPGothicFace, 11));
        for (const QString& name : texts_.groups) {
            tabs_->addTab(name);
        }
        tabs_->setFocusPolicy(Qt::NoFocus);
        tabs_->setExpanding(false);
        left->addWidget(tabs_);
    }
    stack_ = new QStackedWidget(leftPane_);
    // Without tabs there is one grid; with tabs, one per named group that the workbench also has,
    // so 3 names and 2 groups give 2 grids.
    const int groups = tabs_ ? std::min<int>(texts_.groups.size(), workbench_.groupCount()) : 1;
    for (int g = 0; g < groups; ++g) {
        auto* model = new EditorGridModel(workbench_.grids[static_cast<std::size_t>(g)], this);
        auto* table = new QTableView(stack_);
        table->setObjectName(QStringLiteral("MSFlexGrid%1").arg(g + 1));
        table->setModel(model);
        table->setFont(windowsFont(kGothicFace, 11));
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSelectionBehavior(QAbstractItemView::SelectItems);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The input line keeps the focus; the grid is pointed at, never typed into.
        table->setFocusPolicy(Qt::NoFocus);
        table->setWordWrap(false);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(kRowHeight);
        table->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->verticalHeader()->setMinimumWidth(56);
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        table->horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
        table->horizontalHeader()->setHighlightSections(false);
        table->verticalHeader()->setHighlightSections(false);
        connect(table, &QTableView::pressed, this, [this](const QModelIndex& index) {
            // Model rows and columns count from 0 and grid cells from 1; clickedCell decides which
            // cell the press leads to.
            setCurrentCell(clickedCell(grid(), index.row() + 1, index.column() + 1));
        });
        connect(table->verticalHeader(), &QHeaderView::sectionPressed, this,
                [this](int section) { setCurrentCell(clickedCell(grid(), section + 1, 1)); });
        // The grid is captured by reference, so its pair layout is read again each time the
        // columns are widened.
        const auto widenColumns = [table, &grid = workbench_.grids[static_cast<std::size_t>(g)]] {
            // The time column is twice as wide as the others; both columns of a pair grid are.
            table->horizontalHeader()->resizeSection(0, 2 * kDefaultColumnWidth);
            if (grid.pairLayout()) {
                table->horizontalHeader()->resizeSection(1, 2 * kDefaultColumnWidth);
            }
        };
        // After each reset of the model the widths are applied again and the pane is refitted,
        // since the layout and the column widths may have changed.
        connect(model, &QAbstractItemModel::modelReset, table, [this, widenColumns] {
            widenColumns();
            fitGridWidth();
        });
        widenColumns();
        stack_->addWidget(table);
        views_.push_back(table);
        models_.push_back(model);
    }
    if (tabs_) {
        connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { selectGroup(index); });
    }
    left->addWidget(stack_, 1);
    // The grid takes the width of its columns; what is left stays between it and the keys.
    body->addWidget(leftPane_, 1);
    body->addStretch(0);

    auto* right = new QVBoxLayout;
    right->addWidget(buildFunctionKeyBox());
    markLabel_ = new QLabel(area);
    markLabel_->setObjectName("Label5");
    markLabel_->setFont(windowsFont(kPGothicFace, 11));
    markLabel_->setWordWrap(true);
    right->addWidget(markLabel_);
    right->addStretch(1);
    auto* back = new QPushButton(QString::fromUtf8("設定画面へ戻る"), area);
    back->setObjectName("Command1");
    back->setFont(windowsFont(kPGothicFace, 12));
    back->setMinimumHeight(36);
    back->setFocusPolicy(Qt::NoFocus);
    // The button is always created but shown only when the texts ask for it, and the Escape key
    // follows the same setting.
    back->setVisible(texts_.returnButton);
    connect(back, &QPushButton::clicked, this, &DataEditorWindow::returnToSettings);
    right->addWidget(back);
    body->addLayout(right);
    layout->addLayout(body, 1);

    buildMenus();

    // At the top-left, as wide as the screen and 400 twips less high.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // The height keeps 400 twips (26 pixels) free, but never goes below 480 pixels.
        resize(available.width(), std::max(available.height() - twipsToPixels(400), 480));
        move(available.topLeft());
    }
    // The left pane is fitted only after all tables and columns exist.
    fitGridWidth();
    refreshLabels();
}

DataEditorWindow::~DataEditorWindow() = default;

QWidget* DataEditorWindow::buildFunctionKeyBox() {
    auto* box = new QFrame(centralWidget());
    box->setObjectName("Frame1");
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Sunken);
    setBackgroundColor(box, Qt::white);
    auto* keys = new QVBoxLayout(box);
    keys->setContentsMargins(10, 8, 10, 8);
    keys->setSpacing(6);
    const QFont font = windowsFont(kGothicFace, 12);
    // All ten labels are created, even those with empty captions, which are hidden, so the label
    // for key k stays at index k-1 of keyLabels_. Keys 8 and 9 always take the host's texts; other
    // keys take a caption from keyCaptions when one is given, otherwise the default.
    for (int key = 1; key <= 10; ++key) {
        QString caption =
            kKeyCaptions[key - 1] ? QString::fromUtf8(kKeyCaptions[key - 1]) : QString();
        if (key == 8) {
            caption = texts_.functionKey8;
        } else if (key == 9) {
            caption = texts_.functionKey9;
        } else if (const auto own = texts_.keyCaptions.find(key); own != texts_.keyCaptions.end()) {
            caption = own->second;
        }
        auto* label = new ClickableLabel(caption, box);
        label->setObjectName(QStringLiteral("Label_%1").arg(key - 1));
        label->setFont(font);
        label->setCursor(Qt::PointingHandCursor);
        setTextColor(label, QColor(0, 0, 0));
        label->setVisible(!caption.isEmpty());
        // Clicking a label does the same as pressing its key.
        connect(label, &ClickableLabel::clicked, this, [this, key] { pressFunctionKey(key); });
        keys->addWidget(label);
        keyLabels_.push_back(label);
    }
    return box;
}

void DataEditorWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* open = file->addAction(QString::fromUtf8("開く(&O)"));
    open->setObjectName("mnuOpen");
    connect(open, &QAction::triggered, this, [this] { pressFunctionKey(5); });
    QAction* save = file->addAction(QString::fromUtf8("保存(&A)"));
    save->setObjectName("mnuSave");
    connect(save, &QAction::triggered, this, [this] { pressFunctionKey(6); });
    QAction* print = file->addAction(QString::fromUtf8("印刷(&P)"));
    print->setObjectName("mnuPrint");
    // The print entry is shown but never enabled.
    print->setEnabled(false);
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    connect(quit, &QAction::triggered, this, &DataEditorWindow::endProgram);

    // The run menu appears only when at least one of its two entries has a text.
    if (!texts_.runMenu8.isEmpty() || !texts_.runMenu9.isEmpty()) {
        QMenu* run = menuBar()->addMenu(QString::fromUtf8("実行(&R)"));
        run->setObjectName("mnuRun");
        if (!texts_.runMenu8.isEmpty()) {
            QAction* chart = run->addAction(texts_.runMenu8);
            chart->setObjectName("mnuRun8");
            connect(chart, &QAction::triggered, this, [this] { pressFunctionKey(8); });
        }
        if (!texts_.runMenu9.isEmpty()) {
            QAction* plot = run->addAction(texts_.runMenu9);
            plot->setObjectName("mnuRun9");
            connect(plot, &QAction::triggered, this, [this] { pressFunctionKey(9); });
        }
    }
    addHelpMenu(menuBar(), [this] { openAboutBox(context_, this); });
}

// The current group is clamped to the last view, so in single-grid mode any group gives view 0.
QTableView* DataEditorWindow::view() const {
    const auto group = static_cast<std::size_t>(
        std::min<int>(workbench_.currentGroup(), static_cast<int>(views_.size()) - 1));
    return views_[group];
}

EditorGridModel* DataEditorWindow::model() const {
    const auto group = static_cast<std::size_t>(
        std::min<int>(workbench_.currentGroup(), static_cast<int>(models_.size()) - 1));
    return models_[group];
}

void DataEditorWindow::fitGridWidth() {
    // The grid and the input line above it are as wide as the grid's columns.
    const QTableView* v = view();
    // Width is row header plus all columns plus scroll bar plus both frame sides plus 4 pixels,
    // never under 400; for example 56 + 160 + 80 + 17 + 2 + 4 = 319 is raised to 400.
    const int width = v->verticalHeader()->sizeHint().width() + v->horizontalHeader()->length() +
                      v->verticalScrollBar()->sizeHint().width() + 2 * v->frameWidth() + 4;
    leftPane_->setMaximumWidth(std::max(width, 400));
}

void DataEditorWindow::refreshLabels() {
    titleLabel_->setText(QString::fromUtf8("表題：") + toQString(workbench_.title));
    // The legend of the failure and censoring marks applies only to grids of two or more columns
    // that are not laid out as pairs.
    if (grid().columns() >= 2 && !grid().pairLayout()) {
        markLabel_->setText(toQString(std::string(EditorGrid::markHeading) + ": 故障は『" +
                                      std::string(ReliabilityDataSet::failureMark) +
                                      "』打ち切りは『" + workbench_.data.censorMark + "』"));
    } else {
        markLabel_->clear();
    }
}

// In single-grid mode the first grid is rebuilt from the data set at its capacity and form. With
// tabs the grids keep their contents and only change form where it differs from the data set's.
void DataEditorWindow::openEditor() {
    leaving_ = false;
    EditorGrid& first = workbench_.grids.front();
    if (!tabs_) {
        workbench_.setCurrentGroup(0);
        first.reset(workbench_.data.capacity(), workbench_.data.dataForm);
        reloadRecords(first, workbench_.data.records());
    } else {
        for (EditorGrid& g : workbench_.grids) {
            if (g.dataForm() != workbench_.data.dataForm) {
                g.changeForm(workbench_.data.dataForm);
            }
        }
    }
    for (EditorGridModel* m : models_) {
        m->rebuild();
    }
    if (tabs_) {
        // The blocker stops currentChanged from calling selectGroup, which would move the cursor a
        // second time.
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(workbench_.currentGroup());
        stack_->setCurrentIndex(workbench_.currentGroup());
    }
    refreshLabels();
    show();
    activateWindow();
    setCurrentCell({1, 1});
}

// Unlike openEditor, the grids are not rebuilt; the models are only told the cells changed, and
// the cursor stays on its cell.
void DataEditorWindow::showAgain() {
    leaving_ = false;
    showMaximized();
    activateWindow();
    gridChanged();
    keepCurrentCell();
}

void DataEditorWindow::selectGroup(int group) {
    if (!tabs_ || group < 0 || group >= static_cast<int>(views_.size())) {
        return;
    }
    // The workbench's current group is set first, because view(), model() and grid() all follow
    // it.
    workbench_.setCurrentGroup(group);
    if (tabs_->currentIndex() != group) {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(group);
    }
    stack_->setCurrentIndex(group);
    fitGridWidth();
    refreshLabels();
    setCurrentCell({1, 1});
}

int DataEditorWindow::topRow() const {
    const int row = view()->rowAt(0);
    // rowAt returns -1 for an empty view, and that case is taken as row 1; view rows count from 0.
    return row < 0 ? 1 : row + 1;
}

void DataEditorWindow::scrollToRow(int row) {
    view()->scrollTo(model()->cellIndex({row, 1}), QAbstractItemView::PositionAtTop);
}

void DataEditorWindow::setCurrentCell(GridPosition cell) {
    const EditorGrid& g = grid();
    // Never beyond row N + 1: completing a row further down would make every empty row above
    // it data (with time 0, which ends the data when the editor is opened again).
    cell.row = std::clamp(cell.row, 1, std::max(g.lastReachableRow(), 1));
    cell.column = std::clamp(cell.column, 1, g.columns());
    current_ = cell;
    QTableView* v = view();
    const QModelIndex index = model()->cellIndex(cell);
    // A row that is not wholly visible is brought to the top. Seen before the cell becomes
    // current: the view scrolls its current cell into view by itself.
    const bool visible = v->viewport()->rect().contains(v->visualRect(index));
    v->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (!visible) {
        v->scrollTo(index, QAbstractItemView::PositionAtTop);
    }
    // The cell's text is selected, so typing replaces it and Enter alone keeps it.
    input_->setText(toQString(g.cell(cell.row, cell.column)));
    input_->selectAll();
    input_->setFocus();
}

void DataEditorWindow::keepCurrentCell() {
    setCurrentCell(current_);
}

void DataEditorWindow::gridChanged() {
    model()->cellsChanged();
    refreshLabels();
}

void DataEditorWindow::commitInputLine() {
    // commitInput stores the text and decides the next cell; a refused text leaves the cursor
    // where it was, with the line cleared.
    const CommitResult result = commitInput(grid(), current_, input_->text().toStdString());
    if (result.status != CellInputStatus::Accepted) {
        messages().show(this, toQString(cellInputMessage(result.status)), MessageIcon::Warning);
        input_->clear();
        input_->setFocus();
        return;
    }
    model()->cellChanged(current_);
    setCurrentCell(result.next);
}

void DataEditorWindow::moveCursor(int key) {
    // Down is the default, which covers Key_Down.
    CursorMove move = CursorMove::Down;
    switch (key) {
        case Qt::Key_Up:
            move = CursorMove::Up;
            break;
        case Qt::Key_Left:
            move = CursorMove::Left;
            break;
        case Qt::Key_Right:
            move = CursorMove::Right;
            break;
        default:
            break;
    }
    setCurrentCell(zavi::moveCursor(grid(), current_, move));
}

bool DataEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        if (isEnterKey(event)) {
            commitInputLine();
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left ||
            key == Qt::Key_Right) {
            moveCursor(key);
            return true;
        }
        if (key >= Qt::Key_F1 && key <= Qt::Key_F10) {
            // F1 to F10 become key numbers 1 to 10.
            pressFunctionKey(key - Qt::Key_F1 + 1);
            return true;
        }
        if (key == Qt::Key_Escape) {
            // Escape is always consumed, but leaves only when the return button is shown.
            if (texts_.returnButton) {
                returnToSettings();
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void DataEditorWindow::changeEvent(QEvent* event) {
    // Labels are refreshed each time the window becomes active, so the title and marks shown are
    // taken again from the workbench.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        refreshLabels();
    }
    QMainWindow::changeEvent(event);
}

void DataEditorWindow::closeEvent(QCloseEvent* event) {
    if (leaving_) {
        event->accept();
        return;
    }
    // The close button leaves like "設定画面へ戻る", so that what was typed reaches the data set
    // (reopening the editor rebuilds the grid from it).
    event->ignore();
    returnToSettings();
}

// On a bad grid a message is shown, the cursor goes to the offending cell, and the data set keeps
// its old records.
bool DataEditorWindow::readGridIntoDataSet() {
    const GridReadResult read = readGrid(grid());
    if (read.status != GridReadStatus::Ok) {
        messages().show(this, QString::fromUtf8("入力データが不正です。"));
        setCurrentCell(read.cell);
        return false;
    }
    workbench_.data.assign(read.records);
    return true;
}

void DataEditorWindow::returnToSettings() {
    // With tabs the grids are not read into the data set; in single-grid mode a bad grid keeps the
    // editor open.
    if (!tabs_ && !readGridIntoDataSet()) {
        return;
    }
    // leaving_ is set before hide so that any close that follows is accepted in closeEvent and not
    // sent back here.
    leaving_ = true;
    hide();
    host_.editorReturned(*this);
}

void DataEditorWindow::endProgram() {
    leaving_ = true;
    hide();
    host_.editorEnded(*this);
}

void DataEditorWindow::openDialog(QDialog* dialog, std::function<void()> afterDone) {
    // The dialog deletes itself once closed and blocks only this window, not the whole
    // application.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::finished, this, [this, afterDone = std::move(afterDone)] {
        // The dialog deletes itself later; the function keys work again at once.
        openDialog_ = nullptr;
        if (afterDone) {
            afterDone();
        }
    });
    openDialog_ = dialog;
    dialog->open();
}

void DataEditorWindow::pressFunctionKey(int key) {
    // While a dialog is open, or the window is hidden, every key is ignored, so only one dialog is
    // ever open.
    if (openDialog_ || !isVisible()) {
        return;
    }
    // The host may handle any key but 8 and 9; when it does, the editor's own action is skipped.
    if (key != 8 && key != 9 && host_.functionKey(*this, key)) {
        return;
    }
    switch (key) {
        case 1:
            openDialog(new SortDialog(*this), [this] { setCurrentCell({1, 1}); });
            break;
        case 2:
            // The row asked for stays at the top, also when the cursor cannot follow it beyond
            // row N + 1.
            openDialog(new ShowFromNumberDialog(*this), [this] {
                const int top = topRow();
                setCurrentCell({top, 1});
                scrollToRow(top);
            });
            break;
        case 3:
            openDialog(new DeleteRangeDialog(*this), [this] { setCurrentCell({1, 1}); });
            break;
        case 4:
            // The dialog starts from the times in the grid.
            if (readGridIntoDataSet()) {
                openDialog(new TransformDialog(*this), [this] { keepCurrentCell(); });
            }
            break;
        case 5:
            openDialog(new LoadDialog(*this), [this] { keepCurrentCell(); });
            break;
        case 6:
            openDialog(new SaveDialog(*this), [this] { keepCurrentCell(); });
            break;
        case 7:
            // F7 applies only to the form with counts, and only after the grid has been read into
            // the data set without error.
            if (grid().dataForm() == DataForm::CensoredWithCounts && readGridIntoDataSet()) {
                openDialog(new FailureModeDialog(*this), [this] {
                    // Afterwards the cursor goes to the last reachable row, where the next record
                    // can be typed.
                    setCurrentCell({grid().lastReachableRow(), 1});
                });
            }
            break;
        case 8:
            // Keys 8 and 9 call the host only when the host gave them a caption.
            if (!texts_.functionKey8.isEmpty()) {
                host_.functionKey8(*this);
            }
            break;
        case 9:
            if (!texts_.functionKey9.isEmpty()) {
                host_.functionKey9(*this);
            }
            break;
        case 10:
            endProgram();
            break;
        default:
            break;
    }
}

}  // namespace zavi
