#pragma once
// The captions as the saved view keeps them, and back: the document's caption
// list seen through the saved view's caption interface, so that "Save text" and
// "Load text" carry the captions.

#include "model/captions/Caption.h"
#include "model/saved/SavedView.h"

#include <vector>

class Plant;

namespace tv {

SavedCaption ToSavedCaption(const Caption& c);
// A caption read back, before its owner is checked: a component caption saved
// without owner takes the first support standing at its point.
Caption FromSavedCaption(const SavedCaption& s, const Plant& model);

class DocumentCaptions : public SavedCaptionList {
public:
    DocumentCaptions(CaptionList& list, const Plant& model) : list(list), model(model) {}
    std::vector<SavedCaption> Captions() const override;
    // The list becomes the captions given whose owners still stand at their points.
    void Restore(std::vector<SavedCaption> captions) override;

private:
    CaptionList& list;
    const Plant& model;
};

}  // namespace tv
