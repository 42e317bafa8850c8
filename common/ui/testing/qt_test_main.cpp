// GoogleTest main for window tests: one QApplication on the platform CTest chose (offscreen).
#include <QApplication>
#include <gtest/gtest.h>

#include "common/ui/japanese_fonts.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Window tests never need a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    zavi::installJapaneseFontSubstitutions();
    return RUN_ALL_TESTS();
}
