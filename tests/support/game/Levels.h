#pragma once

namespace practice {
struct Character;
}  // namespace practice

namespace test {

class Journey;

/// A new player, Wilma, whom the practice world makes at `level` to try the later levels at once, plays the opening
/// fight by taps as every new player does, and comes into town at that level, its answers arrived.
void playIntoTownAHeroMadeAt(Journey& journey, int level);

/// A tap puts away each announcement of what a level opened.
void putAwayAnnouncements(Journey& journey);

/// The server tells of a level reached in town; the announcements of what it opens are put away.
void reachLevel(Journey& journey, int level);

/// The hero rises to the next level by the experience that the server gives, as a won copy or a quest would; the
/// announcements of what it opens are put away.
void riseALevel(Journey& journey);

/// After level 2's card the town points at the pets: the player taps the middle of the tip, which opens the pets on
/// their cheering lesson, and leaves them by Escape. The lesson waits in the pets for the next opening.
void leaveThePetsLesson(Journey& journey);

/// The saved hero has finished the main line up to the forge and the side quests from the first up to `lastSide`, as
/// a hero of the levels past the first hours has.
void finishTheQuestsUpTo(practice::Character& character, int lastSide);

}  // namespace test
