/*
 * Runs a chi-square goodness-of-fit test of a Weibull model as a chain of windows.
 * ChiSquareProgram owns the data editor; on F8 it hands a copy of the editor's data to a modal
 * ChiSquareWindow, which lists the data and then asks in turn for the class division, the risk
 * level and whether the parameters are given or estimated. The asking is done through ChoiceBox,
 * InputBox and RiskBox, whose finished signals carry the chain forward; a cancel falls back to the
 * buttons shown before. The window's closed signal tells the program whether to show the editor
 * again or to end.
 */
#include "estimation/ui/chi_square_windows.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <cmath>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "common/core/palette.h"
#include "common/core/settings_store.h"
#include "common/ui/about_box.h"
#include "common/ui/messages.h"
#include "common/ui/program_context.h"
#include "common/ui/qt_font_metrics.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "common/ui/working_table_dialog.h"
#include "estimation/core/estimation_working_tables.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi {

namespace {

constexpr std::string_view kCaption = "ZAVI1102";
constexpr std::string_view kDefaultTitle = "ＺＡＶＩ．１１０２";
constexpr int kDsizeLimit = 3000;
// Turned into a form through dataFormFromNumber, and the result is dereferenced, so this must be a
// valid form number.
constexpr int kDataForm = 3;

// The Japanese literals in this file are UTF-8, so they are decoded as UTF-8.
QString q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void centre(QDialog* box) {
    // Centres the box on the primary screen's free area; if there is no screen, the box keeps the
    // position Qt gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        box->move(screen->availableGeometry().center() - box->rect().center());
    }
}

// Every box is application-modal, of fixed size and deleted on close, so callers read a box's
// value inside its finished handler.
void prepareBox(QDialog* box, const char* name, QWidget* owner, QSize size) {
    box->setObjectName(name);
    box->setWindowTitle(toQString(kCaption));
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setFixedSize(size);
    box->setFont(boxFont());
    (void)owner;
    centre(box);
}

}  // namespace

// Command0 and Command1 store choice 0 or 1 and then accept; any other way of closing rejects the
// box, and chosen_ is left unset by this code.
ChoiceBox::ChoiceBox(const QString& question, const QString& first, const QString& second,
                     QWidget* owner)
    : QDialog(owner) {
    prepareBox(this, "ZV110204", owner, QSize(320, 120));
    placedLabel(this, "Label1", question, QRect(16, 16, 288, 24), Qt::AlignCenter);
    const QString captions[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        QPushButton* button = placedButton(this, QString("Command%1").arg(i), captions[i],
                                           QRect(24 + 144 * i, 60, 128, 32));
        connect(button, &QPushButton::clicked, this, [this, i] {
            chosen_ = i;
            accept();
        });
    }
}

// Pressing Enter in the field and pressing "閉じる" both accept; value() then reads only the leading
// number of the text.
InputBox::InputBox(const QString& heading, const QString& prompt, QWidget* owner) : QDialog(owner) {
    prepareBox(this, "ZV110205", owner, QSize(320, 150));
    placedLabel(this, "Label1", heading, QRect(16, 12, 288, 22), Qt::AlignCenter);
    placedLabel(this, "Label2", prompt, QRect(16, 48, 140, 22));
    field_ = new QLineEdit(this);
    field_->setObjectName("Text1");
    field_->setGeometry(160, 46, 140, 26);
    QPushButton* close = placedButton(this, "Command1", q("閉じる"), QRect(110, 100, 100, 32));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(field_, &QLineEdit::returnPressed, this, &QDialog::accept);
    field_->setFocus();
}

double InputBox::value() const {
    return readLeadingNumber(field_->text().toStdString());
}

// Each button stores its own percent (1, 5 or 10) and accepts.
RiskBox::RiskBox(QWidget* owner) : QDialog(owner) {
    prepareBox(this, "ZV110207", owner, QSize(360, 120));
    placedLabel(this, "Label1", q("検定のための危険率を設定して下さい。"), QRect(16, 16, 328, 24),
                Qt::AlignCenter);
    const char* captions[] = {"１％", "５％", "１０％"};
    const int percents[] = {1, 5, 10};
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = placedButton(this, QString("Command%1").arg(i), q(captions[i]),
                                           QRect(24 + 108 * i, 60, 96, 32));
        connect(button, &QPushButton::clicked, this, [this, p = percents[i]] {
            percent_ = p;
            accept();
        });
    }
}

// Lays out a 640×480 surface with the data grid on the left and the button groups at the bottom
// right; the working table stays disabled until a test result exists.
ChiSquareWindow::ChiSquareWindow(ProgramContext& context, ReliabilityDataSet records,
                                 QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      records_(std::move(records)),
      surface_(640, 480, qtFontMetrics()) {
    setObjectName("ZV110203");
    setWindowTitle(toQString(kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    surface_.setPixelScale();
    surface_.setFont(FontSpec{"ＭＳ ゴシック", 12});
    surface_.clear();

    QMenu* file = menuBar()->addMenu(q("ファイル(&F)"));
    QAction* printItem = file->addAction(q("印刷(&P)"));
    printItem->setObjectName("mnuPrint");
    file->addSeparator();
    QAction* quitItem = file->addAction(q("終了(&E)"));
    quitItem->setObjectName("mnuExit");
    connect(printItem, &QAction::triggered, this, &ChiSquareWindow::print);
    // "終了" ends the whole program, while the editor buttons only close this window.
    connect(quitItem, &QAction::triggered, this, [this] { finish(true); });
    // The working of the test shown.
    workingTableAction_ = menuBar()->addAction(q("計算表(&T)"));
    workingTableAction_->setObjectName("mnuWorkingTable");
    workingTableAction_->setEnabled(false);
    connect(workingTableAction_, &QAction::triggered, this, &ChiSquareWindow::openWorkingTable);
    addHelpMenu(menuBar(), [this] { openAboutBox(context_, this); });

    view_ = new SurfaceView(this);
    view_->setSurface(&surface_);
    view_->setFixedSize(640, 480);
    setCentralWidget(view_);

    grid_ = new QTableWidget(view_);
    grid_->setObjectName("MSFlexGrid1");
    grid_->setColumnCount(4);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid fills 90% of the height below the 40-pixel heading: int(0.9 × 440) = 396 pixels.
    grid_->setGeometry(8, 40, 296, int(0.9 * (480 - 40)));
    grid_->setColumnWidth(0, 44);
    grid_->setColumnWidth(1, 110);
    grid_->setColumnWidth(2, 70);
    grid_->setColumnWidth(3, 50);

    toEditor_ = placedButton(view_, "Command_0", q("データ入力へ"), QRect(340, 400, 120, 36));
    start_ = placedButton(view_, "Command_1", q("検定開始"), QRect(480, 400, 120, 36));
    connect(toEditor_, &QPushButton::clicked, this, [this] { finish(false); });
    connect(start_, &QPushButton::clicked, this, &ChiSquareWindow::startTest);

    shape_ = placedPanel(view_, "Shape1", QRect(328, 376, 300, 96), QColor(255, 255, 192));
    continueLabel_ = placedLabel(view_, "Label1", q("続けますか"), QRect(336, 380, 120, 20));
    const char* captions[] = {"検定", "クラス分け", "データ入力", "終了"};
    for (int i = 0; i < 4; ++i) {
        again_[i] = placedButton(view_, QString("Command_1%1").arg(i), q(captions[i]),
                                 QRect(336 + 72 * i, 420, 68, 36));
    }
    connect(again_[0], &QPushButton::clicked, this, &ChiSquareWindow::testAgain);
    connect(again_[1], &QPushButton::clicked, this, &ChiSquareWindow::divideAgain);
    connect(again_[2], &QPushButton::clicked, this, [this] { finish(false); });
    connect(again_[3], &QPushButton::clicked, this, [this] { finish(true); });

    showContinueGroup(false);
    showStartButtons(true);
    move(0, 0);
}

ChiSquareWindow::~ChiSquareWindow() = default;

void ChiSquareWindow::showContinueGroup(bool shown) {
    shape_->setVisible(shown);
    continueLabel_->setVisible(shown);
    for (QPushButton* button : again_) {
        button->setVisible(shown);
    }
}

void ChiSquareWindow::showStartButtons(bool shown) {
    toEditor_->setVisible(shown);
    start_->setVisible(shown);
}

// Dereferences result_, so it may only be called after parametersGiven has stored a result.
ChiSquareOutcome ChiSquareWindow::outcome() const {
    return {data_, classes_, parameters_, *result_, riskPercent_};
}

void ChiSquareWindow::run() {
    drawChiSquareHeader(surface_);
    data_ = prepareChiSquareData(records_);
    // These three statuses stop the test before anything is listed: the start button is disabled
    // and only the way back stays usable. Any other status goes on to list the data.
    if (data_.status == ChiSquareStatus::OutOfRange || data_.status == ChiSquareStatus::WrongType ||
        data_.status == ChiSquareStatus::TooFew) {
        start_->setEnabled(false);
        view_->refresh();
        context_.messages().show(this, toQString(chiSquareMessage(data_.status)));
        return;
    }
    listData();
    drawChiSquareTotals(surface_, data_);
    view_->refresh();
}

// Row 0 holds the headings and data start at row 1; data_.censored is indexed like rows, and
// censored entries are shown in red.
void ChiSquareWindow::listData() {
    const auto rows = chiSquareDataRows(records_);
    grid_->clear();
    grid_->setRowCount(int(rows.size()) + 1);
    const char* headings[] = {"NO", "DATA", "MODE", "FQ"};
    for (int c = 0; c < 4; ++c) {
        grid_->setItem(0, c, new QTableWidgetItem(q(headings[c])));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = int(i) + 1;
        grid_->setItem(r, 0, new QTableWidgetItem(toQString(rows[i].number)));
        grid_->setItem(r, 1, new QTableWidgetItem(toQString(rows[i].data)));
        auto* mode = new QTableWidgetItem(toQString(rows[i].probability));
        if (data_.censored[i]) {
            mode->setForeground(QColor(255, 0, 0));
        }
        grid_->setItem(r, 2, mode);
        grid_->setItem(r, 3, new QTableWidgetItem(toQString(rows[i].frequency)));
    }
    grid_->show();
}

void ChiSquareWindow::startTest() {
    // The start buttons stay hidden until the chain shows a result or abandon brings them back.
    showStartButtons(false);
    divide();
}

void ChiSquareWindow::testAgain() {
    showContinueGroup(false);
    test();
}

void ChiSquareWindow::divideAgain() {
    showContinueGroup(false);
    divide();
}

// After any result exists, the continue group comes back; otherwise the start buttons do, so a
// cancelled step never leaves the window without buttons.
void ChiSquareWindow::abandon() {
    if (hadResult_) {
        showContinueGroup(true);
    } else {
        showStartButtons(true);
    }
}

void ChiSquareWindow::askChoice(const char* question, const char* first, const char* second,
                                std::function<void(int)> then) {
    // open() does not block, so the rest of the step runs in the finished handler; an accepted box
    // passes 0 or 1 to then.
    auto* box = new ChoiceBox(q(question), q(first), q(second), this);
    connect(box, &QDialog::finished, this, [this, box, then](int code) {
        if (code == QDialog::Accepted) {
            then(box->chosen());
        } else {
            abandon();
        }
    });
    box->open();
}

void ChiSquareWindow::askNumber(const char* heading, const char* prompt,
                                std::function<bool(double)> accept,
                                std::function<void(double)> then) {
    auto* box = new InputBox(q(heading), q(prompt), this);
    // heading and prompt are kept as raw pointers for the repeated question; every caller passes a
    // string literal, which stays valid.
    connect(box, &QDialog::finished, this, [this, box, heading, prompt, accept, then](int code) {
        if (code != QDialog::Accepted) {
            abandon();
            return;
        }
        const double value = box->value();
        if (accept(value)) {
            then(value);
        } else {
            // Asked again until the value is acceptable.
            askNumber(heading, prompt, accept, then);
        }
    });
    box->open();
}

void ChiSquareWindow::divide() {
    drawChiSquareHeading(surface_, "クラス分け　");
    view_->refresh();
    const MessageAnswer own =
        context_.messages().ask(this, q("区関数はあなたが決めますか"), MessageButtons::YesNo);
    if (own == MessageAnswer::Yes) {
        askChoice("どちらを設定しますか", "区間数", "区間幅", [this](int which) {
            // The second button (1) sets the class width; the first sets the class count.
            if (which == 1) {
                askNumber(
                    "区関幅の設定", "区間幅は", [](double w) { return w > 0 && std::isfinite(w); },
                    [this](double w) { divided(ClassRule::Width, w); });
            } else {
                // A count beyond 32 bits cannot be held; it is asked again.
                askNumber(
                    "区関数の設定", "区間数は",
                    [](double k) {
                        // Rounded with the current rounding mode, so 7.6 counts as 8; for example
                        // 3e9 is above the 32-bit limit and is asked again.
                        const double whole = std::nearbyint(k);
                        return whole >= 0 && whole <= 2147483647.0;
                    },
                    [this](double k) { divided(ClassRule::Count, k); });
            }
        });
    } else {
        askChoice("区間の決め方は？", "スタージェス法", "ＥＤＡ法", [this](int which) {
            // The first button picks Sturges and the second EDA; neither uses the value.
            divided(which == 0 ? ClassRule::Sturges : ClassRule::Eda, 0);
        });
    }
}

void ChiSquareWindow::divided(ClassRule rule, double value) {
    ClassDivision division = divideClasses(data_, rule, value);
    // A failed division leaves the earlier classes_ in place and ends in fail.
    if (division.status != ChiSquareStatus::Ok) {
        fail(division.status);
        return;
    }
    classes_ = std::move(division);
    test();
}

void ChiSquareWindow::test() {
    drawChiSquareHeading(surface_, "分布の検定　");
    view_->refresh();
    auto* risk = new RiskBox(this);
    connect(risk, &QDialog::finished, this, [this, risk](int code) {
        if (code != QDialog::Accepted) {
            abandon();
            return;
        }
        riskPercent_ = risk->percent();
        PrintAt(surface_, 10, 41, PaletteColor(2), "ワイブル分布を想定：");
        view_->refresh();
        const MessageAnswer given =
            context_.messages().ask(this, q("パラメータを与えますか"), MessageButtons::YesNo);
        if (given != MessageAnswer::Yes) {
            // Answering anything but Yes fits the parameters from the data, and the test is marked
            // as using estimated parameters.
            parametersGiven(fitWeibullByMeanRanks(data_), true);
            return;
        }
        askNumber(
            "パラメータの設定", "形状パラメータｍは",
            [](double m) { return float(m) > 0 && std::isfinite(float(m)); },
            [this](double m) {
                askNumber(
                    "パラメータの設定", "尺度パラメータηは",
                    [](double eta) { return float(eta) > 1 && std::isfinite(float(eta)); },
                    [this, m](double eta) {
                        WeibullParameters p;
                        p.m = float(m);
                        p.eta = float(eta);
                        parametersGiven(p, false);
                    });
            });
    });
    risk->open();
}

void ChiSquareWindow::parametersGiven(const WeibullParameters& parameters, bool estimated) {
    if (parameters.status != ChiSquareStatus::Ok) {
        fail(parameters.status);
        return;
    }
    // Computed with the risk chosen in this run of test() and the classes from the latest
    // division.
    ChiSquareResult result = chiSquareTest(data_, classes_, parameters, estimated, riskPercent_);
    if (result.status != ChiSquareStatus::Ok) {
        fail(result.status);
        return;
    }
    parameters_ = parameters;
    result_ = std::move(result);
    // The working of this result, taken now: a new division replaces the classes before the
    // next test.
    workingTable_ =
        chiSquareWorkingTable(data_, classes_, parameters_, estimated, *result_, riskPercent_);
    workingTableAction_->setEnabled(true);
    showResult();
}

void ChiSquareWindow::openWorkingTable() {
    if (workingTable_) {
        zavi::openWorkingTable(*workingTable_, toQString(kCaption), context_.messages(), this);
    }
}

void ChiSquareWindow::showResult() {
    // Draws in two stages: first the class table and the result texts, then, after the "グラフ表示します"
    // message, the chart in place of the grid.
    surface_.clear();
    surface_.line(1, 33, 310, 398, kWhite, LineMode::FilledBox);
    drawChiSquareHeader(surface_);
    drawChiSquareHeading(surface_, "検定の結果　");
    const auto rows = chiSquareClassRows(outcome());
    grid_->clear();
    grid_->setRowCount(int(rows.size()) + 1);
    const char* headings[] = {"NO", "DATA", "PROB", "FQ"};
    for (int c = 0; c < 4; ++c) {
        grid_->setItem(0, c, new QTableWidgetItem(q(headings[c])));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string* cells[] = {&rows[i].number, &rows[i].data, &rows[i].probability,
                                      &rows[i].frequency};
        for (int c = 0; c < 4; ++c) {
            grid_->setItem(int(i) + 1, c, new QTableWidgetItem(toQString(*cells[c])));
        }
    }
    grid_->show();
    drawChiSquareResultTexts(surface_, outcome(), true);
    view_->refresh();
    context_.messages().show(this, q("グラフ表示します"));

    grid_->hide();
    surface_.clear();
    drawChiSquareHeader(surface_);
    drawChiSquareResultTexts(surface_, outcome(), false);
    drawChiSquareChart(surface_, outcome());
    // The header is drawn again after the chart so that it stays on top of anything the chart drew
    // over it.
    drawChiSquareHeader(surface_);
    view_->refresh();
    hadResult_ = true;
    showContinueGroup(true);
}

void ChiSquareWindow::fail(ChiSquareStatus status) {
    context_.messages().show(this, toQString(chiSquareMessage(status)));
    // Only Failed ends the test; any other status abandons the step.
    if (status == ChiSquareStatus::Failed) {
        // A failed computation ends the test; the editor comes back.
        finish(false);
    } else {
        // Too few classes or degrees of freedom: nothing to show; another division may do.
        abandon();
    }
}

void ChiSquareWindow::print() {
    view_->print();
}

void ChiSquareWindow::finish(bool endProgram) {
    // finished_ makes closed fire only once: the close() below reaches closeEvent, which then sees
    // the flag and emits nothing more.
    if (finished_) {
        return;
    }
    finished_ = true;
    if (endProgram) {
        context_.setEndFlag();
    }
    emit closed(endProgram);
    close();
}

void ChiSquareWindow::closeEvent(QCloseEvent* event) {
    // Closing through the window frame counts as going back to the editor, not as ending the
    // program.
    if (!finished_) {
        finished_ = true;
        emit closed(false);
    }
    QMainWindow::closeEvent(event);
}

// The program.

namespace {

// F9 is left without a function, and the editor has no return button.
DataEditorTexts chiSquareEditorTexts() {
    DataEditorTexts texts;
    texts.caption = toQString(kCaption);
    texts.banner = q("◇◇◇分布の適合度検定（カイ２乗検定）◇◇◇");
    texts.functionKey8 = q("*【F. 8】 --- カイ２乗検定");
    texts.functionKey9 = q("*【F. 9】 ---");
    texts.runMenu8 = q("カイ２乗検定(&8)");
    texts.returnButton = false;
    return texts;
}

}  // namespace

ChiSquareProgram::ChiSquareProgram(ProgramContext& context, QObject* parent)
    : QObject(parent), context_(context), workbench_(readDsize(context_.settings(), kDsizeLimit)) {
    // New data start with the default title, the data form from kDataForm and the default censor
    // mark.
    workbench_.title = std::string(kDefaultTitle);
    workbench_.data.dataForm = *dataFormFromNumber(kDataForm);
    workbench_.data.censorMark = std::string(ReliabilityDataSet::defaultCensorMark);
    editor_ =
        std::make_unique<DataEditorWindow>(context_, chiSquareEditorTexts(), workbench_, *this);
}

ChiSquareProgram::~ChiSquareProgram() {
    if (window_) {
        // Disconnects first, so no closed signal from the window can reach this program while it
        // is being destroyed.
        QObject::disconnect(window_, nullptr, this, nullptr);
        delete window_;
    }
}

void ChiSquareProgram::start() {
    editor_->openEditor();
}

void ChiSquareProgram::functionKey8(DataEditorWindow& editor) {
    // F8 does nothing while a test window is open or when the grid cannot be read into the data
    // set.
    if (window_ || !editor.readGridIntoDataSet()) {
        return;
    }
    editor.hide();
    // The window gets a copy of the data, so edits made later in the editor do not change a test
    // in progress.
    window_ = new ChiSquareWindow(context_, workbench_.data);
    window_->setWindowModality(Qt::ApplicationModal);
    connect(window_, &ChiSquareWindow::closed, this, [this](bool endProgram) {
        // Ending goes through end(); otherwise the editor comes back with the current cell at row
        // 1, column 1.
        if (endProgram) {
            end();
            return;
        }
        editor_->showAgain();
        editor_->setCurrentCell(GridPosition{1, 1});
    });
    window_->show();
    window_->raise();
    window_->activateWindow();
    // run is called only after the window is shown, so a refusal message from run appears over a
    // visible window.
    window_->run();
}

void ChiSquareProgram::functionKey9(DataEditorWindow&) {}

void ChiSquareProgram::editorReturned(DataEditorWindow&) {
    // There is no settings screen to return to: closing the editor ends the program.
    end();
}

void ChiSquareProgram::editorEnded(DataEditorWindow&) {
    end();
}

void ChiSquareProgram::end() {
    // Guards against a second end; the flag is set before closing the window, so a repeated call
    // returns at once.
    if (context_.hasEnded()) {
        return;
    }
    context_.setEndFlag();
    if (window_) {
        // Closing the window can emit closed(false), which shows the editor again, so the editor
        // is hidden only after this close.
        window_->close();
    }
    editor_->hide();
    context_.end();
}

}  // namespace zavi
