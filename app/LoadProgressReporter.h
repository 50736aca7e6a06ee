#pragma once
// The status bar's account of opening a plant: the document's percentages
// while it reads the file, then a note until the view has drawn the complete
// picture (a large plant shows its line model first), so that a long wait never
// passes in a window that says nothing.

#include <QObject>

class Document;
class MainView;
class ProgressPane;

class LoadProgressReporter : public QObject {
public:
    LoadProgressReporter(Document& doc, MainView& view, ProgressPane& pane, QObject* parent = nullptr);

    static QString ReadingText();
    static QString DrawingText();
};
