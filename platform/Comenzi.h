// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The commands that the window framework itself carries out, by number. The
// numbers are fixed: menus, keys and tool bars name commands by them, and a
// program's own commands use numbers outside these ranges.
namespace Comanda {

inline constexpr int FisierNou = 57600;
inline constexpr int FisierDeschide = 57601;
inline constexpr int FisierSalveaza = 57603;
inline constexpr int FisierSalveazaCa = 57604;
inline constexpr int FisierConfigurareImprimare = 57606;
inline constexpr int FisierImprima = 57607;
inline constexpr int FisierImprimaDirect = 57608;
inline constexpr int FisierPrevizualizare = 57609;
inline constexpr int FisierRecent1 = 57616;  // up to FisierRecent1 + 15
inline constexpr int EditareCopiaza = 57634;
inline constexpr int EditareDecupeaza = 57635;
inline constexpr int EditareLipeste = 57637;
inline constexpr int EditareAnuleaza = 57643;
inline constexpr int AplicatieDespre = 57664;
inline constexpr int AplicatieIesire = 57665;
inline constexpr int PanouUrmator = 57680;
inline constexpr int PanouAnterior = 57681;
inline constexpr int VedereBaraUnelte = 59392;
inline constexpr int VedereBaraStare = 59393;

inline constexpr int NumarMaximFisiereRecente = 16;

}  // namespace Comanda

// The framework's own English prompt for one of its commands: the status-bar
// text, "\n", the tool tip. Empty for a number the framework does not know.
const char* PromptStandard(int iComanda);

// The status bar's text while no command is highlighted.
inline constexpr const char* g_sMesajInactiv = "Ready";
