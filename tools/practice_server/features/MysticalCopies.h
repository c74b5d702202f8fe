#pragma once

namespace practice {

struct Character;

/// Whether the mystical copies take anyone now: on the days of their row in the activities' table only.
bool mysticalCopiesOpen();

/// Counts one more of the character's entries of the day: each entry is one, and each run of a sweep.
void countMysticalEntry(Character& character);

}  // namespace practice
