/*
 * Holds one static table of the information texts of every support kind and returns a row of it by
 * SupportTextKind. Each row has a printf form taking the support's name, a form for an unnamed
 * support and a short name, each in English and Russian. The table is initialised on the first
 * call and lives until the program ends, so callers may keep the returned reference.
 */
#include "geometry/supports/SupportTexts.h"

namespace tv {

const SupportTexts& supportTexts(SupportTextKind kind)
{
    // In the order of SupportTextKind.
    static const SupportTexts texts[] = {
        {{"  Anchor:  %s\r\n", "  Анкер:  %s\r\n"}, {"  Anchor \r\n", "  Анкер \r\n"},
         {"fix. point", "анкерная опора"}},
        {{"  Damper :  %s\r\n", "  Демпфер :  %s\r\n"}, {"  Damper \r\n", "  Демпфер \r\n"},
         {"damper", "демпфер"}},
        {{"  Local weight:  %s\r\n", "  Сосредоточенный вес:  %s\r\n"},
         {"  Local weight \r\n", "  Сосредоточенный вес \r\n"}, {"local weight", "соср. вес"}},
        {{"  Force:  %s\r\n", "  Сила:  %s\r\n"}, {"  Force \r\n", "  Сила \r\n"}, {"force", "сила"}},
        {{"  Movements indicator :  %s\r\n", "  Указатель перемещений :  %s\r\n"},
         {"  Movements indicator \r\n", "  Указатель перемещений \r\n"},
         {"checkpoint", "указатель перемещений"}},
        {{"  Spring Hanger:  %s\r\n", "  Пружинная подвеска:  %s\r\n"},
         {"  Spring Hanger \r\n", "  Пружинная подвеска \r\n"}, {"hanger", "пруж. подвеска"}},
        {{"  Constant Hanger:  %s\r\n", "  Подвеска постоянного усилия:  %s\r\n"},
         {"  Constant Hanger \r\n", "  Подвеска постоянного усилия \r\n"},
         {"const. hanger", "подвеска пост. усилия"}},
        {{"  Constant Hanger Support:  %s\r\n", "  Опора постоянного усилия:  %s\r\n"},
         {"  Constant Hanger Support\r\n", "  Опора постоянного усилия \r\n"},
         {"const. hanger support", "опора пост. усилия"}},
        {{"  Spring support :  %s\r\n", "  Пружинная опора :  %s\r\n"},
         {"  Spring support \r\n", "  Пружинная опора \r\n"}, {"spring support", "пруж. опора"}},
        {{"  Gap :  %s\r\n", "  Зазор :  %s\r\n"}, {"  Gap \r\n", "  Зазор \r\n"}, {"gap", "зазор"}},
        {{"  Support:  %s\r\n", "  Опора:  %s\r\n"}, {"  Support \r\n", "  Опора \r\n"},
         {"support", "опора"}},
        {{"  Snubber :  %s\r\n", "  Амортизатор :  %s\r\n"}, {"  Snubber \r\n", "  Амортизатор \r\n"},
         {"snubber", "амортизатор"}},
        {{"  Rod hanger :  %s\r\n", "  Жесткая подвеска :  %s\r\n"},
         {"  Rod hanger \r\n", "  Жесткая подвеска \r\n"}, {"rod hanger", "ж. подвеска"}},
        {{"  Sliding:  %s\r\n", "  Скользящая опора:  %s\r\n"},
         {"  Sliding \r\n", "  Скользящая опора \r\n"}, {"sliding", "ск. опора"}},
        {{"  Guide :  %s\r\n", "  Направляющая опора :  %s\r\n"},
         {"  Guide \r\n", "  Направляющая опора \r\n"}, {"Guide", "ск.-напр. опора"}},
        {{"  Restraint:  %s\r\n", "  Однокомпонентная опора:  %s\r\n"},
         {"  Restraint \r\n", "  Однокомпонентная опора \r\n"}, {"restraint", "1-комп. опора"}},
        {{"  Weld:  %s\r\n", "  Сварной шов:  %s\r\n"}, {"  Weld \r\n", "  Сварной шов \r\n"},
         {"weld", "св. шов"}},
        {{"  Rigid strut:  %s\r\n", "  Стержень:  %s\r\n"}, {"  Rigid strut \r\n", "  Стержень \r\n"},
         {"rigid strut", "ж. стержень"}},
    };
    // The enumerator's position is the row index, e.g. SupportTextKind::Gap gives row 9. Adding a
    // kind therefore needs a row at the matching place in the table.
    return texts[static_cast<int>(kind)];
}

} // namespace tv
