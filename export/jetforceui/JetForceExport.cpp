/*
 * Connects the Select mode to the jet-force module. OnModeChanged opens and closes the statistics
 * window, whose send button calls Send. Send reads the selection through SelectionData, runs the
 * Node Parameters dialog, writes the data file into the temporary folder and starts the module
 * with it. The dialog run, the messages and the process start are replaceable function members set
 * by the constructor. Data files and processes are children of this object until the module ends.
 */
#include "export/jetforceui/JetForceExport.h"

#include "document/Document.h"
#include "settings/AppSettings.h"
#include "export/jetforceui/NodeParametersDialog.h"
#include "export/jetforceui/SelectionStatisticDialog.h"
#include "text/TextLanguage.h"
#include "view/MainView.h"
#include "view/ViewCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryFile>

#include <memory>

namespace tv {

namespace {

QString Text(const BiText& t) { return QString::fromUtf8(t.get()); }

} // namespace

JetForceExport::JetForceExport(MainView& v, const AppSettings& settings, QWidget* w)
    : QObject(w), view(v), window(w)
{
    // The setting is read on each call, so a changed setting applies to the next ModulePath
    // without rebuilding the export.
    storedModulePath = [&settings] { return QString::fromStdString(settings.Record().zeltModulePath); };
    programFolder = QCoreApplication::applicationDirPath();
    temporaryFolder = QDir::tempPath();
    runDialog = [](NodeParametersDialog& d) { return d.exec(); };
    showMessage = [this](const QString& text) {
        QMessageBox::warning(window, Text({"Attention", "Внимание"}), text);
    };
    startProgram = [this](const QString& program, const QStringList& arguments, std::function<void()> ended) {
        // No shell: the arguments go to the program as they are. The module
        // shares the program's standard input and output, as a program started
        // on its own would.
        auto* process = new QProcess(this);
        process->setProgram(program);
        process->setArguments(arguments);
        process->setInputChannelMode(QProcess::ForwardedInputChannel);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        // The process deletes itself only after `ended` has run. Using `this` as the context drops
        // the connection if the export is destroyed first.
        connect(process, &QProcess::finished, this, [process, ended] {
            ended();
            process->deleteLater();
        });
        process->start();
        // A process that never started is deleted at once, so no finished signal can call `ended`,
        // and the caller still owns its data file.
        if (!process->waitForStarted()) {
            delete process;
            return false;
        }
        return true;
    };
}

JetForceExport::~JetForceExport()
{
    // The statistics window has `window` as its parent, not this object, so it is deleted here
    // explicitly.
    delete statistics.data();
    // A data file still here belongs to a module that has not ended: it stays
    // for the module to read. A module still running is left to run: its
    // process is let go rather than destroyed, which would kill it.
    for (QTemporaryFile* data : findChildren<QTemporaryFile*>(QString(), Qt::FindDirectChildrenOnly))
        data->setAutoRemove(false);
    for (QProcess* process : findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly))
        if (process->state() != QProcess::NotRunning)
            process->setParent(nullptr);
}

SelectionStatisticDialog* JetForceExport::StatisticsDialog() const { return statistics.data(); }

QString JetForceExport::ModulePath() const
{
    return QString::fromStdString(
        JetForceModulePath(programFolder.toStdString(), storedModulePath ? storedModulePath().toStdString() : ""));
}

void JetForceExport::OnModeChanged(int mode)
{
    if (mode == ModeSelect) {
        // A window that is already open stays as it is, so a repeated Select notification makes no
        // second one.
        if (statistics)
            return;
        // The window is told whether the module file exists at the moment the window is made.
        statistics = new SelectionStatisticDialog(QFileInfo(ModulePath()).isFile(), window);
        connect(statistics, &SelectionStatisticDialog::sendRequested, this, [this] { Send(); });
        if (const Document* doc = view.ShownDocument())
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
    // Deleting the window clears the QPointer, so OnModeChanged builds a fresh window rather than
    // returning early.
    OnModeChanged(ModeSelect);
}

void JetForceExport::OnSelectionChanged(const QString& text)
{
    if (statistics)
        statistics->SetStatistics(text);
}

bool JetForceExport::SelectionData(JetForceSelection& out) const
{
    const Document* doc = view.ShownDocument();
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
        // The start node comes from the item with the lowest `first` and the end node from the
        // item with the highest `last`, whatever order the items are stored in.
        if (!first || item->first < first->first)
            first = item.get();
        if (!last || item->last > last->last)
            last = item.get();
    }
    // The bends are the tally at index 2 of the counts that every item adds to.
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
    NodeParametersDialog dialog({selection.start, selection.end}, selection.length, selection.bends, window);
    // A dialog that is not accepted ends the command with no file written and no message shown.
    if (runDialog(dialog) != QDialog::Accepted)
        return {};
    const QString module = ModulePath();
    const QFileInfo info(module);
    if (!info.isFile()) {
        showMessage(Text({"The jet-force module was not found:", "Модуль Zelt не найден:"}) + "\n" + module);
        return {};
    }
    auto failedData = [this](const QString& why) {
        showMessage(Text({"The data file for the jet-force module could not be written:",
                          "Не удалось записать файл данных для модуля Zelt:"}) +
                    "\n" + why);
        return QString();
    };
    const std::string pattern = JetForceDataFilePattern(temporaryFolder.toStdString());
    // An empty or over-long temporary folder path is reported with the folder itself as the
    // reason.
    if (pattern.empty())
        return failedData(temporaryFolder);
    // The file is made with mode 0600 under a name that did not exist, so no
    // other user can read it or have put a file of that name in its way.
    auto data = std::make_unique<QTemporaryFile>(QString::fromStdString(pattern), this);
    if (!data->open())
        return failedData(data->errorString());
    const std::string content = JetForceDataFile(dialog.Parameters());
    // A short write and a failed flush both count as failure; the file is removed when `data` goes
    // out of scope.
    if (data->write(content.data(), static_cast<qint64>(content.size())) != static_cast<qint64>(content.size()) ||
        !data->flush())
        return failedData(data->fileName() + "\n" + data->errorString());
    data->close();
    const QString dataFile = data->fileName();

    QStringList arguments;
    for (const std::string& a : JetForceModuleArguments(dataFile.toStdString()))
        arguments << QString::fromStdString(a);
    // The file lives as long as the module runs.
    QPointer<QTemporaryFile> kept = data.get();
    // The QPointer turns to null if the file is deleted first, so the end callback never deletes
    // it twice.
    if (!startProgram(module, arguments, [kept] { delete kept.data(); })) {
        showMessage(Text({"The jet-force module could not be started:", "Не удалось запустить модуль Zelt:"}) + "\n" +
                    module);
        return {};
    }
    // Ownership passes to the parent object only after a successful start. On any earlier return
    // the unique_ptr deletes the file, and QTemporaryFile removes it from disk.
    data.release();
    return dataFile;
}

} // namespace tv
