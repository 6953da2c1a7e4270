#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The files of one folder (platform/ unless told another) include one
# another without a cycle: X.h and X.cpp count as one node X, and every
# `#include "folder/Y.h"` of theirs is an edge X -> Y. tsort finds the
# cycle and names its nodes.
set -eu
cd "$1"
dosar=${2:-platform}
muchii=$(
  for f in "$dosar"/*.h "$dosar"/*.cpp; do
    nod=$(basename "$f"); nod=${nod%.*}
    sed -n "s|^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$dosar/\\([^\"/]*\\)\\.[^\".]*\".*|\\1|p" "$f" |
      while read -r tinta; do echo "$nod $tinta"; done
  done
)
if ! ciclu=$(printf '%s\n' "$muchii" | tsort 2>&1 >/dev/null); then
  printf '%s/ has an include cycle:\n%s\n' "$dosar" "$ciclu" >&2
  exit 1
fi
