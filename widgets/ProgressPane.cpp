/*
 * Shows a status text with an optional percentage bar that is painted at once, throttled to one
 * paint every 150 ms. Show starts the throttle clock and Step paints only when 150 ms have passed
 * since the last paint. Finish hides the pane again, after which Text and Percent report nothing.
 */
#include "widgets/ProgressPane.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QProgressBar>

ProgressPane::ProgressPane(QWidget* parent) : QWidget(parent), label(new QLabel(this)), bar(new QProgressBar(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(bar);
    bar->setRange(0, 100);
    bar->setMaximumWidth(160);
    // The bar is kept no taller than a line of text, so the status bar does not grow.
    bar->setMaximumHeight(fontMetrics().height());
    // The pane stays hidden until the first Show.
    hide();
}

void ProgressPane::Show(const QString& text, int value)
{
    label->setText(text);
    percent = value;
    // A negative value hides the bar and leaves the text alone.
    bar->setVisible(value >= 0);
    if (value >= 0)
        bar->setValue(value);
    show();
    // The clock starts here, so a Step within 150 ms of Show only records its value.
    sincePaint.start();
}

void ProgressPane::Step(int value)
{
    percent = value;
    // Inside the 150 ms the figure is only noted. Percent returns it, but the bar lags until the
    // next paint.
    if (sincePaint.isValid() && sincePaint.elapsed() < 150)
        return;
    bar->setValue(value);
    PaintNow();
    sincePaint.start();
}

void ProgressPane::Finish() { hide(); }

// A hidden pane reports an empty text and a percent of -1.
QString ProgressPane::Text() const { return isHidden() ? QString() : label->text(); }

int ProgressPane::Percent() const { return isHidden() ? -1 : percent; }

void ProgressPane::PaintNow()
{
    // A pane just shown has no size until its layout runs.
    if (QWidget* owner = parentWidget())
        if (owner->layout())
            owner->layout()->activate();
    // repaint paints synchronously, unlike update, and only makes sense for a visible pane.
    if (isVisible())
        repaint();
}
