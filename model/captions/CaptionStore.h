#pragma once
// Where the captions of the results file shown are saved and restored ("Save
// text", "Load text"). The storage side implements it; the document holds one.

#include "model/captions/Caption.h"

namespace tv {

class CaptionStore {
public:
    virtual ~CaptionStore() = default;
    // Saves the captions (and whatever view state goes with them) for the
    // results file shown. False when nothing was saved.
    virtual bool SaveCaptions(const CaptionList& captions) = 0;
    // Replaces the captions by the ones saved for the results file shown: the
    // list is emptied first, and each caption read goes through
    // ReattachCaptionOwner. False when nothing was restored.
    virtual bool LoadCaptions(CaptionList& captions) = 0;
};

}  // namespace tv
