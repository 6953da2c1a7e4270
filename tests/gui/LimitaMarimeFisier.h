// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

#include <csignal>

// A full disk, as a file size limit on this process while it lives: a write
// past iOcteti fails (SIGXFSZ ignored) instead of ending the process.
class CLimitaMarimeFisier {
public:
  explicit CLimitaMarimeFisier(rlim_t iOcteti) : m_fSemnalVechi(std::signal(SIGXFSZ, SIG_IGN)) {
    if (getrlimit(RLIMIT_FSIZE, &m_vechi) != 0) return;
    rlimit mica = m_vechi;
    mica.rlim_cur = iOcteti;
    m_bPusa = setrlimit(RLIMIT_FSIZE, &mica) == 0;
  }
  ~CLimitaMarimeFisier() {
    if (m_bPusa) setrlimit(RLIMIT_FSIZE, &m_vechi);
    std::signal(SIGXFSZ, m_fSemnalVechi);
  }
  CLimitaMarimeFisier(const CLimitaMarimeFisier&) = delete;
  CLimitaMarimeFisier& operator=(const CLimitaMarimeFisier&) = delete;

  bool Pusa() const { return m_bPusa; }

private:
  void (*m_fSemnalVechi)(int);
  rlimit m_vechi{};
  bool m_bPusa = false;
};
