/*
 * Builds the three screens of the Kolmogorov-Smirnov table program and the object that moves
 * between them. The settings screen checks the lower bound and emits countChosen. The program
 * keeps that bound and opens a fresh parameter screen with that many boxes. Its checked levels go
 * through computeKsTable into the table window. Closing the table window closes the parameter
 * screen, whose closed signal brings the settings screen back unless the context's end flag was
 * set first. Both the parameter screen and the table window delete themselves on close, so the
 * program tracks them only through QPointer members.
 */
#include "estimation/ui/ks_windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>

#include "common/ui/program_context.h"
#include "common/ui/widget_helpers.h"

namespace zavi {

namespace {

const char* const kTitle = "コルモゴロフ－スミルノフ検定表";
constexpr int kScreenWidth = 420;
// Sizes given in twips are divided by this to get pixels. For example, 9240 twips becomes 616
// pixels.
constexpr int kTwipsPerPixel = 15;

// The title in its rounded box: blue 14.25-point serif text on white, a blue outline.
void addTitle(QWidget* parent, const char* boxName, const char* labelName) {
    // The box spans the screen width less 30 pixels on each side, so 360 pixels wide. The label
    // covers the whole box so that the centred text sits in its middle.
    auto* box = new QFrame(parent);
    box->setObjectName(boxName);
    box->setGeometry(30, 12, kScreenWidth - 60, 44);
    box->setStyleSheet(
        QStringLiteral(
            "QFrame#%1 { border: 1px solid blue; border-radius: 10px; background: white; }")
            .arg(QString::fromLatin1(boxName)));
    QLabel* label = placedLabel(box, labelName, QString::fromUtf8(kTitle),
                                QRect(0, 0, box->width(), box->height()), Qt::AlignCenter);
    QFont font(kMinchoFace);
    font.setPointSizeF(14.25);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: blue; border: none; background: transparent;"));
}

// The subtitle spans the full screen width just under the title box, which ends at y 56.
QLabel* addSubtitle(QWidget* parent, const char* name, const char* text) {
    QLabel* label = placedLabel(parent, name, QString::fromUtf8(text),
                                QRect(0, 62, kScreenWidth, 22), Qt::AlignCenter);
    label->setFont(captionFont(11));
    return label;
}

void showStatus(ProgramContext& context, QWidget* owner, EstimationStatus status,
                MessageIcon icon) {
    context.messages().show(owner, toQString(estimationMessage(status)), icon);
}

// A refused box: the warning, then the box cleared and focused. False for a refusal.
bool accepted(ProgramContext& context, QWidget* owner, QLineEdit* box, EstimationStatus status) {
    if (status == EstimationStatus::Ok) {
        return true;
    }
    showStatus(context, owner, status, MessageIcon::Warning);
    box->clear();
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace

// ---- Settings screen ----------------------------------------------------------------------

KsSettingsWindow::KsSettingsWindow(ProgramContext& context, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      context_(context) {
    setObjectName("Zv110302");
    setWindowTitle(context_.code());
    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル（&F）"));
    QAction* quit = file->addAction(QString::fromUtf8("終了(&X)"));
    quit->setObjectName("mnuExit");
    connect(quit, &QAction::triggered, this, &QWidget::close);

    auto* area = new QWidget(this);
    setCentralWidget(area);
    addTitle(area, "Shape1", "Label1");
    addSubtitle(area, "Label3", "設定入力画面");

    placedLabel(area, "Label2", QString::fromUtf8("データ数の下限値 (1-81)"),
                QRect(60, 100, 180, 24), Qt::AlignLeft | Qt::AlignVCenter)
        ->setFont(captionFont());
    lowerBoundBox_ = new QLineEdit(area);
    lowerBoundBox_->setObjectName("Text1");
    lowerBoundBox_->setGeometry(250, 100, 100, 24);
    lowerBoundBox_->setFont(boxFont());
    selectAllOnFocus(lowerBoundBox_);
    lowerBoundBox_->installEventFilter(this);

    auto* frame = new QGroupBox(QString::fromUtf8("設定する危険率の個数"), area);
    frame->setObjectName("Frame1");
    frame->setFont(captionFont());
    frame->setGeometry(60, 136, kScreenWidth - 120, 130);
    const char* const captions[] = {"１個", "２個", "３個", "４個", "５個", "６個"};
    // The count buttons form three rows per column. For example, i = 4 gives column 1 and row 1,
    // which places the button at x 160, y 60 inside the frame.
    for (int i = 0; i < kKsMostLevels; ++i) {
        const int column = i / 3;
        const int row = i % 3;
        countButtons_[std::size_t(i)] =
            placedButton(frame, QString("Command_%1").arg(i), QString::fromUtf8(captions[i]),
                         QRect(30 + column * 130, 26 + row * 34, 100, 28), captionFont());
        connect(countButtons_[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            // The lower bound is checked again on every count button, so a box that was never
            // confirmed with Enter is still refused here. The emitted count is i + 1, from 1 to
            // kKsMostLevels.
            std::int16_t lowerBound = 0;
            if (!checkLowerBound(lowerBound)) {
                return;
            }
            lowerBoundBox_->setFocus(Qt::OtherFocusReason);
            emit countChosen(i + 1, lowerBound);
        });
    }
    QPushButton* end = placedButton(area, "Command1", QString::fromUtf8("終　了"),
                                    QRect((kScreenWidth - 100) / 2, 280, 100, 30), captionFont());
    connect(end, &QPushButton::clicked, this, &QWidget::close);
    // The height adds the menu bar's height, because the central area's coordinates start below
    // it.
    setFixedSize(kScreenWidth, 320 + menuBar()->sizeHint().height());
}

// The value is written only on success. On refusal the caller's variable keeps what it held.
bool KsSettingsWindow::checkLowerBound(std::int16_t& value) {
    const KsLowerBoundCheck check = checkKsLowerBound(lowerBoundBox_->text().toStdString());
    if (!accepted(context_, this, lowerBoundBox_, check.status)) {
        return false;
    }
    value = check.value;
    return true;
}

// Enter in the lower-bound box validates it and, on success, moves focus to the first count
// button. The event is consumed either way, so Enter never reaches the box itself.
bool KsSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lowerBoundBox_ && isEnterKey(event)) {
        std::int16_t value = 0;
        if (checkLowerBound(value)) {
            countButtons_[0]->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void KsSettingsWindow::closeEvent(QCloseEvent* event) {
    // Every close of the settings screen ends the program through the context. This includes the
    // close done by tableClosed(true).
    event->accept();
    context_.end();
}

// ---- Parameter screen ---------------------------------------------------------------------

KsParameterWindow::KsParameterWindow(ProgramContext& context, int levelCount, QWidget* parent)
    : QWidget(parent, (kFixedDialogFlags & ~Qt::Dialog) | Qt::Window),
      context_(context),
      levelCount_(levelCount) {
    setObjectName("Zv110303");
    setWindowTitle(context_.code());
    // Deleted on close, so the program's QPointer to it becomes null once it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    addTitle(this, "Shape1", "Label11");
    addSubtitle(this, "Label12", "パラメータ入力画面");
    const char* const digits[] = {"１", "２", "３", "４", "５", "６"};
    for (int i = 0; i < kKsMostLevels; ++i) {
        const int top = 96 + 32 * i;
        QLabel* label =
            placedLabel(this, QString("Label1_%1").arg(i).toLatin1().constData(),
                        QString::fromUtf8(digits[i]) + QString::fromUtf8("　危険率（％） "),
                        QRect(90, top, 140, 24), Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(captionFont());
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("Text_%1").arg(i));
        box->setGeometry(240, top, 90, 24);
        box->setFont(boxFont());
        selectAllOnFocus(box);
        box->installEventFilter(this);
        boxes_[std::size_t(i)] = box;
        // All boxes up to kKsMostLevels are built, but those at or past levelCount_ stay hidden.
        // The event filter and complete() only look at the first levelCount_ boxes.
        label->setVisible(i < levelCount_);
        box->setVisible(i < levelCount_);
    }
    completeButton_ = placedButton(this, "Command2", QString::fromUtf8("入力完了"),
                                   QRect(90, 300, 110, 30), captionFont());
    QPushButton* back = placedButton(this, "Command1", QString::fromUtf8("前画面へ"),
                                     QRect(220, 300, 110, 30), captionFont());
    connect(completeButton_, &QPushButton::clicked, this, &KsParameterWindow::complete);
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    setFixedSize(kScreenWidth, 346);
}

bool KsParameterWindow::checkLevel(int i, double& alpha) {
    QLineEdit* box = boxes_[std::size_t(i)];
    const KsLevelCheck check = checkKsLevel(box->text().toStdString());
    if (!accepted(context_, this, box, check.status)) {
        return false;
    }
    alpha = check.alpha;
    return true;
}

bool KsParameterWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter in box i checks that box and passes focus on. For example, with three levels, Enter in
    // box 2 focuses "入力完了" instead of a hidden box 3.
    if (isEnterKey(event)) {
        for (int i = 0; i < levelCount_; ++i) {
            if (watched == boxes_[std::size_t(i)]) {
                double alpha = 0;
                if (checkLevel(i, alpha)) {
                    QWidget* next = i == levelCount_ - 1
                                        ? static_cast<QWidget*>(completeButton_)
                                        : static_cast<QWidget*>(boxes_[std::size_t(i + 1)]);
                    next->setFocus(Qt::TabFocusReason);
                }
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// All visible boxes are checked again in order. The first refusal clears and focuses its box and
// stops, so completed is emitted only with a full vector of levelCount_ levels.
void KsParameterWindow::complete() {
    std::vector<double> levels(std::size_t(levelCount_), 0.0);
    for (int i = 0; i < levelCount_; ++i) {
        if (!checkLevel(i, levels[std::size_t(i)])) {
            return;
        }
    }
    emit completed(levels);
}

void KsParameterWindow::closeEvent(QCloseEvent* event) {
    // Emitted on every close: "前画面へ", the frame's close box, or a close by the program after the
    // table window closes.
    event->accept();
    emit closed();
}

// ---- Table window -------------------------------------------------------------------------

KsTableWindow::KsTableWindow(ProgramContext& context, const KsTable& table, QWidget* parent)
    : ClosingWindow(false, parent), context_(context) {
    setObjectName("Zv110301");
    setWindowTitle(context_.code());
    setAttribute(Qt::WA_DeleteOnClose);

    const ResultMenus menus = addResultMenus(this, "再試行(&S)", "mnuRetry", "終了(&X)");
    // The menu's print entry stays disabled. Only the toolbar's print action answers, and it
    // answers with a message.
    menus.print->setEnabled(false);
    connect(menus.quit, &QAction::triggered, this, [this] { finish(true); });
    connect(menus.run, &QAction::triggered, this, [this] { finish(false); });

    auto* toolbar = addToolBar(QStringLiteral("Toolbar1"));
    toolbar->setObjectName("Toolbar1");
    toolbar->setMovable(false);
    QAction* print =
        toolbar->addAction(style()->standardIcon(QStyle::SP_FileIcon), QString::fromUtf8("印刷"));
    print->setObjectName("Print");
    QAction* end = toolbar->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                      QString::fromUtf8("終了"));
    end->setObjectName("End");
    connect(print, &QAction::triggered, this, &KsTableWindow::printCommand);
    connect(end, &QAction::triggered, this, [this] { finish(true); });

    auto* area = new QWidget(this);
    setCentralWidget(area);
    heading_ = placedLabel(area, "Label1", QString::fromUtf8("Ｋ － Ｓ 検 定 表"), QRect(),
                           Qt::AlignCenter);
    QFont headingFont = captionFont();
    headingFont.setPointSizeF(14.25);
    heading_->setFont(headingFont);

    // Two heading rows and column 0 hold the headings, as the fixed part of the grid.
    const int levels = int(table.levels.size());
    // Rows are the table's sizes plus the two heading rows, and columns are the levels plus the
    // heading column. Size n goes to row n - lowerBound + 2, so with a lower bound of 5, n = 5
    // lands in row 2.
    grid_ = new QTableWidget(table.sizeCount() + 2, levels + 1, area);
    grid_->setObjectName("MSFlexGrid1");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setFont(boxFont(10));
    const QBrush fixed(QColor(192, 192, 192));
    auto put = [this, &fixed](int row, int column, const std::string& text, bool heading) {
        auto* item = new QTableWidgetItem(toQString(text));
        // Heading cells in column 0 are left-aligned. Every other cell is right-aligned, and
        // heading cells get the grey fixed background.
        item->setTextAlignment((heading && column == 0 ? Qt::AlignLeft : Qt::AlignRight) |
                               Qt::AlignVCenter);
        if (heading) {
            item->setBackground(fixed);
        }
        grid_->setItem(row, column, item);
    };
    put(0, 0, std::string(kKsTwoSidedHeading), true);
    put(1, 0, std::string(kKsOneSidedHeading), true);
    for (int n = table.lowerBound; n <= kKsLargestN; ++n) {
        put(n - table.lowerBound + 2, 0, ksSizeText(n), true);
    }
    for (int j = 1; j <= levels; ++j) {
        const double alpha = table.levels[std::size_t(j - 1)];
        // The two-sided heading row shows twice the entered level and the one-sided row the level
        // itself. For example, 0.05 heads its column as 0.1 two-sided and 0.05 one-sided.
        put(0, j, ksLevelText(2 * alpha), true);
        put(1, j, ksLevelText(alpha), true);
        for (int n = table.lowerBound; n <= kKsLargestN; ++n) {
            put(n - table.lowerBound + 2, j, ksValueText(table.value(j - 1, n)), false);
        }
    }
    grid_->resizeColumnsToContents();
    // Row height follows the grid font's line height plus 4 pixels.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);

    retryButton_ =
        placedButton(area, "Command2", QString::fromUtf8("再試行"), QRect(), captionFont());
    endButton_ = placedButton(area, "Command1", QString::fromUtf8("終了"), QRect(), captionFont());
    connect(retryButton_, &QPushButton::clicked, this, [this] { finish(false); });
    connect(endButton_, &QPushButton::clicked, this, [this] { finish(true); });
    // The starting size from twips is 616 by 434 pixels. The layout itself happens in resizeEvent.
    resize(9240 / kTwipsPerPixel, 6510 / kTwipsPerPixel);
}

// Reached only from the toolbar action, since the menu entry is disabled.
void KsTableWindow::printCommand() {
    showStatus(context_, this, EstimationStatus::KsCannotPrint, MessageIcon::None);
}

void KsTableWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const int w = centralWidget()->width();
    heading_->setGeometry(0, 4, w, 30);
    // Above 4000 twips the grid is the window's height less 2020 twips; below it keeps its height.
    int gridHeight = grid_->height();
    if (height() * kTwipsPerPixel > 4000) {
        gridHeight = height() - 2020 / kTwipsPerPixel;
    }
    grid_->setGeometry(10, 38, w - 20, gridHeight);
    // The buttons sit 6 pixels under the grid, one on each side of the centre line. Their left
    // edges are 150 pixels apart.
    const int buttonTop = 38 + gridHeight + 6;
    retryButton_->setGeometry(w / 2 - 130, buttonTop, 110, 30);
    endButton_->setGeometry(w / 2 + 20, buttonTop, 110, 30);
}

// ---- Program ------------------------------------------------------------------------------

KsTableProgram::KsTableProgram(ProgramContext& context, QObject* parent)
    : QObject(parent), context_(context), settings_(std::make_unique<KsSettingsWindow>(context)) {
    // Only the settings screen exists from the start. The other windows are connected as each one
    // is made.
    connect(settings_.get(), &KsSettingsWindow::countChosen, this, &KsTableProgram::openParameters);
}

KsTableProgram::~KsTableProgram() {
    // Deleting a null QPointer does nothing, so this also covers a table window that already
    // closed itself.
    delete table_;
    if (parameters_) {
        // The parameter screen is disconnected before it is deleted, so none of its signals reach
        // the program while the program is being destroyed. settings_ is freed afterwards by its
        // unique_ptr.
        disconnect(parameters_, nullptr, this, nullptr);
        delete parameters_;
    }
}

void KsTableProgram::start() {
    settings_->show();
}

void KsTableProgram::openParameters(int levelCount, std::int16_t lowerBound) {
    // The bound is kept for openTable. The settings screen is only hidden, so its box still shows
    // the bound when it returns.
    lowerBound_ = lowerBound;
    settings_->hide();
    parameters_ = new KsParameterWindow(context_, levelCount);
    connect(parameters_, &KsParameterWindow::closed, this, &KsTableProgram::parametersClosed);
    connect(parameters_, &KsParameterWindow::completed, this, &KsTableProgram::openTable);
    parameters_->show();
}

void KsTableProgram::parametersClosed() {
    // With the end flag set, the settings screen stays hidden, because tableClosed is about to
    // close it.
    if (!context_.endFlag()) {
        settings_->show();
        settings_->activateWindow();
        settings_->lowerBoundBox()->setFocus(Qt::OtherFocusReason);
    }
}

void KsTableProgram::openTable(const std::vector<double>& levels) {
    // Every cell is filled before the window shows.
    table_ = new KsTableWindow(context_, computeKsTable(lowerBound_, levels));
    connect(table_, &KsTableWindow::closed, this, &KsTableProgram::tableClosed);
    // Hiding does not run closeEvent, so the parameter screen survives without emitting closed
    // until the table window closes.
    parameters_->hide();
    table_->show();
}

// The end flag is set before the parameter screen closes, so parametersClosed does not show the
// settings screen again. With endProgram false, closing the parameter screen brings settings back
// instead.
void KsTableProgram::tableClosed(bool endProgram) {
    if (endProgram) {
        context_.setEndFlag();
    }
    // parameters_ is null if that screen was already closed and deleted.
    if (parameters_) {
        parameters_->close();
    }
    if (endProgram) {
        // Closing the settings screen runs its closeEvent, which calls context_.end().
        settings_->close();
    }
}

}  // namespace zavi
