/*
 * Makes the context of a running program. The constructor taking a code finds the identity. The
 * identity constructor adds the platform's services and sets up the application. The constructor
 * taking given services does neither, and it fills in a missing clock and seeds the random source.
 * The drawing surface is made lazily. end() sets the end flag and emits ended() once;
 * quitApplicationWhenEnded() ties that signal to the event loop's exit.
 */
#include "common/ui/program_context.h"

#include <QApplication>

#include "common/ui/application.h"
#include "common/ui/qt_font_metrics.h"
#include "common/ui/widget_helpers.h"

namespace zavi {

ProgramContext::Services ProgramContext::Services::forProgram(const ProgramIdentity& identity) {
    return Services{std::make_unique<DialogMessages>(toQString(identity.title)),
                    std::make_unique<ProcessLauncher>(),
                    SettingsStore::forCurrentUser(),
                    std::make_unique<SystemClock>(),
                    programFolder(),
                    std::nullopt};
}

ProgramContext::ProgramContext(std::string_view code, QObject* parent)
    : ProgramContext(findProgram(code).value(), parent) {}

ProgramContext::ProgramContext(const ProgramIdentity& identity, QObject* parent)
    : ProgramContext(identity, Services::forProgram(identity), parent) {
    // Only this constructor sets up the application; one made with given services leaves the
    // application untouched.
    setUpApplication(identity_);
}

ProgramContext::ProgramContext(const ProgramIdentity& identity, Services services, QObject* parent)
    : QObject(parent), identity_(identity), services_(std::move(services)) {
    // A missing clock is replaced because the seed below and clock() both dereference it.
    if (!services_.clock) {
        services_.clock = std::make_unique<SystemClock>();
    }
    // A fixed seed makes the random sequence repeatable; without one the seed comes from the
    // clock.
    random_.reseed(services_.seed ? *services_.seed : seedFromClock(*services_.clock));
}

ProgramContext::~ProgramContext() = default;

QString ProgramContext::code() const {
    return toQString(identity_.code);
}

QString ProgramContext::title() const {
    return toQString(identity_.title);
}

RecordedSurface& ProgramContext::surface() {
    // The surface is made on the first call, and later calls return the same surface.
    if (!surface_) {
        surface_ = std::make_unique<RecordedSurface>(kChartDeviceWidth, kChartDeviceHeight,
                                                     qtFontMetrics());
    }
    return *surface_;
}

void ProgramContext::end() {
    // The flag is set on every call, so it is set again even after setEndFlag(false); ended() is
    // still emitted only once.
    endFlag_ = true;
    if (ended_) {
        return;
    }
    ended_ = true;
    emit ended();
}

void ProgramContext::quitApplicationWhenEnded() {
    // Between two screens no window is visible for a moment; the program says when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    // Queued, so quit() runs after the code that emitted ended() has returned to the event loop.
    connect(this, &ProgramContext::ended, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace zavi
