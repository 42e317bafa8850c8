#pragma once
// The context of one running program: its services (messages, the starting of other programs,
// the settings store, the clock and the random source), its identity and folder, the current
// drawing surface with its DRAW interpreter, and the end flag. Every window of the program
// reaches its services through it; a program family keeps its own state beside it.
//
// The end flag is the program's "終了" request: a screen sets it, and the screen flow ends the
// program when it sees it. end() hides nothing itself; it tells the program (ended()), once.

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "common/core/clock.h"
#include "common/core/draw_macro.h"
#include "common/core/program_identity.h"
#include "common/core/random_source.h"
#include "common/core/recorded_surface.h"
#include "common/core/settings_store.h"
#include "common/ui/messages.h"
#include "common/ui/program_launcher.h"

namespace zavi {

class ProgramContext : public QObject {
    Q_OBJECT
  public:
    // The services a context is made with. A running program takes the platform's
    // (forProgram); tests pass scripted messages, a recording launcher, a settings file and a
    // fixed clock of their own.
    struct Services {
        std::unique_ptr<Messages> messages;
        std::unique_ptr<ProgramLauncher> launcher;
        SettingsStore settings;
        std::unique_ptr<Clock> clock;
        QString folder;                     // where the program and its neighbours lie
        std::optional<std::uint64_t> seed;  // of the random source; none: from the clock

        // Message boxes captioned with the program's title, processes of the platform, the
        // user's settings store, the system clock and the executable's folder.
        static Services forProgram(const ProgramIdentity& identity);
    };

    // A running program of the suite: sets up the application (fonts, name, icon) too.
    explicit ProgramContext(std::string_view code, QObject* parent = nullptr);
    explicit ProgramContext(const ProgramIdentity& identity, QObject* parent = nullptr);
    ProgramContext(const ProgramIdentity& identity, Services services, QObject* parent = nullptr);
    ~ProgramContext() override;

    const ProgramIdentity& identity() const { return identity_; }
    // The program code, the caption of its windows: "ZAVI0801".
    QString code() const;
    // The title that captions its messages: "Zavi0801".
    QString title() const;

    Messages& messages() const { return *services_.messages; }
    ProgramLauncher& launcher() const { return *services_.launcher; }
    const SettingsStore& settings() const { return services_.settings; }
    const Clock& clock() const { return *services_.clock; }
    RandomSource& random() { return random_; }
    const QString& folder() const { return services_.folder; }

    // The current drawing surface (kChartDeviceWidth by kChartDeviceHeight, Qt's font metrics)
    // and the DRAW interpreter that draws on it; made on first use.
    RecordedSurface& surface();
    DrawInterpreter& draw() { return draw_; }

    bool endFlag() const { return endFlag_; }
    void setEndFlag(bool set = true) { endFlag_ = set; }
    bool hasEnded() const { return ended_; }
    // Sets the end flag and emits ended(), the first time only.
    void end();

    // A running program quits its event loop when it has ended.
    void quitApplicationWhenEnded();

  signals:
    void ended();

  private:
    ProgramIdentity identity_;
    Services services_;
    RandomSource random_;
    std::unique_ptr<RecordedSurface> surface_;
    DrawInterpreter draw_;
    bool endFlag_ = false;
    bool ended_ = false;
};

}  // namespace zavi
