#pragma once
// A status-bar pane for work that holds the window for a while (loading a
// large plant, making its first solid picture): a text and a percentage bar.
// The work runs on the window's own thread, so the pane paints itself at once
// on each step instead of waiting for the event loop.

#include <QWidget>

class QLabel;
class QProgressBar;

class ProgressPane : public QWidget {
public:
    explicit ProgressPane(QWidget* parent = nullptr);

    // Shows `text`; a percent below 0 shows a bar without a figure (busy).
    void Show(const QString& text, int percent);
    // Moves the bar on; repaints only when the figure changed.
    void Step(int percent);
    void Finish();

    QString Text() const;
    int Percent() const;

private:
    void PaintNow();

    QLabel* label;
    QProgressBar* bar;
};
