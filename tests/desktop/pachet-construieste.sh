#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the .deb of the build folder $1 in the folder $2, afresh, as
# `make deb` does, for the tests that look at it.
set -eu
# A umask that lets the group write, as many desktops set: the package's
# modes must not follow the umask of the one who builds it.
umask 002
rm -rf "$2"
mkdir -p "$2"
(cd "$1" && cpack -G DEB -B "$2" >"$2/cpack.log" 2>&1) || { cat "$2/cpack.log"; echo "FAILED: cpack" >&2; exit 1; }
ls "$2"/tarvonix_*.deb
