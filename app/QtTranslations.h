#pragma once
// Qt's own texts (standard buttons, file and font dialogs, message boxes) in
// the program's language. The translator is a child of the application object
// and lives as long as it; switching the language replaces or removes it.

namespace tv {

// Installs Qt's Russian texts on the running application, or removes them for
// English. False when Russian was asked for and Qt's file of them could not be
// read: Qt's dialogs then stay English.
bool UseQtRussianTexts(bool russian);

} // namespace tv
