#pragma once
// What every program of the suite sets up before its first window.

#include <QIcon>

#include "common/core/program_identity.h"

namespace zavi {

// Font substitutions, Qt's Japanese texts, application name and icon for the program of this
// identity (the icon is set once the first window has been painted).
void setUpApplication(const ProgramIdentity& program);

// Qt's own dialogs (the print dialog, the standard buttons) in Japanese: Qt's translation
// qtbase_ja from Qt's translations folder (Debian package qt6-translations-l10n). False when the
// file is not there or there is no application; the texts then stay English.
bool installQtJapaneseTranslation();

// The suite's icon, drawn once.
QIcon suiteIcon();

}  // namespace zavi
