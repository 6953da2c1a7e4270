#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's files include one another without a cycle, but for the one
# the design asks for: a page knows its memory. X.h and X.cpp count as one
# node X, and every `#include "Y.h"` of theirs that names a file of the tree
# is an edge X -> Y; the tests, benchmarks and fuzzers are left out. tsort
# finds a cycle and names its nodes.
set -eu
cd "$1"
muchii=$(
  for f in $(find about app dialogs doc model platform res tools views -name '*.h' -o -name '*.cpp' | sort); do
    nod=${f%.*}
    sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)\.[^".]*".*|\1|p' "$f" |
      while read -r tinta; do
        # Written from the root of the tree, or beside the file.
        [ -e "$tinta.h" ] || tinta=$(dirname "$f")/$tinta
        [ -e "$tinta.h" ] || continue
        [ "$tinta" = "$nod" ] && continue
        # The page and its memory refer to each other by design.
        [ "$nod" = model/memorie/PaginaMemorie ] && [ "$tinta" = model/memorie/Memorie ] && continue
        echo "$nod $tinta"
      done
  done
)
if ! ciclu=$(printf '%s\n' "$muchii" | tsort 2>&1 >/dev/null); then
  printf 'the sources include one another in a cycle:\n%s\n' "$ciclu" >&2
  exit 1
fi
