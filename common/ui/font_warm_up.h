#pragma once
// Loading fontconfig's configuration and its list of fonts is the longest single step of a
// program's start-up, and it needs nothing from Qt. A program starts it on a thread of its own
// before it constructs its QApplication, so that it runs while the application connects to the
// display; setUpApplication() waits for it before the first font is used.

namespace zavi {

// Starts loading fontconfig on a thread of its own (once; later calls do nothing).
void startFontWarmUp();

// Waits until the loading started by startFontWarmUp() has ended; returns at once when none was
// started.
void waitForFontWarmUp();

}  // namespace zavi
