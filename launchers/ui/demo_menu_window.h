#pragma once
// The menu window ZV02Mu00 of the distribution demonstrations.

#include <QMainWindow>

#include "launchers/ui/chapter_menu_window.h"

class QLineEdit;

namespace zavi {

class DemoMenuWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit DemoMenuWindow(ProgramContext& context, QWidget* parent = nullptr);

    // Starts demonstration 1..9, closes the menu for 10, ignores anything else.
    void Choose(int choice);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The program file of a bare name: in this program's folder, else in the current folder.
    QString resolveProgram(const QString& name) const;

    ProgramContext& context_;  // the topic programs lie in its folder
    QLineEdit* number_;
};

}  // namespace zavi
