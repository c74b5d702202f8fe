// The title page: the worn title, and the detail of the title that the list selects.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/HonorCfg.h"
#include "config/world/ResCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/FrameCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/Bag.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "graph/Graph.h"
#include "protocol/records/Role.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// Shows the worn title and the detail of the selected one. The list of titles comes from a
// registered maker function and is used through TitleList; it is told which title to show by
// setDefaultShow, and the free functions here carry calls the other way, into the open bag.
// setTitleSeled does the main work: it joins the title's configuration with the hero's own record
// to set the picture, effects, time left, bonuses, buttons and unmet condition. Bonuses go into
// two parallel vectors, from which the cells of a scroll view are filled. Without a registered
// maker there is no list, and the detail still works.
enum Tag {
  kPage = 8000,
  kWorn = 1000,
  kWornName = 1001,
  kDetail = 2000,
  kDescription = 1003,
  kButtons = 1020,
  kUse = 1021,
  kCancel = 1022,
  kWithUse = 1023,
  kWithCancel = 1024,
  kIcon = 1100,
  kTime = 1200,
  kTimeText = 1201,
  kLowerEffect = 1300,
  kUpperEffect = 1400,
  kCondition = 3333,
  kValuesPlace = 59990,
  // The same number as kTime, without a clash: this one is looked up from the top, kTime below
  // kPage and kDetail.
  kTabs = 1200,
  kNewBadge = 1250,
  kNewBadgeCount = 1251,
};
enum TextId {
  kTextExpired = 66642,
  kTextDays = 66638,
  kTextHours = 66639,
  kTextMinutes = 66640,
  kTextProgress = 11083,
  kTextNeeded = 11084,
};
constexpr int kSecondsADay = 86400;
constexpr int kSecondsAnHour = 3600;
constexpr float kConditionFontSize = 24;
constexpr engine::Size kTitleListSize{450, 400};

engine::Point titleListPlace() { return {World::getWidth() / 2 - 445, World::getHeight() * 0.92f - 550}; }

/// A bonus of a title: its text, and its value as shown. A rate counts when it is not 0 before it is scaled, so that a
/// hit of 0.05 shows as "+0".
struct Bonus {
  int text;
  float value;
  bool isRate = false;
};

// Gives pairs of text id and shown value, in the order of the table, which is also the order on
// the page. Bonuses of 0 are left out. Fractions are cut after scaling: a crit of 1.25 becomes
// 12.5 and shows as 12.
std::vector<std::pair<int, int>> bonusesOf(const HonorDef& title) {
  const Bonus all[] = {{11075, static_cast<float>(title.getAddMaxHp())},
                       {11072, static_cast<float>(title.getAtk())},
                       {11074, static_cast<float>(title.getDef())},
                       {11078, title.getCri(), true},
                       {11076, title.getHit(), true},
                       {11077, title.getDodge(), true},
                       {11079, static_cast<float>(title.getStre())},
                       {11080, static_cast<float>(title.getInte())},
                       {11081, static_cast<float>(title.getPhys())},
                       {11082, static_cast<float>(title.getCapa())},
                       {68384, static_cast<float>(title.getCriHurt())},
                       {68385, static_cast<float>(title.getTenacity())},
                       {68383, static_cast<float>(title.getBeatCri())},
                       {68386, static_cast<float>(title.getHolyHurt())},
                       {68387, static_cast<float>(title.getHolyDef())},
                       {11073, static_cast<float>(title.getAddMaxFat())}};
  std::vector<std::pair<int, int>> shown;
  for (const Bonus& bonus : all) {
    if (bonus.value != 0.0f)
      shown.emplace_back(bonus.text, static_cast<int>(bonus.isRate ? bonus.value * 10 : bonus.value));
  }
  return shown;
}

// Has to be set before initTitleUI runs, since the list is made there.
TitleList* (*gMakeTitleList)() = nullptr;

// Gives null when no bag is found. The callers below look the bag up anew at each call and check
// the result, so they keep no pointer to a bag that has closed.
BagUI* openBag() { return uiMgr().find<BagUI>(); }

}  // namespace

void setTitleListMaker(TitleList* (*make)()) { gMakeTitleList = make; }

TitleList* bagTitleList() {
  BagUI* bag = openBag();
  return bag ? bag->titlePanel() : nullptr;
}

void selectBagTitle(int titleId) {
  if (BagUI* bag = openBag()) bag->setTitleSeled(titleId);
}

void showBagWornTitle() {
  if (BagUI* bag = openBag()) bag->setCurTitleShow();
}

void showBagTitleWorn(bool worn) {
  if (BagUI* bag = openBag()) bag->setTitleCancel(worn);
}

void enableBagTitleUse(bool enabled) {
  if (BagUI* bag = openBag()) bag->setUseTitleEnabled(enabled);
}

void showBagTitleBadge(bool shown, const std::string& count) {
  if (BagUI* bag = openBag()) bag->showNewTitleBadge(shown, count);
}

void showBagOnTitle(int titleId) {
  // The bag is opened first, so that the lookup after it can find one.
  showBagUI();
  if (BagUI* bag = openBag()) bag->jumpToTitle(titleId);
}

std::string BagUI::formatTimeShow(int seconds) {
  const int days = seconds / kSecondsADay;
  const int hours = seconds % kSecondsADay / kSecondsAnHour;
  // A day is a whole number of hours, so the remainder by an hour is enough. 90061 seconds give 1
  // day, 1 hour and 1 minute.
  const int minutes = seconds % kSecondsAnHour / 60;
  if (days != 0) return localText(kTextDays, days, hours, minutes);
  if (hours != 0) return localText(kTextHours, hours, minutes);
  // Below an hour the minutes are rounded up, so that a title with a second left shows 1 minute
  // and not 0; 61 seconds show 2. The longer forms above cut the seconds off.
  return localText(kTextMinutes, (seconds % kSecondsAnHour + 59) / 60);
}

void BagUI::initTitleUI() {
  mTitleUI = gMakeTitleList ? gMakeTitleList() : nullptr;
  // The list and its scroll view exist together or not at all; other methods test one and rely on
  // the other.
  if (!mTitleUI) return;
  mTitleListView = make<ScrollView>(kTitleListSize, mTitleUI);
  mTitleListView->setDirection(ScrollDirection::Vertical);
  // Starts out of sight until showTitleList or jumpToTitle places it.
  mTitleListView->setPosition(kParkingPlace);
  addChild(mTitleListView, 5);
}

void BagUI::showNewTitleBadge(bool shown, const std::string& count) {
  node(kTabs, kNewBadge).setVisible(shown);
  label(kTabs, kNewBadge, kNewBadgeCount).setString(count);
}

void BagUI::setCurTitleShow() {
  const int worn = World::mMainRole ? World::mMainRole->getUseTitle() : 0;
  label(kPage, kWorn, kWornName).setString(worn != 0 ? HonorCfgMgr::sTitleCfg.getCfg(worn)->name : " ");
  // Without a worn title the line would read as the heading of the selected one.
  node(kPage, kWorn).setVisible(worn != 0);
}

void BagUI::setUseTitleEnabled(bool enabled) { menuItem(kPage, kDetail, kButtons, kUse).setEnabled(enabled); }

// Swaps two pairs, each a button and the node that goes with it, so that either using or
// cancelling is offered, not both.
void BagUI::setTitleCancel(bool worn) {
  menuItem(kPage, kDetail, kButtons, kUse).setVisible(!worn);
  node(kPage, kDetail, kWithUse).setVisible(!worn);
  menuItem(kPage, kDetail, kButtons, kCancel).setVisible(worn);
  node(kPage, kDetail, kWithCancel).setVisible(worn);
}

void BagUI::refreshTitle() {
  if (mTitleUI) mTitleUI->refreshHeader();
}

void BagUI::delTitleNoGetById(int titleId) {
  if (mTitleUI) mTitleUI->delTitleNoGetById(titleId);
}

void BagUI::onMenuItemUseTitleClicked() {
  if (mTitleUI) mTitleUI->ackUseTitle();
}

void BagUI::onMenuItemCancelUseTitleClicked() {
  if (mTitleUI) mTitleUI->ackCancleUseTitle();
}

void BagUI::showTitleList(bool shown) {
  if (!mTitleListView) return;
  placeOrPark(*mTitleListView, shown, titleListPlace());
  if (!shown || !mTitleUI) return;
  int titleId = World::mMainRole->getUseTitle();
  // A hero who wears no title starts on the first row of the first type. With no types or no rows,
  // nothing is selected.
  if (titleId == 0) {
    std::vector<std::string> types;
    HonorCfgMgr::sTitleCfg.getTypeCfg(types);
    HonorCfg::Rows rows;
    if (!types.empty()) HonorCfgMgr::sTitleCfg.getCfg(types.front(), rows);
    if (rows.empty()) return;
    titleId = rows.front()->id;
  }
  mTitleUI->setDefaultShow(HonorCfgMgr::sTitleCfg.getCfg(titleId)->type, titleId);
}

// The id must have a row in the title table. The hero must be loaded as well, for the record and
// the worn title are read from it.
void BagUI::setTitleSeled(int titleId) {
  const HonorDef& title = *HonorCfgMgr::sTitleCfg.getCfg(titleId);
  Node& detail = node(kPage, kDetail);
  Sprite& icon = sprite(kPage, kDetail, kIcon);
  // The pictures' sheet is loaded by the first worn title over the hero's head; a hero who wears none has not yet.
  FrameCache::get().addSheet("TitleIconUI.plist");
  if (FrameCache::get().find(title.icon + ".png")) icon.setImage(title.icon + ".png");
  icon.setAnchorPoint({0.5f, 0});
  const float height = icon.getContentSize().height;
  // The anchor is the middle of the bottom edge. Pictures up to 130 high are centred on -126: a
  // height of 100 puts the bottom at -176. Taller ones stand on -191, which is also what the
  // formula gives at 130, so there is no jump at the limit.
  icon.setPositionY(height > 130 ? -191 : -126 - height / 2);
  icon.setDepth(20);

  const auto effect = [&](size_t which, int tag, int depth) {
    // The former effect goes before the early returns, or a title without effects would keep those
    // of the title shown before it.
    detail.removeChildByTag(tag);
    if (title.resourcesId.size() <= which) return;
    const ResCfg* resource = ResCfg::getCfg(title.resourcesId[which]);
    if (!resource) return;
    Graph* shown = Graph::create(title.resourcesId[which], ObjType::UIEffect);
    shown->loadAnimate();
    shown->setPosition(icon.getPosition());
    detail.addChild(shown, depth, tag);
    shown->runAnimation(resource->getAnimationName(), true, false);
  };
  // The picture has depth 20, so resource 1 at depth 10 lies behind it and resource 0 at depth 30
  // in front. Both copy the picture's position, which must be set by now.
  effect(1, kLowerEffect, 10);
  effect(0, kUpperEffect, 30);

  node(kPage, kDetail, kTime).setVisible(false);
  Label& time = label(kPage, kDetail, kTimeText);
  time.setVisible(false);
  const obj_honorInfo* owned = World::mMainRole->getObjHonorInfoByTitleId(titleId);
  if (owned && owned->timed == 1) {
    // An expiry of 5000 against a count of 1400 leaves 3600, shown as 1 hour and 0 minutes.
    const int left = owned->expiryTime - coreSide().getTitleTimeCount();
    time.setVisible(true);
    // The title reads as expired when its record says so or when the count has reached the expiry.
    // The node beside the time appears only while time is left.
    if (owned->expired != 1 && left > 0) {
      node(kPage, kDetail, kTime).setVisible(true);
      time.setString(formatTimeShow(left));
    } else {
      time.setString(localText(kTextExpired));
    }
  }

  // Both vectors are filled in step, one entry each per bonus, before the view is made from their
  // size.
  mTitleValueNames.clear();
  mTitleValueTexts.clear();
  for (const auto& [text, value] : bonusesOf(title)) {
    mTitleValueNames.push_back(localText(text));
    mTitleValueTexts.push_back(Utils::makeStr("+%d", value));
  }
  createScrollViewForShowTitleValue();

  Label& description = label(kPage, kDetail, kDescription);
  description.setString(title.desc);
  // The condition is a new label at each selection, so the old one is removed before any of the
  // returns below.
  detail.removeChildByTag(kCondition);
  if (World::mMainRole->getUseTitle() == titleId) return setTitleCancel(true);
  setTitleCancel(false);
  // Until the conditions of its type are in, a title counts as not got.
  const bool usable = mTitleUI && mTitleUI->canUsethisTitle(titleId) && !(owned && owned->expired == 1);
  setUseTitleEnabled(usable);
  // The condition is written just for a title that cannot be used and whose show is 1.
  if (usable || title.show != 1) return;
  const obj_honorCondInfo* progress = mTitleUI ? mTitleUI->gethonorCondInfoById(titleId) : nullptr;
  const std::string need =
      progress ? localText(kTextProgress, progress->progress, title.needNum) : localText(kTextNeeded, title.needNum);
  Label& condition = addLabel(detail, need, kConditionFontSize, {}, color::kRed, {0, 1});
  condition.setTag(kCondition);
  // The description is measured as a single line at the condition's font size, to estimate how
  // many lines it wraps to.
  Label measure(title.desc, kUiFont, kConditionFontSize);
  const int width = static_cast<int>(measure.getContentSize().width);
  const int room = static_cast<int>(description.getContentSize().width);
  // An empty description has no width to divide by: it takes one line.
  const int whole = room > 0 ? width / room : 0;
  // In a room of 300, widths of 200 and 300 take 1 line, 450 takes 2 and 700 takes 3. With no
  // room, whole is 0 and the remainder is not computed.
  const int lines = whole == 1 ? (width % room != 0 ? 2 : 1) : whole + 1;
  // The top left corner is placed, one measured height lower per line: 2 lines of 30 put it at
  // -269.2.
  condition.setPosition(-205.2f, -209.2f - lines * static_cast<int>(measure.getContentSize().height));
}

void BagUI::createScrollViewForShowTitleValue() {
  // The number of cells is given at creation, so a new selection needs a new view in place of the
  // old.
  deleteScrollViewForShowTitleValue();
  mTitleValueView = VerticalScrollView::create(&node(kPage, kDetail, kValuesPlace), {400, 100}, {150, 30},
                                               static_cast<int>(mTitleValueNames.size()), 2, 3);
  mTitleValueView->setDelegate(this);
  addChild(mTitleValueView);
}

void BagUI::deleteScrollViewForShowTitleValue() {
  // The member is cleared before the view leaves its parent, so that nothing can reach a removed
  // view through it.
  if (mTitleValueView) std::exchange(mTitleValueView, nullptr)->removeFromParent();
}

void BagUI::setScrollViewForShow(bool show) {
  if (!mTitleValueView) return;
  mTitleValueView->setVisible(show);
  mTitleValueView->setScrollViewTouchEnableSwitch(show);
  mTitleValueView->setPosition(show ? Point() : Point(5000, 5000));
}

void BagUI::jumpToTitle(int titleId) {
  setEquipDescTipsHide();
  hideDesc();
  setScrollViewForShow(true);
  setBattleForceScrollViewShow(false);
  grid().onTipsHide();
  // The cast gives the list's elements one common type, without which the loop would not compile.
  for (Node* away : {static_cast<Node*>(mScrollView), &node(1300), mPropertyPanel}) park(*away);
  setEquipmentHide(true);
  mCurrentTab = 2;
  for (int tab = 0; tab < std::ssize(mTabItems); ++tab) {
    // The current tab is the disabled one. An item is touched only when its state has to change.
    if (mTabItems[tab]->isEnabled() != (tab != mCurrentTab)) mTabItems[tab]->setEnabled(tab != mCurrentTab);
  }
  node(kPage).setVisible(true);
  // Without a list to pass the selection on, the detail and the worn title are filled directly.
  if (!mTitleUI) {
    setTitleSeled(titleId);
    return setCurTitleShow();
  }
  mTitleListView->setPosition(titleListPlace());
  mTitleUI->setDefaultShow(HonorCfgMgr::sTitleCfg.getCfg(titleId)->type, titleId);
}
