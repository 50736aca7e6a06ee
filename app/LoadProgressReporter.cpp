/*
 * Wires the document's loading signals and the view's frame signal to the status bar's progress
 * pane. The pane shows a reading text with percentages, switches to a drawing text once the model
 * is loaded, and is finished by a failure, by an end signal while still reading, or by a frame
 * that completes the picture. The reporter keeps no state of its own; the pane's current text
 * tells which stage is on show.
 */
#include "app/LoadProgressReporter.h"

#include "document/Document.h"
#include "text/TextLanguage.h"
#include "view/MainView.h"
#include "widgets/ProgressPane.h"

LoadProgressReporter::LoadProgressReporter(Document& doc, MainView& view, ProgressPane& pane, QObject* parent)
    : QObject(parent)
{
    connect(&doc, &Document::loadProgress, this, [&pane](int percent) {
        // The first percentage of a load puts up the reading text; later ones only step the bar.
        if (pane.Text() != ReadingText())
            pane.Show(ReadingText(), percent);
        else
            pane.Step(percent);
    });
    connect(&doc, &Document::modelLoaded, this, [&pane] { pane.Show(DrawingText(), -1); });
    // A load that failed, or kept the model shown, has nothing new to draw.
    for (auto ended : {&Document::modelEmptied, &Document::resultsLoaded})
        connect(&doc, ended, this, [&pane] {
            if (pane.Text() == ReadingText())
                pane.Finish();
        });
    connect(&doc, &Document::loadFailed, this, [&pane] { pane.Finish(); });
    connect(&view, &MainView::frameDrawn, this, [&pane, &view] {
        if (view.PictureComplete())
            pane.Finish();
    });
}

QString LoadProgressReporter::ReadingText()
{
    return QString::fromUtf8(tv::BiText{"Reading the results file...", "Чтение файла результатов..."}.get());
}

QString LoadProgressReporter::DrawingText()
{
    return QString::fromUtf8(tv::BiText{"Drawing the model...", "Построение изображения модели..."}.get());
}
