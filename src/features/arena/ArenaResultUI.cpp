#include "features/arena/ArenaResultUI.h"

#include "common/MultiLanguageAdapter.h"
#include "config/pvp/PvpCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "config/system/MoneyCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Control.h"
#include "features/arena/Arena.h"
#include "features/arena/PvPMgr.h"
#include "features/social/Social.h"
#include "hooks/Events.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/FightCues.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kPanel = 1200,
    kResultImage = 1201, kResultText = 1202,
    kRanks = 1500,
      kRankFirst = 1203, kRankSecond = 1204, kRankPoints = 1206,
    kBelowRanks = 1501,
    kItemPlace = 1250,
  kDescription = 1700,
    kBubble = 1701,
      kBubbleName = 1702,
};
// clang-format on

constexpr int kTextWon = 10975;
constexpr int kDepth = 200;
/// Without the ranks, the awards' caption rises this far into their room; the awards and the town button below them
/// stay.
constexpr float kShiftWithoutRanks = 20;
constexpr const char* kPvpPoints = "pvppoints";
constexpr const char* kShowDescription = "show the award's name";
constexpr float kDescriptionDelay = 0.1f;
constexpr int kCellsPerPage = 4;
constexpr float kCellWidth = 112.5f;
constexpr engine::Point kBubbleAway{6000, 6000};

}  // namespace

ZORQ_SCREEN(ArenaResultUI, .layout = "ArenaResultUI.layout", .depth = kDepth, .whenOpen = WhenOpen::Add);

void showArenaTipUI(bool won, const std::string& text, bool flag) {
  uiMgr().show<ArenaResultUI>([&](ArenaResultUI& panel) { panel.setData(won, text, flag); });
}

ArenaResultUI::ArenaResultUI() {
  on("onMenuItemGoCityClicked", &ArenaResultUI::onMenuItemGoCityClicked);
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority);
}

void ArenaResultUI::onEnter() {
  UILayer::onEnter();
  stopFightControls();
  closeChatingDialog();
  if (mItems || mAwards.empty()) return;
  mItems =
      HorizontalScrollView::create(&node(kPanel, kItemPlace), {450, 100}, {112, 100}, static_cast<int>(mAwards.size()),
                                   4, 1, "Activity_Arrow.png", "Activity_Arrow.png", 5);
  mItems->setDelegate(this);
  addChild(mItems);
}

void ArenaResultUI::setData(bool win, const std::string& awards, bool rankPanel) {
  mRankPanel = rankPanel;
  if (win) {
    sprite(kPanel, kResultImage).setImage("BattleAcounts_Win.png");
    label(kPanel, kResultText).setString(localText(kTextWon));
  }
  parsedAwards2GetItemArray(awards, mAwards);
  if (rankPanel) {
    const RewardStruct totals = rewardContentsOf(awards).totals;
    // The points' own row, by the name that the award's parser gives it: their sum stands on the rank panel.
    std::vector<MailItemInfoParse> points;
    parsedAwards2GetItemArray(std::string(kPvpPoints) + " 1*1", points);
    const std::string pointsName = points.empty() ? std::string() : points.front().name;
    std::erase_if(mAwards, [&](const MailItemInfoParse& row) { return row.itemId == 0 && row.name == pointsName; });
    if (const PvpAward* award = PvpCfg::getResultAward(win)) {
      label(kPanel, kRanks, kRankFirst).setString(std::to_string(award->gold));
      label(kPanel, kRanks, kRankSecond).setString(std::to_string(award->protoss));
    }
    label(kPanel, kRanks, kRankPoints).setString(std::to_string(totals.pvppoints));
  } else {
    // The awards' caption rises into the room of the ranks.
    node(kPanel, kRanks).setVisible(false);
    engine::Node& caption = node(kPanel, kBelowRanks);
    caption.setPosition({caption.getPositionX(), caption.getPositionY() + kShiftWithoutRanks});
  }
}

void ArenaResultUI::createContainerContent(ScrollViewBase*, engine::Node* cell, int index) {
  if (index < 0 || index >= std::ssize(mAwards)) return;
  const MailItemInfoParse& award = mAwards[static_cast<std::size_t>(index)];
  // The cell's own button takes its touches before the mask under the panel does.
  if (auto* button = dynamic_cast<engine::Control*>(cell->getChildByTag(index))) {
    button->setTouchPriority(kModalPriority - 1);
  }
  const engine::Size slot = addSprite(*cell, "BagGrid.png").getContentSize();
  CItemButton* picture = CItemButton::createBySprite(award.icon, 0);
  picture->setTouchEnabled(false);  // the view's cell takes the touch, which shows the award's name
  cell->addChild(picture);
  CItemButton::addCellCount(*cell, slot, award.count);
}

void ArenaResultUI::onPointAndTouchDownClickCallBack(ScrollViewBase*, int index, engine::Node*) {
  if (index < 0 || index >= std::ssize(mAwards)) return;
  mDescItemId = mAwards[static_cast<std::size_t>(index)].itemId;
  mDescIndex = index;
  unschedule(kShowDescription);
  scheduleOnce(kShowDescription, kDescriptionDelay, [this] { showItemDesc(mDescItemId, mDescIndex); });
}

void ArenaResultUI::showItemDesc(int itemId, int index) {
  if (itemId == 0) return;
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  node(kDescription).setDepth(10);
  node(kDescription, kBubble).setPosition({-35 + static_cast<float>(index % kCellsPerPage) * kCellWidth, -20});
  Label& name = label(kDescription, kBubble, kBubbleName);
  name.setString(item ? item->ReadStr("name") : std::string());
  name.setColor(UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0));
}

void ArenaResultUI::hideItemDesc() { node(kDescription, kBubble).setPosition(kBubbleAway); }

void ArenaResultUI::onMenuItemGoCityClicked() {
  switch (World::getMainRoleSceneType()) {
    case SceneType::Arena: PvPMgr::reqGetPvpData(1); break;
    case SceneType::CrossServerWar:
    case SceneType::PetArena: events::publish(PvpResultLeft{World::getMainRoleSceneType()}); break;
    case SceneType::SyncPvp:
    case SceneType::SyncArena: World::mSyncFightingMgr->reqLeaveSyncScene(); return uiMgr().closeScreen(this);
    default: break;
  }
  if (!mRankPanel) coreSide().copyBackToTown();
  uiMgr().closeScreen(this);
}
