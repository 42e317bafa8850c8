/*
 * Runs the seven screens of the VORK program. VorkProgram holds the model, the computed results
 * and the number of the current screen. The input window (screen 1) is created once and only
 * hidden and shown after that. Screens 2 to 7 are built fresh on each move and delete themselves
 * when closed. Input screens write each checked value straight into the shared model, so a screen
 * built again shows the earlier entries. showScreen computes the results before entering screen 4
 * and closes the leaving screen with closeForMove, so that close is not taken as a step back.
 */
#include "sysrel/ui/vork_windows.h"

#include <QAbstractPrintDialog>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "common/core/number_text.h"
#include "common/ui/about_box.h"
#include "common/ui/program_context.h"
#include "common/ui/qt_font_metrics.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_export.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "sysrel/core/chart_setup.h"
#include "sysrel/core/repairable.h"
#include "sysrel/core/vork_screens.h"
#include "sysrel/ui/entry_chain.h"

namespace zavi {

namespace {

// Every screen is 640 by 480 pixels under its menu bar.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Selecting everything on focus lets typing replace the old value.
QLineEdit* addBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(boxFont());
    box->setGeometry(place);
    selectAllOnFocus(box);
    return box;
}

// Controls are placed at absolute pixel positions in this fixed 640 by 480 area.
QWidget* addArea(QMainWindow* window) {
    auto* area = new QWidget(window);
    area->setFixedSize(kWidth, kHeight);
    window->setCentralWidget(area);
    return area;
}

// The menu bar's height is added so the area stays 640 by 480, and the window cannot be resized.
void fixSize(QMainWindow* window) {
    window->setFixedSize(kWidth, kHeight + window->menuBar()->sizeHint().height());
}

QAction* addItem(QMenu* menu, const char* text, const char* name) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

// The character grid of a screen, drawn under its controls.
class VorkGridView : public SurfaceView {
  public:
    // The surface is the full screen size and starts at the VORK screen height. lower() keeps the
    // grid beneath the area's other children.
    explicit VorkGridView(QWidget* parent)
        : SurfaceView(parent), surface_(kWidth, kHeight, qtFontMetrics()) {
        setObjectName("picScreen");
        beginSysrelChart(surface_, kVorkScreenHeight);
        setSurface(&surface_);
        setGeometry(0, 0, kWidth, kHeight);
        lower();
    }
    RecordedSurface& surface() { return surface_; }

  private:
    RecordedSurface surface_;
};

// ---- The program ------------------------------------------------------------------------------

VorkProgram::VorkProgram(ProgramContext& context) : context_(context) {}

// current_ is a QPointer, so when the screen has already closed and deleted itself, data() is null
// and the delete does nothing. The input window goes with its unique_ptr.
VorkProgram::~VorkProgram() {
    delete current_.data();
}

void VorkProgram::start() {
    showScreen(1);
}

std::string VorkProgram::date() const {
    return headerDate(context_.clock().now());
}

void VorkProgram::warn(QWidget* owner, VorkStatus status) const {
    context_.messages().show(owner, toQString(vorkMessageText(status)));
}

// Screen 1 is the input window; for other screens current_ may be null once the screen has closed.
QWidget* VorkProgram::currentWindow() const {
    return screen_ == 1 ? static_cast<QWidget*>(input_.get()) : current_.data();
}

// The results are evaluated at the operating time and the MTTF is taken for the central estimate.
// On failure the program warns over the leaving window and stays where it is.
bool VorkProgram::compute(QWidget* owner) {
    results_ = EvalAtTime(model_, model_.operatingTime);
    const auto mttf = SystemMTTF(model_, kVorkCentral);
    if (!mttf) {
        // The checks of the first screen refuse every structure that gets here.
        warn(owner, VorkStatus::NameMisuse);
        return false;
    }
    mttf_ = *mttf;
    return true;
}

// Numbers outside 1..7 are ignored.
void VorkProgram::showScreen(int n) {
    if (n < 1 || n > 7) {
        return;
    }
    QWidget* leaving = currentWindow();
    // The computation runs before anything is closed, so a refusal leaves the current screen open
    // as the owner of the warning.
    if (n == 4 && !compute(leaving)) {
        return;
    }
    // Only screens 2 to 7 are closed. closeForMove stops their closeEvent from scheduling back().
    // The input window is hidden instead.
    if (auto* screen = qobject_cast<VorkScreen*>(current_.data())) {
        screen->closeForMove();
    }
    current_ = nullptr;
    screen_ = n;
    if (n == 1) {
        // The input window is made on the first visit and kept. Its showEvent returns it to the
        // unit-count step on each visit, while its list of relations remains.
        if (!input_) {
            input_ = std::make_unique<VorkInputWindow>(*this);
        }
        input_->show();
        input_->activateWindow();
        return;
    }
    if (input_) {
        input_->hide();
    }
    VorkScreen* screen = nullptr;
    switch (n) {
        case 2:
            screen = new VorkEstimateWindow(*this);
            break;
        case 3:
            screen = new VorkTimeWindow(*this);
            break;
        case 7:
            screen = new VorkChartWindow(*this);
            break;
        // Screens 4, 5 and 6 share one window class, which picks its content from n.
        default:
            screen = new VorkResultWindow(*this, n);
            break;
    }
    current_ = screen;
    screen->move(0, 0);
    screen->show();
    screen->activateWindow();
}

// The current screen is closed with closeForMove so its closeEvent does not schedule back().
void VorkProgram::endProgram() {
    if (auto* screen = qobject_cast<VorkScreen*>(current_.data())) {
        screen->closeForMove();
    }
    current_ = nullptr;
    if (input_) {
        input_->close();
    }
    context_.end();
}

// ---- Screen 1 ---------------------------------------------------------------------------------

VorkInputWindow::VorkInputWindow(VorkProgram& program) : program_(program) {
    setObjectName("ZV030401");
    setWindowTitle(program_.context().code());
    QWidget* area = addArea(this);
    grid_ = new VorkGridView(area);
    drawVorkInputScreen(grid_->surface(), program_.date());

    placedLabel(area, "Label1", QString::fromUtf8("ユニット数は？（１５以下）"),
                QRect(24, 96, 200, 24), Qt::AlignLeft | Qt::AlignVCenter)
        ->setFont(captionFont());
    count_ = addBox(area, QStringLiteral("Text2"), QRect(216, 96, 40, 24));
    toFormulas_ = placedButton(area, QStringLiteral("Command2"), QString::fromUtf8("式の入力へ"),
                               QRect(262, 94, 84, 28), captionFont());
    formula_ = addBox(area, QStringLiteral("Text1"), QRect(24, 176, 240, 24));
    list_ = new QListWidget(area);
    list_->setObjectName("List1");
    list_->setFont(boxFont());
    list_->setGeometry(24, 200, 240, 128);
    list_->addItem(QStringLiteral("S="));
    done_ = placedButton(area, QStringLiteral("Command1"), QString::fromUtf8("入力終了"),
                         QRect(24, 336, 120, 28), captionFont());
    units_ = placedLabel(area, "Label2", QString(), QRect(368, 96, 260, 24),
                         Qt::AlignLeft | Qt::AlignVCenter);
    units_->setFont(captionFont());

    // The unit-count box is chained to "式の入力へ" with a check that accepts any text; the count
    // itself is checked in startFormulas.
    new EntryChain(
        {count_}, toFormulas_, [](int) { return true; }, this);
    // The filter catches Enter in the formula box; see eventFilter.
    formula_->installEventFilter(this);
    connect(toFormulas_, &QPushButton::clicked, this, &VorkInputWindow::startFormulas);
    connect(done_, &QPushButton::clicked, this, &VorkInputWindow::finishInput);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The entry goes into the box for editing.
        formula_->setText(item->text());
        // takeItem removes the row and hands it over, so it is deleted here. The entry returns to
        // the list only when Enter passes it through enterRelation again.
        delete list_->takeItem(list_->row(item));
        formula_->setFocus();
    });

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    addItem(file, "印刷(&P)", "mnuPrint")->setEnabled(false);
    file->addSeparator();
    // Closing ends the program through closeEvent.
    connect(addItem(file, "終了(&E)", "mnuExit"), &QAction::triggered, this, &QWidget::close);
    fixSize(this);
    move(0, 0);
}

VorkInputWindow::~VorkInputWindow() = default;

const RecordedSurface& VorkInputWindow::surface() const {
    return grid_->surface();
}

// The first step locks the relation controls and opens the unit count. Because it runs on every
// show, a return with "再試行" starts again from the count.
void VorkInputWindow::unitCountStep() {
    formula_->setEnabled(false);
    list_->setEnabled(false);
    done_->setEnabled(false);
    toFormulas_->setVisible(true);
    count_->setEnabled(true);
    count_->setFocus();
}

void VorkInputWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    unitCountStep();
}

// The program ends whichever way the input window is closed.
void VorkInputWindow::closeEvent(QCloseEvent* event) {
    program_.context().end();
    QMainWindow::closeEvent(event);
}

// A refused count warns the user, clears the box and keeps the user on this step. An accepted
// count is stored in the model first, so finishInput checks relations against it. Then the help
// text is shown and the step moves on to the relations.
void VorkInputWindow::startFormulas() {
    const UnitCountCheck check = checkUnitCount(count_->text().toStdString());
    if (check.status != VorkStatus::Ok) {
        program_.warn(this, check.status);
        count_->clear();
        count_->setFocus();
        return;
    }
    program_.model().unitCount = check.count;
    units_->setText(toQString(vorkUnitHelp(check.count)));
    drawVorkInputHelp(grid_->surface(), check.count);
    grid_->refresh();
    formula_->setEnabled(true);
    list_->setEnabled(true);
    done_->setEnabled(true);
    formula_->setFocus();
    toFormulas_->setVisible(false);
    count_->setEnabled(false);
}

// Returning true keeps the Enter key from the box; every other event goes on as usual.
bool VorkInputWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == formula_ && event->type() == QEvent::KeyPress && isEnterKey(event)) {
        enterRelationText();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// An empty box is ignored. The text is upper-cased and entered into a copy of the list, and the
// widget is rebuilt from that copy.
void VorkInputWindow::enterRelationText() {
    const std::string text = formula_->text().toStdString();
    if (text.empty()) {
        return;
    }
    std::vector<std::string> list = relations();
    enterRelation(list, vorkUpperCase(text));
    setRelations(list);
    formula_->clear();
}

// The relations are read from the widget in row order.
std::vector<std::string> VorkInputWindow::relations() const {
    std::vector<std::string> list;
    for (int i = 0; i < list_->count(); ++i) {
        list.push_back(list_->item(i)->text().toStdString());
    }
    return list;
}

void VorkInputWindow::setRelations(const std::vector<std::string>& relations) {
    list_->clear();
    for (const std::string& relation : relations) {
        list_->addItem(toQString(relation));
    }
}

// Siki_IN checks the relations against the unit count. Only its ordered result is stored, and the
// program then moves to screen 2.
void VorkInputWindow::finishInput() {
    const SikiResult result = Siki_IN(relations(), program_.model().unitCount);
    if (result.status != VorkStatus::Ok) {
        program_.warn(this, result.status);
        return;
    }
    program_.model().relations = result.ordered;
    program_.showScreen(2);
}

// ---- Screens 2 to 7 ---------------------------------------------------------------------------

VorkScreen::VorkScreen(VorkProgram& program, const char* name) : program_(program) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(program_.context().code());
    setAttribute(Qt::WA_DeleteOnClose);
}

void VorkScreen::closeForMove() {
    moving_ = true;
    close();
}

// The base close runs first. A close that was not started by closeForMove came from the close box,
// so back() is queued with a zero timer to run after this window's close has finished. moving_ is
// set so a second close does not queue it again.
void VorkScreen::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (!moving_) {
        // The close box: back one screen, after this window has gone.
        moving_ = true;
        QTimer::singleShot(0, &program_, [program = &program_] { program->back(); });
    }
}

// "前画面へ" goes straight to the program's back(), while "次画面へ" runs the screen's own check before
// moving on.
QPushButton* VorkScreen::addMoveButtons(QWidget* area, std::function<void()> next) {
    back_ = placedButton(area, QStringLiteral("Command1"), QString::fromUtf8("〈〈　前画面へ"),
                         QRect(120, 424, 150, 32), captionFont());
    next_ = placedButton(area, QStringLiteral("Command2"), QString::fromUtf8("次画面へ　〉〉"),
                         QRect(370, 424, 150, 32), captionFont());
    connect(back_, &QPushButton::clicked, &program_, &VorkProgram::back);
    connect(next_, &QPushButton::clicked, this, std::move(next));
    return next_;
}

void VorkScreen::addRunMenu(std::function<void()> next) {
    QMenu* run = menuBar()->addMenu(QString::fromUtf8("実行(&R)"));
    connect(addItem(run, "前画面へ(&B)", "mnuBack"), &QAction::triggered, &program_,
            &VorkProgram::back);
    connect(addItem(run, "次画面へ(&N)", "mnuNext"), &QAction::triggered, this, std::move(next));
}

namespace {

// "ファイル(&F)" of the input screens: both items disabled.
void addDisabledFileMenu(QMainWindow* window) {
    QMenu* file = window->menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    addItem(file, "印刷(&P)", "mnuPrint")->setEnabled(false);
    addItem(file, "終了(&E)", "mnuExit")->setEnabled(false);
}

// A zero value shows as an empty box; any other value uses the shortest text that keeps it.
QString valueText(float value) {
    return value != 0 ? toQString(shortestNumber(value)) : QString();
}

}  // namespace

// Builds a grid of kVorkMaxUnits rows by three estimates. Rows beyond the unit count are hidden
// and unlabelled. Each box is filled from the model, so a value entered earlier reappears.
VorkEstimateWindow::VorkEstimateWindow(VorkProgram& program) : VorkScreen(program, "ZV030402") {
    QWidget* area = addArea(this);
    const VorkModel& model = program_.model();
    placedLabel(area, "Label2", QString::fromUtf8("ＭＴＴＦ　　（千時間）"),
                QRect(160, 12, 330, 20), Qt::AlignHCenter | Qt::AlignVCenter)
        ->setFont(captionFont());
    const char* captions[] = {"上限値", "中央値", "下限値"};
    for (int k = 0; k < kVorkEstimates; ++k) {
        const QByteArray name = "Label" + QByteArray::number(3 + k);
        placedLabel(area, name.constData(), QString::fromUtf8(captions[k]),
                    QRect(160 + 115 * k, 34, 100, 20), Qt::AlignHCenter | Qt::AlignVCenter)
            ->setFont(captionFont());
    }
    placedLabel(area, "Label6", QString::fromUtf8("ユニット"), QRect(60, 34, 80, 20),
                Qt::AlignHCenter | Qt::AlignVCenter)
        ->setFont(captionFont());
    std::vector<QLineEdit*> chain;
    for (int i = 1; i <= kVorkMaxUnits; ++i) {
        // Each row is 24 pixels below the last; for example, unit 3 sits at 58 + 48 = 106.
        const int top = 58 + 24 * (i - 1);
        const bool used = i <= model.unitCount;
        placedLabel(area, QStringLiteral("Label1_%1").arg(i - 1).toLatin1().constData(),
                    used ? toQString(vorkName(i)) : QString(), QRect(60, top, 80, 22),
                    Qt::AlignHCenter | Qt::AlignVCenter)
            ->setFont(boxFont());
        for (int k = 1; k <= kVorkEstimates; ++k) {
            QLineEdit* box = addBox(area, QStringLiteral("Text%1_%2").arg(k).arg(i - 1),
                                    QRect(160 + 115 * (k - 1), top, 100, 22));
            box->setText(valueText(
                model.mttf[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i - 1)]));
            box->setVisible(used);
            // boxes_ is indexed [unit][set], whereas model.mttf is indexed [set][unit].
            boxes_[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(k - 1)] = box;
            if (used) {
                // Only visible boxes join the chain, row by row, so chain index = 3 × (unit − 1) +
                // (set − 1).
                chain.push_back(box);
            }
        }
    }
    addMoveButtons(area, [this] { finish(); });
    new EntryChain(
        chain, next_, [this](int index) { return checkBox(index / 3 + 1, index % 3 + 1); }, this);
    addDisabledFileMenu(this);
    addRunMenu([this] { finish(); });
    fixSize(this);
    if (!chain.empty()) {
        chain.front()->setFocus();
    }
}

QLineEdit* VorkEstimateWindow::box(int unit, int set) const {
    return boxes_[static_cast<std::size_t>(unit - 1)][static_cast<std::size_t>(set - 1)];
}

// A refused value warns the user, clears the box and refocuses it. An accepted value is stored in
// the model at once.
bool VorkEstimateWindow::checkBox(int unit, int set) {
    QLineEdit* edit = box(unit, set);
    const PositiveCheck check = checkPositiveValue(edit->text().toStdString());
    if (check.status != VorkStatus::Ok) {
        program_.warn(this, check.status);
        edit->clear();
        edit->setFocus();
        return false;
    }
    program_.model().mttf[static_cast<std::size_t>(set - 1)][static_cast<std::size_t>(unit - 1)] =
        check.value;
    return true;
}

// Each unit's three boxes are checked again before its order is tested. Equal values pass the
// order test. For example, an upper value of 5 with a central value of 8 gives UpperBelowCentral
// and focuses the central box. A central value below the lower value focuses the lower box.
// Nothing moves on until every used unit passes.
void VorkEstimateWindow::finish() {
    VorkModel& model = program_.model();
    for (int i = 1; i <= model.unitCount; ++i) {
        for (int k = 1; k <= kVorkEstimates; ++k) {
            if (!checkBox(i, k)) {
                return;
            }
        }
        const auto unit = static_cast<std::size_t>(i - 1);
        VorkStatus order = VorkStatus::Ok;
        int set = 0;
        if (model.mttf[0][unit] < model.mttf[1][unit]) {
            order = VorkStatus::UpperBelowCentral;
            set = 2;
        } else if (model.mttf[1][unit] < model.mttf[2][unit]) {
            order = VorkStatus::CentralBelowLower;
            set = 3;
        }
        if (order != VorkStatus::Ok) {
            program_.warn(this, order);
            box(i, set)->setFocus();
            return;
        }
    }
    program_.next();
}

VorkTimeWindow::VorkTimeWindow(VorkProgram& program) : VorkScreen(program, "ZV030403") {
    QWidget* area = addArea(this);
    placedLabel(area, "Label1", QString::fromUtf8("動作時間を入力して下さい　　（単位　千時間）"),
                QRect(80, 160, 420, 24), Qt::AlignLeft | Qt::AlignVCenter)
        ->setFont(captionFont(12));
    box_ = addBox(area, QStringLiteral("Text1"), QRect(250, 210, 120, 26));
    box_->setText(valueText(program_.model().operatingTime));
    addMoveButtons(area, [this] { finish(); });
    new EntryChain(
        {box_}, next_, [this](int) { return check(); }, this);
    addDisabledFileMenu(this);
    addRunMenu([this] { finish(); });
    fixSize(this);
    box_->setFocus();
}

// A refused time is cleared and refocused; an accepted time becomes the operating time used by
// compute().
bool VorkTimeWindow::check() {
    const PositiveCheck checked = checkPositiveValue(box_->text().toStdString());
    if (checked.status != VorkStatus::Ok) {
        program_.warn(this, checked.status);
        box_->clear();
        box_->setFocus();
        return false;
    }
    program_.model().operatingTime = checked.value;
    return true;
}

void VorkTimeWindow::finish() {
    if (check()) {
        program_.next();
    }
}

// The screen number chooses both the object name and the content: 4 shows the unit list, 5 the
// structure, and any other number the reliability results.
VorkResultWindow::VorkResultWindow(VorkProgram& program, int screen)
    : VorkScreen(program, screen == 4   ? "ZV030406"
                          : screen == 5 ? "ZV030407"
                                        : "ZV030408") {
    QWidget* area = addArea(this);
    grid_ = new VorkGridView(area);
    RecordedSurface& s = grid_->surface();
    drawVorkOutputScreen(s, program_.date());
    const VorkModel& model = program_.model();
    if (screen == 4) {
        drawVorkUnitList(s, model);
    } else if (screen == 5) {
        drawVorkStructure(s, model);
    } else {
        // The results and the MTTF come from compute(), which showScreen runs before screen 4, so
        // they exist before screens 4 to 6 are built.
        drawVorkReliability(s, model, program_.results(), static_cast<float>(program_.mttf().mttf));
    }
    addMoveButtons(area, [this] { program_.next(); });

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    connect(addItem(file, "印刷(&P)", "mnuPrint"), &QAction::triggered, this, [this] {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        if (dialog.exec() == QDialog::Accepted) {
            printOn(printer);
        }
    });
    addItem(file, "終了(&E)", "mnuExit")->setEnabled(false);
    addRunMenu([this] { program_.next(); });
    fixSize(this);
    next_->setFocus();
}

const RecordedSurface& VorkResultWindow::surface() const {
    return grid_->surface();
}

// The copy count is forced to one, and "次画面へ" is hidden only while the image is taken.
void VorkResultWindow::printOn(QPrinter& printer) {
    printer.setCopyCount(1);
    next_->hide();
    printWindowImage(*this, printer);
    next_->show();
}

// The chart is drawn once, when the window is built, from the graph, the model, the MTTF and the
// clock's short date. "再試行" is the default button, it takes focus, and it goes back to screen 1.
VorkChartWindow::VorkChartWindow(VorkProgram& program)
    : VorkScreen(program, "ZV030410"), surface_(kWidth, kHeight, qtFontMetrics()) {
    drawVorkChart(program_.graph(), surface_, program_.model(), program_.mttf(),
                  vorkShortDate(program_.context().clock().now()));
    QWidget* area = addArea(this);
    auto* view = new SurfaceView(area);
    view->setObjectName("picChart");
    view->setSurface(&surface_);
    view->setGeometry(0, 0, kWidth, kHeight);
    back_ = placedButton(area, QStringLiteral("Command1"), QString::fromUtf8("〈〈　前画面へ"),
                         QRect(120, 440, 130, 30), captionFont());
    retry_ = placedButton(area, QStringLiteral("Command2"), QString::fromUtf8("再試行"),
                          QRect(270, 440, 100, 30), captionFont());
    retry_->setDefault(true);
    QPushButton* end = placedButton(area, QStringLiteral("Command3"), QString::fromUtf8("終了"),
                                    QRect(390, 440, 100, 30), captionFont());
    connect(back_, &QPushButton::clicked, &program_, &VorkProgram::back);
    connect(retry_, &QPushButton::clicked, &program_, [this] { program_.showScreen(1); });
    connect(end, &QPushButton::clicked, &program_, &VorkProgram::endProgram);

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    connect(addItem(file, "画面COPY(&P)", "mnuCopy"), &QAction::triggered, this, [this] {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, this);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        if (dialog.exec() == QDialog::Accepted) {
            printOn(printer);
        }
    });
    connect(addItem(file, "終了(&E)", "mnuExit"), &QAction::triggered, &program_,
            &VorkProgram::endProgram);
    QMenu* run = menuBar()->addMenu(QString::fromUtf8("実行(&R)"));
    connect(addItem(run, "前画面へ(&B)", "mnuBack"), &QAction::triggered, &program_,
            &VorkProgram::back);
    connect(addItem(run, "再試行(&S)", "mnuRetry"), &QAction::triggered, &program_,
            [this] { program_.showScreen(1); });
    addHelpMenu(menuBar(), [this] { openAboutBox(program_.context(), this); });
    fixSize(this);
    retry_->setFocus();
}

// Only "再試行" is hidden while the image is taken; the copy count chosen in the dialog is left as it
// is.
void VorkChartWindow::printOn(QPrinter& printer) {
    retry_->hide();
    printWindowImage(*this, printer);
    retry_->show();
}

}  // namespace zavi
