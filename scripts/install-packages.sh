#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and testing Tarvonix needs, and only
# those that are missing. Every package the project uses is listed here.
set -euo pipefail

packages=(
  build-essential
  cmake
  make
  libgtest-dev
  libgmock-dev
  clang-14
  libclang-rt-14-dev
  # The application: Qt 6 widgets, its SVG icon support, and Help's opener.
  qt6-base-dev
  qt6-svg-dev
  libqt6svg6
  # The English translation: lrelease and lupdate, and their CMake package.
  qt6-l10n-tools
  qt6-tools-dev
  libx11-dev
  fonts-dejavu-core
  xdg-utils
  # Screen readers' view of the window: the accessibility bus and the
  # Python client the desktop tests read it with.
  at-spi2-core
  python3-pyatspi
  # On the desktop: the session bus for tests of the one running copy, the
  # validators of the desktop files, the type database and the tools that
  # find a document's type and program, and what CPack needs for the .deb.
  dbus-daemon
  dbus-bin
  desktop-file-utils
  appstream
  shared-mime-info
  libfile-mimeinfo-perl
  dpkg-dev
  file
  # The package as Debian judges it: lintian, hardening-check (devscripts),
  # and the manual pages rendered as man(1) shows them.
  lintian
  devscripts
  man-db
  groff-base
  # Looking at the real window on a machine without a screen.
  xvfb
  xauth
  xdotool
  imagemagick
  # What a printed PDF says, read back by the tests of the sheets and the
  # results.
  poppler-utils
  # make bench: Google Benchmark, jq to read its results, valgrind to
  # profile.
  libbenchmark-dev
  jq
  valgrind
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
