#pragma once
// The version box: the program's icon, title, version and description, an OK button and a
// button that starts the system-information tool.

#include <QDialog>

#include "common/core/program_identity.h"

namespace zavi {

class Messages;
class ProgramContext;
class ProgramLauncher;

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    AboutBox(const ProgramIdentity& program, ProgramLauncher& launcher, Messages& messages,
             QWidget* owner);

  private:
    void startSystemInformationOrSay();

    ProgramLauncher& launcher_;
    Messages& messages_;
};

// Opens the version box modally over the owner window and returns at once; the box deletes
// itself when closed.
AboutBox* openAboutBox(const ProgramIdentity& program, ProgramLauncher& launcher,
                       Messages& messages, QWidget* owner);
// The version box of the program of this context.
AboutBox* openAboutBox(const ProgramContext& context, QWidget* owner);

}  // namespace zavi
