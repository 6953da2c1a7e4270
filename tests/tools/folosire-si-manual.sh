#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The usage tarvonix-cli prints (in Romanian and in English), the rows of the
# reference's Commands table, the tags of the manual page's COMMANDS and the
# forms its SYNOPSIS writes out tell the same command forms: the same
# commands in the same order, each with the same options, literal words,
# brackets and number of arguments. The names of the arguments may differ
# (FISIER, FILE; PAGINA,POZITIE, PAGE,POS), so they are compared as one mark.
set -eu
program=$1
referinta=$2
pagina=$3
lucru=$(mktemp -d)
trap 'rm -rf "$lucru"' EXIT

# A form reduced to its shape: brackets, bars and parentheses apart; options,
# command words and the literal type names kept; every other word an X.
forma() {
  sed 's/\([][()|]\)/ \1 /g' | awk '{
    s = ""
    for (i = 1; i <= NF; ++i) {
      w = $i
      if (w !~ /^(-|[a-z]|Tablou$|Lista$|[][()|]$)/) w = "X"
      s = s (s == "" ? "" : " ") w
    }
    print s
  }'
}

# The forms of the usage: its "  tarvonix-cli" lines, a deeper indented line
# continuing the one before; without the generic --history line, --help and
# --version, which the page tells among its options.
folosire() {
  "$program" "$@" --help | awk '
    /^  tarvonix-cli / { if (f != "") print f; f = substr($0, 16); next }
    /^   / && f != "" { sub(/^ +/, " "); f = f $0; next }
    { if (f != "") print f; f = "" }
    END { if (f != "") print f }' |
    grep -v -e '^(new' -e '^--help' -e '^--version' | forma | sort
}
folosire >"$lucru/ro"
folosire --lang en >"$lucru/en"

awk '$0 == "## Commands" { in_ = 1; next } /^## / { in_ = 0 } in_' "$referinta" |
  sed -n 's/^| `\([^`]*\)` |.*/\1/p' | sed 's/\\|/|/g' | forma | sort >"$lucru/md"

LC_ALL=C groff -man -Tascii -P-cbou -rLL=400n -rHY=0 "$pagina" 2>/dev/null >"$lucru/pagina.txt"
sectiune_man() {
  awk -v titlu="$1" '$0 == titlu { in_ = 1; next } /^[A-Z]/ { in_ = 0 } in_' "$lucru/pagina.txt"
}
sectiune_man COMMANDS | awk '
  prev != "" && /^              [^ ]/ { print prev }
  { prev = ($0 ~ /^       [^ ]/) ? substr($0, 8) : "" }' | forma | sort >"$lucru/man"
# The synopsis writes some forms out and folds the others into "command".
sectiune_man SYNOPSIS | sed -n 's/^ *tarvonix-cli \([a-z].*\)/\1/p' | grep -v '^command ' | forma >"$lucru/sinopsis"

esec=0
compara() {
  if ! diff -u "$lucru/ro" "$lucru/$1" >"$lucru/diferente"; then
    echo "FAILED: the usage and $2 tell different command forms:" >&2
    cat "$lucru/diferente" >&2
    esec=1
  fi
}
test -s "$lucru/ro" || { echo "FAILED: no usage from $program" >&2; exit 1; }
compara en "the English usage"
compara md "$referinta"
compara man "the COMMANDS of $pagina"
# Each form the synopsis writes out is the usage's form of that command.
while read -r linie; do
  grep -qxF "$linie" "$lucru/ro" || { echo "FAILED: the SYNOPSIS of $pagina has a form the usage lacks: $linie" >&2; esec=1; }
done <"$lucru/sinopsis"
test -s "$lucru/sinopsis" || { echo "FAILED: no forms in the SYNOPSIS of $pagina" >&2; esec=1; }
test $esec = 0 || exit 1
echo "the usage, the reference and the manual page agree: $(wc -l <"$lucru/ro") command forms"
