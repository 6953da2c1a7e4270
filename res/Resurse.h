// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The paths of the built-in pictures.
namespace Resursa {

inline constexpr const char* IconitaAplicatie = ":/tarvonix/aplicatie.svg";  // also the free cell's type icon
inline constexpr const char* IconitaIntreg = ":/tarvonix/intreg.svg";
inline constexpr const char* IconitaReal = ":/tarvonix/real.svg";
inline constexpr const char* IconitaSir = ":/tarvonix/sir.svg";
inline constexpr const char* IconitaTablou = ":/tarvonix/tablou.svg";
inline constexpr const char* IconitaLista = ":/tarvonix/lista.svg";

// The dialogs' help areas: a note with the words READ ME.
inline constexpr const char* IconitaCitesteMa = ":/tarvonix/citesteMa.svg";

inline constexpr const char* ButonNou = ":/tarvonix/nou.svg";
inline constexpr const char* ButonDeschide = ":/tarvonix/deschide.svg";
inline constexpr const char* ButonSalveaza = ":/tarvonix/salveaza.svg";
inline constexpr const char* ButonDecupeaza = ":/tarvonix/decupeaza.svg";
inline constexpr const char* ButonCopiaza = ":/tarvonix/copiaza.svg";
inline constexpr const char* ButonLipeste = ":/tarvonix/lipeste.svg";
inline constexpr const char* ButonImprima = ":/tarvonix/imprima.svg";
inline constexpr const char* ButonDespre = ":/tarvonix/despre.svg";
inline constexpr const char* ButonAloca = ":/tarvonix/aloca.svg";
inline constexpr const char* ButonActualizare = ":/tarvonix/actualizare.svg";

}  // namespace Resursa
