#pragma once
// Whether the user protected a file against writing. A program that replaces
// files whole (a new file renamed over the old one) could replace such a file
// anyway; it asks first and leaves it as it is.

#include <string>

namespace tv {

// True for an existing regular file that has no write permission for anyone
// or not for the user the program runs as (Windows: the read-only attribute).
bool isWriteProtected(const std::string& path);

} // namespace tv
