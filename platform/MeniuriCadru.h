// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <utility>
#include <vector>

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include "platform/RandComanda.h"

class CListaFisiereRecente;
class CTintaComenzi;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QObject;
class QShortcut;
class QToolBar;

// How a main window's commands reach the user: the menu bar, the keys, the
// tool bar and the status bar, built from a program's command table in its
// order, in the language in force, with the recent files where the table
// keeps their place. A command chosen in any of them goes to the target
// (the frame, which passes it along its chain); items, buttons and keys show
// that target's state of each command.
//
// The window owns every menu, action, key, bar and label made here (Qt's
// parent); this object keeps pointers to them only. Both the window and the
// target must outlive it: the frame holds it as a member.
class CMeniuriCadru {
public:
  CMeniuriCadru(QMainWindow& fereastra, CTintaComenzi& tinta);
  CMeniuriCadru(const CMeniuriCadru&) = delete;
  CMeniuriCadru& operator=(const CMeniuriCadru&) = delete;

  // The menu, keys and prompts of every command in tabel; a later table adds
  // to the earlier ones.
  void ConstruiesteComenzile(const std::vector<CRandComanda>& tabel);
  // A tool bar of the table's commands (0: a separator), the one View >
  // Toolbar shows and hides.
  QToolBar* CreeazaBaraUnelte(const std::vector<int>& butoane);
  // The status bar: the message pane, then the given key indicators
  // ("CAP", "NUM", "SCRL").
  void CreeazaBaraStare(const QStringList& indicatori);

  // The command's action; none for a number no table holds.
  QAction* Actiune(int iComanda) const;
  // None until CreeazaBaraUnelte.
  QToolBar* BaraUnelte() const { return m_pBaraUnelte; }

  // Texts, prompts and menu titles again, in the language now in force.
  void TraduceComenzile();
  // The recent files' items follow pLista (none: the program keeps no list).
  void ActualizeazaFisiereRecente(const CListaFisiereRecente* pLista);
  // The key indicators follow the keyboard's locks.
  void ActualizeazaIndicatorii();
  // Asks every command's state now and shows it on items, buttons and keys.
  void ActualizeazaComenzile();
  // The same, once the events waiting now are over: a burst of changes asks once.
  void ProgrameazaActualizarea();

private:
  QAction* CreeazaActiunea(const CRandComanda& rand);
  void AdaugaInMeniu(QAction* pActiune, const CRandComanda& rand);
  void CreeazaTastele(int iComanda, const std::vector<QKeySequence>& taste);
  void PuneTextele(QAction* pActiune, const CRandComanda& rand);
  void Executa(int iComanda);
  QMenu* Meniu(const QString& sCale);

  QMainWindow& m_fereastra;
  CTintaComenzi& m_tinta;
  std::map<int, QAction*> m_actiuni;
  std::multimap<int, QShortcut*> m_taste;
  std::vector<CRandComanda> m_tabel;
  std::map<QString, QMenu*> m_meniuri;
  QMenu* m_pMeniuRecente = nullptr;
  QAction* m_pLocRecente = nullptr;  // "Recent File", stands in for an empty list
  // Runs a menu item's key told to the item ambiguously (see CTastaAmbigua).
  QObject* m_pTastaAmbigua = nullptr;
  std::vector<QAction*> m_actiuniRecente;
  QToolBar* m_pBaraUnelte = nullptr;
  QLabel* m_pMesajInactiv = nullptr;
  std::vector<std::pair<QLabel*, QString>> m_indicatori;
  bool m_bActualizareProgramata = false;
};
