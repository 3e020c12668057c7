#!/usr/bin/env bash
# Fails when a tracked C++ source is not as the repository's .clang-format writes it, naming each
# place; `clang-format -i FILE` mends a file.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 -r -n 50 -P "${JOBS:-2}" clang-format --dry-run -Werror; then
  echo "check-format: the files named above are out of .clang-format (clang-format -i FILE mends them)" >&2
  exit 1
fi
echo "check-format: $(git ls-files '*.cpp' '*.h' | wc -l) files as .clang-format writes them"
