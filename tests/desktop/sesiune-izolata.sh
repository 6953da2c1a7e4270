#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a desktop session of its own: a fresh home and XDG
# folders, a session bus of its own (dbus-run-session), no printers and no
# display. The test programs see TARVONIX_SESIUNE_IZOLATA and keep to it.
set -eu
radacina=$(mktemp -d)
trap 'rm -rf "$radacina"' EXIT INT TERM
export HOME="$radacina/home"
export XDG_DATA_HOME="$radacina/date"
export XDG_CONFIG_HOME="$radacina/configurare"
export XDG_CACHE_HOME="$radacina/cache"
export XDG_RUNTIME_DIR="$radacina/rulare"
# No system-wide Tarvonix, whatever this machine has installed.
export XDG_DATA_DIRS="$radacina/sistem"
export CUPS_SERVER="$radacina/fara-cups"
export TARVONIX_SESIUNE_IZOLATA=1
# Programs that the bus starts get its environment: they draw offscreen too.
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_DIRS"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP DESKTOP_SESSION DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- "$@"
