#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's judgement of the .deb in the folder $1: no error and no warning.
# Every tag is shown, informational and overridden ones too, with its
# explanation.
set -eu
deb=$(ls "$1"/tarvonix_*.deb)
if ! raport=$(lintian --fail-on none --info --display-info --show-overrides "$deb" 2>&1); then
  echo "$raport"
  echo "FAILED: lintian did not run" >&2
  exit 1
fi
echo "$raport"
if echo "$raport" | grep -Eq '^[EW]: '; then
  echo "FAILED: lintian reports errors or warnings" >&2
  exit 1
fi
echo "deb_lintian: no errors, no warnings"
