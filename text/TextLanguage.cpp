/*
 * Holds the process-wide text language flag, English until set.
 */
#include "text/TextLanguage.h"

namespace tv {
namespace {
bool g_russian = false;
}

bool russianTexts() { return g_russian; }
void setRussianTexts(bool russian) { g_russian = russian; }

} // namespace tv
