#include "Obiect.h"

std::string CObiect::Text(int /*iIndex*/, std::optional<CCuloare>* /*pCuloare*/) const { return {}; }
