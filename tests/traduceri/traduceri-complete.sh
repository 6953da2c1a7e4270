#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text the interface translates has its English, under the context
# the program asks for it in. lupdate collects the texts of the sources into
# a copy of the .ts kept in the tree: a text without its English comes in
# unfinished, and a tr() that lupdate cannot tie to its class (the context
# would differ at run time) draws a warning. Either fails.
#   traduceri-complete.sh LUPDATE TS LUPDATE-ARGUMENTS...
set -eu
lupdate=$1
ts=$2
shift 2
temporar=$(mktemp -d)
trap 'rm -rf "$temporar"' EXIT
cp "$ts" "$temporar/copie.ts"
if ! "$lupdate" "$@" -ts "$temporar/copie.ts" >"$temporar/jurnal" 2>&1; then
  cat "$temporar/jurnal" >&2
  exit 1
fi
esec=0
if grep -E '\.(cpp|h):[0-9]+:' "$temporar/jurnal" >&2; then
  echo "FAILED: lupdate cannot read the texts above in their context" >&2
  esec=1
fi
if grep -q 'type="unfinished"' "$temporar/copie.ts"; then
  echo "FAILED: texts without their English in $ts (build the target actualizeaza_traducerile, then translate):" >&2
  grep -B1 'type="unfinished"' "$temporar/copie.ts" | grep '<source>' >&2
  esec=1
fi
exit $esec
