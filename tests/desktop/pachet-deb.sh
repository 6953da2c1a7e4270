#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The .deb in the folder $1 (made by the deb_build test): what it depends on,
# and that its files land where the desktop and a Debian system look for
# them, unpacked into a scratch root as dpkg would install them.
set -eu
aici=$(cd "$(dirname "$0")" && pwd)
lucru=$(mktemp -d)
trap 'rm -rf "$lucru"' EXIT
esec() { echo "FAILED: $*" >&2; exit 1; }

deb=$(ls "$1"/tarvonix_*.deb)
dpkg-deb -I "$deb"

# What Qt and the desktop load at run time, besides what the program links.
depinde=$(dpkg-deb -f "$deb" Depends)
for nume in libqt6svg6 xdg-utils shared-mime-info desktop-file-utils libfile-mimeinfo-perl libqt6gui6 libqt6dbus6 \
  libqt6printsupport6; do
  echo "$depinde" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$nume" || esec "Depends lacks $nume"
done
# Every dependency is a real package (this machine has them all installed).
for nume in $(echo "$depinde" | tr ',' '\n' | sed 's/(.*//; s/|.*//; s/ //g'); do
  dpkg-query -W "$nume" >/dev/null 2>&1 || esec "no installed package $nume"
done

radacina="$lucru/radacina"
dpkg-deb -x "$deb" "$radacina"
cd "$radacina/usr"
for fisier in bin/tarvonix bin/tarvonix-cli lib/tarvonix/tarvonix \
  share/tarvonix/documentatie/index.htm share/tarvonix/HelpLista.html \
  share/tarvonix/documentatie/index.en.htm share/tarvonix/HelpLista.en.html \
  share/doc/tarvonix/copyright share/doc/tarvonix/changelog.gz share/doc/tarvonix/tarvonix-cli.md share/doc/tarvonix/history-format.md share/doc/tarvonix/exercises.md \
  share/doc/tarvonix/strategies.md \
  share/man/man1/tarvonix.1.gz share/man/man1/tarvonix-cli.1.gz \
  share/applications/org.tarvonix.Tarvonix.desktop \
  share/mime/packages/org.tarvonix.Tarvonix.xml \
  share/metainfo/org.tarvonix.Tarvonix.metainfo.xml \
  share/dbus-1/services/org.tarvonix.Tarvonix.service \
  share/icons/hicolor/scalable/apps/org.tarvonix.Tarvonix.svg \
  share/icons/hicolor/48x48/apps/org.tarvonix.Tarvonix.png \
  share/icons/hicolor/scalable/mimetypes/application-x-tarvonix.svg \
  share/icons/hicolor/48x48/mimetypes/application-x-tarvonix.png \
  share/icons/hicolor/scalable/mimetypes/application-x-tarvonix-history.svg \
  share/icons/hicolor/48x48/mimetypes/application-x-tarvonix-history.png; do
  test -e "$fisier" || esec "missing /usr/$fisier"
done
test "$(readlink bin/tarvonix)" = ../lib/tarvonix/tarvonix || esec "bin/tarvonix does not lead to the program"
# Data lies under share/: lib/ holds the program alone.
test "$(find lib -type f)" = lib/tarvonix/tarvonix || esec "files in /usr/lib besides the program: $(find lib -type f)"
for fisier in $(find . -type f); do
  case $(stat -c %a "$fisier") in
    644 | 755) ;;
    *) esec "$fisier has mode $(stat -c %a "$fisier")" ;;
  esac
done
test -z "$(find . -type d ! -perm 755)" || esec "folders not 755: $(find . -type d ! -perm 755)"

# Debian's own files: the licence in the machine-readable form, the history
# of this very version, the manual pages as man shows them.
head -n 1 share/doc/tarvonix/copyright | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  esec "copyright is not in the machine-readable format"
grep -qx 'License: GPL-3+' share/doc/tarvonix/copyright || esec "copyright names no licence"
zcat share/doc/tarvonix/changelog.gz | head -n 1 | grep -q "^tarvonix ($(dpkg-deb -f "$deb" Version)) " ||
  esec "the changelog does not begin with this version"
"$aici/pagini-manual.sh" share/man/man1/tarvonix.1.gz share/man/man1/tarvonix-cli.1.gz
# No address that leads nowhere: the metadata names no web site of ours.
! grep -q 'https://tarvonix' share/metainfo/org.tarvonix.Tarvonix.metainfo.xml || esec "the metadata names a site that does not exist"
grep -qx 'Exec=/usr/lib/tarvonix/tarvonix -dde' share/dbus-1/services/org.tarvonix.Tarvonix.service ||
  esec "the bus service does not start the installed program"
file share/icons/hicolor/48x48/apps/org.tarvonix.Tarvonix.png | grep -q 'PNG image data, 48 x 48' || esec "PNG icon"
for tip in application-x-tarvonix application-x-tarvonix-history; do
  file "share/icons/hicolor/48x48/mimetypes/$tip.png" | grep -q 'PNG image data, 48 x 48' || esec "PNG icon of $tip"
done
desktop-file-validate share/applications/org.tarvonix.Tarvonix.desktop
appstreamcli validate --no-net share/metainfo/org.tarvonix.Tarvonix.metainfo.xml
test "$(bin/tarvonix --version)" = "Tarvonix $(dpkg-deb -f "$deb" Version)" || esec "the program does not run"

# What the triggers of shared-mime-info and desktop-file-utils do after an
# install, then the desktop's own questions, with this root as the system.
update-mime-database share/mime
update-desktop-database share/applications
export XDG_DATA_DIRS="$radacina/usr/share"
touch "$lucru/lista.trvx"
echo 'tarvonix-istoric 1' >"$lucru/istoric.trvxh"
for pereche in lista.trvx=application/x-tarvonix istoric.trvxh=application/x-tarvonix-history; do
  fisier=${pereche%%=*} tip=${pereche#*=}
  test "$(xdg-mime query filetype "$lucru/$fisier")" = "$tip" || esec "$fisier is not found to be $tip"
  test "$(xdg-mime query default "$tip")" = org.tarvonix.Tarvonix.desktop || esec "no application for $tip"
done
echo "deb_package: all checks passed"
