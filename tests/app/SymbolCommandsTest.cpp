// The support-symbol switches of the main window: the keys of the kinds and the
// symbols dialog, on the sample plant.

#include "tests/viewer/ViewerTestSupport.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "app/SymbolCommands.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"

#include <QAction>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

namespace {

using tvtest::Background;
using tvtest::WaitFor;

// Fixture for the support-symbol tests. SetUp writes the sample plant into the temporary folder,
// shows the window at 800 x 600 and opens the file. dir and doc are declared before frame, which
// takes &doc, so both exist before the window is built and outlive it when the members are
// destroyed in reverse order.
class SymbolCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = dir.filePath("sample.bin");
        const auto bytes = tvw::samplePlantBytes();
        tvtest::WriteBytes(path, bytes);
        frame.resize(800, 600);
        frame.show();
        // The file is opened only after the view reports a context. A fatal failure here ends
        // SetUp, and gtest then skips the test body.
        ASSERT_TRUE(WaitFor([&] { return frame.View()->HasContext(); }));
        ASSERT_TRUE(doc.OpenDocument(path));
    }

    // Counts the supports of the loaded model whose IsShown is true. The tests compare it with 0
    // and with the model's full support count.
    int ShownSupports() const
    {
        int n = 0;
        for (const auto& s : doc.Model().Supports())
            n += s->IsShown() ? 1 : 0;
        return n;
    }
    // Counts every pixel that is not background, a rough measure of how much the picture holds.
    int Ink() { return Count([](QColor c) { return !Background(c); }); }
    // The support names are drawn in pure red, which nothing else of the plant is.
    int Red()
    {
        return Count([](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
    }
    // Each call renders the view afresh at 400 x 300, with RenderImage's second argument false, so
    // the count follows the document's state at that moment.
    int Count(const std::function<bool(QColor)>& test)
    {
        const QImage image = frame.View()->RenderImage(QSize(400, 300), false);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += test(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    }
    // Returns the first window action whose shortcut is Shift plus `key`, or nullptr when none has
    // it.
    QAction* KeyAction(Qt::Key key) const
    {
        for (QAction* a : frame.actions())
            if (a->shortcut() == QKeySequence(Qt::SHIFT | key))
                return a;
        return nullptr;
    }

    QTemporaryDir dir;
    Document doc;
    MainWindow frame{&doc};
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
        // Each support must be shown exactly when its kind code is the one the Shift+A action
        // handles, so no other kind is switched along with it.
        EXPECT_EQ(s->IsShown(), s->KindCode() == 0x1111);
        shownAnchors += s->IsShown() ? 1 : 0;
    }
    // At least one matching support must exist, or the check above would pass without showing
    // anything.
    EXPECT_GT(shownAnchors, 0);
    EXPECT_TRUE(anchors->isChecked());
    // A second trigger toggles the same kind back off and clears the action's checked state.
    anchors->trigger();
    EXPECT_EQ(ShownSupports(), 0);
    EXPECT_FALSE(anchors->isChecked());
}

TEST_F(SymbolCommands, TheSymbolsDialogShowsEveryPresentKindAndTheSymbolsAppear)
{
    const int before = Ink();
    SupportDialog dialog(doc, &frame);
    const ComponentSwitches& c = doc.ViewComponents();
    // A kind's box must be enabled exactly when the view components report that kind present in
    // the loaded model.
    for (const SymbolSwitch& s : SymbolSwitches())
        EXPECT_EQ(dialog.KindBox(s.bit)->isEnabled(), c.Present(s.bit)) << s.dialogText.en;
    // Show All is found by its label among the dialog's buttons. Apply then commits the dialog's
    // boxes to the document.
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        if (b->text() == "Show All")
            b->click();
    dialog.Apply();
    EXPECT_EQ(ShownSupports(), static_cast<int>(doc.Model().Supports().size()));
    EXPECT_EQ(c.ShownBits(), c.PresentBits());
    EXPECT_GT(Ink(), before) << "the symbols add to the picture";
}

TEST_F(SymbolCommands, TheSymbolsDialogShowsAndHidesTheSymbolsNamesAndNodes)
{
    {
        // Every kind on, names and node texts off.
        SupportDialog dialog(doc, &frame);
        // The two boxes are also looked up by object name, so that the names and the accessors are
        // checked to match.
        ASSERT_NE(dialog.findChild<QCheckBox*>("1030"), nullptr);
        ASSERT_NE(dialog.findChild<QCheckBox*>("1031"), nullptr);
        EXPECT_EQ(dialog.findChild<QCheckBox*>("1030"), dialog.SymbolLabelsBox());
        EXPECT_EQ(dialog.findChild<QCheckBox*>("1031"), dialog.SymbolNodesBox());
        EXPECT_FALSE(dialog.SymbolLabelsBox()->isChecked());
        EXPECT_FALSE(dialog.SymbolNodesBox()->isChecked());
        // Enabled boxes are checked and disabled ones cleared, so every present kind is shown in
        // the base picture.
        for (const SymbolSwitch& s : SymbolSwitches())
            dialog.KindBox(s.bit)->setChecked(dialog.KindBox(s.bit)->isEnabled());
        dialog.Apply();
    }
    // These base counts are taken with all kinds shown and with neither names nor node texts.
    const int plainInk = Ink();
    const int plainRed = Red();

    struct Case {
        bool labels;
        bool nodes;
    } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const Case& k : cases) {
        SupportDialog dialog(doc, &frame);
        dialog.SymbolLabelsBox()->setChecked(k.labels);
        dialog.SymbolNodesBox()->setChecked(k.nodes);
        dialog.Apply();
        EXPECT_EQ(doc.Display().supportLabels, k.labels);
        EXPECT_EQ(doc.Display().supportMarkerTexts, k.nodes);
        const int ink = Ink();
        const int red = Red();
        // Only names must add red pixels. Node texts are checked through the total ink alone.
        if (k.labels) {
            EXPECT_GT(red, plainRed) << "the support names are drawn";
        }
        if (k.labels || k.nodes) {
            EXPECT_GT(ink, plainInk) << k.labels << k.nodes;
        } else {
            EXPECT_EQ(red, plainRed);
            EXPECT_EQ(ink, plainInk);
        }

        // The next opening starts from what was applied.
        SupportDialog again(doc, &frame);
        EXPECT_EQ(again.SymbolLabelsBox()->isChecked(), k.labels);
        EXPECT_EQ(again.SymbolNodesBox()->isChecked(), k.nodes);
    }
}

TEST_F(SymbolCommands, TheSymbolsDialogOpensBesideTheWindowCornerThenWhereItWasClosed)
{
    // The window is moved to a known place, and the test waits until pos() reports it, because the
    // dialog positions below are measured against it.
    frame.move(120, 90);
    ASSERT_TRUE(WaitFor([&] { return frame.pos() == QPoint(120, 90); }));
    QAction* f3 = nullptr;
    for (QAction* a : frame.actions())
        if (a->shortcut() == QKeySequence(Qt::Key_F3))
            f3 = a;
    ASSERT_NE(f3, nullptr);

    // Opens the dialog by its key, notes where it stands, moves it to `to`
    // (if any) and closes it.
    auto open = [&](std::optional<QPoint> to) {
        std::optional<QPoint> seen;
        QTimer::singleShot(0, &frame, [&] {
            auto* dialog = qobject_cast<SupportDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = dialog->pos();
            if (to)
                dialog->move(*to);
            dialog->reject();
        });
        f3->trigger();
        return seen;
    };
    // The first opening lands 30 right of and 68 below the window's position. After it is moved to
    // (400, 333) and closed, the next F3 opening comes back there.
    EXPECT_EQ(open(QPoint(400, 333)), frame.pos() + QPoint(30, 68));
    EXPECT_EQ(open(std::nullopt), QPoint(400, 333));
    // The place belongs to the window: a dialog made outside it opens at the corner.
    frame.move(60, 50);
    ASSERT_TRUE(WaitFor([&] { return frame.pos() == QPoint(60, 50); }));
    // A dialog built directly and shown, not through F3, opens at the corner offset even though a
    // place is stored.
    SupportDialog loose(doc, &frame);
    loose.show();
    EXPECT_EQ(loose.pos(), frame.pos() + QPoint(30, 68));
    EXPECT_EQ(open(std::nullopt), QPoint(400, 333)) << "the window's place outlasts other dialogs";
}

} // namespace
