// The dimension dialogs: what the placing dialog offers for a bend and for two
// nodes, its preview, the parameter dialog's fields and both languages.

#include "tests/viewer/ViewerTestSupport.h"
#include "view/dialogs/DimensionParamDialog.h"
#include "view/dialogs/DimsDialog.h"
#include "text/TextLanguage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using tv::DimensionChoice;

namespace {

// A bend of radius 1500 whose angle, given in radians, shows as 90.00 degrees in the info text.
tv::DimensionObject Bend()
{
    tv::DimensionObject o;
    o.kind = 2;
    o.bend = true;
    o.bendRadius = 1500.0f;
    o.bendAngle = 1.5707964f;
    o.node = {1500, 1500, 0};
    o.bendCentre = {0, 1500, 0};
    o.bendArc = {1060.66f, 439.34f, 0};
    return o;
}

// A plain node at the given point, with size 200.
tv::DimensionObject Node(float x, float y, float z)
{
    tv::DimensionObject o;
    o.node = {x, y, z};
    o.size = 200.0f;
    return o;
}

using Language = tvtest::TextLanguage;

} // namespace

TEST(DimsDialog, ABendOffersRadiusAndAngleWithAnRPrefix)
{
    // With the bend first, radius is preselected with the prefix R. The preview shows prefix,
    // radius without decimals and the empty postfix, giving "R 1500 ".
    DimsDialog dlg(Bend(), Node(1500, 2500, 0));
    EXPECT_TRUE(dlg.Radio(DimensionChoice::Radius)->isEnabled());
    EXPECT_TRUE(dlg.Radio(DimensionChoice::Angle)->isEnabled());
    EXPECT_TRUE(dlg.Radio(DimensionChoice::Radius)->isChecked());
    EXPECT_EQ(dlg.PrefixEdit()->text(), "R");
    EXPECT_EQ(dlg.InfoText(), "( Bend )\nRadius = 1500.000\nAngle  = 90.00 (deg.)");
    EXPECT_EQ(dlg.PreviewText(), "R 1500 ");
    const tv::DimensionRequest r = dlg.Request();
    EXPECT_EQ(r.choice, DimensionChoice::Radius);
    EXPECT_EQ(r.prefix, "R");
}

TEST(DimsDialog, TwoNodesOfferLengthsAndThePreviewFollowsTheChoice)
{
    // The two nodes are 300, 400 and 1200 apart, so L = √(300² + 400² + 1200²) = 1300, also shown
    // as 1.3 m.
    DimsDialog dlg(Node(0, 0, 0), Node(300, 400, 1200));
    EXPECT_FALSE(dlg.Radio(DimensionChoice::Radius)->isEnabled());
    EXPECT_FALSE(dlg.Radio(DimensionChoice::Angle)->isEnabled());
    EXPECT_TRUE(dlg.Radio(DimensionChoice::Isometrics)->isChecked());
    EXPECT_TRUE(dlg.InfoText().startsWith("( Run )\nL  = 1300.000 (1.3 m.)\ndX = 300.00 (  0.3 m.)"))
        << dlg.InfoText().toStdString();
    struct Case {
        DimensionChoice choice;
        const char* preview;
    } cases[] = {
        {DimensionChoice::Isometrics, "a 1300 b"}, {DimensionChoice::DeltaY, "a 400 b"},
        {DimensionChoice::DeltaZ, "a 1200 b"},     {DimensionChoice::CustomsI, "a b"},
    };
    // The preview reads prefix, value and postfix. The custom choice has no value, which leaves "a
    // b".
    dlg.PrefixEdit()->setText("a");
    dlg.PostfixEdit()->setText("b");
    for (const Case& c : cases) {
        dlg.Radio(c.choice)->setChecked(true);
        EXPECT_EQ(dlg.PreviewText(), c.preview);
        EXPECT_EQ(dlg.Request().choice, c.choice);
    }
    EXPECT_EQ(dlg.PrefixEdit()->maxLength(), 25);
}

TEST(DimensionParamDialog, FieldsShowTheDimensionAndApplyWritesThemBack)
{
    tv::Dimension d;
    d.type = tv::kDimIsometric;
    d.value = 2000.0f;
    d.leader = {0.0f, -450.0f, 0.0f};
    d.prefix = "L";
    d.comment = "line 1";
    d.shiftX = 3;
    DimensionParamDialog p(d);
    // The spin box shows the −450 from the leader; Apply later writes the single spin value into
    // all three components.
    EXPECT_EQ(p.leader->value(), -450);
    EXPECT_EQ(p.value->text(), "2000.0");
    EXPECT_EQ(p.prefix->text(), "L");
    EXPECT_EQ(p.comment->toPlainText(), "line 1");
    EXPECT_EQ(p.shiftX->value(), 3);
    EXPECT_TRUE(p.rotated->isChecked());
    EXPECT_EQ(p.leader->minimum(), -99999);
    EXPECT_EQ(p.leader->maximum(), 99999);

    p.leader->setValue(700);
    p.rotated->setChecked(false);
    // A 30-character prefix is stored cut to 24 characters, and the value field is left untouched,
    // so the value stays 2000.
    p.prefix->setText(QString(30, 'x'));
    p.Apply(d);
    EXPECT_EQ(d.leader, (std::array<float, 3>{700.0f, 700.0f, 700.0f}));
    EXPECT_FALSE(d.rotatedText);
    EXPECT_EQ(d.prefix.size(), 24u);
    EXPECT_FLOAT_EQ(d.value, 2000.0f);
}

TEST(DimensionDialogs, TitlesInBothLanguages)
{
    struct Case {
        bool russian;
        const char* place;
        const char* params;
    } cases[] = {{false, "Dimension...", "Dimension parametrs..."}, {true, "Размер...", "Параметры размера..."}};
    for (const Case& c : cases) {
        // The dialogs are built after the language is chosen, so their titles and labels come out
        // in that language.
        Language language(c.russian);
        DimsDialog dlg(Node(0, 0, 0), Node(1, 0, 0));
        DimensionParamDialog p(tv::Dimension{});
        EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.place));
        EXPECT_EQ(p.windowTitle(), QString::fromUtf8(c.params));
        EXPECT_EQ(dlg.BasePointsBox()->text(),
                  c.russian ? QString::fromUtf8("Базовые точки отвода") : QString("Bases point for bend"));
    }
}
