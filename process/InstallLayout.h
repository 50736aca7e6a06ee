#pragma once
// Where a program finds its helpers (the picture renderer, the video module)
// and its shared files (the user guide). In a build tree the helpers lie
// beside the programs; in an installed tree, wherever its prefix was put, they
// lie in PREFIX/lib/tarvexv and the shared files in PREFIX/share/tarvexv, seen
// from the programs in PREFIX/bin. The folders relative to the programs'
// folder come from the install rules, so the two cannot disagree.

#include <filesystem>
#include <string>
#include <vector>

namespace tv {

// The running program's absolute path; empty, with the reason in `error`, when
// it cannot be read.
std::string OwnExecutable(std::string& error);

// The folders a helper of a program in `programFolder` is looked for in, in
// turn: beside it (a build tree), then the installed helpers' folder.
std::vector<std::filesystem::path> HelperFolders(const std::filesystem::path& programFolder);

// The installed shared-data folder (PREFIX/share/tarvexv) of a program in
// `programFolder`.
std::filesystem::path DataFolder(const std::filesystem::path& programFolder);

} // namespace tv
