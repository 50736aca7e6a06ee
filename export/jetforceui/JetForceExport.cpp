#include "export/jetforceui/JetForceExport.h"

#include "document/CTarvexVDoc.h"
#include "app/settings/AppSettings.h"
#include "export/jetforceui/NodeParametersDlg.h"
#include "export/jetforceui/SelectionStatisticDialog.h"
#include "fileio/AtomicFile.h"
#include "text/TextLanguage.h"
#include "view/CTarvexView.h"
#include "view/ViewCommands.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include <random>

namespace tv {

namespace {

QString Text(const BiText& t) { return QString::fromUtf8(t.get()); }

} // namespace

JetForceExport::JetForceExport(CTarvexView& v, const AppSettings& settings, QWidget* w)
    : QObject(w), view(v), window(w)
{
    storedModulePath = [&settings] { return QString::fromStdString(settings.Record().zeltModulePath); };
    programFolder = QCoreApplication::applicationDirPath();
    temporaryFolder = QDir::tempPath();
    runDialog = [](NodeParametersDlg& d) { return d.exec(); };
    showMessage = [this](const QString& text) {
        QMessageBox::warning(window, Text({"Attention", "Внимание"}), text);
    };
    startProgram = [](const QString& program, const QStringList& arguments) {
        // No shell: the arguments go to the program as they are.
        return QProcess::startDetached(program, arguments);
    };
}

JetForceExport::~JetForceExport() { delete statistics.data(); }

SelectionStatisticDialog* JetForceExport::StatisticsDialog() const { return statistics.data(); }

QString JetForceExport::ModulePath() const
{
    return QString::fromStdString(
        JetForceModulePath(programFolder.toStdString(), storedModulePath ? storedModulePath().toStdString() : ""));
}

void JetForceExport::OnModeChanged(int mode)
{
    if (mode == ModeSelect) {
        if (statistics)
            return;
        statistics = new SelectionStatisticDialog(QFileInfo(ModulePath()).isFile(), window);
        connect(statistics, &SelectionStatisticDialog::sendRequested, this, [this] { Send(); });
        if (const CTarvexVDoc* doc = view.Document())
            statistics->SetStatistics(QString::fromStdString(doc->ElementSelection().DescribeSelection()));
        statistics->show();
    } else if (statistics) {
        delete statistics.data();
    }
}

void JetForceExport::ReopenStatistics()
{
    if (!statistics)
        return;
    delete statistics.data();
    OnModeChanged(ModeSelect);
}

void JetForceExport::OnSelectionChanged(const QString& text)
{
    if (statistics)
        statistics->SetStatistics(text);
}

bool JetForceExport::SelectionData(JetForceSelection& out) const
{
    const CTarvexVDoc* doc = view.Document();
    if (!doc)
        return false;
    const auto& selection = doc->ElementSelection();
    const ISelectionModel* model = selection.Model();
    if (!model || selection.Items().empty())
        return false;
    const ISelectElementContainerItem* first = nullptr;
    const ISelectElementContainerItem* last = nullptr;
    std::array<int, 15> counts{};
    out.length = 0;
    for (const auto& item : selection.Items()) {
        out.length += item->Tally(*model, counts);
        if (!first || item->first < first->first)
            first = item.get();
        if (!last || item->last > last->last)
            last = item.get();
    }
    out.bends = counts[2];
    ISelectElementContainerItem::NodeData start, end, unused;
    first->EndData(*model, start, unused);
    last->EndData(*model, unused, end);
    out.start = {start.label, start.diameter, start.wallThickness};
    out.end = {end.label, end.diameter, end.wallThickness};
    return true;
}

QString JetForceExport::Send()
{
    JetForceSelection selection;
    if (!SelectionData(selection))
        return {};
    std::mt19937 random(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
    const std::string name = JetForceDataFileName(
        temporaryFolder.toStdString(), [](const std::string& n) { return QFileInfo::exists(QString::fromStdString(n)); },
        [&random] { return static_cast<unsigned>(random() % 1000000000u); });
    if (name.empty())
        return {};

    NodeParametersDlg dialog({selection.start, selection.end}, selection.length, selection.bends, window);
    if (runDialog(dialog) != QDialog::Accepted)
        return {};
    const QString dataFile = QString::fromStdString(name);
    const QString module = ModulePath();
    const QFileInfo info(module);
    if (!info.isFile()) {
        showMessage(Text({"The jet-force module was not found:", "Модуль Zelt не найден:"}) + "\n" + module);
        return {};
    }
    std::string why;
    if (!writeFileAtomically(name, JetForceDataFile(dialog.Parameters()), 0666, &why)) {
        showMessage(Text({"The data file for the jet-force module could not be written:",
                          "Не удалось записать файл данных для модуля Zelt:"}) +
                    "\n" + QString::fromStdString(why));
        return {};
    }
    QStringList arguments;
    for (const std::string& a : JetForceModuleArguments(name))
        arguments << QString::fromStdString(a);
    if (!startProgram(module, arguments)) {
        showMessage(Text({"The jet-force module could not be started:", "Не удалось запустить модуль Zelt:"}) + "\n" +
                    module);
        return {};
    }
    return dataFile;
}

} // namespace tv
