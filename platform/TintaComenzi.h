// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/StareComanda.h"

// Something that commands can be sent to: a view, a document, a frame or the
// application. Each target keeps a table of the commands it carries out and of
// the commands whose state it decides, and passes a command on along its
// chain (Lant): a view to its document; the frame to its active view (and so
// to the document), then to itself, then to the application.
//
// A command runs in the first target of the chain that has a handler for it,
// and only while it is enabled. Its state comes from the first target that
// decides it; when none does, it is enabled exactly when some target has a
// handler. So a command that nobody carries out is shown disabled.
class CTintaComenzi {
public:
  CTintaComenzi() = default;
  virtual ~CTintaComenzi() = default;
  CTintaComenzi(const CTintaComenzi&) = delete;
  CTintaComenzi& operator=(const CTintaComenzi&) = delete;

  // The targets a command sent here visits, in order, this one first.
  virtual std::vector<CTintaComenzi*> Lant();

  // Runs iComanda in the chain; false when it is disabled or nobody has it.
  bool ExecutaComanda(int iComanda);
  CStareComanda StareComanda(int iComanda);

protected:
  void TrateazaComanda(int iComanda, std::function<void()> fActiune);
  // For a block of numbered commands (the recent files): fActiune gets the number.
  void TrateazaComenzile(int iPrima, int iUltima, std::function<void(int)> fActiune);
  void DecideStarea(int iComanda, std::function<void(CStareComanda&)> fStare);
  void DecideStarea(int iPrima, int iUltima, std::function<void(int, CStareComanda&)> fStare);

private:
  struct CBloc {
    int m_iUltima;
    std::function<void(int)> m_fActiune;
    std::function<void(int, CStareComanda&)> m_fStare;
  };
  const CBloc* Cauta(const std::map<int, CBloc>& tabel, int iComanda) const;

  std::map<int, CBloc> m_actiuni;  // by first command of the block
  std::map<int, CBloc> m_stari;
};
