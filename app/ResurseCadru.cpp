// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ResurseCadru.h"

#include <QCoreApplication>
#include <QStringList>

#include "doc/ComenziTarvonix.h"
#include "platform/Comenzi.h"
#include "res/Resurse.h"

const char* const g_sSablonDocument =
    "Tarvonix\n\nTarvo\nTarvonix Files (*.trvx)\n.trvx\nTarvonix.Document\nTarvonix Document";

const std::vector<CRandComanda>& TabelComenzi() {
  using namespace Comanda;
  static const std::vector<CRandComanda> s_tabel{
      {FisierNou, "&File", "&New\tCtrl+N", {Qt::CTRL | Qt::Key_N}, nullptr, Resursa::ButonNou},
      {FisierDeschide, "&File", "&Open...\tCtrl+O", {Qt::CTRL | Qt::Key_O}, nullptr, Resursa::ButonDeschide},
      {FisierSalveaza, "&File", "&Save\tCtrl+S", {Qt::CTRL | Qt::Key_S}, nullptr, Resursa::ButonSalveaza},
      {FisierSalveazaCa, "&File", "Save &As...\tCtrl+Shift+S", {Qt::CTRL | Qt::SHIFT | Qt::Key_S}},
      {SalveazaIstoricul, "&File", QT_TRANSLATE_NOOP("Comenzi", "Salveaza &istoricul..."), {},
       QT_TRANSLATE_NOOP("Comenzi", "Scrie istoricul memoriei intr-un fisier .trvxh\nSalveaza istoricul")},
      {ExportaHarta, "&File", QT_TRANSLATE_NOOP("Comenzi", "&Exporta harta..."), {},
       QT_TRANSLATE_NOOP("Comenzi", "Salveaza harta memoriei ca imagine PNG sau SVG\nExporta harta")},
      {0, "&File"},
      {ExercitiuNou, "&File", QT_TRANSLATE_NOOP("Comenzi", "Exercitiu nou..."), {},
       QT_TRANSLATE_NOOP("Comenzi", "Un exercitiu: preziceti unde se aseaza fiecare obiect\nExercitiu nou")},
      {OpresteExercitiul, "&File", QT_TRANSLATE_NOOP("Comenzi", "Opreste exercitiul"), {},
       QT_TRANSLATE_NOOP("Comenzi", "Opreste exercitiul inainte de ultima cerere\nOpreste exercitiul")},
      {0, "&File"},
      {FisierImprima, "&File", "&Print...\tCtrl+P", {Qt::CTRL | Qt::Key_P}, nullptr, Resursa::ButonImprima},
      {FisierPrevizualizare, "&File", "Print Pre&view"},
      {FisierConfigurareImprimare, "&File", "P&rint Setup..."},
      {0, "&File"},
      {FisierRecent1, "&File", "Recent File"},
      {0, "&File"},
      // Ctrl+Q as on every Linux desktop; F4 as it always was.
      {AplicatieIesire, "&File", "E&xit\tCtrl+Q", {Qt::CTRL | Qt::Key_Q, Qt::Key_F4}},

      {EditareAnuleaza, "&Edit", "&Undo\tCtrl+Z", {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace}},
      {0, "&Edit"},
      {EditareDecupeaza, "&Edit", "Cu&t\tCtrl+X", {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete}, nullptr,
       Resursa::ButonDecupeaza},
      {EditareCopiaza, "&Edit", "&Copy\tCtrl+C", {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}, nullptr,
       Resursa::ButonCopiaza},
      {EditareLipeste, "&Edit", "&Paste\tCtrl+V", {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert}, nullptr,
       Resursa::ButonLipeste},
      {AlocaIntreg, QT_TRANSLATE_NOOP("Comenzi", "&Edit/Aloca"), QT_TRANSLATE_NOOP("Comenzi", "Aloca Intreg"), {},
       QT_TRANSLATE_NOOP("Comenzi", "Adauga un obiect de tip Intreg\nAdauga un obiect de tip Intreg")},
      {AlocaReal, QT_TRANSLATE_NOOP("Comenzi", "&Edit/Aloca"), QT_TRANSLATE_NOOP("Comenzi", "Aloca Real")},
      {AlocaSir, QT_TRANSLATE_NOOP("Comenzi", "&Edit/Aloca"), QT_TRANSLATE_NOOP("Comenzi", "Aloca SirDeCaractere")},
      {AlocaTablou, QT_TRANSLATE_NOOP("Comenzi", "&Edit/Aloca"), QT_TRANSLATE_NOOP("Comenzi", "Aloca Tablou")},
      {AlocaLista, QT_TRANSLATE_NOOP("Comenzi", "&Edit/Aloca"), QT_TRANSLATE_NOOP("Comenzi", "Aloca Lista")},
      {0, QT_TRANSLATE_NOOP("Comenzi", "&Edit/Aloca")},
      {AlocaAleator, QT_TRANSLATE_NOOP("Comenzi", "&Edit/Aloca"),
       QT_TRANSLATE_NOOP("Comenzi", "Aloca tip aleator\tAlt+A"), {Qt::ALT | Qt::Key_A},
       QT_TRANSLATE_NOOP("Comenzi", "Adauga un obiect\nAdauga un obiect"), Resursa::ButonAloca},
      {Modifica, QT_TRANSLATE_NOOP("Comenzi", "&Edit/Obiect"), QT_TRANSLATE_NOOP("Comenzi", "Modifica")},
      {Dealoca, QT_TRANSLATE_NOOP("Comenzi", "&Edit/Obiect"), QT_TRANSLATE_NOOP("Comenzi", "Dealoca\tAlt+D"),
       {Qt::ALT | Qt::Key_D}},

      {VedereBaraUnelte, "&View", "&Toolbar"},
      {VedereBaraStare, "&View", "&Status Bar"},
      {VedereIstoric, "&View", QT_TRANSLATE_NOOP("Comenzi", "Istoric"), {},
       QT_TRANSLATE_NOOP("Comenzi", "Arata sau ascunde istoricul memoriei\nIstoric")},
      {VedereExercitiu, "&View", QT_TRANSLATE_NOOP("Comenzi", "Exercitiu"), {},
       QT_TRANSLATE_NOOP("Comenzi", "Arata sau ascunde exercitiul si rezumatul lui\nExercitiu")},
      {ComparaStrategiile, "&View", QT_TRANSLATE_NOOP("Comenzi", "Compara strategiile..."), {},
       QT_TRANSLATE_NOOP("Comenzi", "Reia istoricul cu prima, urmatoarea, cea mai buna si cea mai rea "
                                       "potrivire\nCompara strategiile")},
      {PaletaStandard, QT_TRANSLATE_NOOP("Comenzi", "&View/Paleta"), QT_TRANSLATE_NOOP("Comenzi", "Standard"), {},
       QT_TRANSLATE_NOOP("Comenzi", "Culorile obisnuite ale tipurilor\nStandard")},
      {PaletaDaltonism, QT_TRANSLATE_NOOP("Comenzi", "&View/Paleta"), QT_TRANSLATE_NOOP("Comenzi", "Pentru daltonism"), {},
       QT_TRANSLATE_NOOP("Comenzi",
                         "Culori deosebite si pentru cine nu distinge rosul de verde, cu un semn pe fiecare tip\n"
                         "Pentru daltonism")},
      {PaletaContrastMare, QT_TRANSLATE_NOOP("Comenzi", "&View/Paleta"), QT_TRANSLATE_NOOP("Comenzi", "Contrast mare"), {},
       QT_TRANSLATE_NOOP("Comenzi", "Texte usor de citit pe fiecare casuta\nContrast mare")},
      // Each language is named in its own words, whichever is in force.
      {LimbaRomana, QT_TRANSLATE_NOOP("Comenzi", "&View/Limba"), "Romana", {},
       QT_TRANSLATE_NOOP("Comenzi", "Textele ferestrei in limba romana\nRomana")},
      {LimbaEngleza, QT_TRANSLATE_NOOP("Comenzi", "&View/Limba"), "English", {},
       QT_TRANSLATE_NOOP("Comenzi", "Textele ferestrei in limba engleza\nEnglish")},

      {AjutorIndex, "&Help", "Help\tF1", {Qt::Key_F1}, "Help\\Help"},
      {AplicatieDespre, "&Help", "&About Tarvonix...", {}, nullptr, Resursa::ButonDespre},

      // Keys and buttons with no menu item.
      {Actualizare, nullptr, QT_TRANSLATE_NOOP("Comenzi", "Actualizare"), {Qt::Key_F5},
       QT_TRANSLATE_NOOP("Comenzi", "Actualizare (F5)\nActualizare"), Resursa::ButonActualizare},
      {PanouUrmator, nullptr, nullptr, {Qt::Key_F6}},
      {PanouAnterior, nullptr, nullptr, {Qt::SHIFT | Qt::Key_F6}},
      {IstoricInapoi, nullptr, nullptr, {Qt::ALT | Qt::Key_Left},
       QT_TRANSLATE_NOOP("Comenzi", "Memoria de la pasul anterior din istoric")},
      {IstoricInainte, nullptr, nullptr, {Qt::ALT | Qt::Key_Right},
       QT_TRANSLATE_NOOP("Comenzi", "Memoria de la pasul urmator din istoric")},
      {IstoricInceput, nullptr, nullptr, {Qt::ALT | Qt::Key_Home},
       QT_TRANSLATE_NOOP("Comenzi", "Memoria de la inceputul istoricului")},
      {IstoricPrezent, nullptr, nullptr, {Qt::ALT | Qt::Key_End}, QT_TRANSLATE_NOOP("Comenzi", "Memoria de acum")},
  };
  return s_tabel;
}

const std::vector<int>& ButoaneBaraUnelte() {
  using namespace Comanda;
  static const std::vector<int> s_butoane{FisierNou,     FisierDeschide, FisierSalveaza, 0,
                                          EditareDecupeaza, EditareCopiaza, EditareLipeste, 0,
                                          FisierImprima, 0,              AplicatieDespre, 0,
                                          AlocaAleator,  Actualizare};
  return s_butoane;
}

const QStringList& IndicatoriBaraStare() {
  static const QStringList s_indicatori{QStringLiteral("CAP"), QStringLiteral("NUM"), QStringLiteral("SCRL")};
  return s_indicatori;
}
