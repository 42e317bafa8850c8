// ZAVI1201: the OC curves of the exponential time-terminated variables sampling plans for the
// discrimination ratios 2, 3, 5 and 10.
#include <QApplication>

#include "common/ui/font_warm_up.h"
#include "common/ui/program_context.h"
#include "testdesign/ui/oc_program.h"

int main(int argc, char** argv) {
    zavi::startFontWarmUp();
    QApplication app(argc, argv);
    zavi::ProgramContext context("ZAVI1201");
    context.quitApplicationWhenEnded();
    zavi::OcInputWindow window(context, zavi::variablesPlanProgram());
    window.show();
    return app.exec();
}
