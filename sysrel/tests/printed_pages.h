#pragma once
// Printing a chart window to a PDF file, as the print commands do on the printer the user chose.

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "sysrel/ui/sysrel_chart_window.h"

namespace zavi::sysrel_testing {

// The pages of the PDF that the window's print made; -1 when it printed nothing.
inline int printedPages(SysrelChartWindow& chart) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("chart.pdf"));
    if (!chart.printOn(printer)) {
        return -1;
    }
    QFile pdf(dir.filePath("chart.pdf"));
    if (!pdf.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return static_cast<int>(pdf.readAll().count("/Type /Page\n"));
}

}  // namespace zavi::sysrel_testing
