/*
 * Fills the share screen from the award texts in ShareAwardCfg and runs the tip of its item cell.
 * On entering, showShareAward parses each text through totalsOf, writes the first award and builds
 * one cell in the holder node. An item cell keeps its item id in its tag, which the click handler
 * turns back into an id for the tip. The tip lives in that same holder, so mTip has to be cleared
 * whenever the holder is emptied.
 */
#include "features/share/ShareUI.h"

#include <array>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/String.h"
#include "config/event/AwardCfg.h"
#include "config/role/ItemCfg.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/share/Share.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

enum Tag {
  kRoot = 1000,
  kBody = 10000,
  kDailyCaption = 10001,
  kHolder = 10002,
  kGoldIcon = 10003,
  kDiamondIcon = 10004,
  kFirstAmount = 10005,
  // An offset for the tags of item frames, not a node of the layout, though it equals kBody: item
  // 25 gets tag 10025, and the click handler subtracts the offset again.
  kItemBase = 10000,
  kTipBack = 1001,
  kTipName = 1002,
  kTipDesc = 1003,
};
enum Text { kTextDaily = 66158 };

constexpr int kDepth = 400;
constexpr int kMaskPriority = -128;
constexpr int kDescribedType = 3;  // items whose description is "a*b" show its second part

/// The currencies of an award text, in the order in which the cell looks for one.
struct Totals {
  std::vector<ItemGroup> items;
  std::array<int, 6> currencies{};  // exp, gold, batpoint, consval, diamonds, energy
};

// The order of the braces fixes the indexes used below: gold is 1 and rmb, shown as diamonds, is
// 4. It must stay in step with kCurrencyIcons.
Totals totalsOf(const std::string& award) {
  auto [items, read] = rewardContentsOf(award);
  return {std::move(items), {read.exp, read.gold, read.batpoint, read.consval, read.rmb, read.fat}};
}

// Parallel to Totals::currencies: the same index picks the amount and its icon, so a new currency
// needs an entry in both.
constexpr const char* kCurrencyIcons[] = {"VipUI_Award_Exp.png",      "VipUI_Award_Gold.png",
                                          "VipUI_Award_Batpoint.png", "VipUI_Award_Consval.png",
                                          "VipUI_Award_Diamond.png",  "VipUI_Award_Energy.png"};

// An unknown item id gives an empty string instead of a null dereference.
std::string itemText(int itemId, const char* key) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr(key) : std::string();
}

}  // namespace

ZORQ_SCREEN(ShareUI, .layout = "ShareUI.layout", .depth = kDepth, .mode = ScreenMode::Registered);

void showShareUI() { uiMgr().show<ShareUI>(); }

ShareUI::ShareUI() {
  on("onMenuItemCloseClicked", [this] { close(); });
  on("onMenuItemWeChatFriendClicked", [this] { removeTip(); });
  on("onMenuItemWeChatTimeLineClicked", [this] { removeTip(); });
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kMaskPriority);
  takeAllTouches(1);
}

void ShareUI::onEnter() {
  UILayer::onEnter();
  showShareAward();
}

bool ShareUI::onTouchBegan(const Touch&) {
  removeTip();
  return true;
}

// The first award shows a single amount, and gold wins over diamonds. Gold 500 with diamonds 20
// gives "x500" and the gold icon; gold 0 gives "x20" and leaves both icons as the layout set them.
// The caption is replaced only for the daily award, so the layout's own text serves the weekly
// one.
void ShareUI::showShareAward() {
  const Totals first = totalsOf(ShareAwardCfg::sfirstAward);
  const int gold = first.currencies[1];
  if (gold > 0) {
    node(kRoot, kBody, kGoldIcon).setVisible(true);
    node(kRoot, kBody, kDiamondIcon).setVisible(false);
  }
  label(kRoot, kBody, kFirstAmount).setString(strFormat("x%d", gold > 0 ? gold : first.currencies[4]));
  if (!ShareAwardCfg::sIsWeekly) label(kRoot, kBody, kDailyCaption).setString(localText(kTextDaily));

  const Totals award = totalsOf(ShareAwardCfg::sIsWeekly ? ShareAwardCfg::sWeeklyAward : ShareAwardCfg::sDailyAward);
  Node& holder = node(kRoot, kBody, kHolder);
  // An open tip is a child of the holder and goes with the rest, so the pointer is dropped here
  // too; otherwise removeTip would use a node that is gone.
  holder.removeAllChildren();
  mTip = nullptr;
  // The first positive currency fills the cell and ends the method. An award of 300 gold, 10
  // energy and an item shows only the gold; the item code below runs when no currency is positive.
  for (std::size_t kind = 0; kind < award.currencies.size(); ++kind) {
    const int total = award.currencies[kind];
    if (total <= 0) continue;
    addSprite(holder, "BagGrid.png");
    addSprite(holder, kCurrencyIcons[kind]);
    if (total > 1) addCountLabel(holder, UIMgr::setShowNum(total));
    return;
  }
  if (award.items.empty()) return;
  const ItemGroup& item = award.items.front();
  auto* frame = make<MenuItem>("BagGrid.png", "BagGrid.png", "BagGrid.png",
                               MenuHandler(this, &ShareUI::onDescAwardTouchUpInsideClicked));
  frame->setTag(kItemBase + item.itemId);
  holder.addChild(make<Menu>(frame));
  addSprite(holder, itemText(item.itemId, "icon") + ".png");
  if (item.count > 1) addCountLabel(holder, strFormat("%d", item.count));
}

// Taking off half the width keeps the right edge of a centred label at x 30 however long the
// number is: a text 20 wide is placed at x 20 and spans 10 to 30.
void ShareUI::addCountLabel(Node& cell, const std::string& text) {
  Label& count = outline(addLabel(cell, text, 18));
  count.setPosition({30 - count.getContentSize().width / 2, -27});
  count.setDepth(10);
}

void ShareUI::onDescAwardTouchUpInsideClicked(Node* sender) {
  setDescTipShow(sender->getPosition(), sender->getTag() - kItemBase);
}

void ShareUI::setDescTipShow(Point position, int itemId) {
  // A second touch puts the tip away.
  if (mTip) return removeTip();
  Node& tip = addNode(node(kRoot, kBody, kHolder));
  addSlice(tip, "DialogTalkBG.png", {300, 120}, {}, kTipBack);
  addLabel(tip, itemText(itemId, "name"), 22, {-122, 38}, color::kWhite, {0, 0.5f}).setTag(kTipName);
  addSprite(tip, "Attri_CutoffLine.png", {1, 16}).setScaleX(0.7f);
  std::string desc;
  // `item` stays in scope for the else branch, so an unknown id skips both and leaves the
  // description empty. For the split type, "a*b" shows "b", while a text without "*" shows
  // nothing.
  if (const ItemCfgDef* item = ItemCfg::getCfg(itemId); item && item->ReadInt("type") == kDescribedType) {
    const std::vector<String> parts = String(item->ReadStr("desc")).split("*");
    desc = parts.size() > 1 ? parts[1].str() : std::string();
  } else if (item) {
    desc = item->shownDesc();
  }
  Label& text = addLabel(tip, desc, 22, {-123, -20}, color::kWhite, {0, 0.5f});
  text.setDimensions({250, 60});
  text.setTag(kTipDesc);
  tip.setPosition({position.x - 150, position.y + 60});
  mTip = &tip;
}

// May be called with no tip open. Clearing the pointer is what lets the next click on the item
// open a tip again.
void ShareUI::removeTip() {
  if (mTip) mTip->removeFromParent();
  mTip = nullptr;
}
