/*
 * Builds the chart window of the system-reliability programs and keeps its chart drawn at any
 * window size. The window owns a recorded surface that is 640 user units across and the
 * description's chart height down. A SurfaceView fills the window and shows that surface. redraw
 * prepares the surface and then replays the chart routine on it, so each showChart gives a fresh
 * drawing. resizeEvent scales the "閉じる" button, which sits on the view, to the view's size.
 * Printing either takes the window's image or replays the routine on a page-proportioned surface
 * from chartForPage. closeEvent emits closed, and showInsteadOf uses that signal to bring its
 * owner back.
 */
#include "sysrel/ui/sysrel_chart_window.h"

#include <QAbstractPrintDialog>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "common/ui/about_box.h"
#include "common/ui/program_context.h"
#include "common/ui/qt_font_metrics.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_export.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "sysrel/core/chart_setup.h"

namespace zavi {

namespace {

// The caption size of "閉じる" at the chart's own size; it grows with the window.
constexpr double kButtonPixels = 13;

}  // namespace

// The surface height keeps the page's proportions at 640 units across. For example, a 4800 by 6800
// pixel page gives 640 × 6800 / 4800 ≈ 906.7, which rounds to 907 rows. std::max keeps at least
// one row for an extremely wide page. beginSysrelChart receives the unrounded height.
std::unique_ptr<RecordedSurface> chartForPage(const ChartRoutine& chart, QSizeF page) {
    const double height = kSysrelChartWidth * page.height() / page.width();
    auto surface = std::make_unique<RecordedSurface>(
        static_cast<int>(kSysrelChartWidth), std::max(1, static_cast<int>(std::lround(height))),
        qtFontMetrics());
    beginSysrelChart(*surface, height);
    chart(*surface);
    return surface;
}

SysrelChartWindow::SysrelChartWindow(ProgramContext& context,
                                     const SysrelChartDescription& description, ChartRoutine chart,
                                     QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      description_(description),
      chart_(std::move(chart)),
      surface_(std::make_unique<RecordedSurface>(static_cast<int>(kSysrelChartWidth),
                                                 static_cast<int>(description.chartHeight),
                                                 qtFontMetrics())) {
    setObjectName(QString::fromLatin1(description.objectName));
    setWindowTitle(context_.code());
    // Closing deletes the window, so anything holding it must tolerate the pointer vanishing;
    // RepairableMenuWindow keeps it in a QPointer for this reason.
    setAttribute(Qt::WA_DeleteOnClose);

    view_ = new SurfaceView(this);
    view_->setObjectName(objectName() + QStringLiteral("View"));
    view_->setSurface(surface_.get());
    setCentralWidget(view_);
    // The button starts with an empty rectangle as a child of the view. resizeEvent gives it both
    // its place and its font.
    close_ = placedButton(view_, QStringLiteral("Command1"), QString::fromUtf8("閉じる"), QRect(),
                          captionFont());
    connect(close_, &QPushButton::clicked, this, &QWidget::close);

    buildMenus();
    // The menu bar's height is added so that the chart area itself opens at viewSize.
    resize(description_.viewSize.width(),
           description_.viewSize.height() + menuBar()->sizeHint().height());
}

SysrelChartWindow::~SysrelChartWindow() = default;

void SysrelChartWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* print = file->addAction(
        QString::fromUtf8(description_.printsWindowImage ? "画面COPY(&P)" : "印刷(&P)"));
    print->setObjectName("mnuPrint");
    connect(print, &QAction::triggered, this, &SysrelChartWindow::print);
    file->addSeparator();
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    quit->setEnabled(description_.exitEnabled);
    // exitRequested is emitted before close(), so its listeners run before closed is emitted from
    // closeEvent.
    connect(quit, &QAction::triggered, this, [this] {
        emit exitRequested();
        close();
    });
    if (description_.runMenu) {
        QMenu* run = menuBar()->addMenu(QString::fromUtf8("実行(&R)"));
        QAction* closeChart = run->addAction(QString::fromUtf8("閉じる(&C)"));
        closeChart->setObjectName("mnuClose");
        connect(closeChart, &QAction::triggered, this, &QWidget::close);
    }
    if (description_.helpMenu) {
        addHelpMenu(menuBar(), [this] { openAboutBox(context_, this); });
    }
}

void SysrelChartWindow::showChart() {
    move(0, 0);
    show();
    raise();
    activateWindow();
    // The chart is drawn after showing, so each call reflects the current state of whatever the
    // routine reads.
    redraw();
}

void SysrelChartWindow::showInsteadOf(QWidget* owner) {
    owner->hide();
    connect(this, &SysrelChartWindow::closed, owner, &QWidget::show);
    showChart();
}

void SysrelChartWindow::redraw() {
    // The surface is prepared at the description's height before the routine draws, and the view
    // is refreshed after drawing.
    beginSysrelChart(*surface_, description_.chartHeight);
    chart_(*surface_);
    view_->refresh();
}

bool SysrelChartWindow::printOn(QPrinter& printer) {
    if (description_.printsWindowImage) {
        // The window's image without its button, as many times as copies were asked for.
        close_->hide();
        printWindowImage(*view_, printer);
        close_->show();
        return true;
    }
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // An empty paintable rectangle prints nothing and is reported as false.
    if (page.isEmpty()) {
        return false;
    }
    printSurface(*chartForPage(chart_, page.size()), printer);
    return true;
}

void SysrelChartWindow::print() {
    // The printer the user chooses here; the system's default printer is never changed.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Printing to a file stays offered: on a machine without printers it is the only printer.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() == QDialog::Accepted) {
        printOn(printer);
    }
}

void SysrelChartWindow::closeEvent(QCloseEvent* event) {
    emit closed();
    QMainWindow::closeEvent(event);
}

void SysrelChartWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The scale is view pixels per user unit. For example, a 960 by 600 view with chart height 400
    // gives sx = sy = 1.5, so a button at (540, 360, 80, 30) moves to (810, 540, 120, 45) and its
    // font is lround(13 × 1.5) = 20 pixels. At half size the font would be 6.5 → 7, which the
    // floor of 9 raises to 9.
    const double sx = view_->width() / kSysrelChartWidth;
    const double sy = view_->height() / description_.chartHeight;
    const QRectF& place = description_.closeButton;
    close_->setGeometry(
        QRectF(place.x() * sx, place.y() * sy, place.width() * sx, place.height() * sy).toRect());
    QFont font = captionFont();
    font.setPixelSize(std::max(9, static_cast<int>(std::lround(kButtonPixels * std::min(sx, sy)))));
    close_->setFont(font);
}

}  // namespace zavi
