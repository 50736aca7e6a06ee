#pragma once
// The document: owns the model and knows which results file it came from.

#include "model/Plant.h"
#include "model/ComponentSwitches.h"
#include "model/SavedStateStore.h"
#include "model/PickedElements.h"
#include "model/PlantFile.h"
#include "model/captions/Caption.h"
#include "model/dims/Dimension.h"
#include "model/tables/ModelSelection.h"
#include "display/DisplayState.h"
#include "document/TableLayout.h"


#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;
class ResultViewer;

namespace tv {
class AppSettings;
}

class Document : public QObject {
    Q_OBJECT
public:
    // A document of the application: it reads and stores `settings`, which
    // must outlive it.
    explicit Document(tv::AppSettings& settings, QObject* parent = nullptr);
    // A document on its own keeps settings of its own, with their defaults
    // until loaded, stored in the settings file.
    explicit Document(QObject* parent = nullptr);
    ~Document() override;

    // The application's settings the document, its windows and dialogs read and store.
    tv::AppSettings& Settings() const { return *settings; }

    // Opens a results file. On failure the user is told why and the previous
    // path is kept (so Reload rereads the previous file); a file that gives no
    // model at all leaves the loaded model as it was, one whose build fails
    // leaves the model empty.
    bool OpenDocument(const QString& path);
    // The same for a name as the system gives it (a command-line argument): a
    // name that is not UTF-8 has no QString that encodes back to it, so it is
    // opened, reloaded and watched by its bytes.
    bool OpenLocalFile(const QByteArray& localName);
    // Rereads the current file from disk; an empty file (one being written) is
    // reported and the model kept.
    bool Reload();
    // Once a file was loaded, Reload stays possible, also after a failed Reload.
    bool CanReload() const { return !filePath.isEmpty(); }
    // Reads the results of another load case (1-based) from the bytes the model
    // was built from, so the results always belong to the model shown; a file
    // changed on disk meanwhile is noted once. Does nothing without a model.
    bool SwitchLoadCase(int loadCase);

    // 1 English, 2 Russian; sets the process-wide text language.
    void SetLanguage(int language);
    int Language() const { return language; }

    const QString& FilePath() const { return filePath; }
    Plant& Model() { return model; }
    // The elements the user has picked in select mode; emptied by every load.
    PickedElements& ElementSelection() { return elementSelection; }
    const PickedElements& ElementSelection() const { return elementSelection; }
    const Plant& Model() const { return model; }

    // The show/hide choices remembered per results file across runs.
    tv::SavedStateStore& StateStore() { return stateStore; }
    // Why the saved show/hide state was not read at start, in the text
    // language; empty when it was read (or there was none).
    QString StateLoadNote() const { return QString::fromStdString(stateStore.LoadNote()); }
    // The support kinds (and tees) the model has and which are switched on.
    const ComponentSwitches& ViewComponents() const { return components; }
    ComponentSwitches& ViewComponents() { return components; }
    // A symbol toggle (Shift+A ...): false when no model is loaded or the kind
    // is not present. The supports' drawn flags and the tee flag follow.
    bool ToggleSymbols(std::uint16_t bit);
    // The supports' drawn flags and the tee flag from the switches.
    void ApplySymbolSwitches();
    // What the user chose to show (labels, points, blinking, the result
    // display, ...): the one set of display values the drawing pass reads.
    tv::DisplayState& Display() { return display; }
    const tv::DisplayState& Display() const { return display; }
    // Changes what is shown through `change(model, display values)` and says
    // so with displayChanged: the views repaint, the status panes and the
    // commands follow.
    template <class Change> void ChangeDisplay(Change&& change)
    {
        change(model, display);
        emit displayChanged();
    }

    // The node marked by the find command (an element position), -1 for none.
    int MarkedNode() const { return markedNode; }
    void SetMarkedNode(int node) { markedNode = node; }
    // The find dialog's "Clear all": the document's marks go.
    void ClearMarks() { markedNode = -1; }

    // The model selection the results table sets (entries, kind, name).
    tv::ModelSelection& Selection() { return selection; }
    const tv::ModelSelection& Selection() const { return selection; }
    // The results table of this document, null when none is open; the table
    // registers and unregisters itself.
    ResultViewer* ResultsTable() const { return resultsTable; }
    void SetResultsTable(ResultViewer* table) { resultsTable = table; }
    // How the last results table of this document was laid out when it closed.
    tv::TableLayout& ResultsTableLayout() { return tableLayout; }
    // The dimensions placed on the model; they stay over reloads until deleted
    // and go when another file is opened.
    tv::DimensionList& Dimensions() { return dimensions; }
    const tv::DimensionList& Dimensions() const { return dimensions; }
    // The captions placed on the view; a new or emptied model drops them.
    tv::CaptionList& Captions() { return captions; }
    const tv::CaptionList& Captions() const { return captions; }
    // Captions are drawn with frame, leader and background (and their anchors
    // can be grabbed) while this is set.
    bool CaptionFrame() const { return captionFrame; }
    void SetCaptionFrame(bool on) { captionFrame = on; }

    // Set while a file is being read: the model is incomplete and must not be drawn.
    bool Loading() const { return loading; }

    // The window that parents the load's message boxes.
    void SetMessageParent(QWidget* parent);
    // Where the load's messages go instead of message boxes (tests pass a
    // recording sink); null puts the message boxes back. Not owned.
    void SetMessageSink(tv::MessageSink* sink);

signals:
    // A file is about to be read over the model shown (its view is saved).
    void aboutToReplaceModel();
    // How far a load has come, in percent. Sent from within the load, while the
    // model is being rebuilt: a receiver may repaint a progress bar but must
    // not touch the model or run the event loop.
    void loadProgress(int percent);
    // A new model was loaded (the view fits its camera).
    void modelLoaded();
    // What is shown changed without a load: views repaint, status panes and
    // commands follow.
    void displayChanged();
    // A load failed and left the model empty: the view drops what it showed but
    // keeps its camera.
    void modelEmptied();
    // The results of another load case were read (the view keeps its camera).
    void resultsLoaded();
    // A load failed; `text` is empty when the load showed its own message.
    void loadFailed(const QString& text);
    // Something the load could read only in part (damaged results); empty after a clean load.
    void loadWarning(const QString& text);
    // A running view operation (timers, animation, result display) must end.
    void operationCancelled();
    // A show/hide choice could not be saved; sent for the first failure of a run only.
    void stateSaveFailed(const QString& text);

private:
    // Uses `settings`, or the owned ones when that is null.
    Document(std::unique_ptr<tv::AppSettings> own, tv::AppSettings* settings, QObject* parent);
    void UpdateViewComponents();
    // Kept: the file gave no model and the loaded one stayed as it was.
    enum class LoadOutcome { Loaded, NotOpened, Kept, Failed };
    LoadOutcome LoadFrom(const QByteArray& localName);
    // The common end of a load: the view hears of the new or emptied model.
    bool FinishLoad(LoadOutcome outcome);
    // Steps before every load: timers stop and the result display ends.
    void PrepareLoad();
    // Failures and warnings go to the message sink (a message box) and to the
    // status line.
    void ReportFailure(const QString& text);
    void ReportWarning(const QString& text);
    // Whether the file on disk is still the one the model was built from.
    bool LoadedFileUnchanged() const;

    class BoxSink;
    std::unique_ptr<tv::AppSettings> ownSettings;
    tv::AppSettings* settings;
    Plant model;
    PickedElements elementSelection;
    tv::DimensionList dimensions;
    tv::CaptionList captions;
    bool captionFrame = true;
    QString filePath;
    // filePath as the system names it.
    QByteArray localPath;
    // The bytes the model was built from, and the file's size and time then.
    PlantFile plantFile;
    bool changeNoted = false;
    bool loading = false;
    int language = 1;
    tv::DisplayState display;
    ComponentSwitches components;
    tv::SavedStateStore stateStore{tv::SavedStateStore::DefaultFile()};
    bool stateSaveFailureTold = false;
    int markedNode = -1;
    tv::ModelSelection selection;
    ResultViewer* resultsTable = nullptr;
    tv::TableLayout tableLayout;
    std::unique_ptr<BoxSink> boxSink;
    tv::MessageSink* messages = nullptr;
};
