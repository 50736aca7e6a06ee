// The show/hide and painting dialogs driven as a person would: move items,
// apply, and look at the model's flags and at the picture; and the F4 /
// Ctrl+F4 rules of which dialog may open.

#include "tests/viewer/ViewCommandRunner.h"
#include "document/Document.h"
#include "model/Plant.h"
#include "model/ItemMoves.h"
#include "tables/PaintModelDialog.h"
#include "tables/ShowHideCommands.h"
#include "tables/ShowHideDialog.h"
#include "tools/writer/PlantBuilder.h"
#include "view/MainView.h"
#include "render/scene/ModelScene.h"
#include "view/ViewCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace tvw;

namespace {

// Polls for up to 5000 ms, processing events in 20 ms slices. It returns the condition once more
// at the end, so a condition that becomes true on the last pass still counts.
bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Deferred deletes wait for an event loop level that tests do not run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}

// A pixel counts as background only if every channel is above 245. For example, (250, 250, 250) is
// background, while (240, 250, 250) is ink.
bool Background(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }
bool Ink(QColor c) { return !Background(c); }

// Counts matching pixels at column x from y0 to y1 inclusive, with the range clamped to the image.
// For example, 300 to 399 on a 400-high image checks 100 pixels.
int CountColumn(const QImage& image, int x, int y0, int y1, const std::function<bool(QColor)>& test)
{
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
        n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}
// The same count along row y, from x0 to x1, clamped to the image width.
int CountRow(const QImage& image, int y, int x0, int x1, const std::function<bool(QColor)>& test)
{
    int n = 0;
    for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x)
        n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// An L of two pipes in the plane z = 0: system AIR from (0, 0) along x to
// (2000, 0), system WATER from there along y to (2000, 2000).
std::vector<std::uint8_t> TwoSystemBytes()
{
    PlantLayout p;
    // The plant lists WATER before AIR; each branch's index selects its system from this list.
    p.systems = {"WATER", "AIR"};
    p.materials = {"M"};
    p.sections = {{"P", 200.0f, 10.0f, "M", false}};
    p.loadGroups = {"G"};
    p.branches = {{"10", {0, 0, 0}, 1, {plantPipe("20", {1, 0, 0}, 2000, "P")}},
                  {"20", {2000, 0, 0}, 0, {plantPipe("30", {0, 1, 0}, 2000, "P")}}};
    return PlantBuilder(p).bytes();
}

class TestView : public MainView {
public:
    // The view is built with no parent so the fixture can own it as a plain member.
    TestView() : MainView(nullptr) {}
};

// Seen from above and fitted like the other view tests: the AIR pipe lies on
// row 382, the WATER pipe on column 482.
class ShowHideViewTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Loads the bytes straight into the model, with no document involved, then refreshes the
        // scene built on that model.
        tv::BinFile file(TwoSystemBytes());
        ASSERT_TRUE(model.Load(file));
        scene.Refresh();
        view.resize(600, 400);
        // Axes are hidden so that only the pipes leave ink in the strips the tests count.
        view.axesVisible = false;
        view.show();
        // Waiting for a width of exactly 600 ensures the camera has taken the resized size before
        // fitting.
        ASSERT_TRUE(WaitFor([this] { return view.HasContext() && view.Camera().width == 600; }))
            << "no OpenGL context for the view";
        view.SetLayers(&scene);
        tvtest::RunViewCommand(view, tv::cmd::Solid);
        tvtest::RunViewCommand(view, tv::cmd::ViewZ);
        view.OnModelLoaded();
    }

    QImage Frame() { return view.RenderImage(QSize(600, 400), false); }
    // Column 300, rows 300 to 399, crosses the AIR pipe; row 200, columns 430 to 560, crosses the
    // WATER pipe.
    int AirInk(const QImage& image) { return CountColumn(image, 300, 300, 399, Ink); }
    int WaterInk(const QImage& image) { return CountRow(image, 200, 430, 560, Ink); }

    // Selects the rows of `list` whose text is in `names`.
    static void Select(QListWidget* list, std::initializer_list<const char*> names)
    {
        // The list is cleared first, so only the named rows end up selected; names missing from
        // the list are ignored.
        list->clearSelection();
        for (const char* n : names)
            for (QListWidgetItem* item : list->findItems(QString::fromUtf8(n), Qt::MatchExactly))
                item->setSelected(true);
    }
    static QStringList Texts(QListWidget* list)
    {
        QStringList out;
        for (int r = 0; r < list->count(); ++r)
            out << list->item(r)->text();
        return out;
    }

    Plant model;
    tv::ModelScene scene{model};
    TestView view;
};

// Counts Store and Remove calls and keeps the last record stored; the key is ignored.
struct RecordingStore : tv::ShowHideStore {
    int stores = 0, removes = 0;
    tv::ShowHideRecord last;
    void Store(const std::string&, const tv::ShowHideRecord& r) override { ++stores; last = r; }
    void Remove(const std::string&) override { ++removes; }
};

} // namespace

TEST_F(ShowHideViewTest, ShowingOneSystemHidesTheOtherInThePicture)
{
    const QImage before = Frame();
    ASSERT_GT(AirInk(before), 20);
    ASSERT_GT(WaterInk(before), 20);

    RecordingStore store;
    // Created with new and no parent, because the dialog deletes itself when closed.
    auto* dlg = new tv::ShowHideDialog(model, nullptr, &store, "/plant.bin", nullptr);
    EXPECT_TRUE(dlg->AllChoice()->isChecked());
    EXPECT_EQ(dlg->ChosenCategory(), 0);
    EXPECT_FALSE(dlg->RangeShown());
    // AIR comes before WATER in the list, although the plant names WATER first.
    EXPECT_EQ(Texts(dlg->HiddenList()), (QStringList{"AIR", "WATER"}));

    // The wildcard filter leaves only the names that match.
    dlg->FilterEdit()->setText("W*");
    EXPECT_EQ(Texts(dlg->HiddenList()), QStringList{"WATER"});
    Select(dlg->HiddenList(), {"WATER"});
    dlg->ShowSelected();
    EXPECT_TRUE(dlg->ListedChoice()->isChecked()) << "a move chooses \"Show Visible\"";
    EXPECT_EQ(Texts(dlg->VisibleList()), QStringList{"WATER"});
    EXPECT_TRUE(dlg->HiddenList()->count() == 0);
    dlg->FilterEdit()->setText("A*");
    EXPECT_EQ(Texts(dlg->VisibleList()), QStringList{"WATER"}) << "the visible list is not filtered";

    // Apply stores the record once, and the next frame shows the new flags.
    dlg->Apply();
    EXPECT_EQ(store.stores, 1);
    EXPECT_EQ(store.last.shownFlags, (std::vector<std::uint8_t>{0, 1}));
    const QImage after = Frame();
    EXPECT_EQ(AirInk(after), 0) << "the hidden AIR pipe leaves no pixels";
    EXPECT_GT(WaterInk(after), 20);

    // The category box switches the range controls on for the sections category.
    dlg->CategoryBox()->setCurrentIndex(tv::kDiameterCategory);
    EXPECT_TRUE(dlg->RangeShown());

    // Back to all, then "OK" (close) applies before the dialog goes.
    dlg->CategoryBox()->setCurrentIndex(0);
    dlg->AllChoice()->setChecked(true);
    QPointer<tv::ShowHideDialog> alive(dlg);
    dlg->reject();
    EXPECT_EQ(store.removes, 1);
    EXPECT_TRUE(WaitFor([&] { return alive.isNull(); })) << "the dialog deletes itself on close";
    const QImage all = Frame();
    EXPECT_GT(AirInk(all), 20);
    EXPECT_GT(WaterInk(all), 20);
}

TEST_F(ShowHideViewTest, PaintingColoursTheSelectedItem)
{
    auto* dlg = new tv::PaintModelDialog(model, nullptr);
    Select(dlg->HiddenList(), {"AIR"});
    dlg->ShowSelected();
    EXPECT_TRUE(dlg->ListedChoice()->isChecked());
    EXPECT_EQ(Texts(dlg->VisibleList()), QStringList{"AIR"});
    EXPECT_FALSE(dlg->VisibleList()->item(0)->icon().isNull()) << "items carry a colour swatch";

    // "Change select color...": the right list's current item takes the colour.
    int asked = 0;
    dlg->SetColourChooser([&]() -> std::optional<QColor> {
        ++asked;
        return QColor(0, 0, 255);
    });
    // With no current item on the left, the colour change targets the right list's current item.
    dlg->HiddenList()->setCurrentItem(nullptr);
    dlg->VisibleList()->setCurrentRow(0);
    dlg->ChangeSelectColour();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(model.Categories()[0]->itemColours[0], 0xFF0000);  // blue as 0x00BBGGRR

    dlg->LegendBox()->setChecked(true);
    dlg->Apply();
    EXPECT_EQ(model.paintCategory, 0);
    EXPECT_TRUE(model.ShowLegend());
    EXPECT_FALSE(model.PaintAll());
    const QImage image = Frame();
    // A pixel counts as blue when its blue channel exceeds red by more than 60; at least 10 such
    // pixels are required in the AIR strip.
    EXPECT_GE(CountColumn(image, 300, 300, 399, [](QColor c) { return c.blue() > c.red() + 60; }), 10)
        << "the AIR pipe is blue";
    EXPECT_EQ(CountRow(image, 200, 430, 560, [](QColor c) { return c.blue() > c.red() + 60; }), 0)
        << "the WATER pipe stays grey";
    // This dialog is never closed, so the test deletes it itself.
    delete dlg;
}

TEST(ShowHideCommands, AtMostOneDialogAndShiftF4Toggles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plant.bin");
    {
        // The document opens from a path, so the plant's bytes are written to a file in the
        // temporary folder first.
        const auto bytes = TwoSystemBytes();
        std::ofstream out(path.toStdString(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Document doc;
    // The plant has no load cases; the load's note about it is not shown in a box here.
    struct QuietSink : tv::MessageSink {
        void showMessage(const std::string&, const std::string&) override {}
    } sink;
    doc.SetMessageSink(&sink);
    tv::ShowHideCommands commands(&doc, nullptr);
    // Before any plant is open, F4 creates no dialog.
    commands.OnShowHide(Qt::NoModifier);
    EXPECT_EQ(commands.ShowHideWindow(), nullptr) << "nothing without a model";
    ASSERT_TRUE(doc.OpenDocument(path));
    ASSERT_TRUE(commands.Enabled());
    Plant& m = doc.Model();

    commands.OnShowHide(Qt::NoModifier);
    ASSERT_NE(commands.ShowHideWindow(), nullptr);
    commands.OnSelection();
    // While Show/hide is open, F4 with Ctrl does not open the painting dialog.
    commands.OnShowHide(Qt::ControlModifier);
    EXPECT_EQ(commands.PaintWindow(), nullptr) << "no Selection dialog beside the Show/hide one";
    commands.ShowHideWindow()->reject();
    // Closing deletes the dialog later, so the test waits for the command object to forget it.
    ASSERT_TRUE(WaitFor([&] { return commands.ShowHideWindow() == nullptr; }));

    commands.OnShowHide(Qt::ControlModifier);
    ASSERT_NE(commands.PaintWindow(), nullptr) << "Ctrl+F4 through F4 with Ctrl";
    commands.OnShowHide(Qt::NoModifier);
    EXPECT_EQ(commands.ShowHideWindow(), nullptr) << "no Show/hide dialog beside the Selection one";
    commands.PaintWindow()->reject();
    ASSERT_TRUE(WaitFor([&] { return commands.PaintWindow() == nullptr; }));

    // Shift+F4 without a dialog: the remembered subset (WATER) and back to all.
    tv::setNamedItems(*m.Categories()[0], tv::ItemFlag::Shown, {"WATER"}, true);
    m.showHideCategory = 0;
    int changes = 0;
    // Each Shift+F4 toggle is expected to emit modelChanged once, two in all.
    QObject::connect(&commands, &tv::ShowHideCommands::modelChanged, [&] { ++changes; });
    auto shown = [&] {
        std::vector<int> out;
        for (int i = 0; i < m.ElementCount(); ++i)
            out.push_back(m.GetElement(i)->shown);
        return out;
    };
    ASSERT_TRUE(m.ShowAll());
    commands.OnShowHide(Qt::ShiftModifier);
    EXPECT_EQ(commands.ShowHideWindow(), nullptr) << "the dialog is not shown";
    EXPECT_FALSE(m.ShowAll());
    const std::vector<int> subset = shown();
    // Only two entries stay shown: the WATER pipe and its end point.
    EXPECT_EQ(std::count(subset.begin(), subset.end(), 1), 2) << "the WATER pipe and its end point";
    commands.OnShowHide(Qt::ShiftModifier);
    EXPECT_TRUE(m.ShowAll());
    EXPECT_EQ(shown(), std::vector<int>(static_cast<std::size_t>(m.ElementCount()), 1));
    EXPECT_EQ(changes, 2);
}
