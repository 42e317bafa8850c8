// ZAVI0203 and ZAVI0204: demonstration of the double exponential distributions of maxima and of
// minima, one source built twice. The build fixes the curves (ZAVI_SMALLEST_VALUE_CURVES); the
// texts, characteristic values, ranges and conversion follow the last digit of the executable's
// name, as the pair has always chosen its variant.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "demos/ui/demo_program.h"

#ifndef ZAVI_DEMO_CODE
#error "ZAVI_DEMO_CODE names the program"
#endif

#if ZAVI_SMALLEST_VALUE_CURVES
constexpr auto kCurves = zavi::ExtremeVariant::Smallest;
#else
constexpr auto kCurves = zavi::ExtremeVariant::Largest;
#endif

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context(ZAVI_DEMO_CODE);
    context.quitApplicationWhenEnded();
    zavi::DemoProgram program(context, zavi::doubleExponentialDemoOfThisProgram(kCurves));
    program.show();
    return app.exec();
}
