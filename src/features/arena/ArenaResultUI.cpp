#include "features/arena/ArenaResultUI.h"

#include <optional>

#include "common/MultiLanguageAdapter.h"
#include "config/pvp/PvpCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "config/system/MoneyCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/sprites/NineSlice.h"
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
#include "uilogic/widgets/WritingTips.h"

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
constexpr int kTextSentByMail = 66905;
/// The gilt of the panel's border, which the notice of a mailed award keeps inside.
constexpr float kPanelBorder = 12;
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

/// The server told, during an arena fight or a Trial of Fangs, that the bag had no room for its award: the panel of its
/// result says so when it opens, as the notice comes before the result. Only the fights that end in this panel wait
/// for it: the other fights against a player's character end in panels of their own, and a notice of theirs kept here
/// would be told of a later win whose award fitted.
bool gAwardMailed = false;

bool endsInThisPanel(SceneType type) { return type == SceneType::Arena || type == SceneType::TortureCopy; }

/// The box of what a player sees of `node` and its children.
std::optional<engine::Rect> shownBox(const engine::Node& node) {
  if (!node.isVisible()) return std::nullopt;
  std::optional<engine::Rect> box;
  if (node.getContentSize().width > 0) box = node.getWorldBoundingBox();
  for (const engine::Node* child : node.getChildren()) {
    if (const std::optional<engine::Rect> part = shownBox(*child)) box = box ? box->united(*part) : *part;
  }
  return box;
}

}  // namespace

bool awardSentByMail() {
  if (ArenaResultUI* open = uiMgr().find<ArenaResultUI>()) {
    open->tellAwardMailed();
    return true;
  }
  gAwardMailed = endsInThisPanel(World::getMainRoleSceneType());
  return gAwardMailed;
}

void arenaFightBegun() { gAwardMailed = false; }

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
  if (gAwardMailed) {
    gAwardMailed = false;
    tellAwardMailed();
  }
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

void ArenaResultUI::tellAwardMailed() {
  WritingTips* tips = uiMgr().getWritingTips();
  const engine::NineSlice* frame = nullptr;
  for (const engine::Node* child : node(kPanel).getChildren()) {
    if (!frame) frame = dynamic_cast<const engine::NineSlice*>(child);
  }
  if (!tips || !frame) return;
  // Inside the panel, in the band above its figures and awards, which it speaks of: over the outcome, in as many lines
  // as the panel's width needs.
  const engine::Rect panel = frame->getWorldBoundingBox();
  const std::optional<engine::Rect> figures =
      shownBox(node(kPanel, kRanks)) ? shownBox(node(kPanel, kRanks)) : shownBox(node(kPanel, kBelowRanks));
  const float top = panel.maxY() - kPanelBorder;
  const float below = figures ? figures->maxY() : panel.center().y;
  tips->showfail(localText(kTextSentByMail), {panel.center().x, (top + below) / 2}, color::kRed,
                 panel.size.width - 2 * kPanelBorder);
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
