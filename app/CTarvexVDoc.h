#pragma once
// The document: owns the model and knows which results file it came from.

#include "model/CModel.h"
#include "view/DisplayState.h"

#include <QObject>
#include <QString>

class QWidget;

class CTarvexVDoc : public QObject {
    Q_OBJECT
public:
    explicit CTarvexVDoc(QObject* parent = nullptr);
    ~CTarvexVDoc() override;

    // Opens a results file. On failure the model is left as the load left it and
    // the previous path is kept (so Reload rereads the previous file).
    bool OpenDocument(const QString& path);
    // Rereads the current file; does nothing for an empty file.
    bool Reload();
    bool CanReload() const { return model.ElementCount() > 0; }

    // 1 English, 2 Russian; sets the process-wide text language.
    void SetLanguage(int language);
    int Language() const { return language; }

    const QString& FilePath() const { return filePath; }
    CModel& Model() { return model; }
    const CModel& Model() const { return model; }

    // Display values the view's drawing pass reads (labels, points, blinking, ...).
    tv::DisplayState& Display() { return display; }
    const tv::DisplayState& Display() const { return display; }

    // The window that parents the load's message boxes.
    void SetMessageParent(QWidget* parent);

signals:
    // A new model was loaded (the view fits its camera).
    void modelLoaded();
    // The results of another load case were read (the view keeps its camera).
    void resultsLoaded();
    // A load failed; `text` is empty when the load showed its own message.
    void loadFailed(const QString& text);

private:
    bool LoadFrom(const QString& path);

    class BoxSink;
    CModel model;
    QString filePath;
    int language = 1;
    tv::DisplayState display;
    BoxSink* sink;
};
