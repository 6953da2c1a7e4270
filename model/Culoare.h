// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A colour that an object's text asks to be drawn in (see CObiect::Text).
struct CCuloare {
  unsigned char r = 0;
  unsigned char g = 0;
  unsigned char b = 0;

  friend constexpr bool operator==(const CCuloare&, const CCuloare&) = default;
};

// The only two colours the objects ever ask for.
inline constexpr CCuloare g_culoareAlba{255, 255, 255};
inline constexpr CCuloare g_culoareAlbastra{0, 0, 255};
