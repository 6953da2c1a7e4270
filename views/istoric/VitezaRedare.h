// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;
class QTimer;

// The speed of a replay, chosen in a combo box beside its "Reda": the same
// speeds, in steps a second, wherever steps are replayed (the history pane,
// the comparison window). The box drives ceas, whose interval it sets now
// and at every choice; both belong to the caller.
void PregatesteVitezele(QComboBox& viteze, QTimer& ceas, int iImplicita);
// The speeds' names, in the language in force.
void TraduceVitezele(QComboBox& viteze);
