#include "common/ui/japanese_fonts.h"

#include <cmath>

namespace zavi {

void installJapaneseFontSubstitutions() {
    struct Substitution {
        const char* face;
        const char* ipaFace;
    };
    static constexpr Substitution substitutions[] = {
        {"ＭＳ ゴシック", "IPAGothic"},   {"MS Gothic", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS PGothic", "IPAPGothic"},
        {"ＭＳ 明朝", "IPAMincho"},       {"MS Mincho", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},     {"MS PMincho", "IPAPMincho"},
    };
    for (const Substitution& s : substitutions) {
        QFont::insertSubstitution(QString::fromUtf8(s.face), QString::fromUtf8(s.ipaFace));
    }
}

QFont windowsFont(const QString& face, double points, bool bold, bool italic) {
    QFont font(face);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace zavi
