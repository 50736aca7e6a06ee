#pragma once
// The extension rule of the save dialogs: the name a file is written under
// when the user typed a name without the format's extension.

#include <string>
#include <vector>

namespace tv {

// `chosen` as it is when its file name (the part after the last '/') holds one
// of `extensions` (each with its dot, matched in any letter case) anywhere
// after its first character; otherwise `chosen` with `appended` added. Only
// the file name counts, so a folder such as "avi-clips" or "old.dxf" never
// stands in for the extension.
std::string NameWithExtension(const std::string& chosen, const std::vector<std::string>& extensions,
                              const std::string& appended);

} // namespace tv
