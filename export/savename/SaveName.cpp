/*
 * Decides the name a save goes to and asks before an existing file of that name is replaced.
 * ConfirmedSaveName applies the caller's naming rule and consults an AskReplace, which
 * ReplaceQuestionBox provides as a message box; tests or other callers can pass any function
 * instead.
 */
#include "export/savename/SaveName.h"

#include "text/TextLanguage.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace tv {

QString ReplaceQuestionText(const QString& path)
{
    // Shown with the platform's separators, so a Windows user sees backslashes.
    const QString name = QDir::toNativeSeparators(path);
    return QString::fromUtf8(BiText{"%1 already exists.\nDo you want to replace it?",
                                    "%1 уже существует.\nЗаменить его?"}
                                 .get())
        .arg(name);
}

QString ConfirmedSaveName(const QString& chosen, const std::function<QString(const QString&)>& finalName,
                          const AskReplace& ask)
{
    const QString path = finalName(chosen);
    // A dangling symbolic link counts too: writing would replace it.
    const QFileInfo info(path);
    // The question is only asked when something is at the final name; an empty result tells the
    // caller to cancel the save.
    if ((info.exists() || info.isSymLink()) && !ask(ReplaceQuestionText(path)))
        return {};
    return path;
}

AskReplace ReplaceQuestionBox(QWidget* parent)
{
    return [parent](const QString& question) {
        QMessageBox box(QMessageBox::Question,
                        QString::fromUtf8(BiText{"Confirm Save As", "Подтверждение сохранения"}.get()), question,
                        QMessageBox::Yes | QMessageBox::No, parent);
        // "No" is the default, so pressing Enter keeps the existing file.
        box.setDefaultButton(QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QString::fromUtf8(BiText{"&Yes", "&Да"}.get()));
        box.button(QMessageBox::No)->setText(QString::fromUtf8(BiText{"&No", "&Нет"}.get()));
        return box.exec() == QMessageBox::Yes;
    };
}

} // namespace tv
