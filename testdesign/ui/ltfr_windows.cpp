/*
 * Holds the LTFR table program's three windows and the flow between them. The input window reads
 * beta, m, the display kind and, for kind 3, x into settings_, checking each box when Enter is
 * pressed in it. startTable checks every box, builds an LtfrTableWindow from settings_, hides the
 * input window and starts the table. The table window fills its grid one row of n per event-loop
 * turn, advancing an application-modal progress window, and closes that window after the last row.
 * Its closed signal brings the input window back, and an endProgram of true then closes it, which
 * asks for confirmation before ending the program.
 */
#include "testdesign/ui/ltfr_windows.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ui/program_context.h"
#include "common/ui/widget_helpers.h"
#include "testdesign/core/design_messages.h"

namespace zavi {

namespace {

// Shared by the input window's title and the table window's title.
const char* const kHeading = "ワイブル型計数１回抜取ＬＴＦＲ方式 （取り替えなし）";

// The input window: 5880 by 4395 twips.
constexpr int kInputWidth = 392;
constexpr int kInputHeight = 293;
constexpr int kGap = 1;  // 10 twips: labels end and boxes start this far from the centre
constexpr int kBoxWidth = 90;
constexpr int kLabelWidth = 150;

}  // namespace

// ---- Input window -------------------------------------------------------------------------

LtfrInputWindow::LtfrInputWindow(ProgramContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    setObjectName("ZV120301");
    setWindowTitle(context_.code());
    setFixedSize(kInputWidth, kInputHeight);
    const int centre = kInputWidth / 2;
    // With a width of 392 the centre is 196, so labels span x 45 to 195 and boxes span 197 to 287.
    const int labelLeft = centre - kGap - kLabelWidth;

    placedLabel(this, "Label1", QString::fromUtf8(kHeading), QRect(0, 10, kInputWidth, 22),
                Qt::AlignHCenter | Qt::AlignVCenter)
        ->setFont(captionFont(10.5, true));
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(8, 36, kInputWidth - 16, 4);

    // Returns the label as well as the box so the x row can hide its label. Each box selects its
    // text on focus and sends its keys through eventFilter.
    auto makeRow = [&](const char* labelName, const char* label, const char* boxName, int top) {
        QLabel* l =
            placedLabel(this, labelName, QString::fromUtf8(label),
                        QRect(labelLeft, top, kLabelWidth, 24), Qt::AlignLeft | Qt::AlignVCenter);
        l->setFont(captionFont());
        auto* box = new QLineEdit(this);
        box->setObjectName(boxName);
        box->setGeometry(centre + kGap, top, kBoxWidth, 24);
        box->setFont(boxFont());
        selectAllOnFocus(box);
        box->installEventFilter(this);
        return std::pair{l, box};
    };
    // Only the boxes of beta and m are kept, because their labels never change.
    betaBox_ = makeRow("Label_1", "消費者危険率     β=", "Text1", 50).second;
    shapeBox_ = makeRow("Label_2", "形状パラメータ    m=", "Text2", 80).second;

    auto* frame = new QGroupBox(QString::fromUtf8("表示"), this);
    frame->setObjectName("Frame1");
    frame->setFont(captionFont());
    frame->setGeometry(centre - 150, 112, 300, 54);
    const char* const captions[] = {"1:T/η", "2:T/μ", "3:T/B(x)"};
    // Button i stands for kind i + 1, so the three buttons give kinds 1 to 3. They sit at x 14,
    // 110 and 206 in the 300-wide frame.
    for (int i = 0; i < 3; ++i) {
        kinds_[i] = new QRadioButton(QString::fromUtf8(captions[i]), frame);
        kinds_[i]->setObjectName(QString("Option1_%1").arg(i));
        kinds_[i]->setGeometry(14 + 96 * i, 22, 92, 24);
        kinds_[i]->installEventFilter(this);
        connect(kinds_[i], &QRadioButton::clicked, this, [this, i] { chooseKind(i + 1); });
    }
    // Kind 1 starts checked, which is why the x row below starts hidden.
    kinds_[0]->setChecked(true);

    const auto percentRow = makeRow("Label_3", "B(x) x[%]=", "Text3", 176);
    percentLabel_ = percentRow.first;
    percentBox_ = percentRow.second;
    // The x row is shown only while kind 3 is chosen (chooseKind).
    percentLabel_->hide();
    percentBox_->hide();

    startButton_ = placedButton(this, "Command1", QString::fromUtf8("表示開始"),
                                QRect(centre - 60, 224, 120, 32), captionFont());
    connect(startButton_, &QPushButton::clicked, this, &LtfrInputWindow::startTable);
}

LtfrInputWindow::~LtfrInputWindow() {
    // table_ is a QPointer, so it is null once the table window has deleted itself on close, and
    // deleting null does nothing.
    delete table_;  // a table still open goes with its program's window
}

bool LtfrInputWindow::check(Box box, bool emptyPasses) {
    // Picks the box and its checker: beta is checked as a fraction, m as a positive number and x
    // as a percent. A passing value goes into the matching settings_ member.
    QLineEdit* edit = box == Box::Beta ? betaBox_ : box == Box::Shape ? shapeBox_ : percentBox_;
    // Only empty text is let through; any text that is present is still checked and stored.
    if (emptyPasses && edit->text().isEmpty()) {
        return true;
    }
    const std::string text = edit->text().toStdString();
    const Checked<float> value = box == Box::Beta    ? checkFraction(text)
                                 : box == Box::Shape ? checkPositive(text)
                                                     : checkPercent(text);
    if (value.ok()) {
        (box == Box::Beta    ? settings_.beta
         : box == Box::Shape ? settings_.m
                             : settings_.x) = value.value;
        return true;
    }
    context_.messages().show(this,
                             toQString(designInputErrorText(value.error, DesignField::Unnamed)),
                             MessageIcon::Warning);
    // A refused box is emptied and given the focus again, so the user retypes the value in place.
    edit->clear();
    edit->setFocus(Qt::OtherFocusReason);
    return false;
}

void LtfrInputWindow::chooseKind(int kind) {
    // kind is 1 to 3. Only kind 3 shows the x row and moves the focus into it; kinds 1 and 2 hide
    // the row.
    settings_.kind = static_cast<LtfrKind>(kind);
    const bool percent = kind == 3;
    percentLabel_->setVisible(percent);
    percentBox_->setVisible(percent);
    if (percent) {
        percentBox_->setFocus(Qt::OtherFocusReason);
    }
}

bool LtfrInputWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only Enter is handled here. Each Enter is consumed (true), so the key never reaches the box
    // or button itself.
    if (!isEnterKey(event)) {
        return QWidget::eventFilter(watched, event);
    }
    // Until "表示開始" has been pressed, Enter on an empty box just moves on. After that, an empty box
    // is refused.
    const bool emptyPasses = !started_;
    if (watched == betaBox_) {
        if (check(Box::Beta, emptyPasses)) {
            shapeBox_->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    if (watched == shapeBox_) {
        if (check(Box::Shape, emptyPasses)) {
            // The focus goes to whichever kind is checked, not always to the first one.
            for (QRadioButton* kind : kinds_) {
                if (kind->isChecked()) {
                    kind->setFocus(Qt::TabFocusReason);
                }
            }
        }
        return true;
    }
    if (watched == percentBox_) {
        if (check(Box::Percent, emptyPasses)) {
            startButton_->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        if (watched == kinds_[i]) {
            // Enter on the checked third button reveals and focuses the x box. Enter on any other
            // kind button goes straight to "表示開始".
            if (i == 2 && kinds_[i]->isChecked()) {
                chooseKind(3);
            } else {
                startButton_->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LtfrInputWindow::startTable() {
    // While a table window is alive, pressing the button again does nothing.
    if (table_) {
        return;
    }
    // Set before checking, so even a failed start makes later Enter checks refuse empty boxes.
    started_ = true;
    // The checks short-circuit: m is not checked while beta fails, so the focus stays on the beta
    // box and only one warning appears.
    if (!check(Box::Beta, false) || !check(Box::Shape, false)) {
        return;
    }
    // The kind is read from the radio buttons at the moment of starting, not taken from earlier
    // clicks.
    for (int i = 0; i < 3; ++i) {
        if (kinds_[i]->isChecked()) {
            settings_.kind = static_cast<LtfrKind>(i + 1);
        }
    }
    // x is needed only for the BLife kind; otherwise its box is ignored whatever it holds.
    if (settings_.kind == LtfrKind::BLife && !check(Box::Percent, false)) {
        return;
    }
    // The table window has no parent, so it is a window of its own. It is deleted by its own close
    // or by this window's destructor.
    table_ = new LtfrTableWindow(context_, settings_);
    connect(table_, &LtfrTableWindow::closed, this, &LtfrInputWindow::tableClosed);
    // Hidden before start(), so only the table and progress windows are on screen while the table
    // is computed.
    hide();
    table_->start();
}

// The input window is always shown again. When endProgram is true, close() runs closeEvent's
// question; on Cancel the input window stays open.
void LtfrInputWindow::tableClosed(bool endProgram) {
    show();
    activateWindow();
    if (endProgram) {
        close();
    }
}

// Any answer other than OK ignores the close and leaves the window up. OK accepts it and ends the
// program through the context.
void LtfrInputWindow::closeEvent(QCloseEvent* event) {
    const MessageAnswer answer = context_.messages().ask(
        this, QString::fromUtf8("終了しますか？"), MessageButtons::OkCancel, MessageIcon::Question);
    if (answer != MessageAnswer::Ok) {
        event->ignore();
        return;
    }
    event->accept();
    context_.end();
}

// ---- Progress window ----------------------------------------------------------------------

LtfrProgressWindow::LtfrProgressWindow(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {
    setObjectName("ZV120304");
    setWindowTitle(QStringLiteral("ZAVI1203"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QString::fromUtf8("計算中"), this);
    label->setObjectName("Label1");
    label->setFont(captionFont());
    label->setAlignment(Qt::AlignHCenter);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("ProgressBar1");
    // The bar runs from 0 to kLtfrLargestN and computeNextRow sets it to each row's n, so it is
    // full when the row of the largest n is done.
    bar_->setRange(0, kLtfrLargestN);
    bar_->setValue(0);
    layout->addWidget(label);
    layout->addWidget(bar_);
    setFixedSize(320, 90);
}

// ---- Table window -------------------------------------------------------------------------

LtfrTableWindow::LtfrTableWindow(ProgramContext& context, const LtfrSettings& settings,
                                 QWidget* parent)
    : ClosingWindow(false, parent), context_(context), table_(settings) {
    setObjectName("ZV120302");
    setWindowTitle(context_.code());
    // The window deletes itself once closed. The input window holds it through a QPointer, which
    // then reads null.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* area = new QWidget(this);
    setCentralWidget(area);

    // The empty rectangles are placed later by resizeEvent, which finds the labels by the names
    // "Label1" and "Label3".
    placedLabel(area, "Label1", QString::fromUtf8(kHeading), QRect(), Qt::AlignHCenter)
        ->setFont(captionFont(12, true));
    placedLabel(area, "Label3", toQString(ltfrParameterLine(settings)), QRect(), Qt::AlignHCenter)
        ->setFont(captionFont());

    // There is one column for each c from 0 to kLtfrLargestC and one row for each n. Row index is
    // n - kLtfrSmallestN, so the smallest n is row 0.
    const int columns = kLtfrLargestC + 1;
    const int rows = kLtfrLargestN - kLtfrSmallestN + 1;
    grid_ = new QTableWidget(rows, columns, area);
    grid_->setObjectName("MSFlexGrid1");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setFont(boxFont(9));
    for (int c = 0; c < columns; ++c) {
        grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(toQString(ltfrColumnHeading(c))));
    }
    for (int n = kLtfrSmallestN; n <= kLtfrLargestN; ++n) {
        grid_->setVerticalHeaderItem(n - kLtfrSmallestN,
                                     new QTableWidgetItem(toQString(ltfrRowHeading(n))));
    }
    // Every column as wide as its widest "###0.000" text.
    const int cellWidth = grid_->fontMetrics().horizontalAdvance(QStringLiteral("00000.000")) + 8;
    grid_->horizontalHeader()->setDefaultSectionSize(cellWidth);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->setCurrentCell(0, 0);

    rerunButton_ =
        placedButton(area, "Command1", QString::fromUtf8("再 実 行"), QRect(), captionFont());
    endButton_ = placedButton(area, "Command2", QString::fromUtf8("終 了"), QRect(), captionFont());
    // "再 実 行" says false (back to the input window) and "終 了" says true (end the program). The
    // close box also says false, through ClosingWindow(false).
    connect(rerunButton_, &QPushButton::clicked, this, [this] { finish(false); });
    connect(endButton_, &QPushButton::clicked, this, [this] { finish(true); });

    const ResultMenus menus = addResultMenus(this, "再実行(&G)", "mnuRerun");
    // Printing is offered in the menu but switched off for this window.
    menus.print->setEnabled(false);
    connect(menus.quit, &QAction::triggered, this, [this] { finish(true); });
    connect(menus.run, &QAction::triggered, this, [this] { finish(false); });

    // The top-left corner of the screen, as wide as the screen and 0.96 times as high.
    QRect screen(0, 0, 1024, 768);
    // When there is no primary screen, a 1024 by 768 area is used instead.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        screen = primary->availableGeometry();
    }
    // For example, an available height of 1040 gives int(998.4) = 998.
    setGeometry(screen.x(), screen.y(), screen.width(), int(screen.height() * 0.96));
}

LtfrTableWindow::~LtfrTableWindow() {
    // The progress window may already have been deleted by computeNextRow's deleteLater, in which
    // case the QPointer is null and nothing happens here.
    if (progress_) {
        progress_->close();
        delete progress_;
    }
}

void LtfrTableWindow::start() {
    // The table window is shown first, so the progress window created as its child opens above it.
    show();
    progress_ = new LtfrProgressWindow(this);
    // Application-modal, so the other windows take no input while rows are being computed.
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->show();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        progress_->move(screen->availableGeometry().center() - progress_->rect().center());
    }
    // The first row is queued rather than computed here, so both windows can paint before the
    // computation begins.
    QTimer::singleShot(0, this, &LtfrTableWindow::computeNextRow);
}

// Each call computes one row, fills its cells and queues the next call. The event loop runs
// between rows, which keeps the windows painting and the progress bar moving.
void LtfrTableWindow::computeNextRow() {
    // A queued call can still arrive after the window has closed but before it is deleted.
    // finished() stops the computation there.
    if (finished() || table_.complete()) {
        return;
    }
    const int n = table_.computeRow();
    // Cells past ltfrLargestC(n) in a row stay empty.
    for (int c = 0; c <= ltfrLargestC(n); ++c) {
        auto* item = new QTableWidgetItem(toQString(ltfrCellText(table_.value(n, c))));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(n - kLtfrSmallestN, c, item);
    }
    if (progress_) {
        progress_->bar()->setValue(n);
    }
    if (!table_.complete()) {
        QTimer::singleShot(0, this, &LtfrTableWindow::computeNextRow);
        return;
    }
    if (progress_) {
        progress_->close();
        // Closed at once and deleted later by the event loop. The QPointer progress_ becomes null
        // once the deletion happens.
        progress_->deleteLater();
    }
    activateWindow();
    // A failed cell gets no message of its own here.
    if (table_.failedCells() > 0) {
        // Said once for the table; each failed cell shows -1.000.
        context_.messages().show(this, toQString(designStopText(DesignStop::NotConverged)));
    }
}

void LtfrTableWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    QWidget* area = centralWidget();
    const int w = area->width();
    const int h = area->height();
    // For example, w = 1000 gives a grid 950 wide at x 25, "再 実 行" at x 25 and "終 了" at x 150.
    const int gridWidth = int(w * 0.95);
    const int gridLeft = (w - gridWidth) / 2;
    const int buttonHeight = 30;
    // 100 / 15 is integer division and gives 6 pixels.
    const int buttonTop = h - 100 / 15 - buttonHeight;  // 100 twips above the bottom
    area->findChild<QLabel*>("Label1")->setGeometry(0, 6, w, 24);
    area->findChild<QLabel*>("Label3")->setGeometry(0, 34, w, 20);
    // The grid runs from y 60 down to 6 pixels above the buttons.
    grid_->setGeometry(gridLeft, 60, gridWidth, buttonTop - 100 / 15 - 60);
    rerunButton_->setGeometry(gridLeft, buttonTop, 100, buttonHeight);
    // "終 了" sits gridLeft to the right of "再 実 行", the same distance the grid keeps from the
    // window's left edge.
    endButton_->setGeometry(2 * gridLeft + 100, buttonTop, 100, buttonHeight);
}

void LtfrTableWindow::closeEvent(QCloseEvent* event) {
    // Closing in the middle of the computation also takes down the modal progress window. The base
    // class then says closed(false) unless finish has already spoken.
    if (progress_) {
        progress_->close();
    }
    ClosingWindow::closeEvent(event);
}

}  // namespace zavi
