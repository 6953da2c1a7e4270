// SPDX-License-Identifier: GPL-3.0-or-later
// What a click and a right click on a cell of the memory map do: the row of
// its object shown, the object's or the allocation's menu, the exercise's.
#include "views/VedereGrafica.h"

#include <functional>

#include <QCursor>
#include <QMenu>

#include "doc/ComenziTarvonix.h"
#include "doc/TarvonixDoc.h"
#include "model/memorie/Memorie.h"
#include "platform/Comenzi.h"
#include "views/TarvonixView.h"

namespace {

struct CComandaMeniu {
  int m_iComanda;  // 0: a separator
  const char* m_sText;
};

// The menu of an occupied cell ("Obiect") and that of a free cell ("Aloca").
constexpr CComandaMeniu g_meniuObiect[] = {{Comanda::Modifica, QT_TRANSLATE_NOOP("CVedereGrafica", "Modifica")},
                                           {Comanda::Dealoca, QT_TRANSLATE_NOOP("CVedereGrafica", "Dealoca")}};
constexpr CComandaMeniu g_meniuAloca[] = {
    {Comanda::AlocaInCasutaAleasa, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca in casutza pe care am ales-o")},
    {0, nullptr},
    {Comanda::AlocaIntreg, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca Intreg")},
    {Comanda::AlocaReal, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca Real")},
    {Comanda::AlocaSir, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca SirDeCaractere")},
    {Comanda::AlocaTablou, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca Tablou")},
    {Comanda::AlocaLista, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca Lista")},
    {0, nullptr},
    {Comanda::AlocaAleator, QT_TRANSLATE_NOOP("CVedereGrafica", "Aloca tip aleator")},
};

template <std::size_t N>
void AdaugaComenzile(QMenu& meniu, const CComandaMeniu (&comenzi)[N]) {
  for (const CComandaMeniu& comanda : comenzi) {
    if (comanda.m_iComanda == 0) {
      meniu.addSeparator();
      continue;
    }
    QAction* pActiune = meniu.addAction(QCoreApplication::translate("CVedereGrafica", comanda.m_sText));
    pActiune->setData(comanda.m_iComanda);
    pActiune->setObjectName(QStringLiteral("comanda%1").arg(comanda.m_iComanda));
  }
}

}  // namespace

void CVedereGrafica::ArataRandul(const CAdresa& adresa) {
  const CMemorie* pMemorie = Memorie();
  CTarvonixView* pLista = VedereaLista();
  if (!pMemorie || !pLista) return;
  const int iRand = pMemorie->IndexObiect(pMemorie->ObiectulDeLaAdresa(adresa));
  if (iRand >= 0) pLista->SelecteazaRandul(iRand);
}

void CVedereGrafica::OnCasutaApasata(int nID) {
  CAdresa adresa;
  const bool bOcupata = CasutaDinId(nID, adresa);
  // While an exercise waits for an answer, a click is the answer: the
  // cell where the student thinks the object's first cell will land.
  CTarvonixDoc* pDocument = GetDocument();
  const CSesiuneExercitiu* pExercitiu = pDocument ? pDocument->Exercitiul() : nullptr;
  if (pExercitiu && !adresa.EsteNil() && pExercitiu->PoateRaspunde()) {
    pDocument->RaspundeExercitiului(true, adresa);
    return;
  }
  if (bOcupata) ArataRandul(adresa);
}

void CVedereGrafica::MeniulExercitiului(int nID, QPoint pozitie) {
  CTarvonixDoc* pDocument = GetDocument();
  const CSesiuneExercitiu* pExercitiu = pDocument ? pDocument->Exercitiul() : nullptr;
  if (!pExercitiu) return;
  CAdresa adresa;
  CasutaDinId(nID, adresa);
  QMenu meniu(this);
  meniu.setTitle(tr("Exercitiu"));
  const auto Adauga = [&](const QString& sText, bool bActivata, std::function<void()> fFa) {
    QAction* pActiune = meniu.addAction(sText);
    pActiune->setEnabled(bActivata);
    connect(pActiune, &QAction::triggered, this, std::move(fFa));
  };
  const bool bUltima = pExercitiu->Curenta() + 1 == pExercitiu->NumarCereri();
  Adauga(tr("Prima casuta a obiectului este &aceasta"), pExercitiu->PoateRaspunde() && !adresa.EsteNil(),
         [pDocument, adresa] { pDocument->RaspundeExercitiului(true, adresa); });
  Adauga(tr("&Nu incape"), pExercitiu->PoateRaspunde(), [pDocument] { pDocument->RaspundeExercitiului(false, CAdresa()); });
  meniu.addSeparator();
  if (pExercitiu->PermiteADouaIncercare()) {
    Adauga(tr("&Incearca din nou"), pExercitiu->PoateIncercaDinNou(), [pDocument] { pDocument->IncearcaDinNou(); });
    Adauga(tr("A&rata raspunsul"), pExercitiu->PoateDezvalui(), [pDocument] { pDocument->DezvaluieRaspunsul(); });
  }
  Adauga(bUltima ? tr("&Termina") : tr("&Urmatoarea"), pExercitiu->PoateTrece(),
         [pDocument] { pDocument->UrmatoareaCerere(); });
  meniu.exec(pozitie);
  RedaFocusul(nID);
}

void CVedereGrafica::OnCasutaClicDreapta(int nID, std::optional<QPoint> pozitie) {
  // During an exercise the menu offers what a student may do there.
  CTarvonixDoc* pDocument = GetDocument();
  if (pDocument && pDocument->InExercitiu()) {
    MeniulExercitiului(nID, pozitie.value_or(QCursor::pos()));
    return;
  }
  CTarvonixView* pLista = VedereaLista();
  if (!pDocument || !pLista) return;
  CAdresa adresa;
  const bool bOcupata = CasutaDinId(nID, adresa);

  // The menus belong to the object list, which carries out their commands,
  // after the menu has closed.
  QMenu meniu(pLista);
  if (bOcupata) {
    ArataRandul(adresa);
    meniu.setTitle(tr("Obiect"));
    AdaugaComenzile(meniu, g_meniuObiect);
  } else {
    meniu.setTitle(tr("Aloca"));
    AdaugaComenzile(meniu, g_meniuAloca);
    QAction* pMod = meniu.actions().front();
    pMod->setCheckable(true);
    pMod->setChecked(pDocument->m_bAlocaInCasutaAleasa);
    if (pDocument->m_bAlocaInCasutaAleasa && pLista->StareComanda(Comanda::AlocaInCasutaAleasa).m_bActivata)
      pDocument->m_pAdresaAleasa = std::make_unique<CAdresa>(adresa);
  }
  // Shown as the list would carry them out now: none while the past is shown.
  for (QAction* pActiune : meniu.actions()) {
    if (!pActiune->isSeparator()) pActiune->setEnabled(pLista->StareComanda(pActiune->data().toInt()).m_bActivata);
  }

  const QAction* pAles = meniu.exec(pozitie.value_or(QCursor::pos()));
  if (pAles) {
    const int iComanda = pAles->data().toInt();
    // Opened from the keyboard, the menu leaves the focus on its cell when
    // its command is done.
    const bool bTastatura = pozitie.has_value();
    QMetaObject::invokeMethod(
        pLista,
        [this, pLista, iComanda, nID, bTastatura] {
          pLista->ExecutaComanda(iComanda);
          if (bTastatura) RedaFocusul(nID);
        },
        Qt::QueuedConnection);
  } else if (!bOcupata) {
    pDocument->m_pAdresaAleasa.reset();
  }
}

void CVedereGrafica::ComandaPeObiect(int nID, int iComanda) {
  CTarvonixView* pLista = VedereaLista();
  CAdresa adresa;
  if (!pLista || !CasutaDinId(nID, adresa) || !pLista->StareComanda(iComanda).m_bActivata) return;
  ArataRandul(adresa);
  pLista->ExecutaComanda(iComanda);
  RedaFocusul(nID);
}
