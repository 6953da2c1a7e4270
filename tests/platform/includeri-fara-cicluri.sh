#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The platform's files include one another without a cycle: X.h and X.cpp
# count as one node X, and every `#include "platform/Y.h"` of theirs is an
# edge X -> Y. tsort finds the cycle and names its nodes.
set -eu
cd "$1"
muchii=$(
  for f in platform/*.h platform/*.cpp; do
    nod=$(basename "$f"); nod=${nod%.*}
    sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"platform/\([^"]*\)\.[^".]*".*|\1|p' "$f" |
      while read -r tinta; do echo "$nod $tinta"; done
  done
)
if ! ciclu=$(printf '%s\n' "$muchii" | tsort 2>&1 >/dev/null); then
  printf 'platform/ has an include cycle:\n%s\n' "$ciclu" >&2
  exit 1
fi
