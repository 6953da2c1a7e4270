// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/memorie/Memorie.h"

// A whole ".trvx" document: the version word, then the memory. The byte
// layout is written down in docs/file-format.md.

inline constexpr int g_iVersiuneDocument = 1;

// The most of a file that is read as a document; what lies beyond is not
// looked at. Real documents are a few kilobytes. The application and the
// command line read the same bytes of a file, so that they agree on it.
inline constexpr std::size_t g_iMarimeMaximaCitita = 16u << 20;

enum class EStareCitire {
  Citit,              // the memory holds the document (some records may be in m_abateri)
  VersiuneIncorecta,  // reported to the user; the memory was not touched
  Necitibil           // the file cannot be followed; the objects read until then stay
};

struct CRezultatCitire {
  EStareCitire m_eStare = EStareCitire::Citit;
  std::string m_sMotiv;  // why the file is unreadable
  std::vector<CAbatereCitire> m_abateri;
};

std::string ScrieDocument(CMemorie& memorie);

// Reads octeti into memorie, replacing what it held unless the version is
// wrong. Bytes after the last record are ignored.
CRezultatCitire CitesteDocument(std::string_view octeti, CMemorie& memorie);
