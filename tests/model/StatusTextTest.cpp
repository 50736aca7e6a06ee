// The status panes' texts in each display mode.

#include "model/CModel.h"
#include "model/ResultStatusText.h"
#include "text/TextLanguage.h"
#include "tools/writer/SamplePlant.h"

#include <gtest/gtest.h>

TEST(StatusText, TellsTheModeAndWhatIsShown)
{
    CModel model;
    tv::BinFile file(tvw::samplePlantBytes());
    // The cases below use category 0, stress table 0 and acceleration forms, so the sample must
    // have all three.
    ASSERT_TRUE(model.Load(file));
    ASSERT_FALSE(model.Categories().empty());
    ASSERT_GT(model.StressTableCount(), 0);
    ASSERT_TRUE(model.Accelerations().HasForms());
    const std::string category = model.Categories()[0]->Title();
    const std::string table = model.StressTables()[0].title;

    // The ratios a view at this zoom gives the deformed shapes.
    model.SetAutoRatios(0.05);
    model.SetDisplacementMode(0);
    const std::string ratio = tv::ResultScaleText(model);
    ASSERT_EQ(ratio.rfind("D.Scale: ", 0), 0u) << ratio;
    ASSERT_NE(ratio, "D.Scale: --:--");
    model.SetDisplacementMode(-1);

    struct Case {
        const char* what;
        void (*set)(CModel&);
        std::string english;
        std::string scale;
    };
    const std::string noScale = " D.Scale: --:--";
    // The cases run in order on the same model, so each one keeps the state of the ones before it.
    // The acceleration case therefore still has category 0 painted and stresses on. The
    // displacement case leaves the status text unchecked. The no-scale text starts with a space,
    // while the ratio text does not.
    const Case cases[] = {
        {"nothing shown", [](CModel& m) { m.SetStressMode(-1); }, " Status: Piping", noScale},
        {"painted", [](CModel& m) { m.paintCategory = 0; }, "Status: (Sel.: " + category + ")", noScale},
        {"stresses", [](CModel& m) { m.SetStressMode(0); }, "Status: (Stress) " + table, noScale},
        {"accelerations show what is painted and no scale", [](CModel& m) { m.SetAccelerationMode(0); },
         "Status: (Sel.: " + category + ")", noScale},
        {"displacements", [](CModel& m) { m.SetDisplacementMode(0); }, "", ratio},
    };
    for (const Case& c : cases) {
        c.set(model);
        if (!c.english.empty()) {
            EXPECT_EQ(tv::ModelStatusText(model), c.english) << c.what;
        }
        EXPECT_EQ(tv::ResultScaleText(model), c.scale) << c.what;
    }
    // Without a model the pane says piping, not an empty category.
    const CModel none;
    EXPECT_EQ(tv::ModelStatusText(none), " Status: Piping");
    tv::setRussianTexts(true);
    EXPECT_EQ(tv::ModelStatusText(none), " Статус: Трубопровод");
    // With painting cleared and stresses on, the status shows the stress table under the Russian
    // heading.
    model.paintCategory = -1;
    model.SetStressMode(0);
    EXPECT_EQ(tv::ModelStatusText(model), "Статус: (Напряжение) " + table);
    tv::setRussianTexts(false);
}
