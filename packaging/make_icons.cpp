// make_icons OUTPUT_FOLDER SIZE...: writes the suite's icon for the desktop as
// OUTPUT_FOLDER/zavi.svg and OUTPUT_FOLDER/SIZExSIZE/zavi.png for each size.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

#include "common/ui/suite_icon.h"

int main(int argc, char** argv) {
    // The GUI application object is created before any icon is rendered.
    QGuiApplication app(argc, argv);
    // Drops the program name, leaving the folder first and the sizes after it.
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2) {
        std::fputs("usage: make_icons OUTPUT_FOLDER SIZE...\n", stderr);
        // Exit code 2 marks bad arguments, 1 a failure to write.
        return 2;
    }
    const QDir folder(args.front());
    QFile svg(folder.filePath(QStringLiteral("zavi.svg")));
    // mkpath(".") creates the output folder itself; the chain stops at the first step that fails.
    if (!folder.mkpath(QStringLiteral(".")) || !svg.open(QIODevice::WriteOnly) ||
        svg.write(zavi::suiteIconSvg()) < 0 || !svg.flush()) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (const QString& sizeText : args.mid(1)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        // Sizes from 8 to 1024 are accepted; one bad size ends the run, keeping files already
        // written.
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "make_icons: bad size %s\n", qPrintable(sizeText));
            return 2;
        }
        // Both placeholders take the size, so 48 gives 48x48/zavi.png.
        const QString sub = QStringLiteral("%1x%1").arg(size);
        const QString png = folder.filePath(sub + QStringLiteral("/zavi.png"));
        if (!folder.mkpath(sub) || !zavi::renderSuiteIcon(size).save(png, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}
