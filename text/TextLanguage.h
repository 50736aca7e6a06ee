#pragma once
// The process-wide text language: every user-visible text exists in English and
// Russian, and the flag picks one at the moment the text is produced.

#include <string>

namespace tv {

bool russianTexts();
void setRussianTexts(bool russian);

// An English/Russian pair (both UTF-8).
struct BiText {
    const char* en;
    const char* ru;
    const char* get() const { return russianTexts() ? ru : en; }
    std::string str() const { return get(); }
};

} // namespace tv
