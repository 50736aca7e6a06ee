#pragma once
// A status-bar pane for work that holds the window for a while (loading a
// large plant, making its first solid picture): a text and a percentage bar.
// The work runs on the window's own thread, so a step paints the pane at once
// instead of waiting for the event loop; but only every 150 ms or so, since
// each such paint puts the whole window on the screen again.

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

class ProgressPane : public QWidget {
public:
    explicit ProgressPane(QWidget* parent = nullptr);

    // Shows `text` with the next paint of the window; a percent below 0 shows
    // the text alone.
    void Show(const QString& text, int value);
    // Moves the bar on; paints it at once when the last paint is long enough ago.
    void Step(int value);
    void Finish();

    QString Text() const;
    int Percent() const;

private:
    void PaintNow();

    QLabel* label;
    QProgressBar* bar;
    QElapsedTimer sincePaint;
    // The figure heard last; the bar takes it only when it is painted, since
    // a progress bar repaints itself at once on each new value.
    int percent = -1;
};
