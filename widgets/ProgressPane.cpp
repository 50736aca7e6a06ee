#include "widgets/ProgressPane.h"

#include <QHBoxLayout>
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
    bar->setMaximumHeight(fontMetrics().height());
    hide();
}

void ProgressPane::Show(const QString& text, int percent)
{
    label->setText(text);
    if (percent < 0) {
        bar->setRange(0, 0);
    } else {
        bar->setRange(0, 100);
        bar->setValue(percent);
    }
    show();
    PaintNow();
}

void ProgressPane::Step(int percent)
{
    if (bar->maximum() == 100 && bar->value() == percent)
        return;
    bar->setRange(0, 100);
    bar->setValue(percent);
    PaintNow();
}

void ProgressPane::Finish() { hide(); }

QString ProgressPane::Text() const { return isHidden() ? QString() : label->text(); }

int ProgressPane::Percent() const { return isHidden() ? -1 : bar->value(); }

void ProgressPane::PaintNow()
{
    // A pane just shown has no size until its layout runs.
    if (QWidget* bar = parentWidget())
        if (bar->layout())
            bar->layout()->activate();
    if (isVisible())
        repaint();
}
