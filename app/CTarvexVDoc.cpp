/*
 * Owns the model and reads results files into it in two steps: LoadFrom opens and reads the file,
 * and FinishLoad turns the outcome into signals for the window. OpenDocument, Reload and
 * SwitchLoadCase all open the file by path, and only a successful OpenDocument changes that path,
 * so later reloads and load-case switches read the last file that loaded. Load messages go to an
 * inner message-box sink unless another sink is set. The program-wide element selection is
 * detached before each read, pointed at the model only after a successful one, and detached again
 * when the document goes.
 */
#include "app/CTarvexVDoc.h"

#include "model/LoadFailureText.h"
#include "model/SelectElementsContainer.h"
#include "model/TextLanguage.h"
#include "resultsfile/BinFile.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

// Shows the load's messages in message boxes over the main window.
class CTarvexVDoc::BoxSink : public tv::MessageSink {
public:
    // With no parent set, the box opens without an owner window.
    void showMessage(const std::string& text, const std::string& caption) override
    {
        QMessageBox::information(parent, QString::fromStdString(caption), QString::fromStdString(text));
    }
    QWidget* parent = nullptr;
};

// The box sink exists before the model is given it. The store's save-failure handler tells only
// the first failure for the document's lifetime; the flag makes every later call return at once.
CTarvexVDoc::CTarvexVDoc(QObject* parent) : QObject(parent), boxSink(std::make_unique<BoxSink>())
{
    model.SetMessageSink(boxSink.get());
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

CTarvexVDoc::~CTarvexVDoc()
{
    // The model stops using the document's box sink before the document's members are released.
    model.SetMessageSink(nullptr);
    // The program-wide selection must not keep pointing at a model that is gone.
    auto& selection = CSelectElementsContainer::Instance();
    if (selection.Model() == &model.ElementAccess())
        selection.SetModel(nullptr);
}

void CTarvexVDoc::SetMessageParent(QWidget* parent) { boxSink->parent = parent; }

// A null sink falls back to the message-box sink rather than leaving the model without one.
void CTarvexVDoc::SetMessageSink(tv::MessageSink* sink) { model.SetMessageSink(sink ? sink : boxSink.get()); }

// Only 2 switches to the Russian texts; any other value gives English. Category titles are rebuilt
// in the new language.
void CTarvexVDoc::SetLanguage(int lang)
{
    language = lang;
    tv::setRussianTexts(lang == 2);
    model.UpdateCategoryTitles();
}

// Runs before the model is replaced, so no animation, result display or mark refers to the
// outgoing model.
void CTarvexVDoc::PrepareLoad()
{
    emit operationCancelled();
    model.LeaveResultDisplay();
    display.resultDisplayMode = 0;
    // Marks name positions of the model that is about to go.
    ClearMarks();
}

// The file is opened before anything is cleared, so a file that cannot be opened leaves the model,
// display and selection as they were and only reports loadFailed (NotOpened).
CTarvexVDoc::LoadOutcome CTarvexVDoc::LoadFrom(const QString& path)
{
    tv::BinFile file;
    try {
        file = tv::BinFile::open(QFile::encodeName(path).toStdString());
    } catch (const tv::FileError& e) {
        emit loadFailed(QString::fromStdString(e.what()));
        return LoadOutcome::NotOpened;
    }
    PrepareLoad();
    // The selection refers to element positions of the model it was made on.
    CSelectElementsContainer::Instance().SetModel(nullptr);
    if (!model.Load(file)) {
        // A build that stopped half way leaves elements behind; nothing of them is shown.
        if (model.ElementCount() > 0)
            model.Clear();
        // Failures with a message box have shown it; the silent ones are reported too.
        emit loadFailed(model.LastMessage().empty() ? QString::fromStdString(tv::loadFailureText(model))
                                                    : QString());
        return LoadOutcome::Failed;
    }
    CSelectElementsContainer::Instance().SetModel(&model.ElementAccess());
    return LoadOutcome::Loaded;
}

// Loaded refreshes the symbol components, restores the file's show/hide choice and emits
// modelLoaded, then loadWarning, which may carry an empty text. Failed emits modelEmptied.
// NotOpened adds nothing, since LoadFrom has already emitted loadFailed.
bool CTarvexVDoc::FinishLoad(LoadOutcome outcome)
{
    switch (outcome) {
    case LoadOutcome::Loaded:
        UpdateViewComponents();
        // The file's remembered show/hide choice comes back.
        stateStore.ReapplyShowHide(model, filePath.toStdString(), &components);
        emit modelLoaded();
        emit loadWarning(QString::fromStdString(model.LastWarning()));
        return true;
    case LoadOutcome::Failed:
        emit modelEmptied();
        return false;
    case LoadOutcome::NotOpened:
        return false;
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

void CTarvexVDoc::UpdateViewComponents()
{
    components.Update(model);
    ApplySymbolSwitches();
}

void CTarvexVDoc::ApplySymbolSwitches()
{
    components.ApplyToSupports(model);
    // The tee flag of the drawing pass follows the tee bit after each switch.
    display.teeFlag = components.Shown(CViewComponentsManager::kTeesBit);
}

// Returns false and changes nothing on an empty model or for a symbol kind the model does not
// contain; otherwise the bit flips and the view is told to redraw.
bool CTarvexVDoc::ToggleSymbols(std::uint16_t bit)
{
    if (model.ElementCount() == 0 || !components.Present(bit))
        return false;
    components.Toggle(bit);
    ApplySymbolSwitches();
    emit displayChanged();
    return true;
}

// The absolute path is stored only on success, so a failed open keeps the previous path for
// Reload.
bool CTarvexVDoc::OpenDocument(const QString& path)
{
    const LoadOutcome outcome = LoadFrom(path);
    if (outcome == LoadOutcome::Loaded)
        filePath = QFileInfo(path).absoluteFilePath();
    return FinishLoad(outcome);
}

// An existing file of size zero returns false with the model untouched; a missing file goes on to
// LoadFrom and is reported as not opened.
bool CTarvexVDoc::Reload()
{
    if (!CanReload())
        return false;
    QFileInfo info(filePath);
    if (info.exists() && info.size() == 0)
        return false;
    return FinishLoad(LoadFrom(filePath));
}

// Rereads only the result forms of one load case from the current file; the model's elements stay,
// so the view keeps its camera. Operations are cancelled only when the case really changes.
bool CTarvexVDoc::SwitchLoadCase(int loadCase)
{
    if (model.ElementCount() <= 0)
        return false;
    if (loadCase != model.SelectedLoadCase()) {
        emit operationCancelled();
        model.LeaveResultDisplay();
        display.resultDisplayMode = 0;
    }
    tv::BinFile file;
    try {
        file = tv::BinFile::open(QFile::encodeName(filePath).toStdString());
    } catch (const tv::FileError& e) {
        emit loadFailed(QString::fromStdString(e.what()));
        return false;
    }
    // Left again even when the case is unchanged, so forms are never read while results are shown.
    model.LeaveResultDisplay();
    bool read = false;
    try {
        read = model.ReadForms(file, loadCase);
    } catch (const std::exception& e) {
        emit loadWarning(QString::fromStdString(e.what()));
    }
    // Emitted whether or not the read succeeded.
    emit resultsLoaded();
    if (!read)
        emit loadWarning(QString::fromStdString("results: " + model.LastResultsFailure()));
    return read;
}
