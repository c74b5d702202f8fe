/*
 * Gives names to the numbers by which the screen's nodes are found, and to the places, scales of
 * height and durations used in laying them out. The tags are plain enums in one namespace: a name
 * can occur once across all of them, while a value may repeat. A tag therefore identifies a node
 * only together with the parent it is looked up under. Two tables at the end tie the tabs to their
 * panels and describe the four corners.
 */
#pragma once

// The tags and places that the retinue screen shares with its layout, RetinueUI.xml, and its parts.

#include <array>
#include <utility>

#include "engine/base/Geometry.h"
#include "features/retinue/RetinueUI.h"

namespace retinueui {

using engine::Point;

enum RootTag {
  kCollectPanel = 1000,
  kPsychicPanel = 1100,
  kSkillPanel = 1200,
  kBagPanel = 1300,
  kFeedPanel = 1400,
  kTabRoot = 1500,
  kResultPanel = 1600,
  kItemTips = 1700,
  kProductTips = 1800,
  kMaskTag = 999,
};
// kTabDots has the same value as kDescGroup, and kTabMenu the same as kTipsBack, so a search must
// start from the right parent.
enum TabTag { kTabMenu = 1510, kTabDots = 1220, kPsychicDot = 1221, kFeedDot = 1222, kSkillDot = 1223 };
constexpr int kTabCount = 5;
// The product labels are numbered 1501 and 1503 although their panel is 1800, so a label's tag
// can't be worked out from its panel's.
enum TipsTag { kItemName = 1701, kItemDesc = 1702, kTipsBack = 1510, kProductName = 1501, kProductDesc = 1503 };

// The summon panel
enum CollectTag {
  // Small numbers repeat here: kPaidItem, kPaidCost, kQuestTarget and kRemoveItem are all 1.
  // Swapping one for another compiles without complaint.
  kPaidBlock = 100,
  kSummonMenu = 10,
  kPaidItem = 1,
  kPaidCost = 1,
  kPaidLeft = 2,
  kDiamond = 3,
  kFreeBlock = 500,
  kFreeItem = 2,
  kQuestTarget = 1,
  kRemoveBlock = 200,
  kRemoveMenu = 20,
  kRemoveItem = 1,
  kRemoveCost = 201,
  kRemoveLeft = 202,
  kTimer = 203,
  kTimerCaption = 204,
  kCollectPages = 300,
  kCollectLeft = 301,
  kCollectRight = 302,
  kDropPages = 400,
  kDropLeft = 401,
  kDropRight = 402,
};

// A summon's results
enum ResultTag { kResultPages = 1610, kResultLeft = 1611, kResultRight = 1612 };

// The spirit speak
enum PsychicTag { kStepGroup = 1110, kStepLabel = 1, kPetGroup = 1120, kPetHead = 100, kPetCoef = 200, kGains = 300 };

// Training
enum FeedTag {
  kModelHolder = 1401,
  kComposeBlock = 1410,
  // kChipGroup and kLevelBlock are both 100, and kComposeMenu and kStarBlock both 200. What tells
  // them apart is the block they are looked up in, kComposeBlock or kTrainBlock.
  kChipGroup = 100,
  kChipIcon = 101,
  kChipCount = 102,
  kChipBarSprite = 103,
  kComposeMenu = 200,
  kComposeItem = 201,
  kTrainBlock = 1420,
  kLevelBlock = 100,
  kLevelIcon = 101,
  kLevelLabel = 102,
  kExpBarSprite = 103,
  kExpLabel = 104,
  kLevelCap = 110,
  kStarBlock = 200,
  kStarLabel = 202,
  kStarBarSprite = 203,
  kStarText = 204,
  kStarMenu = 1000,
  kStarItem = 1001,
  kBar = 300,
  kPropBlock = 1430,
  kHpLabel = 1431,
  kAtkLabel = 1432,
  kDefLabel = 1433,
  kHitLabel = 1434,
  kDodgeLabel = 1435,
  kPropLabel = 1436,
  kDropLabel = 1437,
  kCriLabel = 1438,
};

// Skills
enum SkillTag {
  kEquipGroup = 1210,
  // Equal to kDescNode and kPageButtons, so it means something only below its own group.
  kEquipBlock = 100,
  kFirstSlotMark = 3001,
  kEquipEffect = 3005,
  kDescGroup = 1220,
  kDescNode = 100,
  kDescType1 = 1700,
  kDescType2 = 1800,
  kDescType3 = 1900,
  kEquipButtons = 200,
  kEquipMenu = 10,
  kEquipImage = 2,
  kEquipLabel = 1314,
  kSkillPager = 1230,
  kPageButtons = 100,
  kPagePoints = 200,
};

// The bag
enum BagTag {
  kBagMarker = 1301,
  kBagBlocks = 100,
  kTransformBlock = 10,
  kYield = 1,
  kProductHolder = 2,
  kNormalBlock = 20
};

/// Where the tab panels hang, as a share of the window's height; the panels' own places count from there.
constexpr float kPanelHeight = 0.884f;
// Not the same as kPanelHeight: on a height of 1000 they give 883 and 884, so exchanging them
// shifts the layout by one.
constexpr float kTrainHeight = 0.883f;
constexpr float kResultHeight = 0.626f;
// This and the next three places lie far beyond the coordinates of an ordinary window, so a node
// put there is out of sight without being removed or hidden.
constexpr Point kFarAway{30000, 30000};
constexpr Point kSkillAway{8000, 8000};
constexpr Point kResultAway{6000, 6000};
constexpr Point kMaskAway{50000, 50000};
constexpr Point kMaskGone{9000000, 900000};
// Lower left corners of the views, from the panels' hanging point.
constexpr Point kCollectPlace{-405, -366};
constexpr Point kDropPlace{-325, -515};
constexpr Point kPsychicPlace{-420, -347};
constexpr Point kTrainPlace{-438, -515};
constexpr Point kSkillPlace{-440, -460};
constexpr Point kResultPlace{-146, -62};
constexpr Point kModelPlace{-20, -40};
constexpr int kTipsDepth = 300;
constexpr float kPointPitch = 30;
constexpr float kFillSeconds = 0.43f;
constexpr float kWrapFillSeconds = 0.45f;
constexpr float kRefillSeconds = 0.56f;

// Look a panel up by its type rather than computing its tag, because the numbers don't follow this
// order: Feed is third with 1400, Skill fourth with 1200. When adding a tab, raise kTabCount as
// well; a sixth pair won't compile without it, and a count too high leaves a zeroed pair at the
// end.
constexpr std::array<std::pair<RetinueUI::MenusType, int>, kTabCount> kTabPanels{{
    {RetinueUI::MenusType::Collect, kCollectPanel},
    {RetinueUI::MenusType::Psychic, kPsychicPanel},
    {RetinueUI::MenusType::Feed, kFeedPanel},
    {RetinueUI::MenusType::Skill, kSkillPanel},
    {RetinueUI::MenusType::Bag, kBagPanel},
}};

// One corner piece: the tag it gets, its place, and whether it is mirrored across or upside down.
struct Corner {
  int tag;
  Point place;
  bool flipX;
  bool flipY;
};
// The corners mirror each other about x = 0. The upper left one is unflipped; a place at +387 goes
// with flipX and one at -342 with flipY, so the lower right one has both. Move them in pairs to
// keep the frame even.
constexpr std::array<Corner, 4> kCorners{{
    {901, {-387, -36.3f}, false, false},
    {902, {387, -36.3f}, true, false},
    {903, {-387, -342}, false, true},
    {904, {387, -342}, true, true},
}};

/// The window's point from which the panels hang.
Point panelHome();

}  // namespace retinueui
