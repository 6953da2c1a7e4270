#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the pictures of the help pages from the built program:
#   res/documentatie/imagini/*.png  screenshots of tarvonix, for index.htm
#   res/HelpLista.png               the drawn picture of HelpLista.html
# It builds nothing: run `make build` first. It prepares documents with
# build/tools/tarvonix-cli, opens them in build/app/tarvonix on a virtual
# screen (xvfb-run), clicks with xdotool, and captures with ImageMagick.
# Look at every picture after a run: the clicks use fixed positions in a
# 1280x800 window, and a changed layout moves them.
set -euo pipefail

radacina=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$radacina/build}
app=$build/app/tarvonix
cli=$build/tools/tarvonix-cli
imagini=$radacina/res/documentatie/imagini

for program in "$app" "$cli"; do
  [ -x "$program" ] || { echo "missing $program: run make build first" >&2; exit 1; }
done

if [ -z "${TARVONIX_IN_XVFB:-}" ]; then
  exec env TARVONIX_IN_XVFB=1 xvfb-run -a -s '-screen 0 1280x800x24' "$0" "$@"
fi

lucru=$(mktemp -d)
pid_app=
opreste_app() {
  if [ -n "$pid_app" ]; then
    kill "$pid_app" 2>/dev/null || true
    wait "$pid_app" 2>/dev/null || true
    pid_app=
  fi
}
trap 'opreste_app; rm -rf "$lucru"' EXIT
mkdir -p "$imagini"
# A private settings folder: the runs leave the user's recent-file list alone.
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 XDG_CONFIG_HOME=$lucru/config

# --- documents ---------------------------------------------------------------
# Every type, a list of three elements whose order differs from the order of
# their addresses, and free cells between objects.
doc=$lucru/tipuri.trvx
"$cli" new "$doc" 4 24
"$cli" alloc "$doc" Intreg 42 >/dev/null
"$cli" alloc "$doc" Real 2.5 >/dev/null
"$cli" alloc "$doc" SirDeCaractere salut >/dev/null
"$cli" alloc "$doc" Tablou 3 7 8 9 >/dev/null
"$cli" alloc "$doc" Lista 10 --at 1,0 >/dev/null
"$cli" alloc "$doc" Intreg 5 --at 1,6 >/dev/null
"$cli" alloc "$doc" Lista 20 --after 4 >/dev/null
"$cli" alloc "$doc" Lista 30 --before 4 >/dev/null
"$cli" alloc "$doc" Real 0.5 --at 2,4 >/dev/null
"$cli" alloc "$doc" SirDeCaractere ab --at 3,2 >/dev/null
"$cli" alloc "$doc" Intreg 7 --at 3,12 >/dev/null
"$cli" check "$doc"

# --- helpers -------------------------------------------------------------------
# Starts the program with the given arguments, waits for a window whose
# title matches $1 and leaves its id in $fereastra.
porneste() {
  local titlu=$1; shift
  "$app" "$@" >/dev/null 2>&1 &
  pid_app=$!
  fereastra=$(xdotool search --sync --onlyvisible --name "$titlu" | head -1)
  sleep 1
}

# The main window fills the screen (there is no window manager to maximise it).
umple_ecranul() {
  xdotool windowmove "$1" 0 0 windowsize "$1" 1280 800
  sleep 1
}

asteapta_fereastra() {
  xdotool search --sync --onlyvisible --name "$1" | head -1
  sleep 1
}

# capture SURSA IESIRE [GEOMETRIE] [LATIME]: a window id or "root", an optional
# crop (WxH+X+Y) and an optional width to scale down to.
captura() {
  local sursa=$1 iesire=$2 decupare=${3:-} latime=${4:-}
  local brut=$lucru/brut.png
  import -window "$sursa" "$brut"
  local args=("$brut")
  [ -n "$decupare" ] && args+=(-crop "$decupare" +repage)
  [ -n "$latime" ] && args+=(-resize "${latime}x>")
  convert "${args[@]}" -strip -colors 128 PNG8:"$iesire"
}

clic() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep 0.7; }

# --- the drawn picture of the list help page -----------------------------------
deseneaza_lista() {
  local iesire=$1
  local args=(-size 500x150 xc:white -font DejaVu-Sans -pointsize 11 -stroke none)
  local x0s=(10 165 320) adrese=("(0,0)" "(0,12)" "(1,3)")
  local celule=("10 10 nil nil 0 12" "20 20 0 0 1 3" "30 30 0 12 nil nil")
  local i k x cx y=36 culoare
  for i in 0 1 2; do
    x=${x0s[$i]}
    args+=(-fill black -draw "text $((x + 30)),13 'adresa ${adrese[$i]}'")
    read -ra t <<<"${celule[$i]}"
    for k in 0 1 2 3 4 5; do
      cx=$((x + k * 23))
      args+=(-fill '#eeeeee' -stroke black -draw "rectangle $cx,$y $((cx + 22)),$((y + 22))" -stroke none)
      culoare=black
      [ $k -lt 2 ] && culoare=blue
      args+=(-fill "$culoare" -draw "text $((cx + 3)),$((y + 15)) '${t[$k]}'")
    done
    args+=(-fill black -draw "text $((x + 4)),$((y - 4)) 'val.'"
      -draw "text $((x + 50)),$((y - 4)) 'pred.'" -draw "text $((x + 97)),$((y - 4)) 'urm.'")
  done
  # successor links in red, predecessor links in green
  args+=(-stroke '#c00000' -strokewidth 2 -fill none
    -draw "line 125,59 125,92" -draw "line 125,92 175,92" -draw "line 175,92 175,60"
    -draw "line 280,59 280,92" -draw "line 280,92 330,92" -draw "line 330,92 330,60"
    -stroke '#008000'
    -draw "line 210,59 210,112" -draw "line 210,112 20,112" -draw "line 20,112 20,60"
    -draw "line 365,59 365,118" -draw "line 365,118 168,118" -draw "line 168,118 168,60"
    -stroke none -fill '#c00000' -draw "polygon 170,66 180,66 175,59"
    -draw "polygon 325,66 335,66 330,59"
    -fill '#008000' -draw "polygon 15,66 25,66 20,59" -draw "polygon 163,66 173,66 168,59"
    -fill '#c00000' -draw "text 10,140 'rosu: urmatorul (Urm.Pag, Urm.Poz)'"
    -fill '#008000' -draw "text 245,140 'verde: predecesorul (Pred.Pag, Pred.Poz)'")
  convert "${args[@]}" -strip PNG8:"$iesire"
}
deseneaza_lista "$radacina/res/HelpLista.png"

# --- the main window -------------------------------------------------------------
# Positions below are in the 1280x800 main window: cell (page p, position s) of
# the 4 x 24 map has its centre near x = 34 + 52 s, y = 314 + 131 p.
celula() { clic $((34 + 52 * $2)) $((314 + 131 * $1)) "${3:-1}"; }
buton_modifica() { clic 140 205; }

porneste 'tipuri.trvx - Tarvonix' "$doc"
umple_ecranul "$fereastra"
captura root "$imagini/fereastra.png" "" 800
captura root "$imagini/lista-obiecte.png" "548x185+0+50"
captura root "$imagini/harta.png" "1260x530+6+246" 800
# The memory statistics at the right of the status bar.
captura root "$imagini/bara-stare.png" "720x24+560+776"

# The allocation menu of a free cell, with the chosen-cell command ticked.
celula 2 14 3
xdotool key Down Return        # the first item: "Aloca in casutza pe care am ales-o"
sleep 0.7
celula 2 14 3
captura root "$imagini/meniu-aloca.png" "560x260+640+540"
xdotool key Escape
sleep 0.5

# The integer dialog, opened with Modifica on the integer at (0, 0).
celula 0 0
buton_modifica
dialog=$(asteapta_fereastra 'obiect tip Intreg')
captura "$dialog" "$imagini/dialog-intreg.png"
xdotool key Escape
sleep 0.5

# The array dialog on the array at (0, 16), with its explanation shown.
celula 0 16
buton_modifica
dialog=$(asteapta_fereastra 'obiect tip Tablou')
xdotool mousemove --window "$dialog" 110 101 click 1   # Ajutor
sleep 0.7
captura "$dialog" "$imagini/dialog-tablou.png"
xdotool mousemove --window "$dialog" 60 70 click 1     # OK
sleep 0.5

# The list dialog on the element at (1, 0), with its help page shown.
celula 1 0
buton_modifica
dialog=$(asteapta_fereastra 'obiect tip Lista')
xdotool mousemove --window "$dialog" 460 48 click 1    # Ajutor
sleep 1.5
captura "$dialog" "$imagini/dialog-lista.png"
xdotool mousemove --window "$dialog" 458 20 click 1    # OK
sleep 0.5

# A real that does not fit after the chosen cell (2, 20): the status bar says
# why while "Memorie insuficienta!" is shown. The chosen-cell mode is still on.
celula 2 20 3
xdotool key Down Down Down Return   # "Aloca Real"
sleep 1
captura root "$imagini/alocare-esuata.png" "660x24+0+776"
xdotool key Return
sleep 0.5

# The tool tip of a list element's cell: its successor's position. The click
# makes the window active, which tool tips need.
celula 1 5
xdotool mousemove_relative 3 3
sleep 2
captura root "$imagini/inspector.png" "520x150+200+420"

# File / Exporta harta...: the File menu, then the scale dialog after a name is
# typed in the file dialog (the crop stops above the recent files, which name
# a temporary folder). The exported picture itself, at 100%, is the last
# picture of the export section.
xdotool key Escape
sleep 0.5
xdotool key alt+f
sleep 0.7
captura root "$imagini/meniu-file.png" "300x160+0+20"
xdotool key e
dialog=$(asteapta_fereastra '^Exporta harta$')
xdotool type --delay 20 "$lucru/harta-export.png"
xdotool key Return
sleep 1
dialog=$(xdotool search --sync --onlyvisible --name '^Exporta harta$' | tail -1)
sleep 0.5
captura "$dialog" "$imagini/dialog-export.png"
xdotool key Return
sleep 1
convert "$lucru/harta-export.png" -resize '800x>' -strip -colors 128 PNG8:"$imagini/harta-export.png"
opreste_app

# --- the history ---------------------------------------------------------------------
# A lesson written by hand, opened with the Istoric pane shown (the setting
# the View menu remembers). The pane's rows are 14 pixels apart from y = 86;
# its buttons sit at the bottom right.
istoric=$lucru/lectie.trvxh
cat >"$istoric" <<'LECTIE'
tarvonix-istoric 1
# O lectie: fiecare tip, un sir care se muta, o eliberare si o casuta aleasa.
memorie 4 24
alloc Intreg 42
alloc Real 2.5
alloc SirDeCaractere "salut"
alloc Tablou 3 7 8 9
alloc Lista 10 --at 1,0
alloc Lista 20 --after 4
free 1
alloc Intreg 5 --at 0,2
set 1 "buna ziua"
alloc Tablou 6 --at 1,20
LECTIE
mkdir -p "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications"
printf '[Panouri]\nIstoric=true\n' >"$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Tarvonix.conf"
rand_pas() { clic 1100 $((86 + 14 * $1)); }

porneste 'lectie.trvxh - Tarvonix' "$istoric"
umple_ecranul "$fereastra"
captura root "$imagini/istoric-fisier.png" "" 800
# The present step: a chosen cell too close to the end of its page.
captura root "$imagini/istoric-panou.png" "275x725+1005+50"
# Step 8 in the past: both panes as they were, its cells marked.
rand_pas 8
captura root "$imagini/istoric-trecut.png" "" 800
clic 1230 757   # Reia de aici
captura root "$imagini/istoric-reia.png" "275x725+1005+50"
opreste_app
rm -f "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Tarvonix.conf"

# --- the new-memory dialog ----------------------------------------------------------
porneste 'Document nou'
captura "$fereastra" "$imagini/document-nou.png"
opreste_app

# --- the placement strategies compared ------------------------------------------------
# The classic pair: four pages of 32 with free runs of 10, 14, 13 and 18 at
# their starts, then the requests (strings of n - 1 characters take n cells).
# The window opens at the last step, where one rule refuses; it is made to
# fill the screen.
pereche_clasica() {
  local iesire=$1; shift
  local zone=(10 14 13 18) p n
  {
    printf 'tarvonix-istoric 1\nmemorie 4 32\n'
    for p in 0 1 2 3; do
      printf 'alloc SirDeCaractere "%s" --at %d,0\n' "$(printf 'z%.0s' $(seq 2 "${zone[$p]}"))" "$p"
      printf 'alloc SirDeCaractere "%s" --at %d,%d\n' "$(printf 'u%.0s' $(seq 2 $((32 - zone[p]))))" "$p" "${zone[$p]}"
    done
    for p in 0 1 2 3; do printf 'free %d\n' "$p"; done
    for n in "$@"; do printf 'alloc SirDeCaractere "%s"\n' "$(printf 'x%.0s' $(seq 2 "$n"))"; done
  } >"$iesire"
}
compara_strategiile() {
  local istoric=$1 imagine=$2
  porneste "$(basename "$istoric") - Tarvonix" "$istoric"
  umple_ecranul "$fereastra"
  clic 96 8      # View
  clic 170 117   # Compara strategiile...
  local comparatie
  comparatie=$(asteapta_fereastra '^Compara strategiile$')
  xdotool windowmove "$comparatie" 0 0 windowsize "$comparatie" 1280 800
  sleep 1
  captura "$comparatie" "$imagine" "" 900
  opreste_app
}
pereche_clasica "$lucru/pereche.trvxh" 12 13 18 10 2
compara_strategiile "$lucru/pereche.trvxh" "$imagini/strategii-fereastra.png"
pereche_clasica "$lucru/invers.trvxh" 12 10 14 18
compara_strategiile "$lucru/invers.trvxh" "$imagini/strategii-invers.png"
# --- exercises ---------------------------------------------------------------------
# File / Exercitiu nou... on an empty memory: the dialog with seed 42, then the
# exercise it makes. The pane's buttons: Nu incape (1040, 263), Urmatoarea
# (1195, 263), Arata raspunsul (1195, 291); a cell of page p, position k of
# the 2 x 16 map, numbered while the exercise runs, lies at
# (52 + 57 k, 391 + 256 p).
exercitiu=$lucru/exercitiu.trvx
"$cli" new "$exercitiu" 2 16
casuta_ex() { clic $((52 + 57 * $2)) $((391 + 256 * $1)); }
porneste 'exercitiu.trvx - Tarvonix' "$exercitiu"
umple_ecranul "$fereastra"
clic 20 8
clic 78 163
asteapta_fereastra '^Exercitiu nou$' >/dev/null
xdotool mousemove 680 248 click --repeat 3 1
xdotool type --delay 20 42
sleep 0.5
captura root "$imagini/exercitiu-dialog.png" "540x360+360+178"
clic 665 510        # Incepe
sleep 1
clic 1040 263       # 1: a real from (0, 13) does not fit
clic 1195 263
casuta_ex 0 0       # 2: an array at the start
clic 1195 263
xdotool mousemove 600 240
sleep 0.5
captura root "$imagini/exercitiu-intrebare.png" "" 800
casuta_ex 0 14      # 3: a list element, wrongly on page 0; then the answer shown
clic 1195 291
xdotool mousemove 600 240
sleep 0.5
captura root "$imagini/exercitiu-gresit.png" "" 800
clic 1195 263
for _ in $(seq 1 14); do
  clic 1040 263
  clic 1195 291
  clic 1195 263
done
xdotool mousemove 600 240
sleep 0.5
captura root "$imagini/exercitiu-rezumat.png" "" 800
# --- without a mouse, long values, palettes -------------------------------------
# The palettes come from the setting View > Paleta remembers; the keyboard's
# picture moves the focus by arrows from a clicked cell and opens its menu
# with the Menu key; the long values show in a window too narrow for them.
setari="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Tarvonix.conf"
mkdir -p "$(dirname "$setari")"
lungi=$lucru/lungi.trvx
"$cli" new "$lungi" 3 24
"$cli" alloc "$lungi" Intreg -2147483648 >/dev/null
"$cli" alloc "$lungi" Real 12345.678 >/dev/null
"$cli" alloc "$lungi" Intreg 100000 >/dev/null
"$cli" alloc "$lungi" SirDeCaractere "ab" --at 1,0 >/dev/null
"$cli" alloc "$lungi" Intreg 7 --at 1,4 >/dev/null

for paleta in daltonism contrast; do
  printf '[Vedere]\nPaleta=%s\n' "$paleta" >"$setari"
  porneste 'tipuri.trvx - Tarvonix' "$doc"
  umple_ecranul "$fereastra"
  captura root "$imagini/paleta-$paleta.png" "1280x560+0+60" 800
  opreste_app
done
rm -f "$setari"

porneste 'lungi.trvx - Tarvonix' "$lungi"
xdotool windowmove "$fereastra" 0 0 windowsize "$fereastra" 700 500
sleep 1
captura root "$imagini/casute-mici.png" "700x200+0+250"
# Page 1, position 4 (the integer 7), then two cells right and back one.
clic 133 330
xdotool key Right Right Left
sleep 0.5
xdotool key Menu
sleep 0.7
captura root "$imagini/harta-tastatura.png" "700x250+0+250"
xdotool key Escape
opreste_app

ls -l "$imagini" "$radacina/res/HelpLista.png"
