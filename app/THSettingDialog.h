#pragma once
// "Time History Parameters...": the first and last frame of the time-history
// display, the step between shown frames and whether it loops.

#include <QDialog>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QListWidget;
class QSpinBox;

struct TimeHistoryChoice {
    int first = 0;
    int last = 0;
    int step = 1;     // 1..9999
    bool loop = false;
};

class THSettingDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int SaveInFile = 1062;

    THSettingDialog(const std::vector<QString>& frames, const TimeHistoryChoice& initial, QWidget* parent = nullptr);

    TimeHistoryChoice Choice() const;
    QListWidget* FromList() const { return fromList; }
    QListWidget* ToList() const { return toList; }
    QSpinBox* StepBox() const { return stepBox; }
    QCheckBox* LoopBox() const { return loopBox; }

    // How the dialog tells the user that the frames are the wrong way round
    // (text, caption); a message box unless a test replaces it.
    std::function<void(QWidget*, const QString&, const QString&)> warn;
    // Where the dialog opens and where it is noted when it closes; a null point
    // until one was closed. Without a place the dialog opens beside the main
    // window and notes nothing. Not owned.
    void RememberPositionIn(QPoint* place) { remembered = place; }

    // OK and "Save in file": only with the last frame not before the first.
    void Confirm(int result);

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    QListWidget* fromList;
    QListWidget* toList;
    QSpinBox* stepBox;
    QCheckBox* loopBox;
    QPoint* remembered = nullptr;
};
