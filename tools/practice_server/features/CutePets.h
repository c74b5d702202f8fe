#pragma once

namespace practice {

struct Character;

/// An activated cute pet of that mode at level 1 of the stage; `takenOn` is its mode row's "index" when it follows the
/// hero, -1 otherwise.
void addCutePet(Character& character, int modelId, int stage, int takenOn);

}  // namespace practice
