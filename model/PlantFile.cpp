/*
 * Reads a results file into memory, builds a plant from those bytes, keeps them for later
 * load-case reads, and records the file's size and time for comparison. Open must come before
 * Load, and Load must succeed before ReadLoadCase and Unchanged mean anything. Each call first
 * empties Problem().
 */
#include "model/PlantFile.h"

#include "model/LoadFailureText.h"
#include "text/TextLanguage.h"

#include <exception>
#include <system_error>
#include <utility>

bool PlantFile::Open(const std::string& path)
{
    problem.clear();
    try {
        // On a read error `opened` keeps its previous contents and `problem` holds the bilingual
        // notice followed by the error's own text.
        opened = tv::BinFile::open(path);
    } catch (const tv::FileError& e) {
        problem = tv::BiText{"The results file cannot be read.\n", "Файл результатов не может быть прочитан.\n"}.get() +
                  std::string(e.what());
        return false;
    }
    // The path is stored only on success, because Load takes the size and time from it.
    openedPath = path;
    return true;
}

bool PlantFile::Load(Plant& model, const ModelLoadOptions& options, const std::string& shownName)
{
    problem.clear();
    if (!model.Load(opened, options)) {
        // A failure with a message of its own has told it.
        if (model.LastMessage().empty())
            problem = tv::BiText{"Cannot load ", "Не удалось загрузить "}.get() + shownName + ":\n" +
                      tv::loadFailureText(model);
        // The failed bytes are dropped; `loaded` still holds the previously loaded file.
        opened = tv::BinFile();
        return false;
    }
    loaded = std::move(opened);
    opened = tv::BinFile();
    // Errors are ignored here: a failed query gives the standard error values, which later differ
    // from a good reading, so Unchanged reports false.
    std::error_code error;
    loadedSize = std::filesystem::file_size(openedPath, error);
    loadedModified = std::filesystem::last_write_time(openedPath, error);
    return true;
}

bool PlantFile::ReadLoadCase(Plant& model, int loadCase)
{
    problem.clear();
    // Rewinds first, because each forms pass reads from the start of the file.
    loaded.seek(0, tv::BinFile::Origin::Begin);
    try {
        if (model.ReadForms(loaded, loadCase))
            return true;
    } catch (const std::exception& e) {
        problem = e.what();
        return false;
    }
    // Reached when ReadForms returned false without throwing, so the model's own failure text
    // explains it.
    problem = tv::BiText{"The results could not be read: ", "Результаты не прочитаны: "}.get() +
              model.LastResultsFailure();
    return false;
}

bool PlantFile::Unchanged(const std::string& path) const
{
    std::error_code sizeError, timeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(path, timeError);
    // Either query failing counts as changed.
    return !sizeError && !timeError && size == loadedSize && modified == loadedModified;
}

void PlantFile::Clear()
{
    loaded = tv::BinFile();
    opened = tv::BinFile();
}

std::string PlantFile::ChangedOnDiskText()
{
    return tv::BiText{"The results file has changed on disk since it was loaded. The results shown are read from the "
                      "loaded copy; Reload (Ctrl+F2) reads the new file.",
                      "Файл результатов изменился на диске после загрузки. Показанные результаты прочитаны из "
                      "загруженной копии; команда «Перечитать» (Ctrl+F2) прочитает новый файл."}
        .get();
}
