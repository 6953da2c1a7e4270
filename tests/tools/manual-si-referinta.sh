#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# tarvonix-cli(1) and docs/tarvonix-cli.md tell the same commands and exit
# statuses: every row of the reference's Commands table (its command in
# backticks) is a command of the page's COMMANDS section, every "- N: ..."
# item of "Exit status" is a status of the page's EXIT STATUS,
# and the other way round.
set -eu
referinta=$1
pagina=$2
lucru=$(mktemp -d)
trap 'rm -rf "$lucru"' EXIT

# The lines of a "## Title" section of the reference, up to the next "## ".
sectiune_md() {
  awk -v titlu="## $1" '$0 == titlu { in_ = 1; next } /^## / { in_ = 0 } in_' "$referinta"
}

# The page as man shows it, in plain ASCII on lines long enough that no tag
# is broken, without hyphenation; then the lines of one section, up to the
# next heading (a line that starts with a capital at the margin).
LC_ALL=C groff -man -Tascii -P-cbou -rLL=400n -rHY=0 "$pagina" >"$lucru/pagina.txt"
sectiune_man() {
  awk -v titlu="$1" '$0 == titlu { in_ = 1; next } /^[A-Z]/ { in_ = 0 } in_' "$lucru/pagina.txt"
}

# A command of the table: the first cell, in backticks, with "\|" read as "|".
sectiune_md Commands | sed -n 's/^| `\([^`]*\)` |.*/\1/p' | sed 's/\\|/|/g' | sort -u >"$lucru/comenzi-md"
# A command of the page: the tag of a tagged paragraph, at the first indent,
# its text on the next line at the second.
sectiune_man COMMANDS | awk '
  prev != "" && /^              [^ ]/ { print prev }
  { prev = ($0 ~ /^       [^ ]/) ? substr($0, 8) : "" }' | sed 's/ *$//' | sort -u >"$lucru/comenzi-man"

sectiune_md 'Exit status' | sed -n 's/^- \([0-9][0-9]*\): .*/\1/p' | sort -u >"$lucru/coduri-md"
sectiune_man 'EXIT STATUS' | sed -n 's/^       \([0-9][0-9]*\)  .*/\1/p' | sort -u >"$lucru/coduri-man"

esec=0
compara() {
  ce=$1
  test -s "$lucru/$ce-md" || { echo "FAILED: no $ce found in $referinta" >&2; esec=1; }
  test -s "$lucru/$ce-man" || { echo "FAILED: no $ce found in $pagina" >&2; esec=1; }
  comm -23 "$lucru/$ce-md" "$lucru/$ce-man" | sed "s|^|FAILED: in $referinta, not in $pagina ($ce): |" >&2
  comm -13 "$lucru/$ce-md" "$lucru/$ce-man" | sed "s|^|FAILED: in $pagina, not in $referinta ($ce): |" >&2
  cmp -s "$lucru/$ce-md" "$lucru/$ce-man" || esec=1
}
compara comenzi
compara coduri
test $esec = 0 || exit 1
echo "the manual page and the reference agree: $(wc -l <"$lucru/comenzi-md") commands, $(tr '\n' ' ' <"$lucru/coduri-md")exit statuses"
