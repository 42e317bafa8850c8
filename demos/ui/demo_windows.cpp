/*
 * Builds the three sub-windows DemoProgram opens: parameter entry, chart and summary. All share
 * DemoSubWindow, which reports its closing to the program and offers an end item that sets the
 * context's end flag first. The entry grid writes program state texts, checking a box on Enter or
 * focus loss and confirming all of them on 入力終了. The chart window builds the chart into the
 * program's GrLib92 display list and replays it onto a recorded surface shown in a view, and
 * replays it again onto a page-shaped surface to print. The summary window shows a chosen set's
 * parameters and characteristic values and converts between a point and a probability.
 */
#include "demos/ui/demo_windows.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "common/ui/about_box.h"
#include "common/ui/japanese_fonts.h"
#include "common/ui/qt_font_metrics.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_export.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "demos/ui/demo_program.h"

namespace zavi {

// A small picture with a horizontal sample line in a set's colour.
class LineSample : public QWidget {
  public:
    // The placement is fixed when constructed.
    LineSample(QWidget* parent, const QRect& place) : QWidget(parent) { setGeometry(place); }
    // An empty colour leaves only the white background.
    void setColor(std::optional<QColor> color) {
        color_ = color;
        update();
    }
    std::optional<QColor> color() const { return color_; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (color_) {
            // (10, h/2) to (w - 10, h/2), as the pictures' own coordinates put it.
            painter.setPen(QPen(*color_, 2));
            // Inset 10 pixels at each end and centred: in a 68 × 16 picture, from (10,8) to
            // (58,8).
            painter.drawLine(10, height() / 2, width() - 10, height() / 2);
        }
    }

  private:
    std::optional<QColor> color_;
};

namespace {

// k counts sets from 1. Red is taken from the low byte of the colour word, green from the next,
// blue from the third.
QColor setColor(int k) {
    const std::uint32_t c = kDemoSetColors[static_cast<std::size_t>(k - 1)];
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// Places a label with the gothic face at the given point size, 10.5 and left-aligned unless told
// otherwise.
QLabel* text(QWidget* parent, const char* name, std::string_view utf8, const QRect& place,
             double points = 10.5, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* label = placedLabel(parent, name, toQString(utf8), place, alignment);
    label->setFont(windowsFont(kGothicFace, points));
    return label;
}

}  // namespace

// ---- Sub-window -------------------------------------------------------------------------------

DemoSubWindow::DemoSubWindow(DemoProgram& program) : program_(program) {
    setWindowTitle(program.context().code());
}

void DemoSubWindow::closeEvent(QCloseEvent* event) {
    // The program then shows the menu again, or closes it when the end flag is set.
    event->accept();
    program_.subWindowClosed();
}

void DemoSubWindow::addEndItem(QMenu* file) {
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    // The flag must be set before close(), so that subWindowClosed closes the menu instead of
    // showing it.
    connect(quit, &QAction::triggered, this, [this] {
        program_.context().setEndFlag();
        close();
    });
}

void DemoSubWindow::addHelp() {
    addHelpMenu(menuBar(), [this] { openAboutBox(program_.context(), this); });
}

// ---- Entry ------------------------------------------------------------------------------------

DemoEntryWindow::DemoEntryWindow(DemoProgram& program) : DemoSubWindow(program) {
    const DemoDescription& d = program.description();
    setObjectName("frmInput");
    auto* area = new QWidget(this);
    area->setFixedSize(632, 400);
    setCentralWidget(area);
    placedPanel(area, "Shape1", QRect(16, 20, 600, 372), QColor(0, 255, 0));
    placedPanel(area, "Shape2", QRect(32, 112, 568, 168), QColor(0, 255, 255));

    text(area, "lblHeading", d.heading, QRect(16, 22, 600, 26), 15.75, Qt::AlignCenter);
    QLabel* code = text(area, "lblCode", program.context().code().toStdString(),
                        QRect(440, 1, 176, 18), 9, Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(code, QColor(255, 0, 0));
    int y = 50;
    // Instruction lines are 24 pixels apart from y 50, and the note follows 2 pixels below the
    // last. Every line after the first shares the name lblInstruction2.
    for (std::size_t i = 0; i < d.instructions.size(); ++i, y += 24) {
        text(area, i == 0 ? "lblInstruction" : "lblInstruction2", d.instructions[i],
             QRect(48, y, 540, 22), 12);
    }
    QLabel* note = text(area, "lblNote", "最大４組迄入力出来ます", QRect(48, y + 2, 300, 22));
    setTextColor(note, QColor(0, 0, 255));

    const int columns = static_cast<int>(d.columns.size());
    // Column c starts at 150 + 122c: column 2 at 394, leaving 12 pixels between boxes.
    const int boxWidth = 110, pitch = 122, left = 150;
    for (int c = 0; c < columns; ++c) {
        text(area, QStringLiteral("lblColumn%1").arg(c).toLatin1().constData(),
             d.columns[static_cast<std::size_t>(c)].header,
             QRect(left + c * pitch, 118, boxWidth, 22), 10.5, Qt::AlignCenter);
    }
    // boxes_ is indexed by column, then row.
    boxes_.resize(static_cast<std::size_t>(columns));
    for (int r = 0; r < kDemoSets; ++r) {
        const int rowY = 144 + r * 32;
        text(area, QStringLiteral("lblRow%1").arg(r + 1).toLatin1().constData(),
             d.rowLabels[static_cast<std::size_t>(r)], QRect(44, rowY, 112, 26));
        for (int c = 0; c < columns; ++c) {
            auto* box = new QLineEdit(area);
            // The name encodes column and row: column 1, row 2 is Text12.
            box->setObjectName(QStringLiteral("Text%1").arg(c * 10 + r));
            box->setGeometry(left + c * pitch, rowY, boxWidth, 26);
            box->setFont(boxFont());
            box->setText(toQString(
                program.state().texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            // Derived boxes are read-only and unfiltered, so they are never checked on their own
            // and moveOn skips them.
            if (d.columns[static_cast<std::size_t>(c)].derived) {
                box->setReadOnly(true);
                box->setFocusPolicy(Qt::NoFocus);
            } else {
                selectAllOnFocus(box);
                box->installEventFilter(this);
            }
            boxes_[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = box;
        }
        // The set's sample line sits just right of the last column.
        auto* sample = new LineSample(area, QRect(left + columns * pitch, rowY + 5, 68, 16));
        sample->setObjectName(QStringLiteral("Picture%1").arg(r + 1));
        sample->setColor(setColor(r + 1));
    }
    y = 290;
    for (std::size_t i = 0; i < d.formulaLines.size(); ++i, y += 22) {
        QLabel* formula =
            text(area, QStringLiteral("lblFormula%1").arg(i + 1).toLatin1().constData(),
                 d.formulaLines[i], QRect(48, y, 420, 22), 10.5);
        setTextColor(formula, QColor(0, 0, 255));
    }
    done_ = placedButton(area, "Command1", QString::fromUtf8("入力終了"), QRect(480, 340, 112, 32));
    connect(done_, &QPushButton::clicked, this, &DemoEntryWindow::finishInput);

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    addEndItem(file);
    if (columns >= 2) {
        QMenu* run = menuBar()->addMenu(QString::fromUtf8("実行(&R)"));
        QAction* closeItem = run->addAction(QString::fromUtf8("閉じる(&C)"));
        closeItem->setObjectName("mnuClose");
        connect(closeItem, &QAction::triggered, this, &DemoEntryWindow::finishInput);
    }
    addHelp();
    // Focus starts in column 0 of the first row.
    box(0, 0)->setFocus();
}

QLineEdit* DemoEntryWindow::box(int column, int row) const {
    return boxes_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

// Stores the typed text before checking it with the column's rule, so the state always holds what
// was last typed or nothing. Returns false after a refusal.
bool DemoEntryWindow::validate(int column, int row) {
    const DemoDescription& d = program_.description();
    const DemoColumn& columnRule = d.columns[static_cast<std::size_t>(column)];
    QLineEdit* edit = box(column, row);
    std::string& stored =
        program_.state().texts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    stored = edit->text().toStdString();
    const ParameterCheck check = checkParameter(stored, columnRule.rule);
    if (check.status != DemoStatus::Ok) {
        // The box is emptied before the warning, which takes the focus from it.
        stored.clear();
        edit->clear();
        // The warning takes the focus; validating_ keeps that FocusOut from checking the now empty
        // box again.
        validating_ = true;
        program_.warn(this, check.status);
        validating_ = false;
        edit->setFocus();
        return false;
    }
    // The lognormal shows mu = ln eta beside an accepted eta.
    if (column == 0 && d.derivedText) {
        for (std::size_t c = 0; c < d.columns.size(); ++c) {
            if (d.columns[c].derived) {
                const std::string derived =
                    check.empty ? std::string() : d.derivedText(check.value);
                box(static_cast<int>(c), row)->setText(toQString(derived));
                program_.state().texts[static_cast<std::size_t>(row)][c] = derived;
            }
        }
    }
    return true;
}

// Goes to the next column that is not derived in the same row, else column 0 of the next row, else
// the 入力終了 button.
void DemoEntryWindow::moveOn(int column, int row) {
    const auto& columns = program_.description().columns;
    for (int c = column + 1; c < static_cast<int>(columns.size()); ++c) {
        if (!columns[static_cast<std::size_t>(c)].derived) {
            box(c, row)->setFocus();
            return;
        }
    }
    if (row + 1 < kDemoSets) {
        box(0, row + 1)->setFocus();
    } else {
        done_->setFocus();
    }
}

bool DemoEntryWindow::eventFilter(QObject* watched, QEvent* event) {
    // Searches every box for the one the event belongs to.
    for (int c = 0; c < static_cast<int>(boxes_.size()); ++c) {
        for (int r = 0; r < kDemoSets; ++r) {
            if (watched != box(c, r)) {
                continue;
            }
            if (isEnterKey(event)) {
                if (validate(c, r)) {
                    moveOn(c, r);
                }
                // Enter is consumed even on a refusal, so the focus stays on the emptied box.
                return true;
            }
            // Focus loss is not checked while a warning is up or the window is hidden.
            if (event->type() == QEvent::FocusOut && !validating_ && isVisible()) {
                validate(c, r);
            }
            return QMainWindow::eventFilter(watched, event);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Re-reads every box, derived ones included, so the state matches the screen before confirm().
void DemoEntryWindow::finishInput() {
    DemoState& state = program_.state();
    for (int c = 0; c < static_cast<int>(boxes_.size()); ++c) {
        for (int r = 0; r < kDemoSets; ++r) {
            state.texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                box(c, r)->text().toStdString();
        }
    }
    const ConfirmResult result = state.confirm();
    if (result.status != DemoStatus::Ok) {
        validating_ = true;
        // A row of 0 names no box; otherwise it counts from 1, so row 2 in column 1 clears box(1,
        // 1).
        if (result.row > 0) {
            box(result.column, result.row - 1)->clear();
        }
        program_.warn(this, result.status);
        validating_ = false;
        if (result.row > 0) {
            box(result.column, result.row - 1)->setFocus();
        }
        return;
    }
    // Closing leads through closeEvent to subWindowClosed.
    close();
}

// ---- Chart ------------------------------------------------------------------------------------

namespace {

constexpr double kChartFontPoints = 9;

FontSpec chartFont() {
    FontSpec font;
    font.name = "ＭＳ ゴシック";
    font.pointSize = kChartFontPoints;
    return font;
}

}  // namespace

DemoChartWindow::DemoChartWindow(DemoProgram& program, GrAxisMode axis)
    : DemoSubWindow(program), surface_(kDeviceWidth, kDeviceHeight, qtFontMetrics()) {
    setObjectName("frmChart");
    // The twip scale is set before building, so the scale sizes passed to buildDemoChart are in
    // twips.
    surface_.setTwipScale();
    surface_.setFont(chartFont());
    // The chart is recorded into the program's shared display list, which printChart replays
    // later.
    status_ = buildDemoChart(program.graph(), surface_, program.description(),
                             program.state().confirmedSets(), axis, surface_.scaleWidth(),
                             surface_.scaleHeight());
    // Whatever building drew on the surface is discarded; only the replay below is shown.
    surface_.clear();
    // The window is built even when status_ reports a failure; DemoProgram::choose checks it and
    // deletes the window.
    program.graph().GrReplay(surface_);

    auto* area = new QWidget(this);
    setCentralWidget(area);
    area->setMinimumSize(kDeviceWidth, kDeviceHeight);
    auto* view = new SurfaceView(area);
    view->setObjectName("picChart");
    view->setSurface(&surface_);
    view->setGeometry(0, 0, kDeviceWidth, kDeviceHeight);
    auto* closeButton = new QPushButton(QString::fromUtf8("閉じる"), area);
    closeButton->setObjectName("Command1");
    closeButton->setGeometry(kDeviceWidth - 96, kDeviceHeight - 34, 88, 28);
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // The menu bar's height is added so the view keeps the full device size.
    resize(kDeviceWidth, kDeviceHeight + menuBar()->sizeHint().height());

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* copy = file->addAction(QString::fromUtf8("画面COPY(&P)"));
    copy->setObjectName("mnuCopy");
    connect(copy, &QAction::triggered, this, &DemoChartWindow::screenCopy);
    file->addSeparator();
    addEndItem(file);
    if (program.description().singleChart) {
        // A window of a single chart is only closed.
        file->actions().last()->setEnabled(false);
    }
    QMenu* run = menuBar()->addMenu(QString::fromUtf8("実行(&R)"));
    QAction* closeItem = run->addAction(QString::fromUtf8("閉じる(&C)"));
    closeItem->setObjectName("mnuClose");
    connect(closeItem, &QAction::triggered, this, &QWidget::close);
    addHelp();
}

void DemoChartWindow::printChart(QPrinter& printer) {
    // The printable area of the page in printer pixels.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double sw = surface_.scaleWidth();
    // Gives the paper the page's aspect: with sw 12000 twips and a page half again as tall as
    // wide, bottom is 18000.
    const double bottom = sw * page.height() / page.width();
    // The window's twips per pixel, so that texts keep their size against the chart.
    const double twipsPerPixel = sw / kDeviceWidth;
    // 400 twips wider and 500 taller than the chart, matching the scale below: 200 twips at each
    // side and 500 above. With the numbers above the paper is (12000 + 400) / 15 ≈ 827 pixels
    // wide.
    RecordedSurface paper(static_cast<int>(std::lround((sw + 400) / twipsPerPixel)),
                          static_cast<int>(std::lround((bottom + 500) / twipsPerPixel)),
                          qtFontMetrics());
    paper.setScale(-200, -500, sw + 200, bottom);
    paper.setFont(surface_.font());
    paper.setForeColor(kBlack);
    // Printing replays the same display list, so the chart is not rebuilt.
    program_.graph().GrReplay(paper);
    printSurface(paper, printer);
}

void DemoChartWindow::screenCopy() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The selection and print-to-file options are turned off in the dialog.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    printChart(printer);
}

// ---- Summary ----------------------------------------------------------------------------------

DemoSummaryWindow::DemoSummaryWindow(DemoProgram& program) : DemoSubWindow(program) {
    const DemoDescription& d = program.description();
    setObjectName("frmSummary");
    auto* area = new QWidget(this);
    area->setFixedSize(632, 400);
    setCentralWidget(area);
    placedPanel(area, "Shape1", QRect(8, 8, 616, 384), QColor(0, 255, 0));

    text(area, "lblTitle", std::string(d.name) + "の要約値の表示", QRect(16, 12, 600, 26), 14.25,
         Qt::AlignCenter);
    text(area, "lblQuestion", "何番目のパラメータについて表示しますか", QRect(24, 44, 360, 22));
    text(area, "lblCount", setCountText(program.state().count()), QRect(400, 44, 200, 22));
    const int count = program.state().count();
    for (int k = 1; k <= kDemoSets; ++k) {
        auto* button = new QPushButton(area);
        button->setObjectName(QStringLiteral("cmdSet%1").arg(k));
        // Two buttons per row: set 3 at (24, 104) and set 4 at (320, 104).
        button->setGeometry(24 + ((k - 1) % 2) * 296, 72 + ((k - 1) / 2) * 32, 288, 28);
        button->setFont(windowsFont(kGothicFace, 9.75));
        // Buttons past the confirmed count stay hidden and unconnected, so chooseSet only receives
        // sets that exist.
        if (k <= count) {
            button->setText(toQString(d.setCaption(program.state().set(k))));
            connect(button, &QPushButton::clicked, this, [this, k] { chooseSet(k); });
        } else {
            button->hide();
        }
        setButtons_[static_cast<std::size_t>(k - 1)] = button;
    }
    sample_ = new LineSample(area, QRect(24, 142, 68, 16));
    sample_->setObjectName("picSample");
    // Four parameter labels in a two-by-two grid, filled by chooseSet.
    for (int i = 0; i < 4; ++i) {
        parameterLabels_[static_cast<std::size_t>(i)] =
            text(area, QStringLiteral("lblParam%1").arg(i + 1).toLatin1().constData(), "",
                 QRect(104 + (i % 2) * 256, 136 + (i / 2) * 22, 250, 22));
    }
    const char* names[] = {"lblMean", "lblSd", "lblMedian", "lblMode"};
    for (int i = 0; i < 4; ++i) {
        valueLabels_[static_cast<std::size_t>(i)] =
            text(area, names[i], "", QRect(48 + (i % 2) * 280, 186 + (i / 2) * 24, 270, 22));
    }
    auto* line = new QFrame(area);
    line->setObjectName("linSeparator");
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(16, 240, 600, 4);
    const DemoSummaryTexts& texts = d.summaryTexts;
    text(area, "lblConversion", texts.question, QRect(24, 248, 440, 22));
    toProbability_ = placedButton(area, "cmdToProbability", toQString(texts.toProbability),
                                  QRect(24, 274, 210, 28));
    toPoint_ = placedButton(area, "cmdToPoint", toQString(texts.toPoint), QRect(244, 274, 210, 28));
    // Both conversion buttons stay disabled until a set is chosen.
    toProbability_->setEnabled(false);
    toPoint_->setEnabled(false);
    connect(toProbability_, &QPushButton::clicked, this, [this] { startConversion(true); });
    connect(toPoint_, &QPushButton::clicked, this, [this] { startConversion(false); });

    pointCaption_ = text(area, "lblPointCaption", texts.pointCaption, QRect(24, 310, 130, 24));
    probabilityCaption_ =
        text(area, "lblProbabilityCaption", texts.probabilityCaption, QRect(24, 340, 130, 24));
    pointBox_ = new QLineEdit(area);
    pointBox_->setObjectName("txtPoint");
    pointBox_->setGeometry(156, 310, 150, 26);
    probabilityBox_ = new QLineEdit(area);
    probabilityBox_->setObjectName("txtProbability");
    probabilityBox_->setGeometry(156, 340, 150, 26);
    pointResult_ = text(area, "lblPoint", "", QRect(320, 310, 180, 24));
    probabilityResult_ = text(area, "lblProbability", "", QRect(320, 340, 180, 24));
    // The boxes stay hidden until startConversion; the filter handles their focus and Enter.
    for (QLineEdit* box : {pointBox_, probabilityBox_}) {
        box->setFont(boxFont());
        box->installEventFilter(this);
        box->hide();
    }
    pointCaption_->hide();
    probabilityCaption_->hide();
    calculate_ =
        placedButton(area, "cmdCalculate", QString::fromUtf8("計　算"), QRect(512, 310, 96, 28));
    calculate_->hide();
    connect(calculate_, &QPushButton::clicked, this, &DemoSummaryWindow::calculate);
    QPushButton* closeButton =
        placedButton(area, "cmdClose", QString::fromUtf8("閉じる"), QRect(512, 352, 96, 28));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    addEndItem(file);
    addHelp();
}

void DemoSummaryWindow::chooseSet(int k) {
    const DemoDescription& d = program_.description();
    const DemoSet& set = program_.state().set(k);
    for (int i = 1; i <= kDemoSets; ++i) {
        // Only the chosen set's button is bold and underlined.
        QFont font = setButtons_[static_cast<std::size_t>(i - 1)]->font();
        font.setBold(i == k);
        font.setUnderline(i == k);
        setButtons_[static_cast<std::size_t>(i - 1)]->setFont(font);
    }
    chosen_ = k;
    const std::vector<std::string> labels = d.parameterLabels(set);
    for (std::size_t i = 0; i < parameterLabels_.size(); ++i) {
        // Labels beyond the set's list are blanked so no text from a previous set remains.
        parameterLabels_[i]->setText(i < labels.size() ? toQString(labels[i]) : QString());
    }
    const auto values = characteristicTexts(d, set);
    const char* captions[] = {"平 均 値  ： ", "標準偏差　： ", "メジアン　： ", "モ ー ド　： "};
    for (std::size_t i = 0; i < 4; ++i) {
        valueLabels_[i]->setText(QString::fromUtf8(captions[i]) + toQString(values[i]));
    }
    // Results of a conversion for the previous set are cleared.
    pointResult_->clear();
    probabilityResult_->clear();
    toProbability_->setEnabled(true);
    toPoint_->setEnabled(true);
    sample_->setColor(setColor(k));
}

void DemoSummaryWindow::startConversion(bool fromPoint) {
    // Shows only the box for the side the conversion starts from; both captions and the calculate
    // button are shown either way.
    QLineEdit* shown = fromPoint ? pointBox_ : probabilityBox_;
    QLineEdit* hidden = fromPoint ? probabilityBox_ : pointBox_;
    shown->clear();
    shown->show();
    hidden->hide();
    pointCaption_->show();
    probabilityCaption_->show();
    calculate_->show();
    shown->setFocus();
}

// A point is checked against the chosen set, a probability by the description alone. A refusal
// empties the box and returns the focus to it.
bool DemoSummaryWindow::checkBox(QLineEdit* box) {
    const DemoDescription& d = program_.description();
    const std::string typed = box->text().toStdString();
    const DemoStatus status = box == pointBox_
                                  ? checkTimeText(d, program_.state().set(chosen_), typed)
                                  : checkProbabilityText(d, typed);
    if (status == DemoStatus::Ok) {
        return true;
    }
    box->clear();
    program_.refuse(this, status);
    box->setFocus();
    return false;
}

void DemoSummaryWindow::calculate() {
    // chosen_ is 0 until a set has been picked.
    if (chosen_ == 0) {
        return;
    }
    // The visible box gives the direction; with neither visible the probability box is tried,
    // fails the visibility test and nothing happens.
    const bool fromPoint = pointBox_->isVisible();
    QLineEdit* box = fromPoint ? pointBox_ : probabilityBox_;
    if (!box->isVisible() || !checkBox(box)) {
        return;
    }
    const DemoDescription& d = program_.description();
    const DemoSet& set = program_.state().set(chosen_);
    const std::string typed = box->text().toStdString();
    const DemoConversion result =
        fromPoint ? convertTime(d, set, typed) : convertProbability(d, set, typed);
    if (result.status != DemoStatus::Ok) {
        box->clear();
        program_.refuse(this, result.status);
        box->setFocus();
        return;
    }
    // On success both boxes hide, both sides' results are shown and the calculate button waits for
    // the next startConversion. The focus then goes to toPoint_ only after a probability
    // conversion when the description asks for it, else to toProbability_.
    pointBox_->hide();
    probabilityBox_->hide();
    pointResult_->setText(toQString(result.timeText));
    probabilityResult_->setText(toQString(result.probabilityText));
    calculate_->hide();
    (!fromPoint && d.focusProbabilityAfterPoint ? toPoint_ : toProbability_)->setFocus();
}

bool DemoSummaryWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != pointBox_ && box != probabilityBox_) {
        return QMainWindow::eventFilter(watched, event);
    }
    // startConversion empties the box before focusing it, so a new conversion starts from the last
    // result on that side, fully selected.
    if (event->type() == QEvent::FocusIn) {
        // The box takes the text of its own result, fully selected.
        const QLabel* result = box == pointBox_ ? pointResult_ : probabilityResult_;
        if (box->text().isEmpty()) {
            box->setText(result->text());
        }
        box->selectAll();
    } else if (isEnterKey(event)) {
        // Enter only checks the text; the conversion itself needs the calculate button.
        if (checkBox(box)) {
            calculate_->setFocus();
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zavi
