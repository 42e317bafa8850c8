#pragma once
// What every program of the suite sets up before its first window.

#include <QIcon>
#include <string_view>

#include "common/core/program_identity.h"
#include "common/core/settings_store.h"
#include "common/ui/messages.h"
#include "common/ui/program_launcher.h"

namespace zavi {

// Font substitutions, application name and icon for the program of this identity.
void setUpApplication(const ProgramIdentity& program);

// The suite's icon, drawn once.
QIcon suiteIcon();

// The services a program's windows use: its identity, its message boxes (captioned with its
// title), the starting of other programs and the settings store.
struct ProgramServices {
    explicit ProgramServices(std::string_view code);

    ProgramIdentity identity;
    DialogMessages messages;
    ProcessLauncher launcher;
    SettingsStore settings;
};

}  // namespace zavi
