#pragma once
// Starting other programs of the suite as separate processes, behind an interface so that tests
// start nothing.

#include <QString>

namespace zavi {

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // True when the path names an executable file.
    virtual bool exists(const QString& path) const = 0;
    // Starts the program without waiting for it, in the caller's working folder; false when it
    // could not be started.
    virtual bool start(const QString& path) = 0;
    // The full path of a command found on the search path, or an empty text.
    virtual QString findOnSearchPath(const QString& command) const = 0;
};

class ProcessLauncher final : public ProgramLauncher {
public:
    bool exists(const QString& path) const override;
    bool start(const QString& path) override;
    QString findOnSearchPath(const QString& command) const override;
};

// The folder of the running program, where every program of the suite lies.
QString programFolder();

// The system-information tools tried by the version box, in order.
inline constexpr const char* kSystemInformationTools[] = {"hardinfo2", "hardinfo", "kinfocenter",
                                                          "gnome-system-monitor"};

// Starts the first system-information tool found; false when none is installed or it fails.
bool startSystemInformation(ProgramLauncher& launcher);

}  // namespace zavi
