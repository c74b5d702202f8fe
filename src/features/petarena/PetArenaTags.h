#pragma once

// The nodes of the pet arena screen, which its files share.

namespace engine {
class Node;
}
struct MonsterCfgDef;

namespace petarena {

// clang-format off
enum Tag {
  kTabs = 1200,
    kTabMenu = 1210,
      kArenaTab = 1211, kShopTab = 1212,
  kArena = 1300,  // the formation places are 1300 + 10 s, their add buttons 1301 + 10 s > 1302 + 10 s
    kStanding = 1370,
      kRank = 1371, kPoints = 1372, kWinRate = 1373, kWins = 1374, kLosses = 1375, kAwardFightsLeft = 1376,
      kDivision = 1377, kPvpLevel = 1378, kSearchesLeft = 1380, kDivisionIcon = 1379, kWonCaption = 1391,
      kLostCaption = 1392,
    kHistory = 1380,
      kHistoryFirst = 1381, kHistoryWinRate = 1384, kHistoryWins = 1385, kHistoryLosses = 1386,
      kHistoryWonCaption = 1387, kHistoryLostCaption = 1388,
    kIntroduce = 1390,
    kSearch = 111123,
    kOpponent = 40000,
  kShop = 1400,
    kShopTabMenu = 1410,
      kShopTabFirst = 1411,
  kWeekAward = 1500,
    kWeekAwardFirst = 1501, kWeekAwardSecond = 1502,
  kShopPoints = 1700,
    kShopPointsLabel = 1710,
  // In a formation place
  kPlaceCard = 10000, kPlaceGlow = 30000, kPlaceLock = 20000,
};
// clang-format on

/// A pet's card, centred on its node, added to `parent`: its grade frame and head, level, battle force and growth
/// mark. Without a monster row only the frames are drawn.
engine::Node& createPetInfor(engine::Node& parent, const MonsterCfgDef* monster, int battleForce, int level);

}  // namespace petarena
