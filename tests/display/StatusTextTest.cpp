// The status panes' texts in each display mode.

#include "display/ResultModes.h"
#include "display/ResultStatusText.h"
#include "model/Plant.h"
#include "display/ResultStatusText.h"
#include "text/TextLanguage.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>

TEST(StatusText, TellsTheModeAndWhatIsShown)
{
    Plant model;
    tv::ResultChoice choice;
    tv::BinFile file(tvw::samplePlantBytes());
    // The sample needs a category, a stress table and acceleration forms so that every case below
    // has something to show.
    ASSERT_TRUE(model.Load(file));
    ASSERT_FALSE(model.Categories().empty());
    ASSERT_GT(model.StressTableCount(), 0);
    ASSERT_TRUE(model.Accelerations().HasForms());
    const std::string category = model.Categories()[0]->Title();
    const std::string table = model.StressTables()[0].title;

    // The ratios a view at this zoom gives the deformed shapes.
    tv::StartResultChoice(model, choice);
    tv::SetAutoRatios(model, choice, 0.05);
    tv::ShowDisplacementForm(model, choice, 0);
    const std::string ratio = tv::ResultScaleText(model, choice);
    // The captured ratio text must start with the scale label and must not be the placeholder
    // shown when no ratio is set.
    ASSERT_EQ(ratio.rfind("D.Scale: ", 0), 0u) << ratio;
    ASSERT_NE(ratio, "D.Scale: --:--");
    // Index -1 hides the displacement form, so the cases start with no form shown.
    tv::ShowDisplacementForm(model, choice, -1);

    struct Case {
        const char* what;
        void (*set)(Plant&, tv::ResultChoice&);
        std::string english;
        std::string scale;
    };
    const std::string noScale = " D.Scale: --:--";
    // The cases run in order and share state. The paintCategory set by "painted" stays for the
    // later cases, which is why the accelerations case reports the painted category. The
    // displacement case leaves english empty, so only its scale is checked.
    const Case cases[] = {
        {"nothing shown", [](Plant& m, tv::ResultChoice& c) { tv::ShowStressTable(m, c, -1); }, " Status: Piping", noScale},
        {"painted", [](Plant& m, tv::ResultChoice& c) { m.paintCategory = 0; }, "Status: (Sel.: " + category + ")", noScale},
        {"stresses", [](Plant& m, tv::ResultChoice& c) { tv::ShowStressTable(m, c, 0); }, "Status: (Stress) " + table, noScale},
        {"accelerations show what is painted and no scale", [](Plant& m, tv::ResultChoice& c) { tv::ShowAccelerationForm(m, c, 0); },
         "Status: (Sel.: " + category + ")", noScale},
        {"displacements", [](Plant& m, tv::ResultChoice& c) { tv::ShowDisplacementForm(m, c, 0); }, "", ratio},
    };
    for (const Case& c : cases) {
        c.set(model, choice);
        if (!c.english.empty()) {
            EXPECT_EQ(tv::ModelStatusText(model, choice), c.english) << c.what;
        }
        EXPECT_EQ(tv::ResultScaleText(model, choice), c.scale) << c.what;
    }
    // Without a model the pane says piping, not an empty category.
    const Plant none;
    EXPECT_EQ(tv::ModelStatusText(none, choice), " Status: Piping");
    // The Russian setting is global, so it is switched back at the end of the test.
    tv::setRussianTexts(true);
    EXPECT_EQ(tv::ModelStatusText(none, choice), " Статус: Трубопровод");
    // Clearing the painted category lets the stress table's title show instead.
    model.paintCategory = -1;
    tv::ShowStressTable(model, choice, 0);
    EXPECT_EQ(tv::ModelStatusText(model, choice), "Статус: (Напряжение) " + table);
    tv::setRussianTexts(false);
}
