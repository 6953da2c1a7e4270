// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop files and icons are built in by qt_add_resources
// (CMakeLists.txt); this library, which has no code, only carries them to
// the program, since CMake makes no library of resources alone.
