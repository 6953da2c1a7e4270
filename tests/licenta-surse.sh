#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file says its licence in its first lines, so that a file
# copied out of the tree still carries it: C++, CMake, shell, make and the
# manual pages' roff.
set -eu
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  fisiere=$(git ls-files)
else
  fisiere=$(find . -type f ! -path './build*' ! -path './.git/*' | sed 's|^\./||')
fi
lipsa=0
for f in $fisiere; do
  case "$f" in
    *.cpp | *.h | *.cmake | *.sh | *.py | */CMakeLists.txt | CMakeLists.txt | Makefile | .ci/run | docs/man/*.[1-9]) ;;
    *) continue ;;
  esac
  test -f "$f" || continue
  if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "no licence line: $f" >&2
    lipsa=1
  fi
done
test $lipsa = 0
