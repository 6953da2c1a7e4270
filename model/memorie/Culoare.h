// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A colour that an object's text asks to be drawn in (see CObiect::Text).
struct CCuloare {
  unsigned char m_iRosu = 0;
  unsigned char m_iVerde = 0;
  unsigned char m_iAlbastru = 0;

  friend constexpr bool operator==(const CCuloare&, const CCuloare&) = default;
};

// The only two colours the objects ever ask for.
inline constexpr CCuloare g_culoareAlba{255, 255, 255};
inline constexpr CCuloare g_culoareAlbastra{0, 0, 255};
