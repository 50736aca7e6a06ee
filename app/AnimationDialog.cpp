/*
 * Shows the animation options in a modal dialog: two spin boxes hold the frame count and the
 * delay, and two check boxes hold the animation-only and undeformed-model switches, all filled
 * from the initial tv::AnimationSettings. The dialog writes nothing back on its own. The caller
 * reads Settings() after exec, and Settings() builds a new struct from the widgets' current state.
 * The accessors expose the widgets themselves.
 */
#include "app/AnimationDialog.h"

#include "text/TextLanguage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Converts a BiText's UTF-8 text into a QString.
QString text(const tv::BiText& t) { return QString::fromUtf8(t.get()); }

} // namespace

AnimationDialog::AnimationDialog(const tv::AnimationSettings& initial, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(text({"Setting animation", "Настройка анимации"}));
    frames = new QSpinBox(this);
    // The frame count is limited to 2 through 250. QSpinBox clamps an initial value outside that
    // range, so an initial 1 shows as 2.
    frames->setRange(2, 250);
    frames->setValue(initial.framesCount);
    delay = new QSpinBox(this);
    // The delay accepts 0 through 90000.
    delay->setRange(0, 90000);
    delay->setValue(initial.delay);
    onlyAnimation = new QCheckBox(text({"Only animation show", "Показывать только анимацию"}), this);
    onlyAnimation->setChecked(initial.onlyAnimation);
    original3D = new QCheckBox(text({"Show 3D original model", "Показывать 3D исходную модель"}), this);
    original3D->setChecked(initial.show3DOriginal);

    auto* form = new QFormLayout;
    form->addRow(text({"Frames count: ", "Число кадров: "}), frames);
    form->addRow(text({"Pin-to-pin delay: ", "Задержка: "}), delay);
    auto* ok = new QPushButton(text({"OK", "OK"}), this);
    auto* cancel = new QPushButton(text({"Cancel", "Отмена"}), this);
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(onlyAnimation);
    layout->addWidget(original3D);
    layout->addLayout(buttons);
}

// Only these four fields are set from the widgets; any other field keeps the default-constructed
// value.
tv::AnimationSettings AnimationDialog::Settings() const
{
    tv::AnimationSettings s;
    s.framesCount = frames->value();
    s.delay = delay->value();
    s.onlyAnimation = onlyAnimation->isChecked();
    s.show3DOriginal = original3D->isChecked();
    return s;
}
