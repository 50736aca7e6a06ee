/*
 * Turns the model's last load failure into text: empty when none, a fixed phrase for a non-results
 * file, a prefix plus the recorded detail for a damaged section, otherwise the message already
 * shown.
 */
#include "model/LoadFailureText.h"

#include "text/TextLanguage.h"

namespace tv {

std::string loadFailureText(const Plant& model)
{
    switch (model.LastFailure()) {
    case LoadFailure::None:
        return {};
    case LoadFailure::NotResultsFile:
        return BiText{"not a results file", "не является файлом результатов"}.str();
    case LoadFailure::DamagedSection:
        return BiText{"The results file is damaged: ", "Файл результатов повреждён: "}.str() +
               model.LastFailureDetail();
    case LoadFailure::NoModelData:
    case LoadFailure::BuildFailed:
        return model.LastMessage();
    }
    return {};
}

} // namespace tv
