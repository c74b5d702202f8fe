#pragma once

namespace practice {

struct Character;

/// Puts an outfit into the character's wardrobe, worn as its body if `worn`. It runs out `secondsLeft` from now, or
/// never when that is negative; the server then tells the client and takes it off.
void giveOutfit(Character& character, int fashionId, int secondsLeft, bool worn = false);

}  // namespace practice
