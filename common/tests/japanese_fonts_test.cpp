// The windows name the Japanese Windows faces; their fonts must name the installed IPA families
// themselves, so that the font database never has to look for fallbacks to find them.
#include <gtest/gtest.h>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include "common/ui/font_warm_up.h"
#include "common/ui/japanese_fonts.h"

namespace zavi {
namespace {

TEST(JapaneseFontsTest, WindowsFacesNameTheInstalledFamilies) {
    struct Row {
        const char* face;
        const char* family;
    };
    for (const Row& row : {Row{"ＭＳ ゴシック", "IPAGothic"}, Row{"MS Gothic", "IPAGothic"},
                           Row{"ＭＳ Ｐゴシック", "IPAPGothic"}, Row{"MS PGothic", "IPAPGothic"},
                           Row{"ＭＳ 明朝", "IPAMincho"}, Row{"MS Mincho", "IPAMincho"},
                           Row{"ＭＳ Ｐ明朝", "IPAPMincho"}, Row{"MS PMincho", "IPAPMincho"},
                           Row{"IPAPGothic", "IPAPGothic"}, Row{"DejaVu Sans", "DejaVu Sans"}}) {
        const QFont font = windowsFont(QString::fromUtf8(row.face), 12, true, true);
        EXPECT_EQ(font.families(), QStringList{QString::fromUtf8(row.family)}) << row.face;
        EXPECT_EQ(font.pixelSize(), 16) << row.face;
        EXPECT_TRUE(font.bold() && font.italic()) << row.face;
    }
    // The family the font database resolves is the one named, not a fallback.
    EXPECT_EQ(QFontInfo(windowsFont(QString::fromUtf8("ＭＳ Ｐ明朝"), 14.25)).family(),
              QStringLiteral("IPAPMincho"));
}

TEST(JapaneseFontsTest, TextIsDrawnWithoutHintingAndKeepsItsDesignAdvances) {
    // The hinter is left out (it costs a tenth of the start-up); the text measures as it would
    // with the light hinting of the system's default, so no layout moves.
    const QString text = QString::fromUtf8("◎データ形式　打切り（件数付き）Weibull 0.1% -- 99.9%");
    for (const char* face : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝"}) {
        for (const double points : {9.0, 10.5, 14.25}) {
            const QFont font = windowsFont(QString::fromUtf8(face), points);
            EXPECT_EQ(font.hintingPreference(), QFont::PreferNoHinting) << face;
            QFont lightlyHinted = font;
            lightlyHinted.setHintingPreference(QFont::PreferVerticalHinting);
            EXPECT_EQ(QFontMetricsF(font).horizontalAdvance(text),
                      QFontMetricsF(lightlyHinted).horizontalAdvance(text))
                << face << " " << points;
        }
    }
}

TEST(JapaneseFontsTest, FontWarmUpMayBeStartedAndAwaitedInAnyOrder) {
    waitForFontWarmUp();  // none started: returns at once
    startFontWarmUp();
    startFontWarmUp();  // a second start does nothing
    waitForFontWarmUp();
    waitForFontWarmUp();
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("IPAGothic")));
}

}  // namespace
}  // namespace zavi
