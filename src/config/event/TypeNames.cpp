/*
 * Translates between the words used in tables and integer kinds, for separate vocabularies held as
 * constant arrays. The public functions pass their own array to kindOf or nameOf, which do the
 * work, so a kind means something only together with the vocabulary it came from. Nothing is
 * loaded or changed at run time, so the calls need no order.
 */
#include "config/event/TypeNames.h"

#include <algorithm>
#include <span>

namespace {

// The order is the numbering: "dungeon" is 0 and "answer" is 2. An entry put in the middle
// renumbers those after it, while one added at the end leaves the existing kinds alone.
constexpr std::string_view kDailySchedule[] = {
    "dungeon",
    "guildDonate",
    "answer",
    "mysteriousShop",
    "dailyQuest",
    "teamCopy",
    "mysteriousCopy",
    "eliteCopy",
    "worldBoss",
    "capsuleToy",
    "petMatch",
    "petAdventure",
    "defendStatue",
    "printCopy",
    "friendDungeon",
    "guildChallenge",
    "pvp",
    "syncTeamCopy",
    "petElite",
    "famousHall",
    "guildBoss",
    "petArena",
    "syncTreasureFight",
    "syncPvp",
    "csPvp",
    "retinue",
};

constexpr std::string_view kTarget[] = {"recharge", "composeLvlStone"};

constexpr std::string_view kQuestTarget[] = {
    "enterpetcamp",
    "entercopy",
    "constellupg",
    "arenabattle",
    "finishfamoushall",
    "finishpetelitecopy",
    "petevolution",
    "fashioncollectmaterial",
    "upequip",
    "finishcopy",
    "finishelitecopy",
    "studyskill",
    "studypassiveskill",
    "dialog",
    "copycombo",
    "copystar",
    "finishpetadventure",
    "enterfriendcopy",
};

// The match is exact and case-sensitive.
int kindOf(std::span<const std::string_view> names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// std::ssize is signed, so a negative kind is compared as a negative number, and the -1 of a
// failed kindOf ends up as empty text.
std::string nameOf(std::span<const std::string_view> names, int kind) {
  return kind >= 0 && kind < std::ssize(names) ? std::string(names[kind]) : std::string();
}

}  // namespace

int getDailyScheduleTypeByName(std::string_view name) { return kindOf(kDailySchedule, name); }
std::string getNameByDailyScheduleType(int kind) { return nameOf(kDailySchedule, kind); }
int getDailyScheduleTypeCount() { return std::ssize(kDailySchedule); }

int getTargetTypeByName(std::string_view name) { return kindOf(kTarget, name); }
std::string getNameByTargetType(int kind) { return nameOf(kTarget, kind); }
int getTargetTypeCount() { return std::ssize(kTarget); }

int getQuestTargetTypeByName(std::string_view name) { return kindOf(kQuestTarget, name); }
std::string getNameByQuestTargetType(int kind) { return nameOf(kQuestTarget, kind); }
int getQuestTargetTypeCount() { return std::ssize(kQuestTarget); }
