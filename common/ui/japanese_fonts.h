#pragma once
// The suite's windows name the Japanese Windows faces; here they map to the IPA fonts.

#include <QFont>
#include <QString>

namespace zavi {

// Maps "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝" and "ＭＳ Ｐ明朝" (and their ASCII
// spellings) to IPAGothic, IPAPGothic, IPAMincho and IPAPMincho. Call once per application.
void installJapaneseFontSubstitutions();

// The IPA family that stands for a Windows face; any other face unchanged.
QString installedFace(const QString& face);

// A font of the given face and size in points, set in pixels at 96 dots per inch so that it
// keeps its size on every screen and printer.
QFont windowsFont(const QString& face, double points, bool bold = false, bool italic = false);

}  // namespace zavi
