#include "common/ui/japanese_fonts.h"

#include <cmath>

namespace zavi {

namespace {

struct Substitution {
    const char* face;
    const char* ipaFace;
};

constexpr Substitution kSubstitutions[] = {
    {"ＭＳ ゴシック", "IPAGothic"}, {"MS Gothic", "IPAGothic"},   {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS PGothic", "IPAPGothic"},   {"ＭＳ 明朝", "IPAMincho"},   {"MS Mincho", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},  {"MS PMincho", "IPAPMincho"},
};

}  // namespace

void installJapaneseFontSubstitutions() {
    for (const Substitution& s : kSubstitutions) {
        QFont::insertSubstitution(QString::fromUtf8(s.face), QString::fromUtf8(s.ipaFace));
    }
}

QString installedFace(const QString& face) {
    for (const Substitution& s : kSubstitutions) {
        if (face == QString::fromUtf8(s.face)) {
            return QString::fromLatin1(s.ipaFace);
        }
    }
    return face;
}

QFont windowsFont(const QString& face, double points, bool bold, bool italic) {
    // The installed family by its own name: a face that is not installed would make the font
    // database look for fallbacks (fontconfig's sorted lists) before the substitute is tried.
    QFont font(installedFace(face));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    // Outlines as designed, antialiased, without FreeType's automatic hinter: for a Japanese face
    // it analyses every glyph it loads (for the advances and again to draw), and the first
    // screen's few hundred glyphs cost a tenth of a program's start-up. The advances are the
    // design advances either way, so nothing moves; stems are a shade softer.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace zavi
