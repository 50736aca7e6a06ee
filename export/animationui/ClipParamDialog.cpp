/*
 * Builds the clip settings dialog: spin boxes for frames per second and for seconds, and a check
 * box that shows a group of four indent sliders. Toggling the check box or moving a slider calls
 * regionSwitched or indentChanged at once, when they are set, so the caller can redraw the region
 * while the dialog is open. Settings returns the initial settings with only the two spin-box
 * values replaced.
 */
#include "export/animationui/ClipParamDialog.h"

#include "text/TextLanguage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString text(const tv::BiText& t) { return QString::fromUtf8(t.get()); }

} // namespace

ClipParamDialog::ClipParamDialog(const tv::ClipSettings& initial, QSize viewSize, const int (&indents)[4], QWidget* parent)
    : QDialog(parent), initialSettings(initial)
{
    setWindowTitle(text({"Clip setting", "Параметры клипа"}));
    fps = new QSpinBox(this);
    fps->setRange(tv::kMinFramesPerSecond, tv::kMaxFramesPerSecond);
    fps->setValue(initial.framesPerSecond);
    // A read-only field is also disabled so it looks inactive; Settings still returns its value.
    fps->setReadOnly(initial.framesPerSecondReadOnly);
    fps->setEnabled(!initial.framesPerSecondReadOnly);
    seconds = new QSpinBox(this);
    seconds->setRange(tv::kMinClipSeconds, tv::kMaxClipSeconds);
    seconds->setValue(initial.seconds);
    seconds->setReadOnly(initial.secondsReadOnly);
    seconds->setEnabled(!initial.secondsReadOnly);
    region = new QCheckBox(text({"Set save region", "Задать область записи"}), this);

    group = new QGroupBox(text({"   Indents of region   ", "   Отступы области   "}), this);
    auto* indentsForm = new QFormLayout(group);
    const tv::BiText labels[4] = {{"Left: ", "Слева: "}, {"Right: ", "Справа: "}, {"Top: ", "Сверху: "},
                                  {"Bottom: ", "Снизу: "}};
    for (int edge = 0; edge < 4; ++edge) {
        auto* slider = new QSlider(Qt::Horizontal, group);
        // Edges 0 and 1 (left, right) range over the width and edges 2 and 3 over the height; an
        // 800 x 600 view gives 0 to 800 and 0 to 600. The value is set before connect, so the
        // initial indent calls no callback.
        slider->setRange(0, edge < 2 ? viewSize.width() : viewSize.height());
        slider->setValue(indents[edge]);
        slider->setMinimumWidth(160);
        connect(slider, &QSlider::valueChanged, this, [this, edge](int value) {
            if (indentChanged)
                indentChanged(edge, value);
        });
        indentsForm->addRow(text(labels[edge]), slider);
        sliders[edge] = slider;
    }
    // The group stays hidden until the box is ticked, and the box starts unticked whatever the
    // indents are.
    group->setVisible(false);
    connect(region, &QCheckBox::toggled, this, [this](bool on) {
        group->setVisible(on);
        // adjustSize makes the dialog grow or shrink with the group.
        adjustSize();
        if (regionSwitched)
            regionSwitched(on);
    });

    auto* form = new QFormLayout;
    form->addRow(text({"Frames per second: ", "Кадров в секунду: "}), fps);
    form->addRow(text({"Time of clip, s: ", "Длительность клипа, с: "}), seconds);
    auto* ok = new QPushButton(text({"OK", "OK"}), this);
    auto* cancel = new QPushButton(text({"Cancel", "Отмена"}), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(region);
    left->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(group);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
}

tv::ClipSettings ClipParamDialog::Settings() const
{
    // Starting from a copy keeps the read-only flags and every other field as they came in.
    tv::ClipSettings s = initialSettings;
    s.framesPerSecond = fps->value();
    s.seconds = seconds->value();
    return s;
}

void ClipParamDialog::done(int result)
{
    // A cancelled dialog takes the region away; after OK it stays for the recording.
    if (result != QDialog::Accepted && regionSwitched)
        regionSwitched(false);
    // Both the Cancel button and closing the dialog reach done through reject, so the region is
    // cleared either way.
    QDialog::done(result);
}
