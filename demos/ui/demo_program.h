#pragma once
// A distribution demonstration as a running program: the numbered menu screen, and the entry,
// chart and summary windows it opens over one description. Every sub-window hides the menu
// while it is open; when it closes the menu comes back, or the program ends when "終了" was
// chosen.

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "common/ui/program_context.h"
#include "demos/core/demo_frame.h"
#include "demos/core/gr_lib.h"

class QLineEdit;

namespace zavi {

class DemoProgram;

// The menu screen ZV02Mu01.
class DemoMenuScreen : public QMainWindow {
    Q_OBJECT
  public:
    explicit DemoMenuScreen(DemoProgram& program);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    DemoProgram& program_;
    QLineEdit* number_;
};

class DemoProgram : public QObject {
    Q_OBJECT
  public:
    DemoProgram(ProgramContext& context, const DemoDescription& description);
    ~DemoProgram() override;

    ProgramContext& context() { return context_; }
    const DemoDescription& description() const { return state_.description(); }
    DemoState& state() { return state_; }
    GrLib92& graph() { return graph_; }
    DemoMenuScreen& menu() { return *menu_; }

    // Shows the menu screen.
    void show();

    // Menu choice k as numbered on the screen; asks before clearing unless cleared from the
    // menu bar (askFirst false). Numbers of no item do nothing.
    void choose(int item, bool askFirst = true);

    // The last opened sub-window (entry, chart or summary), null when none is open.
    QWidget* subWindow() const { return sub_; }

    // Shows a refusal of the entry screen or the menu in the description's style.
    void warn(QWidget* parent, DemoStatus status);
    // Shows a refusal of the summary window in the description's style.
    void refuse(QWidget* parent, DemoStatus status);

    // Called by a sub-window when it has closed.
    void subWindowClosed();

  private:
    void openSubWindow(QWidget* window);
    void showMessage(QWidget* parent, DemoStatus status, DemoMessageStyle style);

    ProgramContext& context_;
    DemoState state_;
    GrLib92 graph_;
    std::unique_ptr<DemoMenuScreen> menu_;
    QPointer<QWidget> sub_;
};

// The double exponential demonstration of the running program: its variant from the
// executable's name (extremeVariantOfName), its curves as the build chose them.
DemoDescription doubleExponentialDemoOfThisProgram(ExtremeVariant curves);

}  // namespace zavi
