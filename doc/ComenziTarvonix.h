// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own commands, by number: the main menu, keys and tool bar,
// the object list's buttons and the memory map's context menus name them.
namespace Comanda {

inline constexpr int AlocaIntreg = 32771;
inline constexpr int AlocaAleator = 32772;
inline constexpr int Actualizare = 32773;
inline constexpr int AlocaReal = 32774;
inline constexpr int AlocaSir = 32775;
inline constexpr int AlocaTablou = 32776;
inline constexpr int AlocaLista = 32777;
inline constexpr int AlocaInCasutaAleasa = 32778;
inline constexpr int AjutorIndex = 32779;
inline constexpr int ExportaHarta = 32785;
// The history: its pane, and the steps shown (back, forward, the start, the present).
inline constexpr int VedereIstoric = 32786;
inline constexpr int IstoricInapoi = 32787;
inline constexpr int IstoricInainte = 32788;
inline constexpr int IstoricInceput = 32789;
inline constexpr int IstoricPrezent = 32790;
inline constexpr int SalveazaIstoricul = 32791;
// The placement rules compared on one history.
inline constexpr int ComparaStrategiile = 32792;
// An exercise: a new one, and stopping the one that runs.
inline constexpr int ExercitiuNou = 32800;
inline constexpr int OpresteExercitiul = 32801;
// The exercise's pane, shown again after it was closed at the end.
inline constexpr int VedereExercitiu = 32802;
// The palettes of the map (View > Paleta).
inline constexpr int PaletaStandard = 32810;
inline constexpr int PaletaDaltonism = 32811;
inline constexpr int PaletaContrastMare = 32812;
// The interface's language (View > Limba).
inline constexpr int LimbaRomana = 32820;
inline constexpr int LimbaEngleza = 32821;
inline constexpr int Dealoca = 1008;
inline constexpr int Modifica = 1009;

}  // namespace Comanda
