#include "common/ui/program_launcher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace zavi {

bool ProcessLauncher::exists(const QString& path) const {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

bool ProcessLauncher::start(const QString& path) {
    // The started program works in the caller's folder, as a command started from a shell does:
    // the programs' own folder is an installed, read-only place where no data file belongs.
    return QProcess::startDetached(path, {});
}

QString ProcessLauncher::findOnSearchPath(const QString& command) const {
    return QStandardPaths::findExecutable(command);
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

bool startSystemInformation(ProgramLauncher& launcher) {
    for (const char* tool : kSystemInformationTools) {
        const QString path = launcher.findOnSearchPath(QString::fromLatin1(tool));
        if (!path.isEmpty()) {
            return launcher.start(path);
        }
    }
    return false;
}

}  // namespace zavi
