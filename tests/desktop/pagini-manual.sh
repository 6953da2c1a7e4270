#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Each manual page given renders without a warning, as man(1) shows it and
# under groff's every warning, and has the sections a reader looks for.
set -eu
esec=0
for pagina in "$@"; do
  avertismente=$({
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pagina" 2>&1 >/dev/null
    zcat -f "$pagina" | groff -ww -z -man 2>&1
  })
  if [ -n "$avertismente" ]; then
    printf 'FAILED: %s renders with warnings:\n%s\n' "$pagina" "$avertismente" >&2
    esec=1
  fi
  titluri=$(zcat -f "$pagina" | LC_ALL=C groff -man -Tascii -P-cbou | grep '^[A-Z]')
  for sectiune in NAME SYNOPSIS DESCRIPTION 'OPTIONS|COMMANDS' 'EXIT STATUS' FILES EXAMPLES 'SEE ALSO'; do
    echo "$titluri" | grep -Eqx "$sectiune" || { echo "FAILED: $pagina lacks $sectiune" >&2; esec=1; }
  done
done
exit $esec
