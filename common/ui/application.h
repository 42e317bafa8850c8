#pragma once
// What every program of the suite sets up before its first window.

#include <QIcon>

#include "common/core/program_identity.h"

namespace zavi {

// Font substitutions, application name and icon for the program of this identity.
void setUpApplication(const ProgramIdentity& program);

// The suite's icon, drawn once.
QIcon suiteIcon();

}  // namespace zavi
