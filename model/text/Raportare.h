// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

// The model's one way to tell the user something. The model never shows a
// window: it hands the text to whatever reporter the program installed. The
// application installs one that shows a modal message box with an OK button;
// tests install one that records the texts; with none installed the text goes
// to standard error. A text meant for the user comes in the language in force
// (Traducere.h): a reporter shows it as it is.

// Which caption the message box carries.
enum class ETitluMesaj {
  Gol,      // an empty caption
  Implicit  // the system's default caption
};

using FunctieRaportare = std::function<void(const std::string& sText, ETitluMesaj eTitlu)>;

// Installs `fRaportor` (an empty function restores the standard-error one) and
// returns the reporter that was installed before, so a caller can put it back.
FunctieRaportare InstaleazaRaportor(FunctieRaportare fRaportor);

void RaporteazaMesaj(const std::string& sText, ETitluMesaj eTitlu);
