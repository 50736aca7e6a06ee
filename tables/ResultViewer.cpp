/*
 * Builds and runs the results table window. A tab bar picks stresses, displacements or
 * accelerations, and a form list picks the result form. Check boxes and a precision box filter and
 * format the rows that the model's table builders return. FillTable is the one path that rebuilds
 * the content and the shown rows; the filling flag stops the list and tab signals it sets off from
 * refilling again. A chosen row replaces the document selection and can start a timer-driven glide
 * of the camera. Flags, splitter sizes and window geometry are written back to the document for
 * the next table.
 */
#include "tables/ResultViewer.h"

#include "document/Document.h"
#include "widgets/SettingsSaveReport.h"
#include "settings/TarvexVSetting.h"
#include "geometry/elements/Element.h"
#include "text/TextLanguage.h"
#include "tables/FindInResultsDialog.h"
#include "model/tables/TableFormats.h"
#include "view/MainView.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace tv;

namespace {

// Ten plan steps at 30 ms make a glide last about 300 ms.
constexpr int kOffsetInterval = 30;   // ms per glide step
constexpr int kSideMinimum = 15;      // neither side of the splitter gets narrower

QString text(const BiText& t) { return QString::fromUtf8(t.get()); }

const QColor kHotBackground(250, 0, 100);
const QColor kHotText(250, 250, 250);
const QColor kSelectedBackground(55, 153, 255);

// The form list's gutter: a bold red "!" for a flagged form, blank otherwise.
QIcon markerIcon(bool marked)
{
    // Unflagged forms still get an icon, a transparent one.
    QPixmap pixmap(13, 16);
    pixmap.fill(Qt::transparent);
    if (marked) {
        QPainter p(&pixmap);
        p.setPen(QColor(200, 0, 0));
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 13, 16), Qt::AlignCenter, "!");
        // The mark is drawn a second time, one pixel to the right, to thicken it.
        p.drawText(QRect(1, 0, 13, 16), Qt::AlignCenter, "!");
    }
    return QIcon(pixmap);
}

Qt::Alignment alignmentOf(ColumnAlign a)
{
    switch (a) {
    case ColumnAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case ColumnAlign::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case ColumnAlign::Right: break;
    }
    // Right alignment, and any value outside the enum, come out right-aligned.
    return Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace

ResultViewer::ResultViewer(Document* d, MainView* v, QWidget* owner) : QDialog(owner), doc(d), view(v)
{
    // Deleted on close; the destructor then clears the document's pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(text({"Results viewer", "Просмотр результатов"}));
    BuildControls();
    // Without a document, the default setting's precision is used. The clamp keeps a stored value
    // inside the combo box's index range, 0 to kPrecisionLevels - 1.
    const int stored = doc ? doc->Settings().Record().resultFormPrecision : TarvexVSetting().resultFormPrecision;
    precisionLevel = std::clamp<int>(stored, 0, kPrecisionLevels - 1);
    {
        const QSignalBlocker block(precisionBox);
        precisionBox->setCurrentIndex(precisionLevel);
    }
    // The document's last table layout; a table without a document keeps none.
    const TableLayout noLayout;
    const TableLayout& layout = doc ? doc->ResultsTableLayout() : noLayout;
    if (layout.hasLayout) {
        if (!layout.splitterSizes.isEmpty())
            splitter->setSizes(layout.splitterSizes);
        for (int k = 0; k < FlagCount; ++k) {
            // Bit k of the saved mask is flag k, as SaveLayout writes it.
            flags[k] = (layout.flags >> k) & 1u;
            // Blocked so that restoring a box does not run OnFlagToggled, which would refill the
            // table and save a half-restored layout.
            const QSignalBlocker block(checks[k]);
            checks[k]->setChecked(flags[k]);
        }
    }
    offsetTimer.setInterval(kOffsetInterval);
    connect(&offsetTimer, &QTimer::timeout, this, &ResultViewer::StepOffset);
    if (doc) {
        // Registers this as the document's table, which ShowResultsTable looks up before opening
        // another.
        doc->SetResultsTable(this);
        connect(doc, &Document::modelLoaded, this, &ResultViewer::OnModelChanged);
        connect(doc, &Document::resultsLoaded, this, &ResultViewer::OnModelChanged);
        // Emptying the model closes the table.
        connect(doc, &Document::modelEmptied, this, &QWidget::close);
        connect(doc, &Document::operationCancelled, this, &ResultViewer::StopOffset);
    }
}

ResultViewer::~ResultViewer()
{
    offsetTimer.stop();
    if (doc) {
        // The document selection is cleared, and the view is repainted without it.
        doc->Selection().Clear();
        // Unregisters only if no other table has taken the place. doc and view are guarded
        // pointers and may already be null.
        if (doc->ResultsTable() == this)
            doc->SetResultsTable(nullptr);
    }
    if (view)
        view->update();
}

void ResultViewer::BuildControls()
{
    tabs = new QTabBar(this);
    tabs->addTab(text({"  Stress (MPa)", "  Напряжения (МПа)"}));
    tabs->addTab(text({"  Displacements (mm, deg)", "  Перемещения (мм, град)"}));
    tabs->addTab(text({"  Accelerations (g)", "  Ускорения (g)"}));
    connect(tabs, &QTabBar::currentChanged, this, &ResultViewer::OnTabChanged);

    formList = new QListWidget(this);
    formList->setObjectName("formList");
    formList->setMinimumWidth(kSideMinimum);
    // Changes made while filling are ignored, because FillTable reads the current row itself.
    connect(formList, &QListWidget::currentRowChanged, this, [this](int) {
        if (!filling)
            FillTable();
    });

    const BiText checkTexts[FlagCount] = {
        {"Overstressed only", "Только перенапряжённые"},
        {"Near the limit (FS > 0.9)", "Близкие к пределу (FS > 0.9)"},
        {"Glide to the selected", "Переход к выбранному"},
        {"Selected only", "Только выбранные"},
    };
    auto* left = new QWidget(this);
    left->setMinimumWidth(kSideMinimum);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(formList, 1);
    for (int k = 0; k < FlagCount; ++k) {
        checks[k] = new QCheckBox(text(checkTexts[k]), left);
        connect(checks[k], &QCheckBox::toggled, this, [this, k](bool on) { OnFlagToggled(k, on); });
        leftLayout->addWidget(checks[k]);
    }
    precisionLabel = new QLabel(text({"Precision:", "Точность:"}), left);
    precisionBox = new QComboBox(left);
    const BiText precisionNames[kPrecisionLevels] = {{"    Minimum", "    Минимальная"},
                                                     {"    Medium", "    Средняя"},
                                                     {"    Large", "    Высокая"},
                                                     {"    Maximum", "    Максимальная"}};
    for (int level = 0; level < kPrecisionLevels; ++level)
        precisionBox->addItem(text(precisionNames[level]));
    // activated fires only on a user choice, so changing the index from code never calls
    // SetPrecision.
    connect(precisionBox, qOverload<int>(&QComboBox::activated), this, &ResultViewer::SetPrecision);
    leftLayout->addWidget(precisionLabel);
    leftLayout->addWidget(precisionBox);

    list = new QTableWidget(this);
    list->setObjectName("resultList");
    list->setMinimumWidth(kSideMinimum);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setShowGrid(true);
    list->setWordWrap(false);
    list->setTextElideMode(Qt::ElideRight);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Highlight, kSelectedBackground);
    // The same highlight applies when the table is inactive, so chosen rows stay marked while
    // another window has focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, kSelectedBackground);
    list->setPalette(palette);
    // The list itself receives the copy and find keys; its viewport receives the right
    // double-click that cycles precision.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    connect(list, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        // Only a real move to another row selects. Rows made current during a fill leave the
        // document selection alone.
        if (!filling && row != previous && row >= 0)
            OnRowSelected(row);
    });

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(left);
    splitter->addWidget(list);
    // Neither side can collapse, and the minimum widths keep each at 15 pixels or more.
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 600});
    // Each drag of the divider is stored at once.
    connect(splitter, &QSplitter::splitterMoved, this, &ResultViewer::SaveLayout);

    status = new QLabel(this);
    status->setObjectName("status");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 4, 5, 2);
    layout->addWidget(tabs);
    layout->addWidget(splitter, 1);
    layout->addWidget(status);
}

ResultViewer* ResultViewer::ShowResultsTable(Document* doc, MainView* view, QWidget* owner, int form,
                                             bool switchToStress)
{
    if (!doc)
        return nullptr;
    // Only one table per document: an open one is brought forward. It moves to the stress tab and
    // `form` only when asked to.
    if (ResultViewer* open = doc->ResultsTable()) {
        open->showNormal();
        open->raise();
        open->activateWindow();
        if (switchToStress)
            open->SelectTabAndForm(TabStress, form);
        return open;
    }
    auto* table = new ResultViewer(doc, view, owner);
    // Geometry kept from the last closed table wins. Otherwise the table sits at an offset inside
    // the owner's frame and is at least 200 pixels high; e.g. an owner 800 high gives 682.
    if (const std::optional<QRect>& window = doc->ResultsTableLayout().window) {
        table->setGeometry(*window);
    } else if (owner) {
        const QRect frame = owner->geometry();
        table->setGeometry(frame.left() + 39, frame.top() + 100, table->sizeHint().width() + 75,
                           std::max(200, frame.height() - 118));
    }
    table->show();
    // A new table always asks for the stress tab; FillTable moves elsewhere if that tab is
    // disabled.
    table->SelectTabAndForm(TabStress, form);
    return table;
}

// Clamped so that -1, meaning no current tab, reads as the stress tab.
TableTab ResultViewer::CurrentTab() const { return static_cast<TableTab>(std::clamp(tabs->currentIndex(), 0, 2)); }

void ResultViewer::SelectTabAndForm(int tab, int form)
{
    // FillFormList uses the pending form on the next fill and then resets it to 0.
    pendingForm = form;
    const int wanted = std::clamp(tab, 0, 2);
    if (tabs->currentIndex() != wanted && tabs->isTabEnabled(wanted)) {
        tabs->setCurrentIndex(wanted);  // refills through OnTabChanged
        // If the change took, OnTabChanged has already refilled. If the tab was already current,
        // disabled, or did not change, the refill is run here instead.
        if (tabs->currentIndex() == wanted)
            return;
    }
    OnTabChanged(tabs->currentIndex());
}

void ResultViewer::OnTabChanged(int)
{
    // Tab changes made by FillTable itself are ignored.
    if (filling)
        return;
    FillFormList(CurrentTab());
    FillTable();
}

void ResultViewer::FillFormList(TableTab tab)
{
    // Saved and restored because FillTable calls this with filling already set, and the flag must
    // stay set until that fill ends.
    const bool wasFilling = filling;
    filling = true;
    formList->clear();
    if (doc) {
        for (const FormListItem& item : FormList(doc->Model(), tab)) {
            auto* entry = new QListWidgetItem(markerIcon(item.value != 0), QString::fromUtf8(item.text.c_str()));
            // The form's value is kept on the entry; a nonzero value also shows the red mark.
            entry->setData(Qt::UserRole, item.value);
            entry->setToolTip(entry->text().left(80));
            formList->addItem(entry);
        }
    }
    // Only an in-range form is made current. Resetting to 0 makes later refills, such as a tab
    // change, start at the first form.
    if (pendingForm >= 0 && pendingForm < formList->count())
        formList->setCurrentRow(pendingForm);
    pendingForm = 0;
    const bool stress = tab == TabStress;
    // The two overstress filters apply only to stresses.
    checks[ExcessOnly]->setEnabled(stress);
    checks[NearThreshold]->setEnabled(stress);
    filling = wasFilling;
}

void ResultViewer::FillTable()
{
    if (!doc)
        return;
    // The override cursor stacks, so the restore at the end must always run once for this set.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Plant& model = doc->Model();
    filling = true;
    // before is the tab the form list was filled for. If the fallback below lands on another tab,
    // the form list is filled again.
    const int before = tabs->currentIndex();
    tabs->setTabEnabled(TabDisplacements, TabHasForms(model, TabDisplacements));
    tabs->setTabEnabled(TabStress, TabHasForms(model, TabStress));
    // A disabled tab hands over to the next enabled one (wrapping round), and
    // the stress tab without stress forms to the next tab with forms.
    int next = std::clamp(before, 0, 2);
    // At most three tries; e.g. with stress disabled and displacements enabled, next becomes 1.
    // The accelerations tab is never disabled here.
    for (int k = 0; k < 3 && !tabs->isTabEnabled(next); ++k)
        next = (next + 1) % 3;
    const TableTab tab = EffectiveTab(model, static_cast<TableTab>(next));
    // Set while filling is true, so OnTabChanged skips it and this fill carries on.
    if (tabs->currentIndex() != tab)
        tabs->setCurrentIndex(tab);
    if (tab != before)
        FillFormList(tab);
    // The tab the content was built for. Row selection, hot rows, find and glides read it rather
    // than the tab bar.
    shownTab = tab;

    const TableSource source{model, model.ElementAccess(),
                             [&model](std::int32_t i) { return model.ElementAccess().SelectionIsMitred(i); },
                             [this](std::int32_t i) { return doc->Selection().Has(i); }};
    // -1 when the form list has no current row, which leaves the table empty.
    const std::int32_t form = formList->currentRow();
    const bool russian = russianTexts();
    content = TableContent();
    if (form >= 0) {
        const TableFilters filters{flags[ExcessOnly], flags[NearThreshold], flags[SelectionOnly]};
        switch (tab) {
        case TabStress: content = BuildStressTable(source, form, precisionLevel, filters, russian); break;
        case TabDisplacements:
            content = BuildDisplacementTable(source, form, precisionLevel, flags[SelectionOnly], russian);
            break;
        case TabAccelerations:
            content = BuildAccelerationTable(source, form, precisionLevel, flags[SelectionOnly], russian);
            break;
        }
    }
    ShowContent();
    status->setText(form >= 0 ? formList->item(form)->text() : QString());
    // Cleared only after the rows are shown, so the currentCellChanged signals from the rebuild
    // are ignored.
    filling = false;
    QApplication::restoreOverrideCursor();
}

void ResultViewer::ShowContent()
{
    // Repaints are held until every row is in.
    list->setUpdatesEnabled(false);
    list->clear();
    list->setRowCount(0);
    list->setColumnCount(static_cast<int>(content.columns.size()));
    QStringList headers;
    for (const TableColumn& c : content.columns)
        headers << QString::fromUtf8(c.header.c_str());
    list->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < static_cast<int>(content.columns.size()); ++c) {
        list->setColumnWidth(c, content.columns[c].width);
        list->horizontalHeaderItem(c)->setTextAlignment(alignmentOf(content.columns[c].align));
    }
    list->setRowCount(static_cast<int>(content.rows.size()));
    for (int r = 0; r < static_cast<int>(content.rows.size()); ++r) {
        const TableRow& row = content.rows[r];
        const bool hot = RowIsHot(content, shownTab, row);
        // Cells beyond the header count are dropped.
        for (int c = 0; c < static_cast<int>(row.cells.size()) && c < list->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromUtf8(row.cells[c].c_str()));
            // Column 0 reads from the left, the numbers from the right.
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            if (c == 0)
                item->setData(Qt::UserRole, row.item);
            // Rows for which RowIsHot holds on the shown tab are drawn white on red, in every
            // cell.
            if (hot) {
                item->setBackground(kHotBackground);
                item->setForeground(kHotText);
            }
            list->setItem(r, c, item);
        }
    }
    list->setUpdatesEnabled(true);
}

void ResultViewer::OnRowSelected(int row)
{
    // Rows outside the current content are ignored.
    if (!doc || row < 0 || row >= static_cast<int>(content.rows.size()))
        return;
    ModelSelection& selection = doc->Selection();
    // The document selection is replaced, not added to.
    selection = SelectionForRow(doc->Model().ElementAccess(), shownTab, content.rows[row]);
    // The glide goes to the first entry only.
    if (flags[OffsetOnSelect] && !selection.Empty())
        StartOffset(selection.entries.front());
    if (view)
        view->update();
}

void ResultViewer::OnFlagToggled(int which, bool on)
{
    flags[which] = on;
    // The glide flag does not change the rows, so it needs no refill.
    if (which != OffsetOnSelect)
        FillTable();
    SaveLayout();
    // The keyboard goes back to the list, one row below the top.
    list->setFocus();
    if (list->rowCount() > 0) {
        {
            // Row 0 is made current with signals blocked and no selection change, so nothing is
            // selected yet. The simulated Down then moves to row 1 and selects it through
            // currentCellChanged. With a single row, Down has nowhere to go.
            const QSignalBlocker block(list);
            list->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
        }
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(list, &down);
    }
}

void ResultViewer::SetPrecision(int level)
{
    precisionLevel = std::clamp(level, 0, kPrecisionLevels - 1);
    // Stored in the document's settings record, so that later tables start at this level.
    if (doc)
        doc->Settings().Record().resultFormPrecision = precisionLevel;
    {
        const QSignalBlocker block(precisionBox);
        precisionBox->setCurrentIndex(precisionLevel);
    }
    FillTable();
}

void ResultViewer::OnModelChanged()
{
    // The rows name entries of the model that was: start again on the same tab.
    StopOffset();
    if (doc)
        doc->Selection().Clear();
    // Form 0 is made pending, so the tab's first form is shown.
    SelectTabAndForm(tabs->currentIndex(), 0);
}

void ResultViewer::SaveLayout()
{
    if (!doc)
        return;
    TableLayout& layout = doc->ResultsTableLayout();
    layout.splitterSizes = splitter->sizes();
    layout.flags = 0;
    // Example: Overstressed only and Selected only on give 1 | 8 = 9.
    for (int k = 0; k < FlagCount; ++k)
        if (flags[k])
            layout.flags |= 1u << k;
    // Makes the constructor restore these values next time.
    layout.hasLayout = true;
}

void ResultViewer::CopySelection()
{
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // selectedRows comes in selection order; sorting puts the clipboard rows in table order.
    std::sort(rows.begin(), rows.end());
    QApplication::clipboard()->setText(QString::fromUtf8(ClipboardText(content, rows).c_str()));
}

void ResultViewer::Find()
{
    const int start = list->currentRow();
    // The search starts below the current row, so without a current row there is nothing to search
    // from.
    if (start < 0)
        return;
    // The table stays on top while the loop runs. Changing a window flag hides a visible window,
    // so show() follows each change.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
    // While findClosed is false, closeEvent refuses to close the table.
    findClosed = false;
    int from = start + 1;
    for (;;) {
        // Each pass builds a fresh dialog with the last text and position. A stored position
        // counts only if its left or right edge is above 0.
        FindInResultsDialog dialog(findText, findRect.left() > 0 || findRect.right() > 0 ? findRect : FindInResultsDialog::UnsetRect(),
                            this);
        // Any result other than Accepted ends the loop.
        const int result = findRunner ? findRunner(dialog) : dialog.exec();
        if (result != QDialog::Accepted)
            break;
        findRect = dialog.Rect();
        findText = dialog.SearchText();
        const int hit = FindRow(content, shownTab, findText.toStdString(), from);
        // On a miss the message is shown, and the dialog asks again from the same row.
        if (hit < 0) {
            const QString message = text({"Not found !", "Не найден !"});
            if (notFoundRunner)
                notFoundRunner(message);
            else
                QMessageBox::information(this, windowTitle(), message);
            continue;
        }
        list->setCurrentCell(hit, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->scrollToItem(list->item(hit, 0));
        // The next search starts after this hit.
        from = hit + 1;
    }
    findClosed = true;
    if (view)
        view->update();
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    show();
}

bool ResultViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only the key is checked, so Ctrl+C and Ctrl+Insert copy too.
        if (key == Qt::Key_C || key == Qt::Key_Insert) {
            CopySelection();
            return true;
        }
        if (key == Qt::Key_F) {
            Find();
            return true;
        }
    }
    if (watched == list->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        SetPrecision(NextPrecisionLevel(precisionLevel));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ResultViewer::closeEvent(QCloseEvent* event)
{
    // The table cannot close while the find loop is running.
    if (!findClosed) {
        event->ignore();
        return;
    }
    StopOffset();
    // The geometry is kept for the next ShowResultsTable.
    if (doc)
        doc->ResultsTableLayout().window = geometry();
    if (doc)
        StoreSettingsAndReport(this, doc->Settings());
    // Not QDialog's own handler: it would reject, and reject closes (Esc).
    event->accept();
}

// Esc and any other rejection go through closeEvent, so the same checks and saving apply.
void ResultViewer::reject() { close(); }

void ResultViewer::StartOffset(std::int32_t entry)
{
    StopOffset();
    if (!view || !doc)
        return;
    // An entry that is not an element starts no glide.
    const Element* e = doc->Model().GetElement(entry);
    if (!e)
        return;
    Camera& camera = view->Camera();
    std::array<double, 3> target{e->Start().x, e->Start().y, e->Start().z};
    double size = 0.0;
    // On the stress tab the target is the element's midpoint, and the zoom aims at its size; e.g.
    // length 2, radius 0.3 and end radius 0.5 give max(2, 0.6, 1) = 2. On other tabs the target is
    // the element's start, and size 0 keeps the zoom.
    if (shownTab == TabStress) {
        const double half = e->GetLength() / 2.0;
        target = {e->Start().x + e->Direction().x * half, e->Start().y + e->Direction().y * half,
                  e->Start().z + e->Direction().z * half};
        size = std::max({static_cast<double>(e->GetLength()), 2.0 * e->GetRadius(), 2.0 * e->GetEndRadius()});
    }
    offset = PlanOffset(camera.centre, target, camera.scale, size, camera.pixelsPerUnit, camera.width, camera.height);
    // No plan (a non-positive zoom, or a target at the centre) means no glide.
    if (!offset)
        return;
    offsetStep = 0;
    offsetTimer.start();
}

void ResultViewer::StepOffset()
{
    // Stops if the plan, the view or the table's owner is gone.
    if (!offset || !view || !parentWidget()) {
        StopOffset();
        return;
    }
    Camera& camera = view->Camera();
    ++offsetStep;
    // A step that would make the zoom value zero or negative is skipped, but the centre still
    // moves.
    if (camera.scale + offset->zoomStep > 0.0)
        camera.scale += offset->zoomStep;
    camera.centre = OffsetCentre(*offset, offsetStep);
    camera.UpdateExtents();
    view->update();
    emit view->cameraChanged();
    // After step 10 the centre is on the target, and the timer stops.
    if (offsetStep >= OffsetPlan::kSteps)
        StopOffset();
}

void ResultViewer::StopOffset()
{
    // Repaints only if a glide was running or planned.
    const bool wasRunning = offsetTimer.isActive() || offset.has_value();
    offsetTimer.stop();
    offset.reset();
    if (wasRunning && view)
        view->update();
}
