#pragma once

#include <map>

/// A pet works out its properties and asks for the levels of the role's totems, by totem id. The totems' feature
/// fills `levels`; without it the map stays empty and the totems add nothing.
struct PetTotemLevelsWanted {
  std::map<int, int>* levels = nullptr;
};
