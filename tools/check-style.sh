#!/usr/bin/env bash
# Checks the layout (.clang-format) and the names (.clang-tidy's
# identifier-naming check, doc/naming.md) of the folders that follow the
# convention. A folder joins the list once its code has been brought to it.
# Usage: tools/check-style.sh BUILD_DIR (a configured tree, for its
# compile_commands.json).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
folders=(display)

sources=()
headers=()
for folder in "${folders[@]}"; do
  while IFS= read -r f; do sources+=("$f"); done < <(find "$folder" -name '*.cpp' | sort)
  while IFS= read -r f; do headers+=("$f"); done < <(find "$folder" -name '*.h' | sort)
done

clang-format --dry-run -Werror "${sources[@]}" "${headers[@]}"
# Headers are checked through the sources that include them; only the listed
# folders' own headers count.
filter="^$PWD/($(IFS='|'; echo "${folders[*]}"))/"
if ! report=$(clang-tidy -p "$build" --quiet --header-filter="$filter" "${sources[@]}" 2>&1); then
  echo "$report" | grep -v -E "^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$"
  exit 1
fi
echo "check-style: ${#sources[@]} sources and ${#headers[@]} headers of ${folders[*]} follow the layout and the names"
