#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Each subject of the model includes only the subjects before it, in this
# order: text, memorie, istoric, strategii, exercitii. Every file under
# model/<subject>/ that includes model/<a later subject>/... is named with
# that include, and the test fails.
set -eu
cd "$1"
ordinea="text memorie istoric strategii exercitii"
# A subject's place in the order, from 0; -1 for a folder that is none.
locul() {
  i=0
  for s in $ordinea; do
    if [ "$s" = "$1" ]; then
      echo "$i"
      return
    fi
    i=$((i + 1))
  done
  echo -1
}
greseli=$(
  for subiect in $ordinea; do
    loc=$(locul "$subiect")
    [ -d model/"$subiect" ] || continue
    find model/"$subiect" -type f \( -name '*.h' -o -name '*.cpp' \) | sort |
      while read -r f; do
        sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(model/\([^/"]*\)/[^"]*\)".*|\2 \1|p' "$f" |
          while read -r tinta include; do
            if [ "$(locul "$tinta")" -gt "$loc" ]; then
              echo "$f includes \"$include\": $tinta comes after $subiect"
            fi
          done
      done
  done
)
if [ -n "$greseli" ]; then
  printf 'model/ has a subject that includes a later one:\n%s\n' "$greseli" >&2
  exit 1
fi
