// The dialogs' own texts in both languages: each dialog made in English and in
// Russian shows the text of its language and none of the other, and nothing
// English is left in the Russian copy apart from names that come from the file.

#include "tests/viewer/ViewerTestSupport.h"
#include "app/QtTranslations.h"
#include "app/SymbolCommands.h"
#include "document/Document.h"
#include "model/info/InfoText.h"
#include "tables/ResultViewer.h"
#include "tests/model/InfoFixture.h"
#include "view/ChangeCenterDialog.h"
#include "view/dialogs/FindDialog.h"
#include "view/dialogs/InformationDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The kinds of visible text read back from a dialog. Each case names one kind.
enum class Part { Title, Button, Label, CheckBox, ComboItem };

// Every text of one kind that the dialog shows.
QStringList TextsOf(const QWidget& dialog, Part part)
{
    QStringList out;
    switch (part) {
    case Part::Title: out << dialog.windowTitle(); break;
    case Part::Button:
        // Check boxes are also buttons, so they are left out here and are read only as
        // Part::CheckBox.
        for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            if (!qobject_cast<const QCheckBox*>(b))
                out << b->text();
        break;
    case Part::Label:
        for (const QLabel* l : dialog.findChildren<QLabel*>())
            out << l->text();
        break;
    case Part::CheckBox:
        for (const QCheckBox* c : dialog.findChildren<QCheckBox*>())
            out << c->text();
        break;
    case Part::ComboItem:
        // Every item of every combo box is read, not only the current one.
        for (const QComboBox* c : dialog.findChildren<QComboBox*>())
            for (int k = 0; k < c->count(); ++k)
                out << c->itemText(k);
        break;
    }
    return out;
}

enum class Dialog { Centre, Information, ElementInformation, Find, ResultsTable, Symbols };

// Gives a short name for each dialog, used only in trace and failure messages.
const char* NameOf(Dialog d)
{
    switch (d) {
    case Dialog::Centre: return "centre";
    case Dialog::Information: return "information";
    case Dialog::ElementInformation: return "element information";
    case Dialog::Find: return "find node";
    case Dialog::ResultsTable: return "results table";
    case Dialog::Symbols: return "symbols";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

class DialogLanguage : public ::testing::Test {
protected:
    // Every test needs the loaded sample model, so a failed load stops the test before any dialog
    // is made.
    void SetUp() override { ASSERT_NE(model, nullptr); }

    // The dialog as the program makes it in the language (1 English, 2 Russian).
    std::unique_ptr<QWidget> Make(Dialog d, int language)
    {
        switch (d) {
        // The centre, results-table and symbols dialogs take no language argument. Their texts can
        // differ only through the language set in the test around this call.
        case Dialog::Centre: return std::make_unique<ChangeCenterDialog>(std::array<double, 3>{}, centreNodes, -1);
        case Dialog::Information:
            return std::make_unique<InformationDialog>(tv::InfoNode, *model, 1, -1, language);
        case Dialog::ElementInformation:
            return std::make_unique<InformationDialog>(tv::InfoElement, *model, 1, 2, language);
        case Dialog::Find: return std::make_unique<FindDialog>(FindDialog::Actions{}, language);
        case Dialog::ResultsTable: return std::make_unique<ResultViewer>(nullptr, nullptr, nullptr);
        case Dialog::Symbols: return std::make_unique<SupportDialog>(doc, nullptr);
        }
        return nullptr;
    }

    // The plant is declared before the model because the model is loaded from it, and members are
    // initialised in declaration order.
    const tvtest::InfoPlant plant;
    const std::unique_ptr<Plant> model = plant.load();
    Document doc;
    // Two nodes with numeric names, so node names put no Latin letters into the centre dialog.
    const std::vector<ChangeCenterDialog::Node> centreNodes = {{"10", {1, 2, 3}}, {"20", {4, 5, 6}}};
};

TEST_F(DialogLanguage, EachDialogShowsTheTextsOfTheLanguageItWasMadeIn)
{
    struct Case {
        Dialog dialog;
        Part part;
        const char* en;
        const char* ru;
    } cases[] = {
        {Dialog::Centre, Part::Title, "Set new Center...", "Задать новый центр..."},
        {Dialog::Centre, Part::Label, "Point the Center: ", "Центр в узле: "},
        {Dialog::Centre, Part::Label, "Coordinate Y center: ", "Координата Y центра: "},
        {Dialog::Centre, Part::ComboItem, "Users", "Пользовательский"},
        {Dialog::Centre, Part::Button, "Apply", "Применить"},
        {Dialog::Centre, Part::Button, "Cancel", "Отмена"},
        {Dialog::Information, Part::Title, "Information Window", "Информационное окно"},
        {Dialog::Information, Part::Button, "Close", "Закрыть"},
        {Dialog::Information, Part::Button, "Font...", "Шрифт..."},
        {Dialog::ElementInformation, Part::Button, "Go in table >>", "Перейти в таблицу >>"},
        {Dialog::Find, Part::Title, "Find Node", "Поиск узла"},
        {Dialog::Find, Part::Label, "Node Label: ", "Имя узла: "},
        {Dialog::Find, Part::Button, "Find", "Найти"},
        {Dialog::Find, Part::Button, "Find and Zoom", "Найти и приблизить"},
        {Dialog::Find, Part::Button, "Information...", "Информация..."},
        {Dialog::Find, Part::Button, "Clear all", "Очистить все"},
        {Dialog::Find, Part::Button, "Cancel", "Отмена"},
        {Dialog::ResultsTable, Part::Title, "Results viewer", "Просмотр результатов"},
        {Dialog::ResultsTable, Part::ComboItem, "    Medium", "    Средняя"},
        {Dialog::Symbols, Part::Title, "View symbols...", "Показать символы..."},
        {Dialog::Symbols, Part::CheckBox, "A - Anchors", "A - Мёртвые опоры"},
        {Dialog::Symbols, Part::CheckBox, "U - SnUbbers", "U - Амортизаторы"},
        {Dialog::Symbols, Part::CheckBox, "Movements indicator", "Указатели перемещений"},
        {Dialog::Symbols, Part::CheckBox, "N - Node Labels", "N - Имена узлов"},
        {Dialog::Symbols, Part::CheckBox, "P - Node Points", "P - Точки узлов"},
        {Dialog::Symbols, Part::CheckBox, "Labels of symbols", "Надписи символов"},
        {Dialog::Symbols, Part::CheckBox, "Nodes of symbols", "Узлы символов"},
    };
    for (const Case& c : cases) {
        // The trace names the dialog and the English text, so a failing case can be told apart
        // from the others.
        SCOPED_TRACE(std::string(NameOf(c.dialog)) + ": " + c.en);
        const QString en = QString::fromUtf8(c.en);
        const QString ru = QString::fromUtf8(c.ru);
        {
            // This object lives only to the end of its block, so each language is set while one
            // copy of the dialog is made and read.
            tvtest::TextLanguage english(false);
            const QStringList texts = TextsOf(*Make(c.dialog, 1), c.part);
            // contains compares whole texts, so the expected text must be one label, button or
            // item exactly, not part of a longer one.
            EXPECT_TRUE(texts.contains(en)) << texts.join(" | ").toStdString();
            EXPECT_FALSE(texts.contains(ru));
        }
        {
            tvtest::TextLanguage russian(true);
            const QStringList texts = TextsOf(*Make(c.dialog, 2), c.part);
            EXPECT_TRUE(texts.contains(ru)) << texts.join(" | ").toStdString();
            EXPECT_FALSE(texts.contains(en));
        }
    }
}

TEST_F(DialogLanguage, NoEnglishWordIsLeftInTheRussianDialogs)
{
    // Two Latin letters in a row make an English word; a key letter, an axis
    // letter, the safety factor's symbol FS, "OK" (which Qt's Russian texts
    // keep) and the file's node names (digits here) do not.
    const QRegularExpression word("\\b(?!FS\\b|OK\\b)[A-Za-z]{2,}");
    tvtest::TextLanguage russian(true);
    // Standard buttons take Qt's own Russian texts, as after the language switch.
    ASSERT_TRUE(tv::UseQtRussianTexts(true));
    for (Dialog d : {Dialog::Centre, Dialog::Information, Dialog::ElementInformation, Dialog::Find,
                     Dialog::ResultsTable, Dialog::Symbols}) {
        const std::unique_ptr<QWidget> dialog = Make(d, 2);
        for (Part part : {Part::Title, Part::Button, Part::Label, Part::CheckBox, Part::ComboItem})
            for (const QString& text : TextsOf(*dialog, part))
                EXPECT_FALSE(word.match(text).hasMatch()) << NameOf(d) << ": " << text.toStdString();
    }
    // Failed EXPECTs in the loop do not return early, so this line is reached and Qt's Russian
    // texts are switched off again for the tests that follow.
    tv::UseQtRussianTexts(false);
}

} // namespace
