#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running program as a screen reader does, through AT-SPI, in the
# desktop session of sesiune-izolata.sh: an X server of its own (Xvfb), the
# accessibility bus on the session's bus, the program on a document of two
# objects, then citeste-atspi.py. Skips (77) only where that cannot be had.
# Usage: accesibilitate-atspi.sh TARVONIX TARVONIX_CLI
set -eu
program=$1
cli=$2
aici=$(dirname "$0")
lansator=/usr/libexec/at-spi-bus-launcher
# Debian's Python, which the Debian package of pyatspi is for, whatever
# other Python comes first in PATH.
python=/usr/bin/python3

sari() {
  echo "SKIP: $1" >&2
  exit 77
}
command -v Xvfb >/dev/null || sari "no Xvfb (package xvfb)"
[ -x "$lansator" ] || sari "no $lansator (package at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || sari "no pyatspi (package python3-pyatspi)"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || sari "no session bus"

dosar=$(mktemp -d)
pidX=
pidBus=
pidProgram=
curata() {
  for p in $pidProgram $pidBus $pidX; do kill "$p" 2>/dev/null || true; done
  rm -rf "$dosar"
}
trap curata EXIT INT TERM

# The server writes its display's number once it takes connections.
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$dosar/ecran" 2>"$dosar/xvfb.log" &
pidX=$!
i=0
until [ -s "$dosar/ecran" ]; do
  i=$((i + 1))
  [ $i -le 300 ] || { cat "$dosar/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  kill -0 $pidX 2>/dev/null || { cat "$dosar/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(cat "$dosar/ecran")"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The bus launcher reads its settings from the system's schemas, which the
# session's own data folders leave out; what it writes stays in memory.
export GSETTINGS_SCHEMA_DIR=/usr/share/glib-2.0/schemas
export GSETTINGS_BACKEND=memory

"$lansator" --launch-immediately >"$dosar/bus.log" 2>&1 &
pidBus=$!

document="$dosar/harta.trvx"
"$cli" new "$document" 2 8 >/dev/null
"$cli" alloc "$document" Intreg 42 --at 1,3 >/dev/null
"$cli" alloc "$document" Intreg -2147483648 >/dev/null

"$program" "$document" >"$dosar/program.log" 2>&1 &
pidProgram=$!

"$python" "$aici/citeste-atspi.py" $pidProgram || { cat "$dosar/program.log" "$dosar/bus.log" >&2; exit 1; }
