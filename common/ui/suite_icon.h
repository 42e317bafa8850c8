#pragma once
// The suite's icon as artwork for the desktop: the same yellow bold italic "Z" in IPAPMincho on
// blue that suiteIcon() draws for the windows, as an outline, so that it scales to every size
// and can be written as SVG.

#include <QByteArray>
#include <QImage>
#include <QPainterPath>

namespace zavi {

// The icon's design square; the artwork is drawn in these units.
inline constexpr int kSuiteIconUnits = 64;

// The outline of the letter in the design square, placed as suiteIcon() places its text.
QPainterPath suiteIconLetter();

// The icon at size x size pixels.
QImage renderSuiteIcon(int size);

// The icon as a standalone SVG document (no fonts needed to show it).
QByteArray suiteIconSvg();

}  // namespace zavi
