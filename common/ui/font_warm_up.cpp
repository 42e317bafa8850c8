#include "common/ui/font_warm_up.h"

#include <mutex>
#include <thread>

#if ZAVI_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace zavi {
namespace {

struct WarmUp {
    std::mutex mutex;
    std::thread thread;
    ~WarmUp() {
        // A program that ends before its first window must not leave the thread running.
        if (thread.joinable()) {
            thread.join();
        }
    }
};

WarmUp& warmUp() {
    static WarmUp instance;
    return instance;
}

}  // namespace

void startFontWarmUp() {
#if ZAVI_HAVE_FONTCONFIG
    WarmUp& w = warmUp();
    const std::lock_guard lock(w.mutex);
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    // FcInit() loads the default configuration and scans the font caches; Qt's font database
    // calls it again later and then finds it done.
    w.thread = std::thread([] { FcInit(); });
#endif
}

void waitForFontWarmUp() {
    WarmUp& w = warmUp();
    const std::lock_guard lock(w.mutex);
    if (w.thread.joinable()) {
        w.thread.join();
    }
}

}  // namespace zavi
