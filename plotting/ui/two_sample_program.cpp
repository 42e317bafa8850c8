#include "plotting/ui/two_sample_program.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"
#include "common/ui/about_box.h"
#include "common/ui/messages.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "common/ui/working_table_dialog.h"
#include "plotting/ui/settings_window.h"
#include "workbench/core/data_preparation.h"
#include "workbench/ui/data_editor_window.h"

namespace zavi {

namespace {

// The button's place in the chart's user scale of 640 by 480 units, right of the legends.
constexpr QRectF kBackButton(520, 440, 100, 28);
constexpr double kUserWidth = 640;
constexpr double kUserHeight = 480;

DataEditorTexts twoSampleEditorTexts(const PaperDescription& paper) {
    DataEditorTexts texts =
        analysisEditorTexts(paper.caption, paper.editorBanner, paper.functionKey9);
    texts.functionKey8.clear();
    texts.runMenu8.clear();
    texts.runMenu9 = QString::fromUtf8("ワイブルプロット(２水準)(&W)");
    texts.groups = QStringList{QString::fromUtf8("水準１"), QString::fromUtf8("水準２")};
    return texts;
}

}  // namespace

std::string levelTimeHeading(int level, std::string_view unit) {
    return "水準" + shortNumber(double(level)) + "[" + std::string(unit) + "]";
}

// ---- Chart window ----------------------------------------------------------------------------

TwoSampleChartWindow::TwoSampleChartWindow(TwoSampleProgram& program, QWidget* parent)
    : QMainWindow(parent), program_(program) {
    setObjectName("Zv080503");
    setWindowTitle(toQString(program_.paper().caption));
    setAttribute(Qt::WA_DeleteOnClose);

    view_ = new SurfaceView(this);
    view_->setObjectName("Zv080503View");
    view_->setSurface(&program_.context().surface());
    view_->installEventFilter(this);
    setCentralWidget(view_);
    back_ =
        placedButton(view_, "Command0", QString::fromUtf8("データ入力へ"), QRect(), captionFont());
    connect(back_, &QPushButton::clicked, this, &QWidget::close);

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* print = file->addAction(QString::fromUtf8("画面COPY(&P)"));
    print->setObjectName("mnuPrint");
    // The recorded chart is printed once per copy the print dialog asks for; the button is not
    // part of it.
    connect(print, &QAction::triggered, this, [this] { view_->print(); });
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    quit->setEnabled(false);
    // The working of both levels' fits.
    workingTableAction_ = menuBar()->addAction(QString::fromUtf8("計算表(&T)"));
    workingTableAction_->setObjectName("mnuWorkingTable");
    workingTableAction_->setEnabled(false);
    connect(workingTableAction_, &QAction::triggered, this, [this] {
        if (analysis_ && analysis_->ok()) {
            openWorkingTable(
                twoSampleWorkingTable(program_.paper(), program_.settings(), *analysis_),
                program_.context().code(), program_.context().messages(), this);
        }
    });
    addHelpMenu(menuBar(), [this] { openAboutBox(program_.context(), this); });
}

void TwoSampleChartWindow::showChart() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    raise();
    activateWindow();

    RecordedSurface& surface = program_.context().surface();
    surface.clear();
    setTwoSampleChartScale(surface);
    analysis_ = analyzeTwoSample(program_.levels(), program_.settings(),
                                 program_.workbench().data.capacity(), program_.paper().countWidth);
    const TwoSampleAnalysis& analysis = *analysis_;
    drawTwoSampleChart(surface, program_.context().draw(), program_.paper(), program_.settings(),
                       analysis);
    workingTableAction_->setEnabled(analysis.ok());
    view_->refresh();
    if (!analysis.ok()) {
        program_.context().messages().show(this, toQString(twoSampleMessage(analysis)));
    }
}

bool TwoSampleChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Resize) {
        const double sx = view_->width() / kUserWidth;
        const double sy = view_->height() / kUserHeight;
        back_->setGeometry(QRectF(kBackButton.x() * sx, kBackButton.y() * sy,
                                  kBackButton.width() * sx, kBackButton.height() * sy)
                               .toRect());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TwoSampleChartWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

// ---- Program ---------------------------------------------------------------------------------

TwoSampleProgram::TwoSampleProgram(ProgramContext& context, QObject* parent)
    : QObject(parent),
      context_(context),
      settings_(twoSamplePaper().defaults),
      workbench_(readDsize(context_.settings(), twoSamplePaper().dsizeLimit), kLevelSlots) {
    workbench_.data.countWidth = paper().countWidth;
    workbench_.title = settings_.title;
    applyToDataSet(settings_, workbench_.data);

    settingsWindow_ = std::make_unique<SettingsWindow>(paper(), settings_, context_.messages());
    connect(settingsWindow_.get(), &SettingsWindow::confirmed, this,
            &TwoSampleProgram::settingsConfirmed);
    connect(settingsWindow_.get(), &SettingsWindow::closedByUser, this, [this] {
        if (context_.endFlag()) {
            end();
        }
    });
    editor_ = std::make_unique<DataEditorWindow>(context_, twoSampleEditorTexts(paper()),
                                                 workbench_, *this);
}

TwoSampleProgram::~TwoSampleProgram() {
    if (chartWindow_) {
        QObject::disconnect(chartWindow_, nullptr, this, nullptr);
        delete chartWindow_;
    }
}

void TwoSampleProgram::start() {
    // Closing the settings screen without "設定完了" ends the program.
    context_.setEndFlag();
    settingsWindow_->showSettings();
}

void TwoSampleProgram::settingsConfirmed() {
    context_.setEndFlag(false);
    applyToDataSet(settings_, workbench_.data);
    workbench_.title = settings_.title;
    for (int g = 0; g < workbench_.groupCount(); ++g) {
        workbench_.grids[std::size_t(g)].timeHeading = levelTimeHeading(g + 1, settings_.unit);
    }
    // The editor converts every level's grid to a changed data form.
    editor_->openEditor();
}

void TwoSampleProgram::functionKey8(DataEditorWindow&) {}

void TwoSampleProgram::functionKey9(DataEditorWindow& editor) {
    if (chartWindow_) {
        return;
    }
    std::vector<std::vector<ReliabilityRecord>> levels;
    for (int g = 0; g < kTwoSampleLevels; ++g) {
        GridReadResult read = readGrid(workbench_.grids[std::size_t(g)]);
        if (read.status != GridReadStatus::Ok) {
            // The level's grid is shown and its reading reports the cell.
            editor.selectGroup(g);
            editor.readGridIntoDataSet();
            return;
        }
        levels.push_back(std::move(read.records));
    }
    levels_ = std::move(levels);
    editor.hide();
    chartWindow_ = new TwoSampleChartWindow(*this);
    connect(chartWindow_, &TwoSampleChartWindow::closed, this, &TwoSampleProgram::chartClosed);
    chartWindow_->showChart();
}

void TwoSampleProgram::chartClosed() {
    chartWindow_ = nullptr;
    if (context_.hasEnded()) {
        return;
    }
    editor_->showAgain();
}

void TwoSampleProgram::editorReturned(DataEditorWindow&) {
    if (context_.hasEnded()) {
        return;
    }
    settings_.title = workbench_.title;
    context_.setEndFlag();
    settingsWindow_->showSettings();
}

void TwoSampleProgram::editorEnded(DataEditorWindow&) {
    end();
}

void TwoSampleProgram::end() {
    if (context_.hasEnded()) {
        return;
    }
    context_.setEndFlag();
    if (chartWindow_) {
        chartWindow_->close();
    }
    editor_->hide();
    settingsWindow_->hide();
    context_.end();
}

}  // namespace zavi
