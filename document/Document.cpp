#include "document/Document.h"

#include "settings/AppSettings.h"
#include "display/ResultModes.h"
#include "model/PickedElements.h"
#include "text/TextLanguage.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

// Shows the load's messages in message boxes over the main window.
class Document::BoxSink : public tv::MessageSink {
public:
    void showMessage(const std::string& text, const std::string& caption) override
    {
        QMessageBox::information(parent, QString::fromStdString(caption), QString::fromStdString(text));
    }
    void showWarning(const std::string& text, const std::string& caption) override
    {
        QMessageBox::warning(parent, QString::fromStdString(caption), QString::fromStdString(text));
    }
    QWidget* parent = nullptr;
};

Document::Document(QObject* parent) : Document(std::make_unique<tv::AppSettings>(), nullptr, parent) {}

Document::Document(tv::AppSettings& s, QObject* parent) : Document(nullptr, &s, parent) {}

Document::Document(std::unique_ptr<tv::AppSettings> own, tv::AppSettings* s, QObject* parent)
    : QObject(parent), ownSettings(std::move(own)), settings(s ? s : ownSettings.get()),
      boxSink(std::make_unique<BoxSink>())
{
    SetMessageSink(nullptr);
    stateStore.saveFailed = [this](const std::string& error) {
        if (stateSaveFailureTold)
            return;
        stateSaveFailureTold = true;
        emit stateSaveFailed(QString::fromUtf8(tv::BiText{"The show/hide choice could not be saved (%1). It stays in "
                                                          "effect until TarvexV is closed.",
                                                          "Не удалось сохранить выбор видимости (%1). Он действует "
                                                          "до закрытия TarvexV."}
                                                   .get())
                                 .arg(QString::fromStdString(error)));
    };
    stateStore.LoadStateFile();
}

Document::~Document()
{
    model.SetMessageSink(nullptr);
}

void Document::SetMessageParent(QWidget* parent) { boxSink->parent = parent; }

void Document::SetMessageSink(tv::MessageSink* sink)
{
    messages = sink ? sink : boxSink.get();
    model.SetMessageSink(messages);
}

void Document::SetLanguage(int lang)
{
    language = lang;
    tv::setRussianTexts(lang == 2);
    model.UpdateCategoryTitles();
}

void Document::PrepareLoad()
{
    emit operationCancelled();
    tv::LeaveResultDisplay(model, display.result);
    // Marks name positions of the model that is about to go.
    ClearMarks();
}

void Document::ReportFailure(const QString& text)
{
    if (text.isEmpty())
        return;
    messages->showWarning(text.toStdString(), "TarvexV");
    emit loadFailed(text);
}

void Document::ReportWarning(const QString& text)
{
    if (text.isEmpty())
        return;
    messages->showWarning(text.toStdString(), "TarvexV");
    emit loadWarning(text);
}

namespace {

// Holds a flag set for a scope, also when the scope is left by an exception.
class LoadingScope {
public:
    explicit LoadingScope(bool& flag) : flag(flag) { flag = true; }
    ~LoadingScope() { flag = false; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& flag;
};

} // namespace

Document::LoadOutcome Document::LoadFrom(const QByteArray& localName)
{
    const std::string path = localName.toStdString();
    const QString name = QFileInfo(QFile::decodeName(localName)).fileName();
    if (!plantFile.Open(path)) {
        ReportFailure(QString::fromStdString(plantFile.Problem()));
        return LoadOutcome::NotOpened;
    }
    // The annotations and view of the file shown are saved before it goes.
    if (model.ElementCount() > 0)
        emit aboutToReplaceModel();
    PrepareLoad();
    // The selection refers to element positions of the model it was made on.
    elementSelection.SetModel(nullptr);
    ModelLoadOptions options;
    options.symbolLimit = settings->Record().maxExtraDataSize;
    options.progress = [this](int percent) { emit loadProgress(percent); };
    // The progress receivers repaint while the model is half built: views
    // must not draw it until the load is over.
    bool loaded = false;
    {
        const LoadingScope scope(loading);
        loaded = plantFile.Load(model, options, name.toStdString());
    }
    if (!loaded) {
        // A failure with its own message box has shown it; the others are told here.
        if (!plantFile.Problem().empty())
            ReportFailure(QString::fromStdString(plantFile.Problem()));
        else
            emit loadFailed(QString());
        if (model.ElementCount() > 0) {
            elementSelection.SetModel(&model.ElementAccess());
            return LoadOutcome::Kept;
        }
        plantFile.Clear();
        return LoadOutcome::Failed;
    }
    elementSelection.SetModel(&model.ElementAccess());
    changeNoted = false;
    return LoadOutcome::Loaded;
}

bool Document::FinishLoad(LoadOutcome outcome)
{
    switch (outcome) {
    case LoadOutcome::Loaded:
        // Captions name elements and supports of the model that went.
        captions.clear();
        tv::StartResultChoice(model, display.result);
        UpdateViewComponents();
        // The file's remembered show/hide choice comes back.
        stateStore.ReapplyShowHide(model, filePath.toStdString(), &components);
        emit modelLoaded();
        // What could not be read is told once the model is on the screen.
        ReportWarning(QString::fromStdString(model.LastWarning()));
        return true;
    case LoadOutcome::Kept:
        // The result display ended before the load; the model shown stays.
        emit resultsLoaded();
        return false;
    case LoadOutcome::Failed:
        captions.clear();
        emit modelEmptied();
        return false;
    case LoadOutcome::NotOpened:
        return false;
    }
    return false;
}

void Document::UpdateViewComponents()
{
    components.Update(model);
    ApplySymbolSwitches();
}

void Document::ApplySymbolSwitches()
{
    components.ApplyToSupports(model);
    display.teeFlag = components.Shown(ComponentSwitches::kTeesBit);
}

bool Document::ToggleSymbols(std::uint16_t bit)
{
    if (model.ElementCount() == 0 || !components.Present(bit))
        return false;
    components.Toggle(bit);
    ApplySymbolSwitches();
    emit displayChanged();
    return true;
}

bool Document::OpenDocument(const QString& path)
{
    return OpenLocalFile(QFile::encodeName(path));
}

bool Document::OpenLocalFile(const QByteArray& localName)
{
    const LoadOutcome outcome = LoadFrom(localName);
    if (outcome == LoadOutcome::Loaded) {
        std::error_code error;
        const QByteArray loaded = QByteArray::fromStdString(
            std::filesystem::absolute(localName.toStdString(), error).lexically_normal().string());
        // Dimensions belong to the file they were placed on; opening the same
        // file again keeps them, as Reload does.
        if (loaded != localPath)
            dimensions.Clear();
        localPath = loaded;
        filePath = QFile::decodeName(loaded);
    }
    return FinishLoad(outcome);
}

bool Document::Reload()
{
    if (!CanReload())
        return false;
    std::error_code error;
    if (std::filesystem::is_regular_file(localPath.toStdString(), error) &&
        std::filesystem::file_size(localPath.toStdString(), error) == 0) {
        ReportFailure(QString::fromUtf8(tv::BiText{"The results file is empty (it may be being written); the model shown is kept.\n",
                                                   "Файл результатов пуст (возможно, он ещё записывается); показанная модель сохранена.\n"}.get()) +
                      filePath);
        return false;
    }
    return FinishLoad(LoadFrom(localPath));
}

bool Document::LoadedFileUnchanged() const { return plantFile.Unchanged(localPath.toStdString()); }

bool Document::SwitchLoadCase(int loadCase)
{
    if (model.ElementCount() <= 0)
        return false;
    // The load case already chosen is read again too, and the model leaves its
    // result display for it: the animation and the view's display mode leave
    // with it, or the view would go on drawing a display the model has left.
    emit operationCancelled();
    tv::LeaveResultDisplay(model, display.result);
    // The results come from the bytes the model was built from: a file rewritten
    // meanwhile (the analysis run again) must not lend its results to this model.
    const bool read = plantFile.ReadLoadCase(model, loadCase);
    tv::StartResultChoice(model, display.result);
    emit resultsLoaded();
    if (!read)
        ReportWarning(QString::fromStdString(plantFile.Problem()));
    if (!changeNoted && !LoadedFileUnchanged()) {
        changeNoted = true;
        ReportWarning(QString::fromStdString(PlantFile::ChangedOnDiskText()));
    }
    return read;
}
