#pragma once
// A ProgramLauncher for tests: a set of files that "exist", and a record of what was started.

#include <QSet>
#include <QStringList>

#include "common/ui/program_launcher.h"

namespace zavi {

class RecordingLauncher final : public ProgramLauncher {
public:
    QSet<QString> existing;          // paths that exist
    QMap<QString, QString> onPath;   // command -> full path found on the search path
    QStringList started;

    bool exists(const QString& path) const override { return existing.contains(path); }
    bool start(const QString& path) override {
        started << path;
        return existing.contains(path);
    }
    QString findOnSearchPath(const QString& command) const override {
        return onPath.value(command);
    }
};

}  // namespace zavi
