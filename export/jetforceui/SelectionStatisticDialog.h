#pragma once
// "Statistics of Selection": the text describing what the Select mode has
// picked, and the button that hands the picked segment to the jet-force module.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class SelectionStatisticDialog : public QDialog {
    Q_OBJECT
public:
    // moduleFound: the jet-force module exists; without it the button is hidden.
    explicit SelectionStatisticDialog(bool moduleFound, QWidget* parent = nullptr);

    // The statistics text; the button is enabled unless it is empty or says
    // that more than one segment is picked.
    void SetStatistics(const QString& text);

    QPlainTextEdit* TextEdit() const { return edit; }
    QPushButton* SendButton() const { return send; }

signals:
    void sendRequested();

protected:
    // The window follows the Select mode: Esc does not close it.
    void reject() override {}

private:
    QPlainTextEdit* edit;
    QPushButton* send;
};
