// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The model's sentences in the language of the interface. The model writes
// them in Romanian, as templates in which %1, %2, ... stand for numbers and
// names, marked for the translation tools with their context. The window
// installs a translator while another language is in force; with none (in
// Romanian, on the command line, in the files and the tests) a sentence is
// exactly its Romanian template filled in.

// A text the tools collect; the model itself keeps the Romanian.
#define TEXT_DE_TRADUS(sContext, sText) sText
// The same, kept with its context for Tradu.
#define SABLON_TRADUS(sContext, sText) (CSablonTradus{sContext, sText})

struct CSablonTradus {
  const char* m_sContext;
  const char* m_sText;
};

using FunctieTraducere = std::function<std::string(const char* sContext, const char* sText)>;

// Installs fTraducator (an empty function: none) and returns the one before.
FunctieTraducere InstaleazaTraducator(FunctieTraducere fTraducator);
bool AreTraducator();

// The template in the language in force, each %N replaced by argument N.
std::string Tradu(CSablonTradus sablon, std::initializer_list<std::string> argumente = {});
// A text of the context in the language in force ("Tipuri": a type's name).
std::string Tradu(const char* sContext, std::string_view sText);
