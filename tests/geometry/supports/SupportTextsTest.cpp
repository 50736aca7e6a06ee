// Information texts, label texts and short names of every support kind.

#include "SupportTestHelpers.h"
#include "resultsfile/TextCodec.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row per kind: info texts with and without a name in language 1 (English) and 2 (Russian),
// plus both short names.
struct KindTexts {
    const char* kind;
    std::function<std::unique_ptr<SupportBase>()> make;
    const char* namedEn;
    const char* unnamedEn;
    const char* namedRu;
    const char* unnamedRu;
    const char* shortEn;
    const char* shortRu;
};

// Default-constructed supports are enough, since texts need no position, size or built symbol.
template <class T>
std::function<std::unique_ptr<SupportBase>()> maker()
{
    return [] { return std::make_unique<T>(); };
}

// Comparisons are exact. Spacing before the colon differs between rows, for example "Damper :"
// against "Anchor:". MassSpt shares ForceBINSpt's texts, and SuppAsAncerSpt shares SuppSpt's.
const KindTexts kTexts[] = {
    {"AncerSpt", maker<AnchorSpt>(), "  Anchor:  S1\r\n", "  Anchor \r\n", "  Анкер:  S1\r\n", "  Анкер \r\n",
     "fix. point", "анкерная опора"},
    {"DamperSpt", maker<DamperSpt>(), "  Damper :  S1\r\n", "  Damper \r\n", "  Демпфер :  S1\r\n",
     "  Демпфер \r\n", "damper", "демпфер"},
    {"ForceSpt", maker<ForceSpt>(), "  Local weight:  S1\r\n", "  Local weight \r\n",
     "  Сосредоточенный вес:  S1\r\n", "  Сосредоточенный вес \r\n", "local weight", "соср. вес"},
    {"ForceBINSpt", maker<ForceBINSpt>(), "  Force:  S1\r\n", "  Force \r\n", "  Сила:  S1\r\n",
     "  Сила \r\n", "force", "сила"},
    {"MassSpt", maker<MassSpt>(), "  Force:  S1\r\n", "  Force \r\n", "  Сила:  S1\r\n", "  Сила \r\n",
     "force", "сила"},
    {"ToutSpt", maker<MovementIndicatorSpt>(), "  Movements indicator :  S1\r\n", "  Movements indicator \r\n",
     "  Указатель перемещений :  S1\r\n", "  Указатель перемещений \r\n", "checkpoint",
     "указатель перемещений"},
    {"HangerSpt", maker<HangerSpt>(), "  Spring Hanger:  S1\r\n", "  Spring Hanger \r\n",
     "  Пружинная подвеска:  S1\r\n", "  Пружинная подвеска \r\n", "hanger", "пруж. подвеска"},
    {"ConstHangerSpt", maker<ConstHangerSpt>(), "  Constant Hanger:  S1\r\n", "  Constant Hanger \r\n",
     "  Подвеска постоянного усилия:  S1\r\n", "  Подвеска постоянного усилия \r\n", "const. hanger",
     "подвеска пост. усилия"},
    {"SConstHangerSpt", maker<SConstHangerSpt>(), "  Constant Hanger Support:  S1\r\n",
     "  Constant Hanger Support\r\n", "  Опора постоянного усилия:  S1\r\n",
     "  Опора постоянного усилия \r\n", "const. hanger support", "опора пост. усилия"},
    {"SHangerSpt", maker<SHangerSpt>(), "  Spring support :  S1\r\n", "  Spring support \r\n",
     "  Пружинная опора :  S1\r\n", "  Пружинная опора \r\n", "spring support", "пруж. опора"},
    {"GapSpt", maker<GapSpt>(), "  Gap :  S1\r\n", "  Gap \r\n", "  Зазор :  S1\r\n", "  Зазор \r\n", "gap",
     "зазор"},
    {"SuppSpt", maker<SuppSpt>(), "  Support:  S1\r\n", "  Support \r\n", "  Опора:  S1\r\n", "  Опора \r\n",
     "support", "опора"},
    {"SuppAsAncerSpt", maker<SupportAsAnchorSpt>(), "  Support:  S1\r\n", "  Support \r\n", "  Опора:  S1\r\n",
     "  Опора \r\n", "support", "опора"},
    {"SnabSpt", maker<SnubberSpt>(), "  Snubber :  S1\r\n", "  Snubber \r\n", "  Амортизатор :  S1\r\n",
     "  Амортизатор \r\n", "snubber", "амортизатор"},
    {"RodhSpt", maker<RodhSpt>(), "  Rod hanger :  S1\r\n", "  Rod hanger \r\n",
     "  Жесткая подвеска :  S1\r\n", "  Жесткая подвеска \r\n", "rod hanger", "ж. подвеска"},
    {"SlidSpt", maker<SlidSpt>(), "  Sliding:  S1\r\n", "  Sliding \r\n", "  Скользящая опора:  S1\r\n",
     "  Скользящая опора \r\n", "sliding", "ск. опора"},
    {"GuidSpt", maker<GuidSpt>(), "  Guide :  S1\r\n", "  Guide \r\n", "  Направляющая опора :  S1\r\n",
     "  Направляющая опора \r\n", "Guide", "ск.-напр. опора"},
    {"RstrSpt", maker<RstrSpt>(), "  Restraint:  S1\r\n", "  Restraint \r\n",
     "  Однокомпонентная опора:  S1\r\n", "  Однокомпонентная опора \r\n", "restraint", "1-комп. опора"},
    {"WeldSpt", maker<WeldSpt>(), "  Weld:  S1\r\n", "  Weld \r\n", "  Сварной шов:  S1\r\n",
     "  Сварной шов \r\n", "weld", "св. шов"},
    {"StrtSpt", maker<StrtSpt>(), "  Rigid strut:  S1\r\n", "  Rigid strut \r\n", "  Стержень:  S1\r\n",
     "  Стержень \r\n", "rigid strut", "ж. стержень"},
};

// The named text is the row's prefix with the name inserted, followed by the result text
// unchanged; the sample result already starts with CRLF. The same string is reused across calls,
// so each getter must replace its contents, not append.
TEST(SupportTexts, InfoTextsAndShortNamesOfEveryKindInBothLanguages)
{
    const std::string result = "\r\nLoad 12.5 kN";
    for (const KindTexts& k : kTexts) {
        SCOPED_TRACE(k.kind);
        auto s = k.make();
        std::string out;
        s->GetInfoText(out, 1);
        EXPECT_EQ(out, k.unnamedEn);
        s->GetInfoText(out, 2);
        EXPECT_EQ(out, k.unnamedRu);

        s->SetName("S1");
        s->SetResultText(result);
        s->GetInfoText(out, 1);
        EXPECT_EQ(out, std::string(k.namedEn) + result);
        s->GetInfoText(out, 2);
        EXPECT_EQ(out, std::string(k.namedRu) + result);

        s->GetShortName(out, 1);
        EXPECT_EQ(out, k.shortEn);
        s->GetShortName(out, 2);
        EXPECT_EQ(out, k.shortRu);
    }
}

// Only language 1 is English. Zero, negative and larger values all fall back to Russian.
TEST(SupportTexts, AnyLanguageOtherThanOneIsRussian)
{
    AnchorSpt a;
    std::string out;
    for (int language : {0, 2, 3, -1}) {
        a.GetShortName(out, language);
        EXPECT_EQ(out, "анкерная опора") << language;
    }
}

// Printf conversion specifiers in the name must appear literally in the output.
TEST(SupportTexts, NameIsCopiedAsTextNeverReadAsFormat)
{
    GapSpt g;
    g.SetName("%s%n%d");
    std::string out;
    g.GetInfoText(out, 1);
    EXPECT_EQ(out, "  Gap :  %s%n%d\r\n");
}

// A 100-character name is cut to 80. An embedded NUL at index 2 cuts the name to "AB".
TEST(SupportTexts, NameKeepsAtMostEightyCharactersAndStopsAtNul)
{
    AnchorSpt a;
    a.SetName(std::string(100, 'N'));
    EXPECT_EQ(a.Name(), std::string(80, 'N'));
    a.SetName(std::string_view("AB\0CD", 5));
    EXPECT_EQ(a.Name(), "AB");
}

// The code page is set before SetName and SetResultText, so both 8-bit inputs come out as UTF-8
// Cyrillic in the Russian info text.
TEST(SupportTexts, EightBitNameAndResultTextAreConvertedToUtf8)
{
    tv::setAnsiCodePage("CP1251");
    WeldSpt w;
    w.SetName("\xCE\xCF-1");                  // "ОП-1" in Windows-1251
    w.SetResultText("\r\n\xC4\xE0");          // "Да"
    std::string out;
    w.GetInfoText(out, 2);
    EXPECT_EQ(out, "  Сварной шов:  ОП-1\r\n\r\nДа");
}

// Labels put a blank on each side of the name, except dampers, which put one only in front. An
// empty name gives an empty label. The "stale" pre-fill checks that the output is replaced.
TEST(SupportTexts, LabelTextFramesTheNameWithBlanksExceptForDampers)
{
    struct Case {
        std::function<std::unique_ptr<SupportBase>()> make;
        const char* name;
        const char* expected;
    } cases[] = {
        {maker<AnchorSpt>(), "A7", " A7 "},
        {maker<RstrSpt>(), "R1", " R1 "},
        {maker<DamperSpt>(), "D1", " D1"},
        {maker<AnchorSpt>(), "", ""},
        {maker<DamperSpt>(), "", ""},
    };
    for (const Case& c : cases) {
        auto s = c.make();
        s->SetName(c.name);
        std::string out = "stale";
        s->GetLabelText(out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

} // namespace
