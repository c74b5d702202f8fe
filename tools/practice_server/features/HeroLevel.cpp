// Heroes who skip the first hours: a chosen level and a stocked bag, for trying a screen at once.

#include "practice_server/features/HeroLevel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "config/role/RoleCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Quest.h"
#include "practice_server/features/Titles.h"
#include "protocol/messages/Property.h"

namespace practice {
namespace {

struct NewHeroes {
  int level = 1;
};

/// Set on a hero made at a chosen level until the client has been told the level: a client takes a hero that it has
/// just made for one of the first level.
constexpr const char* kLevelUntold = "levelUntold";
constexpr int kGold = 200'000;
constexpr int kRmb = 2'000;

/// Enough of each material to use every screen of the growth, the bag, the pets and the retinues a few times.
const std::vector<ItemGroup>& stockedBag() {
  static const std::vector<ItemGroup> bag = {
      {101, 60},
      {102, 60},
      {103, 60},
      {104, 60},
      {105, 60},
      {107, 10},
      {108, 5},
      {109, 80},
      {110, 60},
      {111, 60},
      {112, 20},
      {113, 30},
      {114, 5},
      {115, 5},
      {116, 5},
      {117, 20},
      {118, 30},
      {119, 2},
      {131, 20},
      {132, 20},
      {133, 20},
      {150, 20},
      {151, 5},
      {152, 5},
      {153, 5},
      {161, 60},
      {162, 60},
      {163, 30},
      {164, 10},
      {2001, 10},
      {2003, 10},
      {2005, 10},
      {3002, 1},
      {3011, 1},
      {400001, 2},
      {400003, 1},
      {4101, 1},
      {4111, 1},
      {1014, 1},
      {141, 1},   // the first wings' chest, which a hero who plays is handed at the
                  // wings' level
      {906, 1},   // the first catcher's net, which a hero who plays is handed by a quest
      {960, 10},  // the election's tickets, which a hero who plays is handed at the election's level
  };
  return bag;
}

/// The last normal copy, in the order of their chain, that a hero who played to `level` has won: the last one of a
/// lower level, as the main line is done below it. The copies of his own level lie open after it, to be won (and then
/// swept) as the quests of his level ask, not won already.
int lastCopyBelow(int level) {
  std::vector<int> copies;
  SceneCfg::findSceneForType(SceneType::NormalCopy, copies);
  int last = 0;
  for (const int copyId : copies) {
    const SceneCfgDef* copy = SceneCfg::getCfg(copyId);
    if (copy && copy->getMinLevel() < level) last = std::max(last, copyId);
  }
  return last;
}

/// The battle points that play up to the made hero's place gives, beside a new hero's: a win of each normal copy that
/// he has won, and the rewards of the quests that he has finished.
int battlePointsOfPlay(const Character& character) {
  std::vector<int> copies;
  SceneCfg::findSceneForType(SceneType::NormalCopy, copies);
  int points = 0;
  for (const int copyId : copies) {
    const SceneCfgDef* copy = SceneCfg::getCfg(copyId);
    if (copy && copyId <= character.saved["lastCopy"].asInt()) points += copy->copyBattlePoint;
  }
  for (const std::string& reward : rewardsOfFinishedQuests(character))
    points += rewardContentsOf(reward).totals.batpoint;
  return points;
}

void tellTheLevel(Session& session) {
  Json::Value& saved = session.character().saved;
  if (!saved.isMember(kLevelUntold)) return;
  saved.removeMember(kLevelUntold);
  notify_lvl_up notice;
  notice.level = session.character().level;
  session.send(notice);
}

const Feature kHeroLevel([](Routes& routes) { routes.onEnter.push_back(tellTheLevel); });

}  // namespace

void startNewHeroesAt(PracticeServer& server, int level) {
  server.state<NewHeroes>().level = std::clamp(level, 1, RoleCfg::getMaxRoleLvl());
}

void prepareNewHero(PracticeServer& server, Character& character) {
  const int level = server.state<NewHeroes>().level;
  if (level <= 1) return;
  character.level = level;
  character.gold = kGold;
  character.rmb = kRmb;
  character.saved["lastCopy"] = lastCopyBelow(level);
  finishTheMainLineBelow(character, level);
  finishTheSideQuestsBelow(character, level);
  addBattlePoints(character, battlePointsOfPlay(character));
  character.saved[kLevelUntold] = true;
  oweLevelTitles(character);
  std::vector<ItemGroup> bag = stockedBag();
  // A hero made past a quest that hands a ticket holds it, as one who played it does (Raider Camp's Woods Pass opens
  // the sealed copies of the woods). They go last, so that every other stack keeps its grid; a kind that the stocked
  // bag holds already is not handed twice.
  for (const ItemGroup& ticket : ticketsOfFinishedQuests(character)) {
    const auto held = [&](const ItemGroup& stack) { return stack.itemId == ticket.itemId; };
    if (std::none_of(bag.begin(), bag.end(), held)) bag.push_back(ticket);
  }
  fillBag(character, bag);
}

}  // namespace practice
