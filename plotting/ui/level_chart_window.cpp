/*
 * Builds the shared frame of a several-level chart window: a SurfaceView showing the context's
 * recorded surface, a back button on that view which closes the window, a file menu whose print
 * entry prints the view, a calculation-table entry and a help menu. A subclass draws its chart and
 * then calls chartDrawn, which enables the table entry only after a successful drawing and
 * otherwise shows the refusal. The view's resizes are routed through eventFilter to the subclass's
 * placeBackButton. Closing the window is always accepted and emits closed.
 */
#include "plotting/ui/level_chart_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>

#include "common/ui/about_box.h"
#include "common/ui/messages.h"
#include "common/ui/program_context.h"
#include "common/ui/standard_menus.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"

namespace zavi {

LevelChartWindow::LevelChartWindow(ProgramContext& context, const QString& name,
                                   const QString& title, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    setObjectName(name);
    setWindowTitle(title);
    // The window deletes itself once closed, so a holder needs a pointer that notices the
    // deletion; the paper program keeps it in a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);

    view_ = new SurfaceView(this);
    view_->setObjectName(name + "View");
    view_->setSurface(&context_.surface());
    // The filter lets eventFilter see the view's resizes and move the back button along with them.
    view_->installEventFilter(this);
    setCentralWidget(view_);
    // The button starts with an empty rectangle; placeBackButton gives it its place at the view's
    // resizes.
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
    // This entry is disabled and never connected, so this window can only be left by closing it.
    quit->setEnabled(false);
    workingTableAction_ = menuBar()->addAction(QString::fromUtf8("計算表(&T)"));
    workingTableAction_->setObjectName("mnuWorkingTable");
    // The entry stays disabled until chartDrawn reports a chart that could be drawn.
    workingTableAction_->setEnabled(false);
    connect(workingTableAction_, &QAction::triggered, this, [this] { openWorkingTable(); });
    addHelpMenu(menuBar(), [this] { openAboutBox(context_, this); });
}

void LevelChartWindow::chartDrawn(bool ok, const std::string& refusal) {
    workingTableAction_->setEnabled(ok);
    view_->refresh();
    if (!ok) {
        context_.messages().show(this, toQString(refusal));
    }
}

bool LevelChartWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the view's resizes are acted on, and the event still goes on to the base filter, so the
    // view itself resizes as usual.
    if (watched == view_ && event->type() == QEvent::Resize) {
        placeBackButton();
    }
    return QMainWindow::eventFilter(watched, event);
}

void LevelChartWindow::closeEvent(QCloseEvent* event) {
    // Closing can never be refused here; the program learns of it through closed and decides
    // whether the editor comes back.
    event->accept();
    emit closed();
}

}  // namespace zavi
