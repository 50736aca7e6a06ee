#include "app/LoadProgressReporter.h"

#include "document/CTarvexVDoc.h"
#include "text/TextLanguage.h"
#include "view/MainView.h"
#include "widgets/ProgressPane.h"

LoadProgressReporter::LoadProgressReporter(CTarvexVDoc& doc, MainView& view, ProgressPane& pane, QObject* parent)
    : QObject(parent)
{
    connect(&doc, &CTarvexVDoc::loadProgress, this, [&pane](int percent) {
        if (pane.Text() != ReadingText())
            pane.Show(ReadingText(), percent);
        else
            pane.Step(percent);
    });
    connect(&doc, &CTarvexVDoc::modelLoaded, this, [&pane] { pane.Show(DrawingText(), -1); });
    // A load that failed, or kept the model shown, has nothing new to draw.
    for (auto ended : {&CTarvexVDoc::modelEmptied, &CTarvexVDoc::resultsLoaded})
        connect(&doc, ended, this, [&pane] {
            if (pane.Text() == ReadingText())
                pane.Finish();
        });
    connect(&doc, &CTarvexVDoc::loadFailed, this, [&pane] { pane.Finish(); });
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
