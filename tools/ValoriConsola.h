// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "model/memorie/Tip.h"
#include "model/memorie/UsaMemorie.h"

// The values of the command line read by the entry rules of the dialogs.
// Each takes the argument's name in the usage (sNume: "VALOARE", "CASUTE",
// marked with TEXT_DE_TRADUS in the context "Consola") and gives the value,
// or leaves in sMesaj the dialog's own sentence after "NAME 'argument': ", in
// the language in force, so that a script with several values learns which
// one was refused.

std::string MesajArgument(const char* sNume, const std::string& sText, const std::string& sMesaj);

std::optional<int> Intreg(const char* sNume, const std::string& sText, std::string& sMesaj);
std::optional<int> IntregIntre(const char* sNume, const std::string& sText, int iMinim, int iMaxim,
                               std::string& sMesaj);
std::optional<double> Real(const char* sNume, const std::string& sText, std::string& sMesaj);

// A string's text: the terminal's UTF-8 becomes the one byte per character
// the memory keeps, refused as the string dialog refuses it.
std::optional<std::string> TextAcceptat(const char* sNume, const std::string& sText, std::string& sMesaj);

// The value sText gives an object of type eTip, by the entry rules of its
// dialog: a real, a string's text, or else an integer.
std::optional<CValoare> CitesteValoarea(ETip eTip, const std::string& sText, std::string& sMesaj);
