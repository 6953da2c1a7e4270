#pragma once

#include <string>

class CMainFrame;

// Everything that must hold between the document's memory and the two panes
// of the main window after any user command: the object list has one row per
// registered object and row i shows object i; the map has one button per
// cell, bound to that cell, and one frame per object laid around its cells;
// every cell's owner agrees with the objects' addresses and sizes; every list
// element's links name an element that links back; the memory writes to a
// file that reads back into the same bytes. Returns what is wrong, or "".
std::string VerificaFereastra(const CMainFrame& cadru);
