#pragma once
// "View stresses...": the user picks a stress case or a HELB case, the kind of
// values shown (relative or calculated), overstressed elements only or a
// safety-factor range, and the jacket option.

#include "model/StressScale.h"

#include <QDialog>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class StressDialog : public QDialog {
    Q_OBJECT
public:
    struct Case {
        QString title;
        bool warning = false;                    // values above the allowable stress occur
        std::optional<tv::StressRange> storedRange;
    };
    // What the dialog starts with and what it hands back.
    struct Choice {
        int entry = 0;               // stress cases first, then HELB cases
        bool overstressedOnly = false;
        bool rangeOnly = false;
        bool jacket = false;
        bool calculated = false;
        QString from;
        QString to;
    };
    // The dialog's result when it closed through "Show up in table of results".
    static constexpr int ShowInTable = 2;

    StressDialog(const std::vector<Case>& stressCases, const std::vector<QString>& helbCases, const Choice& initial,
              QWidget* parent = nullptr);

    Choice Chosen() const;
    int StressCaseCount() const { return static_cast<int>(stressCases.size()); }
    // The entry chosen is a HELB case.
    bool HelbChosen() const;

    // Where warnings go: a message box by default; tests record them. Arguments:
    // text and caption.
    std::function<void(const QString&, const QString&)> warn;

    // Where the dialog opens and where it is noted when it closes; none until
    // one was closed (the dialog then opens beside its parent's corner).
    // Without a place nothing is noted. Not owned.
    void RememberPositionIn(std::optional<QPoint>* place);

    QListWidget* CaseList() const { return list; }
    QCheckBox* OverstressedBox() const { return overstressed; }
    QCheckBox* RangeBox() const { return range; }
    QLineEdit* FromField() const { return from; }
    QLineEdit* ToField() const { return to; }
    QRadioButton* RelativeButton() const { return relative; }
    QRadioButton* CalculatedButton() const { return calculated; }
    QCheckBox* JacketBox() const { return jacket; }
    QPushButton* TableButton() const { return tableButton; }

    // "OK": the fields are checked; the dialog closes only when they hold numbers
    // and, with the range box checked, at least one of them is filled.
    void accept() override;
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateControls();
    // The fields show the stored range of stress case `row`.
    void ShowStoredRange(int row);
    // A field that holds no number: the message, the field selected and focused.
    bool CheckField(QLineEdit* field, bool onFocusLoss);

    std::vector<Case> stressCases;
    QListWidget* list;
    QCheckBox* overstressed;
    QCheckBox* range;
    QLineEdit* from;
    QLineEdit* to;
    QRadioButton* relative;
    QRadioButton* calculated;
    QCheckBox* jacket;
    QPushButton* tableButton;
    bool checking = false;
    std::optional<QPoint>* remembered = nullptr;
};
