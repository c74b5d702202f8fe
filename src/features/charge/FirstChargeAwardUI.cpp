/*
 * Builds the first recharge's gift screen anew at each entry and sends the claim for the gift. The
 * config rows are flattened into two parallel lists, award texts and glow numbers, and the grid's
 * callbacks derive both pictures and tips from them. The hero's model reads the same award list
 * for its wings, so the list has to be filled before the model is built. The state manager is only
 * read here: the button's caption and handler follow its two states, and a claim changes nothing
 * on the screen by itself.
 */
#include "features/charge/FirstChargeAwardUI.h"

#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "config/event/ChargeActivityCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/WingsCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/charge/Charge.h"
#include "features/charge/ChargeEvents.h"
#include "features/charge/FirstChargeAwardMgr.h"
#include "features/charge/GiftCells.h"
#include "features/charge/TopUp.h"
#include "features/mail/Mail.h"
#include "features/wardrobe/Wardrobe.h"
#include "graph/Graph.h"
#include "protocol/messages/Charge.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indentation follows the nesting of the nodes: a lookup names the path from the outer tag
  // inwards, as in kMain, kStateMenu, kStateButton.
  kMain = 1000,
    kStateLabel = 1001, kGridPlace = 1009, kStateMenu = 1010, kStateButton = 1011,
  kTip = 2000,
    kTipName = 2001, kTipFirst = 2002, kTipSecond = 2003,
};
// clang-format on
enum Text { kTextTake = 68317, kTextGoCharging = 68318, kTextTakeButton = 77210 };

// The tip is put away by moving it far outside the visible area, not by hiding it, so showing it
// again takes no more than a new position.
constexpr Point kTipParking{50000, 50000};

}  // namespace

ZORQ_SCREEN(FirstChargeAwardUI, .layout = "FirstChargeAwardUI.layout", .depth = 281, .mode = ScreenMode::Full);

void showFirstChargeAwardUI() { uiMgr().show<FirstChargeAwardUI>(); }

FirstChargeAwardUI::FirstChargeAwardUI() {
  on("onMenuItemCloseClicked", [this] {
    uiMgr().removeLayer(this, true);
    uiMgr().moveTownHud({});
  });
  on("onMenuItemChargeClicked", [] { charge::openTopUp(); });
  on("onMenuItemGetAwardsClicked", &FirstChargeAwardUI::onMenuItemGetAwardsClicked);
  on("onMenuItemItemDescClicked", [this] { node(kTip).setPosition(kTipParking); });
  closesPopUps({"onMenuItemItemDescClicked"});  // a gift's tip, which a tap on it puts away
  takeAllTouches(2);
}

// Does nothing when the screen is not open, so callers need not check first.
void closeFirstChargeAwardUI() {
  if (FirstChargeAwardUI* screen = uiMgr().find<FirstChargeAwardUI>()) uiMgr().removeLayer(screen, true);
}

void FirstChargeAwardUI::onEnter() {
  UILayer::onEnter();
  initContent();
}

void FirstChargeAwardUI::initContent() {
  // The order matters: the grid's cells read mEffects as they are built, and initRoleContent reads
  // the awards that initItemContent collects.
  mEffects = {SeparateResIDs::sFirstChargeAwardOne, SeparateResIDs::sFirstChargeAwardTwo,
              SeparateResIDs::sFirstChargeAwardThree};
  initItemContent();
  showChargeState();
  initRoleContent();
}

// Both lists grow by one per config entry, across all rows, and are cleared first so that a second
// entry does not double the gifts.
void FirstChargeAwardUI::initItemContent() {
  mLights.clear();
  mAwards.clear();
  for (const FirstChargeAwardCfgDef& row : FirstChargeAwardCfg::vec) {
    for (const itemStr& entry : row.items) {
      mLights.push_back(entry.isLight);
      mAwards.push_back(entry.awardItem);
    }
  }
  if (mGrid) mGrid->removeFromParent();
  const engine::Node& place = node(kMain, kGridPlace);
  mGrid = HorizontalScrollView::create(&place, {400, 170}, {80, 70}, static_cast<int>(mAwards.size()), 4, 2,
                                       ScrollViewBase::kNoImage, ScrollViewBase::kNoImage, 10, "Page-Unselected.png",
                                       "Page-Selected.png", 20, 5);
  // The grid asks its delegate for the cells, and createContainerContent turns away a view other
  // than mGrid. Hence mGrid is assigned and the delegate set before the content is refreshed.
  mGrid->setDelegate(this);
  addChild(mGrid);
  mGrid->refreshContainerContent(true, static_cast<int>(mAwards.size()));
}

// Two cases change the button: recharged with the gift not yet taken, and not yet recharged. While
// the server has not told (-1), or once the gift is taken, the label and button stay as they are.
void FirstChargeAwardUI::showChargeState() {
  const FirstChargeAwardMgr* manager = FirstChargeAwardMgr::current();
  if (!manager) return;
  MenuItem& button = menuItem(kMain, kStateMenu, kStateButton);
  if (manager->mRecharged == 1 && manager->mTaken == 0) {
    label(kMain, kStateLabel).setString(localText(kTextTake));
    // The layout's "Go" leads to a top-up; a gift that is due is taken by a button that says so.
    if (Label* caption = button.getCaption()) caption->setString(localText(kTextTakeButton));
    button.setHandler({this, &FirstChargeAwardUI::onMenuItemGetAwardsClicked}, "onMenuItemGetAwardsClicked");
  } else if (manager->mRecharged == 0) {
    label(kMain, kStateLabel).setString(localText(kTextGoCharging));
    button.setHandler([] { charge::openTopUp(); }, "onMenuItemChargeClicked");
  }
}

// Rebuilds the hero from the body fashion now worn. Without a wardrobe, or for a fashion without a
// config row, the screen goes without a model.
void FirstChargeAwardUI::initRoleContent() {
  if (mModel) mModel->removeFromParent();
  // Cleared before the early return below, so that model() does not hand out a node that was just
  // removed.
  mModel = nullptr;
  const WardrobeMgr* wardrobe = WardrobeMgr::mCurrent;
  const ItemCfgDef* fashion = wardrobe ? ItemCfg::getCfg(wardrobe->getCurrentBodyFashion()) : nullptr;
  if (!fashion) return;
  mModel = Graph::create(fashion->ReadInt("res_id"), ObjType::Role);
  mModel->loadAnimate();
  mModel->createRoleSkeletonDataCopy(0);
  mModel->runAnimation("stand", true, false);
  // Mirrors a model that faces right by negating its horizontal scale, so that the hero looks left
  // either way.
  if (!mModel->isFaceLeft()) mModel->setScaleX(-mModel->getScaleX());
  const MainRole* role = World::mMainRole;
  // A fashion was found only by way of the wardrobe, so the wardrobe is not null from here on; the
  // role still has to be checked.
  if (role && wardrobe->getCurrentWeaponFashion() != 0) {
    mModel->changeCloth(BodyPart::Weapon, previewWeaponOfMainRole(), role->getJob());
  }
  // The wings of the first gift, when it holds some: the hero as the gift will dress it.
  std::vector<ItemGroup> items;
  // Just the first item of the gifts is looked at: its "wingid" leads to the wings' row, and a
  // missing row or a resource of 0 leaves the hero without the gift's wings.
  rewardsCmds2ItemArray(commandsOfAwards(), items);
  const ItemCfgDef* first = items.empty() ? nullptr : ItemCfg::getCfg(items.front().itemId);
  const WingsInforDef* wings = first ? WingsInforCfg::getWingsInfor(first->ReadInt("wingid")) : nullptr;
  if (role && wings && wings->res_id != 0) mModel->startShowWingsEffect(wings->res_id, role->getJob(), role->getSex());
  mModel->setPosition({-200, -70});
  node(kMain).addChild(mModel);
}

std::vector<std::string> FirstChargeAwardUI::commandsOfAwards() const {
  std::vector<std::string> commands;
  for (const std::string& award : mAwards) {
    // commandsOf returns a fresh list each time, so its strings can be moved out; mAwards itself
    // stays untouched.
    for (std::string& command : charge::commandsOf(award)) commands.push_back(std::move(command));
  }
  return commands;
}

// Called for one cell at a time, with the gift list read again from the awards on each call. The
// empty square is drawn even when the index has no gift.
void FirstChargeAwardUI::createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) {
  if (view != mGrid || !cell) return;
  const std::vector<charge::GiftCell> shown = charge::giftCells(commandsOfAwards());
  Sprite& grid = addSprite(*cell, "BagGrid.png");
  if (index < static_cast<int>(shown.size())) {
    engine::Node* gift = mailItemNode(shown[index].image, shown[index].count);
    gift->setAnchorPoint({0.5f, 0.5f});
    gift->setPosition({40, 40});
    grid.addChild(gift);
  }
  // The glow number counts from 1 and 0 means none: 2 picks mEffects[1], the second effect, while
  // 4 is past the three effects and gives no glow.
  if (index < static_cast<int>(mLights.size()) && mLights[index] > 0 &&
      mLights[index] <= static_cast<int>(mEffects.size())) {
    const int effect = mEffects[mLights[index] - 1];
    if (const ResCfg* resource = ResCfg::getCfg(effect)) {
      // The glow hangs in a node of its own at the square's position, with a high depth to keep it
      // in front of the gift.
      engine::Node& holder = addNode(*cell, grid.getPosition(), 1000);
      Graph* glow = Graph::create(effect, ObjType::UIEffect);
      glow->loadAnimate();
      glow->runAnimation(resource->getAnimationName(), true, false);
      holder.addChild(glow);
    }
  }
}

// Shows the tip of a tapped item. The array holds items without currencies, and giftCells puts
// items first, so the index fits both: with two items and one currency, index 2 is the currency
// and gets no tip.
void FirstChargeAwardUI::onPointAndClickCallBack(ScrollViewBase*, int index, engine::Node* cell) {
  std::vector<ItemGroup> items;
  rewardsCmds2ItemArray(commandsOfAwards(), items);
  if (index < 0 || index >= static_cast<int>(items.size()) || !cell) return;
  const ItemCfgDef* item = ItemCfg::getCfg(items[index].itemId);
  if (!item) return;
  engine::Node& tip = node(kTip);
  const Point at = cell->getWorldPosition();
  tip.setPosition({at.x + 20, at.y + 20});
  tip.setDepth(2);
  label(kTip, kTipName).setString(item->ReadStr("name"));
  const std::string desc = item->ReadStr("desc");
  // A description "a*b" fills the two lines with "a" and "b". Without a star, substr up to npos
  // takes the whole text for the first line and the second is emptied, which also clears what an
  // earlier tip left there.
  const std::size_t star = desc.find('*');
  label(kTip, kTipFirst).setString(desc.substr(0, star));
  label(kTip, kTipSecond).setString(star == std::string::npos ? "" : desc.substr(star + 1));
}

void FirstChargeAwardUI::onMenuItemGetAwardsClicked() {
  const FirstChargeAwardMgr* manager = FirstChargeAwardMgr::current();
  req_first_charge_award_get_act request;
  // Without a manager the claim still goes out, with activity 0.
  request.activityId = manager ? manager->mActivityId : 0;
  Tcp::send(request);
}
