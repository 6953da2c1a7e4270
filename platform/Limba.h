// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include <QString>

// The language of the interface. The texts in the code are Romanian, the
// program's own; English is a translation built into the program. Romanian
// is in force whatever the system's locale: another language is only ever
// chosen by the user, for one start (--lang en) or from the menu, which the
// settings remember.
//
// Putting a language in force installs or removes the translator; Qt then
// sends every widget a LanguageChange event, on which the windows that live
// on set their texts again. Windows made afterwards read the new language.
// The framework's own English texts are not translated and stay English.
enum class ELimba { Romana, Engleza };

class CLimba {
public:
  static ELimba Curenta();
  // false when the translation could not be loaded; the language stays.
  static bool Aplica(ELimba eLimba);

  // "ro", "en"; none for any other code.
  static std::optional<ELimba> DinCod(const QString& sCod);
  static QString Cod(ELimba eLimba);

  // The language chosen in the menu last time; Romanian when none was.
  static ELimba Memorata();
  static void Memoreaza(ELimba eLimba);
  static const QString s_sCheie;  // where the settings keep it
};

// One of Mesaje.h's constants, or a text the model reports (Raportare.h), in
// the language in force; a text the translation does not know stays as it
// is. The model's reasons and the door's Mesaj() come turned already.
QString TextModel(const std::string& sText);
