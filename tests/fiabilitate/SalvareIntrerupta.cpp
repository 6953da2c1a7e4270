// SPDX-License-Identifier: GPL-3.0-or-later
// A program that saves a full memory over the file named by its first
// argument, the way the window's Save does, and is stopped in the middle of
// writing: a file size limit cuts the write, and the signal that follows
// tells the parent through the pipe named by the second argument (a file
// descriptor), then waits to be killed. Used by the test of a save that is
// killed half-way; the parent decides when to kill, so no timing is guessed.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>

#include "doc/TarvonixDoc.h"
#include "model/memorie/Intreg.h"
#include "model/memorie/Memorie.h"

namespace {

int g_iPipe = -1;

void LaLimita(int) {
  const char c = 'x';
  [[maybe_unused]] const ssize_t n = ::write(g_iPipe, &c, 1);
  for (;;) ::pause();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  QCoreApplication aplicatie(argc, argv);
  g_iPipe = std::atoi(argv[2]);

  CTarvonixDoc document;
  document.m_pMemorie = std::make_unique<CMemorie>();
  document.m_pMemorie->Creaza(16, 32);
  for (int i = 0; i < 256; ++i) {
    auto pIntreg = std::make_unique<CIntreg>();
    pIntreg->m_iValoare = i;
    if (document.m_pMemorie->AlocaObiect(pIntreg.get())) pIntreg.release();
  }

  struct sigaction actiune {};
  actiune.sa_handler = LaLimita;
  sigemptyset(&actiune.sa_mask);
  ::sigaction(SIGXFSZ, &actiune, nullptr);
  rlimit limita{};
  ::getrlimit(RLIMIT_FSIZE, &limita);
  limita.rlim_cur = static_cast<rlim_t>(std::atoll(argv[3]));
  ::setrlimit(RLIMIT_FSIZE, &limita);

  document.OnSaveDocument(QString::fromLocal8Bit(argv[1]));
  // The limit was never met: the whole file was written.
  return 3;
}
