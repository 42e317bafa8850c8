#pragma once
// A program context for window tests: scripted messages, a recording launcher, a settings file
// and a program folder in a temporary directory, a fixed clock and a fixed seed. The fixture's
// members name the scripted services: ScriptedMessages& messages = *test.messages.

#include <QTemporaryDir>
#include <memory>
#include <string_view>

#include "common/ui/program_context.h"
#include "common/ui/testing/recording_launcher.h"
#include "common/ui/testing/scripted_messages.h"
#include "common/ui/widget_helpers.h"

namespace zavi::testing_support {

class TestContext {
  public:
    // folder: the program folder; empty for the temporary directory.
    explicit TestContext(std::string_view code, const QString& folder = {}, std::uint64_t seed = 1)
        : TestContext(findProgram(code).value(), folder, seed) {}
    explicit TestContext(const ProgramIdentity& identity, const QString& folder = {},
                         std::uint64_t seed = 1) {
        auto scripted = std::make_unique<ScriptedMessages>(toQString(identity.title));
        auto recording = std::make_unique<RecordingLauncher>();
        auto fixed = std::make_unique<FixedClock>();
        messages = scripted.get();
        launcher = recording.get();
        clock = fixed.get();
        context = std::make_unique<ProgramContext>(
            identity, ProgramContext::Services{std::move(scripted), std::move(recording),
                                               SettingsStore(settingsFile()), std::move(fixed),
                                               folder.isEmpty() ? dir.path() : folder, seed});
    }

    std::string settingsFile() const { return dir.filePath("settings.ini").toStdString(); }
    const SettingsStore& settings() const { return context->settings(); }
    ProgramContext& operator*() { return *context; }

    QTemporaryDir dir;
    ScriptedMessages* messages = nullptr;
    RecordingLauncher* launcher = nullptr;
    FixedClock* clock = nullptr;
    std::unique_ptr<ProgramContext> context;
};

}  // namespace zavi::testing_support
