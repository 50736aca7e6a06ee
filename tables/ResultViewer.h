#pragma once
// The results table: a modeless window, one per document, that lists for one
// result form at a time the element stresses or the node displacements or
// accelerations. A row selects its element or node in the document and, when
// asked, glides the view to it; rows can be filtered, copied and searched.

#include "tables/OffsetAnimation.h"
#include "model/tables/ResultTableRows.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class FindInResultsDialog;
class Document;
class MainView;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QSplitter;
class QTabBar;
class QTableWidget;

class ResultViewer : public QDialog {
    Q_OBJECT
public:
    // The four flags, in the order of their check boxes.
    enum Flag { ExcessOnly = 0, NearThreshold = 1, OffsetOnSelect = 2, SelectionOnly = 3, FlagCount = 4 };

    ResultViewer(Document* doc, MainView* view, QWidget* owner);
    ~ResultViewer() override;

    // Opens the document's table, or brings the open one forward; with
    // switchToStress the open table moves to the stress tab and `form`.
    static ResultViewer* ShowResultsTable(Document* doc, MainView* view, QWidget* owner, int form,
                                          bool switchToStress);

    // Makes `form` pending, selects the tab and refills.
    void SelectTabAndForm(int tab, int form);
    tv::TableTab CurrentTab() const;
    const tv::TableContent& Content() const { return content; }
    bool Flag(int which) const { return flags[which]; }
    int PrecisionLevel() const { return precisionLevel; }

    // Copies the selected rows to the clipboard (the C and Insert keys).
    void CopySelection();
    // The find dialog loop (the F key); nothing without a current row.
    void Find();
    bool OffsetRunning() const { return offsetTimer.isActive(); }

    QTabBar* Tabs() const { return tabs; }
    QListWidget* FormListBox() const { return formList; }
    QTableWidget* List() const { return list; }
    QCheckBox* CheckBox(int which) const { return checks[which]; }
    QComboBox* PrecisionBox() const { return precisionBox; }
    QLabel* StatusLabel() const { return status; }

    // How the find dialog runs and how "Not found !" is shown: exec() and a
    // message box unless a test puts its own in.
    void SetFindRunner(std::function<int(FindInResultsDialog&)> runner) { findRunner = std::move(runner); }
    void SetNotFoundRunner(std::function<void(const QString&)> runner) { notFoundRunner = std::move(runner); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    void OnTabChanged(int tab);
    void FillFormList(tv::TableTab tab);
    void FillTable();
    void ShowContent();
    void OnRowSelected(int row);
    void OnFlagToggled(int which, bool on);
    void SetPrecision(int level);
    void OnModelChanged();
    void SaveLayout();
    void StartOffset(std::int32_t entry);
    void StepOffset();
    void StopOffset();

    QPointer<Document> doc;
    QPointer<MainView> view;
    std::array<bool, FlagCount> flags{};
    int precisionLevel = 0;
    int pendingForm = 0;
    bool filling = false;
    bool findClosed = true;
    QRect findRect = QRect(QPoint(-1, -1), QPoint(-1, -1));
    QString findText;
    tv::TableContent content;
    tv::TableTab shownTab = tv::TabStress;

    std::optional<tv::OffsetPlan> offset;
    int offsetStep = 0;
    QTimer offsetTimer;

    QTabBar* tabs = nullptr;
    QSplitter* splitter = nullptr;
    QListWidget* formList = nullptr;
    QTableWidget* list = nullptr;
    std::array<QCheckBox*, FlagCount> checks{};
    QLabel* precisionLabel = nullptr;
    QComboBox* precisionBox = nullptr;
    QLabel* status = nullptr;

    std::function<int(FindInResultsDialog&)> findRunner;
    std::function<void(const QString&)> notFoundRunner;
};
