/*
 * Keeps at most one Russian Qt translator on the application. It is found again by its object name
 * among the application's direct children, so repeated calls neither stack translators nor leave
 * an old one behind.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tv {

namespace {

constexpr const char* kTranslatorName = "qtRussianTexts";

} // namespace

bool UseQtRussianTexts(bool russian)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    auto* installed = app->findChild<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly);
    // Russian is already installed, so there is nothing to load again.
    if (installed && russian)
        return true;
    if (installed) {
        // The translator is taken out of the application's lookup before it is deleted.
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    if (!russian)
        return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(kTranslatorName);
    // A failed load deletes the new translator, so no empty translator stays installed or
    // findable.
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace tv
