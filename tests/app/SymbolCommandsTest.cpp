// The support-symbol switches of the main window: the keys of the kinds and the
// symbols dialog, on the sample plant.

#include "tests/viewer/ViewerTestSupport.h"
#include "app/CMainFrame.h"
#include "document/CTarvexVDoc.h"
#include "app/SymbolCommands.h"
#include "tools/writer/SamplePlant.h"
#include "view/CTarvexView.h"

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using tvtest::Background;
using tvtest::WaitFor;

class SymbolCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = dir.filePath("sample.bin");
        const auto bytes = tvw::samplePlantBytes();
        tvtest::WriteBytes(path, bytes);
        frame.resize(800, 600);
        frame.show();
        ASSERT_TRUE(WaitFor([&] { return frame.View()->HasContext(); }));
        ASSERT_TRUE(doc.OpenDocument(path));
    }

    int ShownSupports() const
    {
        int n = 0;
        for (const auto& s : doc.Model().Supports())
            n += s->IsShown() ? 1 : 0;
        return n;
    }
    int Ink()
    {
        const QImage image = frame.View()->RenderImage(QSize(400, 300), false);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += Background(image.pixelColor(x, y)) ? 0 : 1;
        return n;
    }
    QAction* KeyAction(Qt::Key key) const
    {
        for (QAction* a : frame.actions())
            if (a->shortcut() == QKeySequence(Qt::SHIFT | key))
                return a;
        return nullptr;
    }

    QTemporaryDir dir;
    CTarvexVDoc doc;
    CMainFrame frame{&doc};
};

TEST_F(SymbolCommands, ShiftKeysSwitchOneKindOfSymbolsAtATime)
{
    EXPECT_EQ(ShownSupports(), 0) << "symbols start switched off";
    QAction* anchors = KeyAction(Qt::Key_A);
    ASSERT_NE(anchors, nullptr);
    EXPECT_TRUE(anchors->isEnabled());
    anchors->trigger();
    int shownAnchors = 0;
    for (const auto& s : doc.Model().Supports()) {
        EXPECT_EQ(s->IsShown(), s->KindCode() == 0x1111);
        shownAnchors += s->IsShown() ? 1 : 0;
    }
    EXPECT_GT(shownAnchors, 0);
    EXPECT_TRUE(anchors->isChecked());
    anchors->trigger();
    EXPECT_EQ(ShownSupports(), 0);
    EXPECT_FALSE(anchors->isChecked());
}

TEST_F(SymbolCommands, TheSymbolsDialogShowsEveryPresentKindAndTheSymbolsAppear)
{
    const int before = Ink();
    SupportDlg dialog(doc, &frame);
    const CViewComponentsManager& c = doc.ViewComponents();
    for (const SymbolSwitch& s : SymbolSwitches())
        EXPECT_EQ(dialog.KindBox(s.bit)->isEnabled(), c.Present(s.bit)) << s.dialogText;
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->text() == "Show All")
            b->click();
    dialog.Apply();
    EXPECT_EQ(ShownSupports(), static_cast<int>(doc.Model().Supports().size()));
    EXPECT_EQ(c.ShownBits(), c.PresentBits());
    EXPECT_GT(Ink(), before) << "the symbols add to the picture";
}

} // namespace
