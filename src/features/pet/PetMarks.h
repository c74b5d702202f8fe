#pragma once

// What the main role's pets say to the town HUD and to the pet screen's list: the functions that are open, the
// positions that wait for a cheering pet, and the order of the list.

#include <string>

class PetMonster;

namespace petmarks {

/// Whether the guidance table opens the function `name` for the main role: by its level, or by a finished quest.
bool functionIsOpen(const std::string& name);
/// Whether the main role has reached all that the assist position asks for.
bool positionIsOpen(int position);
/// Whether an open assist position is empty while a pet could fill it.
bool checkHasCheers();
bool checkHasObtainNewPet();
bool checkHasPetsCanEvolution();
/// The town HUD's dot on the pet button, which a new pet, one that can evolve or a waiting cheer place lights.
void refreshTownMarks();
/// The battle pet, a cheering pet or one of the pet arena's line-up, which no swallow or merge may eat.
bool isBusy(const PetMonster& pet);
/// The battle pet first, then cheering pets, higher quality, new pets, and the higher server id.
bool comesFirstInList(const PetMonster* one, const PetMonster* other);

}  // namespace petmarks
