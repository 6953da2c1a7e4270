#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs of the .deb in the folder $1, as installed, carry Debian's
# hardening: PIE, stack protector, fortified functions, read-only
# relocations bound at start. Control-flow protection is not asked for:
# Debian 12's C start files carry no IBT/SHSTK marks, so no program linked
# on it has them (/usr/bin/ls neither).
set -eu
lucru=$(mktemp -d)
trap 'rm -rf "$lucru"' EXIT
dpkg-deb -x "$(ls "$1"/tarvonix_*.deb)" "$lucru"
hardening-check --nocfprotection "$lucru/usr/lib/tarvonix/tarvonix" "$lucru/usr/bin/tarvonix-cli"
