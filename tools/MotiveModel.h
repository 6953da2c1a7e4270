// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The reasons some parts of the model hand up as finished Romanian sentences
// (a history or answer file that cannot be read, a refused exercise option,
// a message of the door), in the language in force. The Romanian templates
// are marked here for the translation tools, with their English in the same
// .ts file as every other text; a reason is matched against them, and a part
// that is itself a reason is turned too. A reason no template knows stays as
// it is. The templates go once the model marks these sentences itself, as it
// does those of the explanations. Without a translator a reason is returned
// unchanged.
std::string TraduMotivul(const std::string& sMotiv);
