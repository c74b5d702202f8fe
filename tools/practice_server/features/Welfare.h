#pragma once

namespace practice {

class Session;
struct Character;

/// The character did one of the day's scheduled activities (a schedule type of the client's schedule table): it
/// counts, and gives its points while it is done no more often than its row counts.
void countScheduleActivity(Session& session, int scheduleType);

/// How many times the character has reset the day's daily quests today.
int dailyQuestResets(Character& character);

/// Gives the character `points` of today's schedule, as if earned today; the day's boxes that they open wait untaken.
void setTodaysSchedulePoints(Character& character, int points);

}  // namespace practice
