#pragma once

// What the twist-egg screen's parts share: the layout's tags, the texts, and a few readings of the character and the
// machines. For the screen's own files only.

#include <cstdint>
#include <string>

#include "config/event/TwistEggCfg.h"
#include "config/role/ItemCfg.h"
#include "config/system/SeparateValues.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/Sprite.h"
#include "features/fun/TwistEggMgr.h"
#include "features/fun/TwistEggUI.h"
#include "uilogic/widgets/WritingTips.h"

namespace twistegg {

// clang-format off
enum Tag {
  kBar = 1000, kDiamonds = 1201, kGold = 1202, kEgg3Items = 1203, kEgg4Items = 1204, kEgg1Items = 1205,
  kEggs = 2000, kRow = 2100,
    kPicture = 1, kName = 2, kCountdown = 3, kFreeState = 4, kCostIcon1 = 5, kCostNum1 = 6, kCostIcon2 = 7,
    kCostNum2 = 8, kSeparator = 9, kCostIcon3 = 10, kCostNum3 = 11, kHighlight = 1000, kLock = 2000,
    kLockText = 3000, kEggMenu = 4000, kEggButton = 4001, kActivityAnim = 10000,
  kDetail = 2200,
    kShowPicture = 2201, kShowName = 2202, kShowDesc = 2203, kOnceIcon = 2204, kOnceNum = 2205, kTenIcon = 2206,
    kTenNum = 2207, kDropDesc = 2208, kOnceCaption = 2209, kTenLayout1 = 2210, kTenCount = 2211, kTenDesc = 2212,
    kOnceTip = 2213, kTenLayout2 = 2214, kDiscount = 2216, kTenLayout3 = 2217, kActivityMark = 2218,
    kDrawMenu = 2300, kDrawOnce = 2301, kDrawTen = 2302,
  kResults = 3000,
    kBonus = 3001, kBonusA = 3002, kBonusB = 3003, kNoBonus = 3004, kSinglePanel = 3100, kMultiPanel = 3200,
    kHolder = 1000, kButtons = 2000, kAgainMenu = 2300, kAgain = 2301, kResultClose = 2302, kSummary = 2301,
  kCloseMenu = 5000, kClose = 5001,
  kMask = 123456,
};
// clang-format on
enum TextId {
  kTextClosesIn = 68023,
  kTextNextFree = 68025,
  kTextFree = 68026,
  kTextNoFreeLeft = 68027,
  kTextTooFewItems = 68028,
  kTextTooFewDiamonds = 68029,
  kTextTooFewGold = 68030,
  kTextLocked = 68031,
  kTextDrawCost = 68032,
  kTextOpensAt = 68083,
  kTextBatch = 68034,
  kTextPetCaption = 68035,
  kTextDiscount = 68036,
  kTextBatchDone = 68037,
  kTextOutOfDraws = 69750,
  kTextGuideTitle = 68209,
  kTextGuideDraw = 68208,
  kTextGuideClose = 68210,
};

constexpr int kEggCount = 4;
constexpr int kSlots = 10;  ///< of the multi panel
constexpr int kShowcaseTag = 1;
constexpr int kDescTag = 2;
constexpr int kNameTag = 3;
constexpr engine::Point kParked{30000, 30000};
constexpr engine::Point kMaskParked{50000, 50000};
/// How long the end of a rare egg's animation waits for a touch before the egg opens by itself.
constexpr float kRareEggShown = 1.5f;
constexpr const char* kRareEggRead = "rareEggRead";
/// The result panel's drawn border, and the room kept between the notice of a mailed prize and what stands around it.
constexpr float kPanelGilt = 12;
constexpr float kNoticeGap = 6;
/// How long a notice of the result panel stands, as every refusal does: the ten eggs' buttons come after the last, in
/// its room.
constexpr float kNoticeSeconds = WritingTips::kFailSeconds;
constexpr const char* kNextNotice = "nextNotice";
constexpr engine::Color kRed{255, 0, 0};
constexpr float kItemScale = 0.45f;
constexpr float kMoneyScale = 0.5f;  ///< the currencies' pictures are drawn twice the size of the items'

inline TwistEggMgr& eggs() { return *TwistEggMgr::mCurrent; }
inline const TwistEggCommonDef* rowOf(int egg) {
  const TwistEggInfo* info = TwistEggMgr::getTwistEggInfo(egg);
  return info ? info->getCommonDef() : nullptr;
}
inline bool government() { return SeparateValues::isGovernmentVersion(); }
inline int held(int itemId) {
  return World::mMainRole && World::mMainRole->mBackBag ? World::mMainRole->mBackBag->GetItemNum(itemId) : 0;
}
inline int diamonds() { return World::mMainRole ? World::mMainRole->getRmb() : 0; }
inline std::int64_t gold() { return World::mMainRole ? World::mMainRole->getGold() : 0; }

inline std::string itemIcon(int itemId, const char* fallback = "Gold.png") {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr("icon") + ".png" : fallback;
}

inline void setSprite(engine::Node& node, const std::string& image, float scale) {
  if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) sprite->setImage(image);
  node.setScale(scale);
}

/// An egg's own picture; the layout's when the row names none.
inline void showEggPicture(engine::Node& picture, const TwistEggCommonDef& row) {
  if (row.image.empty()) return picture.setScale(1);
  setSprite(picture, row.image, 0.5f);
}

inline engine::Node& panelOf(TwistEggUI& screen, bool ten) {
  return screen.node(kResults, ten ? kMultiPanel : kSinglePanel);
}

}  // namespace twistegg
