/*
 * Builds a form of jet-force rupture inputs, prefilled from a list of candidate nodes, and reads
 * it back as a tv::JetForceParameters. Choosing a node copies its diameter and wall thickness into
 * the edits. Choosing a rupture type enables or disables the limiter, outflow, bleed and gap rows,
 * and choosing the phase enables the steam quality row. Node and rupture changes both recompute
 * the read-only rupture area through tv::RuptureArea. Numbers are shown and parsed in the C
 * locale, so their text does not depend on the system locale.
 */
#include "export/jetforceui/NodeParametersDialog.h"

#include "text/TextLanguage.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString text(const tv::BiText& t) { return QString::fromUtf8(t.get()); }

// Ten significant digits in 'g' form: 0.1 gives "0.1", and 1234567890123 gives "1.23456789e+12".
QString Number(double value) { return QLocale::c().toString(value, 'g', 10); }

// Numbers are typed with a dot; a comma is taken as one too.
double Value(const QLineEdit* edit)
{
    // Text that still does not parse gives 0: " 3,5 " gives 3.5, but "1,000.5" becomes "1.000.5"
    // and gives 0.
    QString t = edit->text().trimmed();
    t.replace(',', '.');
    return QLocale::c().toDouble(t);
}

} // namespace

// The edit belongs to the dialog and the validator to the edit, so both are deleted with the
// dialog; the validator uses the same C locale that Number() writes in.
QLineEdit* NodeParametersDialog::NumberEdit(double value)
{
    auto* edit = new QLineEdit(Number(value), this);
    auto* validator = new QDoubleValidator(edit);
    validator->setLocale(QLocale::c());
    validator->setNotation(QDoubleValidator::ScientificNotation);
    edit->setValidator(validator);
    return edit;
}

NodeParametersDialog::NodeParametersDialog(const std::vector<tv::JetForceNode>& nodes, double totalLength, int bendCount,
                                     QWidget* parent)
    : QDialog(parent), candidates(nodes)
{
    setWindowTitle(text({"Node Parameters", "Параметры узла"}));
    node = new QComboBox(this);
    for (const tv::JetForceNode& n : candidates)
        node->addItem(QString::fromStdString(n.name));
    diameter = NumberEdit(0);
    wall = NumberEdit(0);
    length = NumberEdit(totalLength);
    bends = new QSpinBox(this);
    bends->setRange(0, tv::kMaxJetForceBends);
    // Clamped into the spin box's range, so a negative count shows 0 and a count above
    // tv::kMaxJetForceBends shows the maximum.
    bends->setValue(std::min(std::max(bendCount, 0), tv::kMaxJetForceBends));
    phase = new QComboBox(this);
    phase->addItems({text({" Steam (ST)", " Пар (ST)"}), text({" Water (WT)", " Вода (WT)"})});
    pressure = NumberEdit(0);
    temperature = NumberEdit(0);
    quality = NumberEdit(0);
    rupture = new QComboBox(this);
    rupture->addItems({text({"Break circumferential unlimited (BC_UNLIM)", "Кольцевой разрыв без ограничения (BC_UNLIM)"}),
                       text({"Break circumferential limited (BC_LIM)", "Кольцевой разрыв с ограничением (BC_LIM)"}),
                       text({"Break longitudinal (BL)", "Продольный разрыв (BL)"}),
                       text({"Crack (CR)", "Трещина (CR)"})});
    area = NumberEdit(0);
    // The area is only ever computed by UpdateArea from diameter, wall and rupture type, never
    // typed.
    area->setReadOnly(true);
    limiter = new QComboBox(this);
    limiter->addItems({text({"      YES", "      ДА"}), text({"       NO", "       НЕТ"})});
    outflow = NumberEdit(0);
    bleed = new QComboBox(this);
    bleed->addItems({text({"Both sides (BS)", "С двух сторон (BS)"}), text({" One side (SS)", " С одной стороны (SS)"})});
    distance = NumberEdit(0);
    gap = NumberEdit(0);

    auto* form = new QFormLayout;
    // Returns the label so that rows which must be enabled or disabled with their field can keep
    // it.
    auto row = [this, form](const tv::BiText& label, QWidget* field) {
        auto* l = new QLabel(text(label), this);
        form->addRow(l, field);
        return l;
    };
    row({"Node ID: ", "Узел: "}, node);
    row({"External Diameter, mm: ", "Наружный диаметр, мм: "}, diameter);
    row({"Wall Thickness, mm: ", "Толщина стенки, мм: "}, wall);
    row({"Length, mm: ", "Длина, мм: "}, length);
    row({"Number of Bends: ", "Число отводов: "}, bends);
    row({"Phase: ", "Среда: "}, phase);
    row({"Gauge Pressure, MPa: ", "Избыточное давление, МПа: "}, pressure);
    // "[]" and "*" in the labels stand for the degree and square signs.
    QString temperatureText = text({"Temperature, []: ", "Температура, []: "});
    temperatureText.replace("[]", QString(QChar(0x0421)) + QChar(0x2070));
    temperatureLabel = new QLabel(temperatureText, this);
    form->addRow(temperatureLabel, temperature);
    qualityLabel = row({"Steam Quality: ", "Степень сухости пара: "}, quality);
    row({"Rupture Type: ", "Тип разрыва: "}, rupture);
    QString areaText = text({"Rupture Area, mm*: ", "Площадь разрыва, мм*: "});
    auto* areaLabel = new QLabel(areaText.replace('*', QChar(0x00B2)), this);
    form->addRow(areaLabel, area);
    // limitedLabels gets the labels of the limiter, outflow, bleed and gap rows, the same four
    // fields RuptureChosen toggles.
    limitedLabels.push_back(row({"Flow Limiter: ", "Ограничитель расхода: "}, limiter));
    QString outflowText = text({"Outflow Area, mm*: ", "Площадь истечения, мм*: "});
    auto* outflowLabel = new QLabel(outflowText.replace('*', QChar(0x00B2)), this);
    form->addRow(outflowLabel, outflow);
    limitedLabels.push_back(outflowLabel);
    limitedLabels.push_back(row({"Jet Bleed: ", "Истечение струи: "}, bleed));
    row({"Distance to Target, mm: ", "Расстояние до мишени, мм: "}, distance);
    limitedLabels.push_back(row({"Pipe Ends Gap, mm: ", "Зазор между концами трубы, мм: "}, gap));

    auto* send = new QPushButton(text({"Send", "Отправить"}), this);
    auto* cancel = new QPushButton(text({"Cancel", "Отмена"}), this);
    send->setDefault(true);
    connect(send, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(send);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Connected only after the combos are filled, so adding items does not call the handlers on
    // half-built widgets.
    connect(node, qOverload<int>(&QComboBox::currentIndexChanged), this, &NodeParametersDialog::NodeChosen);
    connect(phase, qOverload<int>(&QComboBox::currentIndexChanged), this, &NodeParametersDialog::PhaseChosen);
    connect(rupture, qOverload<int>(&QComboBox::currentIndexChanged), this, &NodeParametersDialog::RuptureChosen);
    // When there is one candidate the index is already 0 and no signal fires, so NodeChosen is
    // called directly as well; with no candidates the index is -1 and NodeChosen returns at once.
    node->setCurrentIndex(node->count() - 1);
    NodeChosen(node->currentIndex());
    // The phase and rupture combos got their first items before being connected, so their initial
    // enabling must be applied by hand.
    PhaseChosen(phase->currentIndex());
    RuptureChosen(rupture->currentIndex());
}

void NodeParametersDialog::NodeChosen(int index)
{
    // Guards against -1 from an empty combo, keeping the edits at 0.
    if (index < 0 || index >= static_cast<int>(candidates.size()))
        return;
    diameter->setText(Number(candidates[static_cast<std::size_t>(index)].diameter));
    wall->setText(Number(candidates[static_cast<std::size_t>(index)].wallThickness));
    UpdateArea();
}

void NodeParametersDialog::PhaseChosen(int index)
{
    // The combo's item order must match the enumerator: the item at index
    // tv::JetForceParameters::Steam is the one that enables steam quality.
    const bool steam = index == tv::JetForceParameters::Steam;
    quality->setEnabled(steam);
    qualityLabel->setEnabled(steam);
}

void NodeParametersDialog::RuptureChosen(int index)
{
    // Only the circumferential limited break uses limiter, outflow, bleed and gap; every other
    // rupture type disables them.
    const bool limited = index == tv::JetForceParameters::CircumferentialLimited;
    for (QWidget* w : std::initializer_list<QWidget*>{limiter, outflow, bleed, gap})
        w->setEnabled(limited);
    for (QLabel* l : limitedLabels)
        l->setEnabled(limited);
    if (!limited) {
        // Disabled fields are still read by Parameters(), so the limiter is forced to "no" and the
        // gap to 0, while outflow and bleed keep whatever they held.
        limiter->setCurrentIndex(tv::JetForceParameters::LimiterNo);
        gap->setText(Number(0));
    }
    UpdateArea();
}

void NodeParametersDialog::UpdateArea()
{
    if (rupture->currentIndex() < 0)
        return;
    // Recomputed from the current diameter and wall text, so unparsable text counts as 0 here.
    area->setText(Number(tv::RuptureArea(Value(diameter), Value(wall), rupture->currentIndex())));
}

tv::JetForceParameters NodeParametersDialog::Parameters() const
{
    tv::JetForceParameters p;
    // Empty when there are no candidates, since the combo then has no current text.
    p.nodeId = node->currentText().toStdString();
    p.diameter = Value(diameter);
    p.wallThickness = Value(wall);
    p.length = Value(length);
    p.bends = bends->value();
    p.phase = phase->currentIndex();
    p.pressure = Value(pressure);
    p.temperature = Value(temperature);
    p.steamQuality = Value(quality);
    p.rupture = rupture->currentIndex();
    // Read back from its text, that is, the value of the last UpdateArea rounded to ten
    // significant digits.
    p.ruptureArea = Value(area);
    p.limiter = limiter->currentIndex();
    p.outflowArea = Value(outflow);
    p.bleed = bleed->currentIndex();
    p.targetDistance = Value(distance);
    p.endsGap = Value(gap);
    return p;
}
