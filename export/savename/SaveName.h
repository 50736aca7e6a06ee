#pragma once
// The name a save dialog's choice is written under, and the "replace?"
// question about that final name (the extension rule may add to what was
// typed, so the dialog's own question about the typed name is not enough).

#include <QString>

#include <functional>

class QWidget;

namespace tv {

// The question asked before `path` is replaced, in the text language.
QString ReplaceQuestionText(const QString& path);

// Asks `question` and returns true when the user agrees.
using AskReplace = std::function<bool(const QString& question)>;

// The final name of `chosen`, or empty when the user declined to replace an
// existing file of that name. `ask` is called only when the final name exists.
QString ConfirmedSaveName(const QString& chosen, const std::function<QString(const QString&)>& finalName,
                          const AskReplace& ask);

// The question as a message box over `parent` ("Yes" / "No", "No" preselected).
AskReplace ReplaceQuestionBox(QWidget* parent);

} // namespace tv
