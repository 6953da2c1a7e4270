// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "platform/MeniuriCadru.h"
#include "platform/RandComanda.h"
#include "platform/TintaComenzi.h"
#include "platform/View.h"

class CDocument;
class CListaFisiereRecente;
class QAction;
class QMenu;
class QToolBar;

// What a frame needs of the program it belongs to: the program's title, its
// recent files, its own commands (the last in the frame's chain) and the
// steps of opening and closing. CAplicatie is the one in a program.
class CGazdaCadru : public CTintaComenzi {
public:
  virtual const QString& Titlu() const = 0;
  // None while the program keeps no list.
  virtual CListaFisiereRecente* FisiereRecente() const = 0;
  // Asks to save the modified document; false when the user cancelled.
  virtual bool SaveAllModified() = 0;
  virtual CDocument* OpenDocumentFile(const QString& sCale, bool* pAnulat = nullptr) = 0;
  // After the frame has agreed to close: the document closes, the views go.
  virtual void InchideDocumentul() = 0;
};

// The main window: menu, tool bars, status bar and the panes that show the
// document. Commands chosen in the menu, by key or on the tool bar go to the
// active pane's view (and on to the document), then to the frame, then to the
// application; a command nobody carries out is shown disabled. The active
// pane is the one the user last clicked or tabbed into, or reached by F6.
//
// A program's frame builds its commands from its table
// (ConstruiesteComenzile; CMeniuriCadru makes the menus, keys and bars) and
// its panes in OnCreateClient. The template makes the frame and destroys it;
// Qt's parent owns every bar and pane.
class CFereastraCadru : public QMainWindow, public CTintaComenzi {
public:
  CFereastraCadru(CGazdaCadru& aplicatie, CDocument& document);
  ~CFereastraCadru() override;

  CDocument& Document() const { return m_document; }
  CGazdaCadru& Aplicatie() const { return m_aplicatie; }

  // Builds the frame (OnCreate); false when a part could not be made.
  bool Creeaza();

  CView* GetActiveView() const { return m_pVedereActiva; }
  void SetActiveView(CView* pView, bool bFocus = true);
  // The panes, in the order F6 visits them.
  virtual std::vector<CView*> Panouri() const = 0;

  // After the views' initial update: the first pane becomes active when none is.
  void DupaActualizareaInitiala();
  // The document's title, flag or file changed: title and commands follow.
  virtual void DocumentSchimbat();
  // Asks every command's state now and shows it on menu items, buttons and keys.
  void ActualizeazaComenzile() { m_meniuri.ActualizeazaComenzile(); }

  QAction* Actiune(int iComanda) const { return m_meniuri.Actiune(iComanda); }
  QToolBar* BaraUnelte() const { return m_meniuri.BaraUnelte(); }

  std::vector<CTintaComenzi*> Lant() override;

protected:
  virtual bool OnCreate();
  virtual bool OnCreateClient() = 0;

  // The menu, keys and prompts of every command in tabel, in its order, in
  // the language in force; they follow a change of language.
  void ConstruiesteComenzile(const std::vector<CRandComanda>& tabel) { m_meniuri.ConstruiesteComenzile(tabel); }
  // A tool bar of the table's commands (0: a separator); it is the one that
  // "Toolbar" in the View menu shows and hides.
  QToolBar* CreeazaBaraUnelte(const std::vector<int>& butoane) { return m_meniuri.CreeazaBaraUnelte(butoane); }
  // The status bar: the message pane, then the given key indicators
  // ("CAP", "NUM", "SCRL").
  void CreeazaBaraStare(const QStringList& indicatori) { m_meniuri.CreeazaBaraStare(indicatori); }

  void changeEvent(QEvent* pEveniment) override;
  void closeEvent(QCloseEvent* pEveniment) override;
  void dragEnterEvent(QDragEnterEvent* pEveniment) override;
  void dropEvent(QDropEvent* pEveniment) override;
  bool eventFilter(QObject* pObiect, QEvent* pEveniment) override;
  QMenu* createPopupMenu() override { return nullptr; }

private:
  void ActualizeazaTitlul();
  void ActualizeazaFisiereRecente();
  void TrecePanoul(int iPas);
  void LaSchimbareaFocusului(QWidget* pNou);

  CGazdaCadru& m_aplicatie;
  CDocument& m_document;
  int m_iAbonament = 0;
  QPointer<CView> m_pVedereActiva;
  CMeniuriCadru m_meniuri;
  // Cut in the destructor: QWidget's own destructor still moves the focus,
  // when this is no longer a frame.
  QMetaObject::Connection m_legaturaFocus;
};
