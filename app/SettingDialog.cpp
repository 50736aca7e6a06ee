/*
 * Builds the Settings dialog from a setting record, its fonts and a context, checks the typed
 * values in accept, and writes them out only through CommitTo. Colour, font, module-file and
 * message pickers come in a Hooks value: PlatformHooks supplies Qt's dialogs, and tests can pass
 * others. Validate fills the values struct that CommitTo reads, so CommitTo has meaning only after
 * a successful accept. RunSettingsCommand reopens the dialog after each Apply and leaves the loop
 * on OK, Cancel or the branch removal.
 */
#include "app/SettingDialog.h"

#include "widgets/ColorMenuButton.h"
#include "widgets/SettingFontConversion.h"
#include "widgets/SettingsSaveReport.h"
#include "settings/SettingRanges.h"
#include "text/TextLanguage.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

// Texts are picked once, when the dialog is built.
QString T(const char* en, const char* ru) { return QString::fromUtf8(tv::russianTexts() ? ru : en); }

// Only the red, green and blue parts are converted in either direction, through RedOf, GreenOf,
// BlueOf and MakeRgb.
QColor toQColor(COLORREF c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
COLORREF toColorRef(const QColor& c) { return MakeRgb(c.red(), c.green(), c.blue()); }

// A number typed with either decimal separator.
bool parseNumber(const QString& text, double& out)
{
    // Commas become dots, so "1,5" reads as 1.5; infinities and NaN are rejected as well as
    // non-numbers.
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    out = t.toDouble(&ok);
    return ok && std::isfinite(out);
}

// Up to ten significant digits in the shortest form, e.g. 0.25 shows as "0.25" and 1e-12 in
// exponent notation.
QString number(double v) { return QString::number(v, 'g', 10); }

// A font given in points takes its pixel height at the screen's resolution.
int characterPixels(const QFont& font, int dpi)
{
    // A font sized in pixels keeps its size; 12 points at 96 dpi give lround(12*96/72) = 16
    // pixels.
    return font.pixelSize() > 0 ? font.pixelSize() : static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0));
}

QLineEdit* numberEdit(QWidget* parent, int width = 70)
{
    auto* e = new QLineEdit(parent);
    e->setMaximumWidth(width);
    return e;
}

} // namespace

SettingDialog::Hooks SettingDialog::PlatformHooks()
{
    // The four pickers in order: colour, font, module file, message. A cancelled colour or font
    // dialog yields nullopt, and a cancelled file dialog an empty string.
    return Hooks{
        [](QWidget* parent) -> std::optional<QColor> {
            // The colour dialog starts on white, not on the field's colour, and returns an invalid
            // colour on cancel.
            QColor c = QColorDialog::getColor(Qt::white, parent);
            if (!c.isValid())
                return std::nullopt;
            return c;
        },
        [](QWidget* parent, const QFont& initial) -> std::optional<QFont> {
            bool ok = false;
            QFont f = QFontDialog::getFont(&ok, initial, parent);
            if (!ok)
                return std::nullopt;
            return f;
        },
        [](QWidget* parent, const QString& filter) {
            // The file dialog starts in the program's own folder with a preset file name.
            QString start = QDir(QCoreApplication::applicationDirPath()).filePath("Zelt.exe");
            return QFileDialog::getOpenFileName(parent, QString(), start, filter);
        },
        [](QWidget* parent, const QString& text) { QMessageBox::information(parent, "TarvexV", text); },
    };
}

SettingDialog::SettingDialog(const TarvexVSetting& s, const TarvexVFonts& f, const SettingDialogContext& ctx,
                             QWidget* parent, Hooks h)
    : QDialog(parent), setting(s), fonts(f), context(ctx), hooks(std::move(h))
{
    // Every T text is chosen now, so a language switch leaves an open dialog in its old language.
    setWindowTitle(T("Settings...", "Настройки..."));
    auto* top = new QVBoxLayout(this);

    // View and drawing.
    auto* viewBox = new QGroupBox(this);
    auto* vg = new QGridLayout(viewBox);
    // The row counter advances after each label and field pair, stacking the rows.
    int row = 0;
    drawCombo = new QComboBox(viewBox);
    drawCombo->addItem(T("  OpenGL mode", " OpenGL отображение"));
    drawCombo->addItem(T("  GDI mode (double buffer)", " GDI отображение"));
    vg->addWidget(new QLabel(T("Draw mode: ", "Режим отображения: "), viewBox), row, 0);
    vg->addWidget(drawCombo, row++, 1);
    rotateCombo = new QComboBox(viewBox);
    // One entry per angle in the range, so the combo index is the angle minus the lowest. The
    // Russian word form is picked for 1, for up to 4 and for larger numbers, and %1 pads the
    // number to three characters.
    for (int i = tv::kRotateAngleRange.lowest; i <= tv::kRotateAngleRange.highest; ++i) {
        const char* ru = i == 1 ? "градус" : i <= 4 ? "градуса" : "градусов";
        rotateCombo->addItem(QString("%1 ").arg(i, 3) + T("degree", ru));
    }
    vg->addWidget(new QLabel(T("Angle of rotation: ", "Угол поворота: "), viewBox), row, 0);
    vg->addWidget(rotateCombo, row++, 1);
    viewCombo = new QComboBox(viewBox);
    viewCombo->addItem(T(" Line model", " В линию"));
    viewCombo->addItem(T(" 3D model", " 3D модель"));
    vg->addWidget(new QLabel(T("Default view display model: ", "Вид модели по умолчанию: "), viewBox), row, 0);
    vg->addWidget(viewCombo, row++, 1);
    axisLabelsCheck = new QCheckBox(T("Correct label of axis", "Корректировать подписи осей"), viewBox);
    vg->addWidget(axisLabelsCheck, row++, 0, 1, 2);
    valvesCheck = new QCheckBox(T("Show valves as \"bow\"", "Показывать арматуру \"бантиком\""), viewBox);
    vg->addWidget(valvesCheck, row++, 0, 1, 2);
    internalNodesCheck = new QCheckBox(T("Show internal nodes", "Показывать внутренние узлы"), viewBox);
    vg->addWidget(internalNodesCheck, row++, 0, 1, 2);
    boldFontCheck = new QCheckBox(T("Set bold font", "Жирный шрифт меток"), viewBox);
    vg->addWidget(boldFontCheck, row++, 0, 1, 2);
    frameTextCheck = new QCheckBox(T("Frame Text", "Текст в рамке"), viewBox);
    vg->addWidget(frameTextCheck, row++, 0, 1, 2);
    top->addWidget(viewBox);

    // Geometry of the volume model.
    auto* meshBox = new QGroupBox(this);
    auto* mg = new QGridLayout(meshBox);
    row = 0;
    sidesEdit = numberEdit(meshBox);
    mg->addWidget(new QLabel(T("Number of sides: ", "Число граней: "), meshBox), row, 0);
    mg->addWidget(sidesEdit, row++, 1);
    bendsEdit = numberEdit(meshBox);
    mg->addWidget(new QLabel(T("Bend   \nApproximation Ratio: ", "Коэффициент\nаппроксимации отводов: "), meshBox), row, 0);
    mg->addWidget(bendsEdit, row++, 1);
    radiusEdit = numberEdit(meshBox);
    mg->addWidget(new QLabel(T("Default  pipe  radius: ", "Радиус трубы по умолчанию: "), meshBox), row, 0);
    mg->addWidget(radiusEdit, row++, 1);
    dmaxEdit = numberEdit(meshBox);
    mg->addWidget(new QLabel("DMAX: ", meshBox), row, 0);
    mg->addWidget(dmaxEdit, row++, 1);
    lineWidthEdit = numberEdit(meshBox);
    mg->addWidget(new QLabel(T("Line width: ", "Толщина линий: "), meshBox), row, 0);
    mg->addWidget(lineWidthEdit, row++, 1);
    top->addWidget(meshBox);

    // Colours and labels.
    auto* colours = new QHBoxLayout;
    // Each group fills one of the member RgbEdits and starts from the record's colour.
    colours->addWidget(BuildColorGroup("Background color", "Цвет фона", background, setting.backgroundColor));
    colours->addWidget(BuildColorGroup("Line model color", "Цвет линейной модели", lineModel, setting.lineModelColor));
    colours->addWidget(BuildColorGroup("Labels color", "Цвет меток", labels, setting.labelsColor));
    auto* shiftBox = new QGroupBox(T("Labels shift", "Смещение меток"), this);
    auto* sg = new QGridLayout(shiftBox);
    const char* shiftEn[3] = {"Delta X: ", "Delta Y: ", "Delta Z: "};
    const char* shiftRu[3] = {"Смещение X: ", "Смещение Y: ", "Смещение Z: "};
    for (int i = 0; i < 3; ++i) {
        shiftEdits[i] = numberEdit(shiftBox);
        sg->addWidget(new QLabel(T(shiftEn[i], shiftRu[i]), shiftBox), i, 0);
        sg->addWidget(shiftEdits[i], i, 1);
    }
    colours->addWidget(shiftBox);
    top->addLayout(colours);

    // Fonts and dimensions.
    auto* fontRow = new QHBoxLayout;
    dimensionFontButton = new QPushButton(T("Change font\nfor dimensions...", "Изменить шрифт\nразмеров..."), this);
    connect(dimensionFontButton, &QPushButton::clicked, this, &SettingDialog::ChooseDimensionFont);
    fontRow->addWidget(dimensionFontButton);
    dimensionColorLabel = new QLabel(T(" Dimensions color: ", " Цвет размеров: "), this);
    fontRow->addWidget(dimensionColorLabel);
    const bool russian = tv::russianTexts();
    // The extra entry's text is given only for Russian; English passes an empty string. The button
    // picks custom colours through the same colour hook.
    dimensionColorButton = new ColorMenuButton(russian ? QString::fromUtf8("Другие...") : QString(),
                                               [this] { return hooks.pickColor(this); }, this);
    fontRow->addWidget(dimensionColorButton);
    titleFontButton = new QPushButton(T("Change title font...", "Изменить шрифт заголовка..."), this);
    // The title-font button is created hidden and has no click handler.
    titleFontButton->hide();
    fontRow->addWidget(titleFontButton);
    fontRow->addStretch();
    top->addLayout(fontRow);

    // The jet-force module.
    auto* moduleRow = new QHBoxLayout;
    moduleRow->addWidget(new QLabel(T("Zelt module path: ", "Путь к модулю Zelt: "), this));
    moduleEdit = new QLineEdit(this);
    moduleRow->addWidget(moduleEdit, 1);
    auto* browse = new QPushButton("...", this);
    browse->setMaximumWidth(32);
    connect(browse, &QPushButton::clicked, this, &SettingDialog::ChooseModule);
    moduleRow->addWidget(browse);
    top->addLayout(moduleRow);

    // Buttons: the default-setting menu button, OK, Cancel, Apply.
    auto* buttons = new QHBoxLayout;
    defaultButton = new QToolButton(this);
    defaultButton->setText(T("Set default setting", "Настройки по умолчанию"));
    // MenuButtonPopup: the main part resets the fields, and the arrow opens the menu with the
    // branch removal.
    defaultButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* defaultMenu = new QMenu(defaultButton);
    QAction* remove = defaultMenu->addAction(T("Remove all registry branch", "Удалить все настройки из реестра"));
    connect(remove, &QAction::triggered, this, &SettingDialog::RemoveBranch);
    defaultButton->setMenu(defaultMenu);
    connect(defaultButton, &QToolButton::clicked, this, &SettingDialog::SetDefaultFields);
    buttons->addWidget(defaultButton);
    buttons->addStretch();
    auto* box = new QDialogButtonBox(this);
    QPushButton* ok = box->addButton(T("OK", "OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->addButton(T("Cancel", "Отмена"), QDialogButtonBox::RejectRole);
    QPushButton* apply = box->addButton(T("Apply", "Применить"), QDialogButtonBox::ApplyRole);
    ok->setObjectName("ok");
    cancel->setObjectName("cancel");
    apply->setObjectName("apply");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &SettingDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &SettingDialog::reject);
    // Apply goes through accept, so validation applies to it too. If validation fails, the dialog
    // stays open and the flag is cleared, so a later OK is not taken for Apply.
    connect(apply, &QPushButton::clicked, this, [this] {
        applyRequested = true;
        accept();
        if (result() != Accepted)
            applyRequested = false;
    });
    buttons->addWidget(box);
    top->addLayout(buttons);

    // Names for tests and accessibility.
    drawCombo->setObjectName("drawMode");
    rotateCombo->setObjectName("rotateAngle");
    viewCombo->setObjectName("defaultView");
    axisLabelsCheck->setObjectName("correctAxisLabels");
    valvesCheck->setObjectName("valvesAsBow");
    internalNodesCheck->setObjectName("showInternalNodes");
    boldFontCheck->setObjectName("boldFont");
    frameTextCheck->setObjectName("frameText");
    sidesEdit->setObjectName("sides");
    bendsEdit->setObjectName("bends");
    radiusEdit->setObjectName("radius");
    dmaxEdit->setObjectName("dmax");
    lineWidthEdit->setObjectName("lineWidth");
    moduleEdit->setObjectName("modulePath");
    browse->setObjectName("browseModule");
    defaultButton->setObjectName("setDefault");
    dimensionFontButton->setObjectName("dimensionFont");
    dimensionColorButton->setObjectName("dimensionColor");
    const char* shiftNames[3] = {"shiftX", "shiftY", "shiftZ"};
    for (int i = 0; i < 3; ++i)
        shiftEdits[i]->setObjectName(shiftNames[i]);

    // Initial values.
    {
        const tv::SettingRange& r = tv::kRotateAngleRange;
        // Clamping keeps the index valid: a stored angle below the range selects the first entry,
        // and one above it the last.
        rotateCombo->setCurrentIndex(std::clamp<int>(setting.rotateAngle, r.lowest, r.highest) - r.lowest);
    }
    viewCombo->setCurrentIndex(setting.startShow3DModel ? 1 : 0);
    // Any drawType other than 1 shows as OpenGL mode, index 0.
    drawCombo->setCurrentIndex(setting.drawType == 1 ? 1 : 0);
    axisLabelsCheck->setChecked(setting.correctAxisLabels != 0);
    dmaxEdit->setText(QString::number(setting.maxExtraDataSize));
    valvesCheck->setChecked(setting.showValvesAsBow != 0);
    bendsEdit->setText(QString::number(setting.countBendSegments));
    sidesEdit->setText(QString::number(setting.countEdgesForPipe));
    moduleEdit->setText(QString::fromStdString(setting.zeltModulePath));
    // The float width is cast to an integer for display, so 1.7 is shown as "1".
    lineWidthEdit->setText(QString::number(static_cast<long long>(setting.lineWidth)));
    internalNodesCheck->setChecked(setting.showInternalNodes != 0);
    for (int i = 0; i < 3; ++i)
        shiftEdits[i]->setText(number(setting.labelsShift[i]));
    boldFontCheck->setChecked(setting.boldFont != 0);
    // The pipe radius and the frame-text option come from the context, not from the setting
    // record.
    radiusEdit->setText(number(context.defaultPipeRadius));
    frameTextCheck->setChecked(context.frameText);
    dimensionColorButton->SetColor(toQColor(fonts.dimension.backgroundColor));
    // The dimension font and colour controls are usable only when the context reports dimensions.
    dimensionFontButton->setEnabled(context.hasDimensions);
    dimensionColorLabel->setEnabled(context.hasDimensions);
    dimensionColorButton->setEnabled(context.hasDimensions);

    // Sets the axis-label check's initial state, then keeps it in step with the draw-mode combo.
    UpdateAxisLabelCheck();
    connect(drawCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &SettingDialog::UpdateAxisLabelCheck);
}

void SettingDialog::RememberGeometryIn(QRect* place)
{
    // A null pointer turns remembering off; an invalid rectangle leaves the dialog at its default
    // place.
    rememberedGeometry = place;
    if (rememberedGeometry && rememberedGeometry->isValid())
        setGeometry(*rememberedGeometry);
}

QWidget* SettingDialog::BuildColorGroup(const char* en, const char* ru, RgbEdits& edits, COLORREF color)
{
    auto* box = new QGroupBox(T(en, ru), this);
    auto* g = new QGridLayout(box);
    edits.r = numberEdit(box, 50);
    edits.g = numberEdit(box, 50);
    edits.b = numberEdit(box, 50);
    g->addWidget(new QLabel(T("Red: ", "Красный: "), box), 0, 0);
    g->addWidget(edits.r, 0, 1);
    g->addWidget(new QLabel(T("Green: ", "Зелёный: "), box), 1, 0);
    g->addWidget(edits.g, 1, 1);
    g->addWidget(new QLabel(T("Blue: ", "Синий: "), box), 2, 0);
    g->addWidget(edits.b, 2, 1);
    auto* custom = new QPushButton(T("Custom color...", "Выбрать цвет..."), box);
    g->addWidget(custom, 3, 0, 1, 2);
    // The captured pointer refers to a member RgbEdits, which lives as long as the dialog and its
    // button.
    RgbEdits* target = &edits;
    connect(custom, &QPushButton::clicked, this, [this, target] {
        if (auto c = hooks.pickColor(this))
            SetRgb(*target, toColorRef(*c));
    });
    SetRgb(edits, color);
    // Object names derive from the first English word in lower case: "Background color" gives
    // backgroundRed, backgroundGreen, backgroundBlue and backgroundCustom.
    const QString base = QString::fromLatin1(en).split(' ').first().toLower();
    edits.r->setObjectName(base + "Red");
    edits.g->setObjectName(base + "Green");
    edits.b->setObjectName(base + "Blue");
    custom->setObjectName(base + "Custom");
    return box;
}

void SettingDialog::SetRgb(RgbEdits& edits, COLORREF color)
{
    edits.r->setText(QString::number(RedOf(color)));
    edits.g->setText(QString::number(GreenOf(color)));
    edits.b->setText(QString::number(BlueOf(color)));
}

COLORREF SettingDialog::RgbOf(const RgbEdits& edits) const
{
    // toInt gives 0 for text it cannot read; Validate rejects such text before a commit can use
    // these colours.
    return MakeRgb(edits.r->text().trimmed().toInt(), edits.g->text().trimmed().toInt(),
                   edits.b->text().trimmed().toInt());
}

COLORREF SettingDialog::BackgroundColor() const { return RgbOf(background); }
COLORREF SettingDialog::LineModelColor() const { return RgbOf(lineModel); }
COLORREF SettingDialog::LabelsColor() const { return RgbOf(labels); }

// The axis-label option can be changed only in GDI mode, combo index 1.
void SettingDialog::UpdateAxisLabelCheck() { axisLabelsCheck->setEnabled(drawCombo->currentIndex() == 1); }

void SettingDialog::SetDefaultFields()
{
    // Fixed defaults for the mesh, colours, shifts and line width; the radius comes from the
    // context. Rotation, view and draw mode return to the values the dialog opened with.
    bendsEdit->setText("10");
    sidesEdit->setText("20");
    radiusEdit->setText(number(context.defaultPipeRadius));
    SetRgb(background, MakeRgb(255, 255, 255));
    SetRgb(lineModel, MakeRgb(0, 0, 0));
    SetRgb(labels, MakeRgb(204, 76, 76));
    for (QLineEdit* e : shiftEdits)
        e->setText("0");
    lineWidthEdit->setText("1");
    internalNodesCheck->setChecked(false);
    {
        const tv::SettingRange& r = tv::kRotateAngleRange;
        rotateCombo->setCurrentIndex(std::clamp<int>(setting.rotateAngle, r.lowest, r.highest) - r.lowest);
    }
    viewCombo->setCurrentIndex(setting.startShow3DModel ? 1 : 0);
    drawCombo->setCurrentIndex(setting.drawType == 1 ? 1 : 0);
}

void SettingDialog::ChooseModule()
{
    QString filter = T("Executable Files (*.exe *.EXE)", "Исполняемые файлы (*.exe *.EXE)");
    QString path = hooks.pickModule(this, filter);
    // A cancelled file dialog returns an empty path, and the field keeps its text.
    if (!path.isEmpty())
        moduleEdit->setText(QDir::toNativeSeparators(path));
}

void SettingDialog::ChooseDimensionFont()
{
    // The font dialog starts from the current dimension font. A chosen font is kept with its pixel
    // height at the dialog's vertical dpi until CommitTo copies it out.
    if (auto f = hooks.pickFont(this, FontFromSetting(fonts.dimension)))
        StoreFontInSetting(*f, characterPixels(*f, logicalDpiY()), fonts.dimension);
}

void SettingDialog::RemoveBranch()
{
    // stored is set by SetStoredSettings; without it the call only raises the flag and rejects.
    if (stored)
        RemoveSettingsBranchAndReport(this, *stored);
    // The dialog ends rejected, so RunSettingsCommand commits nothing after a removal.
    branchRemoved = true;
    reject();
}

bool SettingDialog::Validate()
{
    // A failing field gets the range message, the focus and its whole text selected, so the user
    // can retype it at once.
    const QString intRange = T("Enter an integer between %1 and %2.", "Введите целое число от %1 до %2.");
    auto integer = [&](QLineEdit* e, int lo, int hi, int& out) {
        bool ok = false;
        out = e->text().trimmed().toInt(&ok);
        if (ok && out >= lo && out <= hi)
            return true;
        hooks.message(this, intRange.arg(lo).arg(hi));
        e->setFocus();
        e->selectAll();
        return false;
    };
    auto real = [&](QLineEdit* e, double lo, double hi, double& out) {
        if (parseNumber(e->text(), out) && out >= lo && out <= hi)
            return true;
        hooks.message(this, T("Enter a number between %1 and %2.", "Введите число от %1 до %2.").arg(lo).arg(hi));
        e->setFocus();
        e->selectAll();
        return false;
    };
    // The stored settings take the ranges the loader keeps.
    auto ranged = [&](QLineEdit* e, const tv::SettingRange& range, int& out) {
        return integer(e, range.lowest, range.highest, out);
    };
    // The colour value is only range-checked here; RgbOf reads the edits again when committing.
    int colour;
    // The checks run in this order and stop at the first invalid field, leaving later values
    // unread.
    if (!ranged(sidesEdit, tv::kPipeSidesRange, values.sides) ||
        !ranged(bendsEdit, tv::kBendSegmentsRange, values.bends) || !real(radiusEdit, 0.0, 9999.99, values.radius) ||
        !ranged(dmaxEdit, tv::kExtraDataSizeRange, values.dmax) ||
        !ranged(lineWidthEdit, tv::kLineWidthRange, values.lineWidth))
        return false;
    for (RgbEdits* g : {&background, &lineModel, &labels})
        for (QLineEdit* e : {g->r, g->g, g->b})
            if (!integer(e, 0, 255, colour))
                return false;
    // The label shifts take any finite number, with no range, and are narrowed to float.
    for (int i = 0; i < 3; ++i) {
        double v;
        if (!parseNumber(shiftEdits[i]->text(), v)) {
            hooks.message(this, T("Enter a number.", "Введите число."));
            shiftEdits[i]->setFocus();
            shiftEdits[i]->selectAll();
            return false;
        }
        values.shift[i] = static_cast<float>(v);
    }
    return true;
}

void SettingDialog::accept()
{
    if (!Validate())
        return;
    // The draw mode is compared with what the dialog opened on. The message only informs, and the
    // new mode is still accepted and committed.
    if (drawCombo->currentIndex() != (setting.drawType == 1 ? 1 : 0)) {
        // The draw mode is chosen when the view is created.
        const bool english = context.language == 1;
        hooks.message(this, QString::fromUtf8(english ? "For activating new display mode, you must restart the "
                                                        "application \"TarvexV\""
                                                      : "Для активации нового режима отображения необходимо "
                                                        "перезапустить приложение \"TarvexV\""));
    }
    // The geometry is written back only on a successful accept; Cancel and the branch removal
    // leave the remembered place unchanged.
    if (rememberedGeometry)
        *rememberedGeometry = geometry();
    QDialog::accept();
}

void SettingDialog::CommitTo(TarvexVSetting& s, TarvexVFonts& f, SettingDialogContext& ctx) const
{
    // The combo index is turned back into an angle by adding the range's lowest value.
    s.rotateAngle = static_cast<std::int16_t>(rotateCombo->currentIndex() + tv::kRotateAngleRange.lowest);
    s.drawType = drawCombo->currentIndex();
    s.startShow3DModel = static_cast<std::uint8_t>(viewCombo->currentIndex());
    s.correctAxisLabels = axisLabelsCheck->isChecked() ? 1 : 0;
    s.maxExtraDataSize = values.dmax;
    s.showValvesAsBow = valvesCheck->isChecked() ? 1 : 0;
    s.zeltModulePath = moduleEdit->text().toStdString();
    s.lineWidth = static_cast<float>(values.lineWidth);
    f.dimension = fonts.dimension;
    // The colour from the button replaces the background colour of the dimension font.
    f.dimension.backgroundColor = toColorRef(dimensionColorButton->Color());

    s.countEdgesForPipe = values.sides;
    s.countBendSegments = values.bends;
    s.backgroundColor = BackgroundColor();
    s.lineModelColor = LineModelColor();
    s.labelsColor = LabelsColor();
    for (int i = 0; i < 3; ++i)
        s.labelsShift[i] = values.shift[i];
    s.showInternalNodes = internalNodesCheck->isChecked() ? 1 : 0;
    s.boldFont = boldFontCheck->isChecked() ? 1 : 0;
    ctx.defaultPipeRadius = values.radius;
    ctx.frameText = frameTextCheck->isChecked();
}

// Returns true when at least one OK or Apply was committed, even if a later Cancel ends the loop.
// After each commit the settings are stored and applied is called with the updated context.
bool RunSettingsCommand(QWidget* parent, tv::AppSettings& settings, SettingDialogContext& context, QRect& geometry,
                        const SettingDialog::Hooks& hooks,
                        const std::function<void(const SettingDialogContext&)>& applied)
{
    bool committed = false;
    for (;;) {
        // The settings are stored before each opening, so the record the dialog reads is the one
        // in the store.
        StoreSettingsAndReport(parent, settings);
        SettingDialog dialog(settings.Record(), settings.Fonts(), context, parent, hooks);
        dialog.RememberGeometryIn(&geometry);
        dialog.SetStoredSettings(&settings);
        // Cancel and the branch removal leave the loop; commits made by earlier Apply presses stay
        // in place.
        if (dialog.exec() != QDialog::Accepted)
            break;
        dialog.CommitTo(settings.Record(), settings.Fonts(), context);
        StoreSettingsAndReport(parent, settings);
        committed = true;
        if (applied)
            applied(context);
        // Apply reopens a fresh dialog built from the just-committed record; OK ends the loop
        // here.
        if (!dialog.ApplyRequested())
            break;
    }
    return committed;
}
