#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running Tarvonix (its process id the only argument) through
AT-SPI, as a screen reader does, and checks what a reader learns: the cells'
names and descriptions, the legend's, the map's and the list's names, menu
items without their keys, and the announcement of a change to the memory."""
import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(sys.argv[1])
probleme = []


def verifica(conditie, mesaj):
    if not conditie:
        probleme.append(mesaj)


def asteapta(fCond, secunde, ce):
    """Polls fCond until it answers, the program's start being its own pace."""
    termen = time.monotonic() + secunde
    while time.monotonic() < termen:
        rezultat = fCond()
        if rezultat:
            return rezultat
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        time.sleep(0.1)
    sys.exit(f"timed out waiting for {ce}; events: {evenimente[:20] if 'evenimente' in globals() else None}")


def aplicatia():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == PID and app.childCount > 0:
                return app
        except Exception:
            continue
    return None


def toate(radacina):
    stiva = [radacina]
    while stiva:
        nod = stiva.pop()
        if nod is None:
            continue
        yield nod
        try:
            stiva.extend(nod.getChildAtIndex(i) for i in range(nod.childCount))
        except Exception:
            continue


def cu_rol(noduri, rol):
    return [n for n in noduri if n.getRole() == rol]


app = asteapta(aplicatia, 60, "the program on the accessibility bus")
noduri = asteapta(
    lambda: (lambda l: l if any("Pagina 1, pozitia 3" in (n.name or "") for n in l) else None)(list(toate(app))),
    60, "the map's cells")

butoane = cu_rol(noduri, pyatspi.ROLE_PUSH_BUTTON)
nume = [b.name or "" for b in butoane]

# Every cell of the 2 x 8 map has a name of its own.
celule = [x for x in nume if x.startswith("Pagina ")]
verifica(len(celule) == 16 and len(set(celule)) == 16, f"16 cells with names of their own: {celule}")

# A cell of the integer 42 at page 1, position 3: its address, type, row and
# what it holds, as the tool tip says them.
casuta = [b for b in butoane if (b.name or "").startswith("Pagina 1, pozitia 3")]
verifica(len(casuta) == 1, f"one cell named for page 1, position 3; names: {nume[:20]}")
if casuta:
    n = casuta[0].name
    for fapt in ("Intreg", "randul 1", "42"):
        verifica(fapt in n, f"the cell's name tells {fapt!r}: {n!r}")
    d = casuta[0].description or ""
    verifica("Pagina 1, pozitia 3" in d and "42" in d, f"the cell's description is its tool tip: {d!r}")
# A free cell says it is free.
libera = [b for b in butoane if (b.name or "").startswith("Pagina 1, pozitia 7")]
verifica(len(libera) == 1 and "liber" in libera[0].name.lower(), f"a free cell says so: {[b.name for b in libera]}")
# The whole value, however wide, is in the name.
verifica(any("-2147483648" in x for x in nume), "a cell names the whole of -2147483648")

# The legend names each type and its colour.
for tip, culoare in (("Nefolosit", "#a0a0a0"), ("Intreg", "#ffff00"), ("Real", "#ff0000"),
                     ("SirDeCaractere", "#89c9f8"), ("Tablou", "#00ffc8"), ("Lista", "#eeeeee")):
    verifica(any(x.startswith(f"Legenda: {tip}, culoarea {culoare}") for x in nume),
             f"a legend button names {tip} and {culoare}")

# The map and the list have names.
toate_numele = [(n.getRoleName(), n.name or "") for n in noduri]
verifica(any(x == "Harta memoriei" for _, x in toate_numele), "the map is named")
verifica(any(r in ("tree table", "table", "tree") and x == "Lista obiectelor" for r, x in toate_numele),
         "the object list is named")

# Menu items carry no key in their names; the key is their shortcut.
articole = cu_rol(noduri, pyatspi.ROLE_MENU_ITEM) + cu_rol(noduri, pyatspi.ROLE_CHECK_MENU_ITEM)
verifica(articole, "menu items are readable")
cu_tab = [a.name for a in articole if "\t" in (a.name or "")]
verifica(not cu_tab, f"menu items named without their keys: {cu_tab}")
verifica(any(a.name == "New" for a in articole), f"File > New is named New: {[a.name for a in articole][:15]}")

# A change to the memory is told: "Adauga intreg" of the object list, its
# dialog answered with OK, and the list and the status line say so.
evenimente = []


def asculta(ev):
    try:
        evenimente.append((ev.type, ev.source.getRoleName(), ev.source.name or ""))
    except Exception:
        pass


def apasa(buton):
    actiuni = buton.queryAction()
    nume_actiuni = [actiuni.getName(i) for i in range(actiuni.nActions)]
    for dorita in ("Press", "press", "click"):
        if dorita in nume_actiuni:
            actiuni.doAction(nume_actiuni.index(dorita))
            return
    actiuni.doAction(0)


pyatspi.Registry.registerEventListener(asculta, "object:property-change:accessible-name")
adauga = [b for b in butoane if b.name == "Adauga intreg"]
verifica(len(adauga) == 1, "the button Adauga intreg is there")
if adauga:
    apasa(adauga[0])
    ok = asteapta(lambda: [b for b in cu_rol(toate(app), pyatspi.ROLE_PUSH_BUTTON) if b.name == "OK"],
                  20, "the integer's dialog")
    apasa(ok[0])
    asteapta(lambda: any(r == "status bar" and "intreg" in x.lower() for _, r, x in evenimente) and
             any(r in ("tree table", "table", "tree", "table cell", "tree item") for _, r, _x in evenimente),
             20, "the change to be told on the status line and the list")

if probleme:
    print("\n".join(probleme), file=sys.stderr)
    sys.exit(1)
print("ok")
