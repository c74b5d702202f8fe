#pragma once

namespace practice {

struct Character;
class Session;

/// Gives a playing character the title and tells its client; a timed title lasts its row's "effectiveTime" seconds.
/// Does nothing for a title that the character owns or the table lacks.
void grantTitle(Session& session, int titleId);

/// The character, made at a level without rising through the levels below it, is owed their titles: it is given
/// them, as reaching them would, when its client next asks which title it wears, after it has the lists of its titles.
void oweLevelTitles(Character& character);

}  // namespace practice
