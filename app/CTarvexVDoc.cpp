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
    void showMessage(const std::string& text, const std::string& caption) override
    {
        QMessageBox::information(parent, QString::fromStdString(caption), QString::fromStdString(text));
    }
    QWidget* parent = nullptr;
};

CTarvexVDoc::CTarvexVDoc(QObject* parent) : QObject(parent), sink(new BoxSink)
{
    model.SetMessageSink(sink);
}

CTarvexVDoc::~CTarvexVDoc()
{
    model.SetMessageSink(nullptr);
    delete sink;
}

void CTarvexVDoc::SetMessageParent(QWidget* parent) { sink->parent = parent; }

void CTarvexVDoc::SetLanguage(int lang)
{
    language = lang;
    tv::setRussianTexts(lang == 2);
    model.UpdateCategoryTitles();
}

bool CTarvexVDoc::LoadFrom(const QString& path)
{
    tv::BinFile file;
    try {
        file = tv::BinFile::open(QFile::encodeName(path).toStdString());
    } catch (const tv::FileError& e) {
        emit loadFailed(QString::fromStdString(e.what()));
        return false;
    }
    // The selection refers to element positions of the model it was made on.
    CSelectElementsContainer::Instance().SetModel(nullptr);
    if (!model.Load(file)) {
        // Failures with a message box have shown it; the silent ones are reported too.
        emit loadFailed(model.LastMessage().empty() ? QString::fromStdString(tv::loadFailureText(model))
                                                    : QString());
        return false;
    }
    CSelectElementsContainer::Instance().SetModel(&model.ElementAccess());
    return true;
}

bool CTarvexVDoc::OpenDocument(const QString& path)
{
    if (!LoadFrom(path)) {
        emit modelLoaded();  // the view shows the emptied model
        return false;
    }
    filePath = QFileInfo(path).absoluteFilePath();
    emit modelLoaded();
    return true;
}

bool CTarvexVDoc::Reload()
{
    if (!CanReload())
        return false;
    QFileInfo info(filePath);
    if (info.exists() && info.size() == 0)
        return false;
    bool ok = LoadFrom(filePath);
    emit modelLoaded();
    return ok;
}
