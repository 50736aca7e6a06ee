// Qt's own dialogs and standard buttons follow the language switched in the
// main window.

#include "tests/viewer/ViewerTestSupport.h"
#include "app/MainWindow.h"
#include "document/Document.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Builds a throwaway standard button box so the Cancel text comes from Qt's own translation, and
// strips the mnemonic ampersand so the text compares equal to a plain word.
QString CancelText()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove('&');
}

// Counts the translators that are children of the application object; the test compares this count
// before and after each switch.
int Translators()
{
    return static_cast<int>(QCoreApplication::instance()->findChildren<QTranslator*>().size());
}

TEST(QtTranslations, QtsOwnTextsFollowTheLanguageSwitch)
{
    Document doc;
    MainWindow frame(&doc);
    frame.SetLanguage(1);
    ASSERT_EQ(CancelText(), "Cancel");
    ASSERT_EQ(QCoreApplication::translate("QFileDialog", "Open"), "Open");
    const int before = Translators();

    // Each step gives the language to switch to and the Cancel and QFileDialog Open texts expected
    // after the switch.
    struct Step {
        int language;
        const char* cancel;
        const char* open;
    } steps[] = {{2, "Отмена", "Открыть"}, {2, "Отмена", "Открыть"}, {1, "Cancel", "Open"}, {2, "Отмена", "Открыть"},
                 {1, "Cancel", "Open"}};
    // Language 2 is chosen twice in a row and the steps go back and forth, so a repeated switch
    // must not add a second translator and a switch back to language 1 must remove it.
    for (const Step& s : steps) {
        frame.SetLanguage(s.language);
        EXPECT_EQ(CancelText(), QString::fromUtf8(s.cancel)) << s.language;
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QString::fromUtf8(s.open)) << s.language;
        // One translator at most, kept by the application object.
        EXPECT_EQ(Translators(), before + (s.language == 2 ? 1 : 0));
    }
}

} // namespace
