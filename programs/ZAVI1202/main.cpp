// ZAVI1202: the OC curves of the exponential time-terminated attribute LTFR plans c = 0..6.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "testdesign/ui/oc_program.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI1202");
    context.quitApplicationWhenEnded();
    zavi::OcInputWindow window(context, zavi::attributePlanProgram());
    window.show();
    return app.exec();
}
