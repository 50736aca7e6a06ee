// The results table on the sample plant: opening it from the commands and the
// information window, the rows it shows, a row's selection in the document and
// the glide of the view, the filters, copy, find, and closing.

#include "tests/viewer/ViewerTestSupport.h"
#include "tests/viewer/ViewCommandRunner.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "view/dialogs/InformationDialog.h"
#include "geometry/elements/Element.h"
#include "model/info/InfoText.h"
#include "tables/FindInResultsDialog.h"
#include "tables/ResultViewer.h"
#include "model/tables/TableFormats.h"
#include "tools/writer/SamplePlant.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"
#include "view/InfoTool.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

using namespace tv;

namespace {

using tvtest::WaitFor;

// Drops every title and text handed to it; it is declared before the document, so it outlives the
// document that points at it.
class QuietSink : public MessageSink {
public:
    void showMessage(const std::string&, const std::string&) override {}
};

class ResultTable : public ::testing::Test {
protected:
    // The order matters: the sink is set before anything loads, and the window must be shown with
    // a live context and a camera of positive width before the document opens. The assertions
    // guard what later tests rely on: at least two stress tables, because several tests switch to
    // form 1, and displacement forms, because tests move to that tab.
    void SetUp() override
    {
        const std::vector<std::uint8_t> bytes = tvw::samplePlantBytes();
        path = dir.filePath("sample.bin");
        tvtest::WriteBytes(path, bytes);
        doc.SetMessageSink(&sink);
        // The window receives a pointer to the fixture's document. Members are destroyed in
        // reverse order, so the window goes before the document, and TearDown already resets it
        // explicitly.
        frame = std::make_unique<MainWindow>(&doc);
        frame->resize(900, 700);
        frame->show();
        view = frame->View();
        // WaitFor polls with a time limit and returns the condition's final value. If no context
        // appears in that time, setup stops here.
        ASSERT_TRUE(WaitFor([this] { return view->HasContext() && view->Camera().width > 0; }));
        ASSERT_TRUE(doc.OpenDocument(path));
        ASSERT_GT(doc.Model().StressTableCount(), 1);
        ASSERT_TRUE(doc.Model().Displacements().HasForms());
    }
    void TearDown() override
    {
        // Closes the window while the document still exists, then destroys it, so no test leaves a
        // live window behind.
        if (frame)
            frame->close();
        frame.reset();
    }

    // Opens the table through the same view command a user would run, then asks the document for
    // its table. The result is null if no table was opened, and it is the same pointer when a
    // table already exists.
    ResultViewer* Open()
    {
        tvtest::RunViewCommand(*view, cmd::GoToTable);
        return doc.ResultsTable();
    }
    // The texts of a widget row.
    static std::vector<std::string> RowTexts(const QTableWidget* list, int row)
    {
        std::vector<std::string> cells;
        // A cell without an item reads as an empty string, so the result always has one entry per
        // column and compares column by column with built rows.
        for (int c = 0; c < list->columnCount(); ++c)
            cells.push_back(list->item(row, c) ? list->item(row, c)->text().toStdString() : std::string());
        return cells;
    }
    // Builds the source that the expected tables are computed from, independently of the viewer.
    // The mitre lambda captures the model by reference, so it is only valid while the document
    // keeps that model.
    TableSource Source() const
    {
        const Plant& m = doc.Model();
        return {m, m.ElementAccess(), [&m](std::int32_t i) { return m.ElementAccess().SelectionIsMitred(i); }, {}};
    }
    // Linear scan that returns the first matching row index. It returns -1 when nothing matches,
    // and also when the table is empty; callers assert the result is not negative.
    static int FirstRowWith(const TableContent& t, const std::function<bool(const TableRow&)>& pick)
    {
        for (int r = 0; r < static_cast<int>(t.rows.size()); ++r)
            if (pick(t.rows[r]))
                return r;
        return -1;
    }

    QTemporaryDir dir;
    QString path;
    QuietSink sink;
    Document doc;
    std::unique_ptr<MainWindow> frame;
    MainView* view = nullptr;
};

} // namespace

TEST_F(ResultTable, OpensOnTheStressTabWithTheRowsOfTheFirstForm)
{
    ResultViewer* table = Open();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    // A second open must return the existing viewer, not a new one.
    EXPECT_EQ(Open(), table) << "one table per document";
    EXPECT_EQ(table->CurrentTab(), TabStress);
    EXPECT_EQ(table->FormListBox()->count(), doc.Model().StressTableCount());
    EXPECT_EQ(table->FormListBox()->currentRow(), 0);
    EXPECT_EQ(table->StatusLabel()->text().toStdString(), doc.Model().StressTables()[0].title);

    // Built from the model at the viewer's current precision, with the remaining arguments empty
    // or false, as the unfiltered table the list should show.
    const TableContent expected = BuildStressTable(Source(), 0, table->PrecisionLevel(), {}, false);
    ASSERT_FALSE(expected.rows.empty());
    QTableWidget* list = table->List();
    ASSERT_EQ(list->rowCount(), static_cast<int>(expected.rows.size()));
    // Column 7 is FS; the filter test reads this column as a number and compares it against 1.0.
    EXPECT_EQ(list->horizontalHeaderItem(7)->text(), "FS");
    for (int r = 0; r < list->rowCount(); ++r)
        EXPECT_EQ(RowTexts(list, r), expected.rows[r].cells) << r;
    // The sample has tees: a separator and tee rows close the list.
    EXPECT_NE(FirstRowWith(expected, [](const TableRow& row) { return row.item == kSeparatorItem; }), -1);
    EXPECT_EQ(expected.rows.back().item, kTeeItem);

    // Another form in the list refills the table; the stress dialog's hand-over
    // switches an open table to the form it names.
    table->FormListBox()->setCurrentRow(1);
    // Only the first row is checked after the form change, which is enough to show the list was
    // refilled from form 1.
    EXPECT_EQ(RowTexts(list, 0), BuildStressTable(Source(), 1, table->PrecisionLevel(), {}, false).rows[0].cells);
    // The test moves away from the stress tab first, so the hand-over's switch back to stress can
    // be seen.
    table->Tabs()->setCurrentIndex(TabDisplacements);
    EXPECT_EQ(ResultViewer::ShowResultsTable(&doc, view, frame.get(), 1, true), table);
    EXPECT_EQ(table->CurrentTab(), TabStress);
    EXPECT_EQ(table->FormListBox()->currentRow(), 1);
}

TEST_F(ResultTable, ARowSelectsItsEntryAndGlidesTheView)
{
    ResultViewer* table = Open();
    ASSERT_NE(table, nullptr);
    QTableWidget* list = table->List();
    const TableContent& content = table->Content();
    // Any row with an item value above 2 serves here as an ordinary element row.
    const int pipeRow = FirstRowWith(content, [](const TableRow& r) { return r.item > 2; });
    ASSERT_GE(pipeRow, 0);
    list->setCurrentCell(pipeRow, 0);
    // An element row selects exactly its one entry, with kind -1; node rows give kind 1 further
    // down.
    EXPECT_EQ(doc.Selection().entries, (std::vector<std::int32_t>{content.rows[pipeRow].item}));
    EXPECT_EQ(doc.Selection().kind, -1);
    EXPECT_FALSE(table->OffsetRunning()) << "no glide unless asked";

    // With the glide on, the view's centre travels to the element's middle.
    table->CheckBox(ResultViewer::OffsetOnSelect)->click();
    EXPECT_TRUE(table->Flag(ResultViewer::OffsetOnSelect));
    // The new row must differ from the current row's item, or changing the current cell would not
    // change the selection and no glide would start.
    const int otherRow = FirstRowWith(content, [&](const TableRow& r) {
        return r.item >= 0 && r.item != content.rows[pipeRow].item && r.item != content.rows[list->currentRow()].item;
    });
    ASSERT_GE(otherRow, 0);
    const std::int32_t entry = content.rows[otherRow].item;
    list->setCurrentCell(otherRow, 0);
    EXPECT_EQ(doc.Selection().entries, (std::vector<std::int32_t>{entry}));
    // The glide is animated, so the test waits until it stops before reading the camera.
    ASSERT_TRUE(WaitFor([&] { return !table->OffsetRunning(); }));
    const Element* e = doc.Model().GetElement(entry);
    ASSERT_NE(e, nullptr);
    // The middle is start + direction × length / 2. For example, a start of (0, 0, 0), a direction
    // of (1, 0, 0) and a length of 2000 give (1000, 0, 0).
    const double half = e->GetLength() / 2.0;
    const std::array<double, 3> middle{e->Start().x + e->Direction().x * half, e->Start().y + e->Direction().y * half,
                                       e->Start().z + e->Direction().z * half};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(view->Camera().centre[k], middle[k], 1e-6 * (1.0 + std::abs(middle[k]))) << k;

    // The separator row clears the selection.
    const int separator = FirstRowWith(content, [](const TableRow& r) { return r.item == kSeparatorItem; });
    ASSERT_GE(separator, 0);
    list->setCurrentCell(separator, 0);
    EXPECT_TRUE(doc.Selection().Empty());

    // A tee row selects the elements at the tee under the tee's name.
    const int tee = FirstRowWith(content, [](const TableRow& r) { return r.item == kTeeItem; });
    ASSERT_GE(tee, 0);
    list->setCurrentCell(tee, 0);
    EXPECT_FALSE(doc.Selection().Empty());
    EXPECT_EQ(doc.Selection().name, content.rows[tee].cells[1]);

    // Node rows set the node kind and the entry after the item value.
    table->Tabs()->setCurrentIndex(TabDisplacements);
    ASSERT_EQ(table->CurrentTab(), TabDisplacements);
    // The displacement tab has one row fewer than the model has elements, and seven columns.
    EXPECT_EQ(list->rowCount(), doc.Model().ElementCount() - 1);
    EXPECT_EQ(list->columnCount(), 7);
    // This second click turns the glide off again, so selecting a node row does not start a camera
    // move.
    table->CheckBox(ResultViewer::OffsetOnSelect)->click();
    list->setCurrentCell(3, 0);
    EXPECT_EQ(doc.Selection().kind, 1);
    // A node row's item is one below the entry it selects; for example, an item of 5 selects entry
    // 6.
    EXPECT_EQ(doc.Selection().entries, (std::vector<std::int32_t>{table->Content().rows[3].item + 1}));

    // Closing forgets the selection and the table.
    table->close();
    // The viewer is not removed at once when it closes, so the test polls until the document
    // forgets it.
    EXPECT_TRUE(WaitFor([&] { return doc.ResultsTable() == nullptr; }));
    EXPECT_TRUE(doc.Selection().Empty());
    // Closing leaves the window's layout stored in the document.
    EXPECT_TRUE(doc.ResultsTableLayout().window.has_value());
}

TEST_F(ResultTable, FiltersPrecisionAndRowColours)
{
    ResultViewer* table = Open();
    ASSERT_NE(table, nullptr);
    QTableWidget* list = table->List();
    const int all = list->rowCount();
    table->CheckBox(ResultViewer::ExcessOnly)->click();
    const TableContent& excess = table->Content();
    // The excess filter must drop at least one row of the sample.
    EXPECT_LT(list->rowCount(), all);
    for (int r = 0; r < list->rowCount(); ++r) {
        const TableRow& row = excess.rows[r];
        // Separator rows carry no number in column 7, so they are skipped.
        if (row.item == kSeparatorItem)
            continue;
        // Each remaining row has an FS of at least 1.0, and its first cell is painted in the
        // excess colour.
        EXPECT_GE(std::stod(row.cells[7]), 1.0) << r;
        EXPECT_EQ(list->item(r, 0)->background().color(), QColor(250, 0, 100)) << r;
    }
    table->CheckBox(ResultViewer::ExcessOnly)->click();
    EXPECT_EQ(list->rowCount(), all);

    // The filters do not apply to node tabs, whose check boxes are disabled.
    table->Tabs()->setCurrentIndex(TabAccelerations);
    EXPECT_FALSE(table->CheckBox(ResultViewer::ExcessOnly)->isEnabled());
    EXPECT_TRUE(table->CheckBox(ResultViewer::SelectionOnly)->isEnabled());

    // A right double-click in the list steps the precision; the setting follows.
    const int before = table->PrecisionLevel();
    // The double-click is sent straight to the viewport at its centre, since the list's mouse
    // handling happens there.
    const QPoint at = list->viewport()->rect().center();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &dbl);
    // The level advances by NextPrecisionLevel from its value before the click, and the precision
    // box shows the new index.
    EXPECT_EQ(table->PrecisionLevel(), NextPrecisionLevel(before));
    EXPECT_EQ(table->PrecisionBox()->currentIndex(), table->PrecisionLevel());
    const TableContent expected = BuildAccelerationTable(Source(), 0, table->PrecisionLevel(), false, false);
    ASSERT_GT(list->rowCount(), 0);
    EXPECT_EQ(RowTexts(list, 0), expected.rows[0].cells);
}

TEST_F(ResultTable, CopyAndFind)
{
    ResultViewer* table = Open();
    ASSERT_NE(table, nullptr);
    QTableWidget* list = table->List();
    ASSERT_GT(list->rowCount(), 3);
    // Row 2 becomes current and selected, then row 0 is added. The copy is expected in row order
    // (0, then 2), not in the order the rows were selected.
    list->setCurrentCell(2, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->selectionModel()->select(list->model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // A plain C key, with no Ctrl, triggers the copy.
    QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
    QApplication::sendEvent(list, &c);
    QString expected;
    for (int r : {0, 2}) {
        QStringList cells;
        for (int col = 0; col < list->columnCount(); ++col)
            cells << list->item(r, col)->text();
        // Each row is tab-joined and ends with CR LF, including the last one.
        expected += cells.join('\t') + "\r\n";
    }
    EXPECT_EQ(QApplication::clipboard()->text(), expected);

    // Find: the label of node 2 of row 0 is found again from row 1 on, wrapping round.
    const QString label = QString::fromStdString(TrimBlanks(table->Content().rows[0].cells[1]));
    // The runner answers from this queue and rejects once it is empty. One F press is expected to
    // use both answers: the label is found, then the missing name produces the single not-found
    // message.
    std::vector<QString> answers{label, "NO SUCH NODE"};
    std::vector<int> hits;
    std::vector<QString> messages;
    // Both runners are injected, so no modal dialog or message box ever blocks the test.
    table->SetNotFoundRunner([&](const QString& m) { messages.push_back(m); });
    table->SetFindRunner([&](FindInResultsDialog& dialog) {
        if (answers.empty())
            return static_cast<int>(QDialog::Rejected);
        dialog.Edit()->setText(answers.front());
        answers.erase(answers.begin());
        return static_cast<int>(QDialog::Accepted);
    });
    list->setCurrentCell(0, 0);
    QKeyEvent f(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, "f");
    QApplication::sendEvent(list, &f);
    const int hit = list->currentRow();
    ASSERT_GE(hit, 0);
    const auto& cells = table->Content().rows[hit].cells;
    EXPECT_TRUE(TrimBlanks(cells[1]) == label.toStdString() || TrimBlanks(cells[2]) == label.toStdString());
    // The hit must match a search that starts at row 1 on the stress tab, so the match on row 0
    // itself is not the one returned.
    EXPECT_EQ(hit, FindRow(table->Content(), TabStress, label.toStdString(), 1));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Not found !");
    EXPECT_EQ(list->currentRow(), hit) << "a failed search keeps the selection";

    // F without a current row does nothing.
    answers = {label};
    table->Tabs()->setCurrentIndex(TabDisplacements);
    ASSERT_EQ(list->currentRow(), -1);
    QApplication::sendEvent(list, &f);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ResultTable, TheInformationWindowHandsOverToTheTable)
{
    // The runner clicks the dialog's table button and returns the dialog's result, instead of
    // running the window modally.
    view->InfoModeTool().SetRunner([](InformationDialog& w) {
        w.GoInTableButton()->click();
        return w.result();
    });
    EXPECT_EQ(doc.ResultsTable(), nullptr);
    // Opening the information window for element 0 is enough to create and show the table through
    // the hand-over.
    view->InfoModeTool().Open(InfoElement, 0, 1);
    ASSERT_NE(doc.ResultsTable(), nullptr);
    EXPECT_TRUE(doc.ResultsTable()->isVisible());

    // A reload starts the table again on its tab, with the first form.
    ResultViewer* table = doc.ResultsTable();
    table->SelectTabAndForm(TabStress, 1);
    table->List()->setCurrentCell(0, 0);
    ASSERT_FALSE(doc.Selection().Empty());
    // A reload keeps the same viewer object but resets it to the first form and clears the
    // selection.
    ASSERT_TRUE(doc.Reload());
    EXPECT_EQ(doc.ResultsTable(), table);
    EXPECT_EQ(table->FormListBox()->currentRow(), 0);
    EXPECT_TRUE(doc.Selection().Empty());
}

TEST_F(ResultTable, TabsWithoutFormsAreDisabled)
{
    ResultViewer* table = Open();
    ASSERT_NE(table, nullptr);
    // Load case 4 holds line breaks and one displacement form, no stresses.
    ASSERT_TRUE(doc.SwitchLoadCase(4));
    ASSERT_EQ(doc.Model().StressTableCount(), 0);
    ASSERT_EQ(doc.Model().Displacements().count, 1);
    EXPECT_EQ(doc.ResultsTable(), table);
    QTabBar* tabs = table->Tabs();
    EXPECT_FALSE(tabs->isTabEnabled(TabStress));
    EXPECT_TRUE(tabs->isTabEnabled(TabDisplacements));
    // With its tab disabled, the viewer moves to the displacement tab, and the status label shows
    // that form's name.
    EXPECT_EQ(table->CurrentTab(), TabDisplacements);
    EXPECT_EQ(table->FormListBox()->count(), 1);
    EXPECT_EQ(table->List()->rowCount(), doc.Model().ElementCount() - 1);
    EXPECT_EQ(table->StatusLabel()->text().toStdString(), doc.Model().Displacements().forms[0].name);

    // A click on the disabled stress tab does not select it.
    const QPoint at = tabs->tabRect(TabStress).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(tabs, &press);
    QApplication::sendEvent(tabs, &release);
    EXPECT_EQ(table->CurrentTab(), TabDisplacements);

    // Back on load case 1 the stress tab comes back; the table stays on its tab.
    ASSERT_TRUE(doc.SwitchLoadCase(1));
    EXPECT_TRUE(tabs->isTabEnabled(TabStress));
    // Re-enabling the stress tab does not move the viewer back to it.
    EXPECT_EQ(table->CurrentTab(), TabDisplacements);
    EXPECT_EQ(table->FormListBox()->count(), doc.Model().Displacements().count);
}
