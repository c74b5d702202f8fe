/*
 * Drives the daily quest screen and the switch back from its PvP tab. Each refresh goes through
 * setShowContent, which reads the day's counter and quest id from the quest book and picks either
 * the quest panel, with Submit or Go, or a status line, with the reset group once the day is used
 * up. setgoldShow then fills the panel and rebuilds the strip of reward items, whose touches bring
 * up a description panel after a short delay. Pages, groups and the description panel are mostly
 * hidden by moving them far off, so a node's position also tells whether it is in use.
 */
#include "features/dailyschedule/DailyTaskUI.h"

#include <algorithm>
#include <vector>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pvp/DailyPvpCfg.h"
#include "config/role/ItemCfg.h"
#include "config/shop/BuyCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/dailypvp/DailyPvp.h"
#include "features/dailyschedule/DailySchedule.h"
#include "features/guide/Guide.h"
#include "features/quest/Quest.h"
#include "hooks/RedDots.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Tags are looked up as paths from the screen down, so a number need only be unique among its
// siblings: kTaskTab and kPvpTab name the tabs under kTabMenu, and kPvpTab also names the badge
// under kBadges.
enum Tag {
  kWindow = 1000,
  kTabs = 1100,
  kTabMenu = 100,
  kTaskTab = 1,
  kPvpTab = 2,
  kBadges = 200,
  kTaskPage = 2000,
  kQuestPanel = 1200,
  kName = 1201,
  kCounter = 1202,
  kDescription = 1203,
  kGold = 1204,
  kExp = 1205,
  kProgress = 1206,
  kPetExpIcon = 1207,
  kPetExp = 1208,
  kPrevious = 1209,
  kNext = 1210,
  kSubmitGroup = 1300,
  kGoGroup = 1400,
  kGoMenu = 1401,
  kGoButton = 1402,
  kStatusGroup = 1500,
  kStatus = 1501,
  kResetGroup = 1600,
  kPvpPage = 3000,
  kDescHolder = 5000,
  kDescPanelHolder = 1700,
  kDescPanel = 1701,
  kDescName = 1702,
  kDescFirst = 1703,
  kDescSecond = 1704,
};

enum TextId {
  kTextNoQuestYet = 11501,
  kTextAllDone = 11502,
  kTextBetweenQuests = 11503,
  kTextNoResetsLeft = 11504,
  kTextResetQuestion = 11505,
  kTextResetTitle = 11506,
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextGoTip = 68217,
};

// Parking place for the groups of the quest page. guildFindPath compares Go's position with this
// exact value, so a group hidden at another point would count as shown there.
constexpr Point kAway{3000, 3000};
// Half the distance between two item centres: slot n is centred at (2n + 1) * 56.25, so slots 0 to
// 3 stand at 56.25, 168.75, 281.25 and 393.75 and fill the 450 of one page.
constexpr float kSlotWidth = 56.25f;
constexpr Size kStripSize{450, 100};
constexpr float kDescDelay = 0.1f;
/// Between the goal's last word and its count "(n/m)": a space, as in a sentence.
constexpr float kCountGap = 8;
/// How far the lesson's bubble stays under the rewards' panel, on its whole swing.
constexpr float kClearOfThePanel = 4;

// Null while there is no main role, so callers test it unless a non-zero quest id has already
// proved it present.
RoleQuestMgr* questBook() { return World::mMainRole ? World::mMainRole->mRoleQuestMgr : nullptr; }

Point front() { return {World::getWidth() * 0.5f, World::getHeight() * 0.5f}; }
Point behind() { return {World::getWidth() * 100.f, World::getHeight() * 100.f}; }

}  // namespace

ZORQ_SCREEN(DailyTaskUI, .layout = "DailyTask.layout", .depth = 131, .mode = ScreenMode::Full,
            .whenOpen = WhenOpen::Replace);

void showDailyTask() { uiMgr().show<DailyTaskUI>(); }

DailyTaskUI::DailyTaskUI() {
  on("onMenuItemDailyTaskClicked", &DailyTaskUI::onMenuItemDailyTaskClicked);
  // The id is read at the tap, not when the handler is added, so the request names the quest of
  // the latest refresh.
  on("onMenuItemAcceptDailyTaskClicked", [this] {
    if (RoleQuestMgr* quests = questBook()) quests->reqSubmitQuest(mQuestId);
  });
  on("onMenuItemGiveUpDailyTaskClicked", [this] {
    if (RoleQuestMgr* quests = questBook()) quests->reqGiveUpQuest(mQuestId);
  });
  on("onMenuItemGoDailyTaskClicked", &DailyTaskUI::onMenuItemGoDailyTaskClicked);
  on("onMenuItemReSetDailyTaskClicked", &DailyTaskUI::onMenuItemReSetDailyTaskClicked);
  on("onMenuItemCloseClicked", &DailyTaskUI::onMenuItemCloseClicked);
  on("onItemDescCloseClicked", [this] { node(kDescHolder, kDescPanelHolder, kDescPanel).setPosition({5000, 5000}); });
  addDailyPvpHandlers();
  closesPopUps({"onItemDescCloseClicked"});
  // The town's HUD stays drawn under the screen, and its menus take touches at the dialogs' priority and just after
  // it: the screen takes each touch that its own controls leave at that priority, in front of the HUD.
  takeAllTouches(kModalPriority);
}

void DailyTaskUI::onEnter() {
  UILayer::onEnter();
  // Has to come before guildFindPath, which judges by the position that this refresh gives the Go
  // group.
  Init();
  uiMgr().moveTownHud({});
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mDailyTaskGuideShown) guildFindPath();

  const DailyPvpCfgDef* pvp = DailyPvpCfg::getDailyPvpCfgDefBy_index(1);
  const int level = World::mMainRole ? World::mMainRole->getLvl() : 0;
  if (!pvp || level < pvp->openLvl) {
    MenuItem& tab = menuItem(kTabs, kTabMenu, kPvpTab);
    tab.setVisible(false);
    tab.setEnabled(false);
    node(kTabs, kBadges, kPvpTab).setVisible(false);
  }
  if (pvp && level >= pvp->openLvl) {
    setDailyPvpRuleDesc();
    initShowRuleButton();
    if (DailyPvpMgr::mCurrent && DailyPvpMgr::mCurrent->mEffectState == 1) showDailyPvpEffect(true);
  }
}

// The lesson is done when Go is tapped: a screen left before that, by Escape or by another full screen, brings it
// back at its next opening, and the town's guidance to the daily quests with it.
void DailyTaskUI::onExit() {
  // The flag is also false when no tip was put up during this visit, so the guide's two marks are
  // cleared then as well.
  if (NewGuildMgr::mCurrent && !mLessonUnderWay) {
    NewGuildMgr::mCurrent->mDailyTaskGuide = false;
    NewGuildMgr::mCurrent->mDailyTaskGuideShown = false;
  }
  UILayer::onExit();
}

void DailyTaskUI::onMenuItemDailyTaskClicked() {
  node(kPvpPage).setPosition(behind());
  node(kTaskPage).setPosition(front());
  // The tab of the page in front is disabled and the other enabled, so only a real change of page
  // can be tapped.
  menuItem(kTabs, kTabMenu, kTaskTab).setEnabled(false);
  menuItem(kTabs, kTabMenu, kPvpTab).setEnabled(true);
  setShowContent();
}

// Chooses what the page shows. A counter of 1 to 10 with a quest id gives the panel, so 10 with an
// id is still the tenth quest under way. Without an id, 0 means no quest yet, 1 to 9 a pause
// between quests, and 10 a finished day that offers the reset.
void DailyTaskUI::setShowContent() {
  RoleQuestMgr* quests = questBook();
  int counter = 0;
  // Cleared before the read, so that without a quest book the page falls through to the "no quest
  // yet" text and no stale id remains for the buttons.
  mQuestId = 0;
  if (quests) quests->getDailyQuestData(counter, mQuestId);
  node(kTaskPage, kResetGroup).setPosition(kAway);
  Label& status = label(kTaskPage, kStatusGroup, kStatus);
  if (counter >= 1 && counter <= kDailyLimit && mQuestId != 0) {
    node(kTaskPage, kQuestPanel).setPosition({});
    label(kTaskPage, kQuestPanel, kCounter).setString(Utils::makeStr("%d/%d", counter, kDailyLimit));
    status.setVisible(false);
    setgoldShow(mQuestId);
    // The book needs no null test here: the id can only be non-zero if the book has just filled it
    // in.
    const bool canSubmit = quests->isCanSubmit(mQuestId);
    showHandIn(canSubmit);
    node(kTaskPage, kGoGroup).setPosition(canSubmit ? kAway : Point{});
    node(kTaskPage, kSubmitGroup).setPosition(canSubmit ? Point{} : kAway);
    return;
  }
  showHandIn(false);
  node(kTaskPage, kQuestPanel).setPosition(kAway);
  node(kTaskPage, kSubmitGroup).setPosition(kAway);
  node(kTaskPage, kGoGroup).setPosition(kAway);
  // The strip is a child of the screen, not of the quest panel, so moving the panel away would
  // leave it standing.
  deleteScrollView();
  status.setVisible(true);
  if (counter <= 0) {
    status.setString(localText(kTextNoQuestYet));
  } else if (counter < kDailyLimit) {
    status.setString(localText(kTextBetweenQuests));
  } else {
    status.setString(localText(kTextAllDone));
    node(kTaskPage, kResetGroup).setPosition({});
  }
}

void DailyTaskUI::setgoldShow(int questId) {
  const Quest* quest = QuestMgr::FindQuest(questId);
  if (!quest) return;
  int exp = 0;
  int gold = 0;
  int battlePoints = 0;
  int petExp = 0;
  std::map<int, int> items;
  QuestMgr::GetRewords(*quest, exp, gold, battlePoints, &petExp, &items);

  label(kTaskPage, kQuestPanel, kName).setString(quest->name);
  label(kTaskPage, kQuestPanel, kGold).setString(Utils::makeStr("x%d", gold));
  label(kTaskPage, kQuestPanel, kExp).setString(Utils::makeStr("x%d", exp));
  const bool withPetExp = petExp > 0;
  if (withPetExp) label(kTaskPage, kQuestPanel, kPetExp).setString(Utils::makeStr("x%d", petExp));
  node(kTaskPage, kQuestPanel, kPetExpIcon).setVisible(withPetExp);
  node(kTaskPage, kQuestPanel, kPetExp).setVisible(withPetExp);

  std::string description;
  // The asterisks in the configured text are separators and are dropped: "Defeat *wolves* nearby"
  // is shown as "Defeat wolves nearby".
  for (const std::string& piece : StrSpilt(quest->describe, "*")) description += piece;
  Label& text = label(kTaskPage, kQuestPanel, kDescription);
  text.setString(description);

  int current = 0;
  int required = 0;
  const bool doing = questBook()->getDoingQuestProgress(questId, current, required);
  Label& progress = label(kTaskPage, kQuestPanel, kProgress);
  progress.setString(doing ? Utils::makeStr("(%d/%d)", current, required) : " ");
  // Must follow the description's setString, since it uses the new width: a text at x 100 and 240
  // wide puts the count at 348.
  progress.setPosition({text.getPosition().x + text.getContentSize().width + kCountGap, text.getPosition().y});

  createShowItemsScrollView(items);
}

void DailyTaskUI::deleteScrollView() {
  if (!mItemStrip) return;
  mItemStrip->removeFromParent();
  // snapStrip and the next rebuild take null to mean that there is no strip.
  mItemStrip = nullptr;
}

void DailyTaskUI::createShowItemsScrollView(const std::map<int, int>& items) {
  deleteScrollView();
  const int count = static_cast<int>(items.size());
  if (count == 0) {
    node(kTaskPage, kQuestPanel, kPrevious).setVisible(false);
    node(kTaskPage, kQuestPanel, kNext).setVisible(false);
    return;
  }
  // Rounds up to whole pages: 4 items give 1 page, 5 give 2. An empty list has returned above, as
  // this sum would make one page of it.
  mPageCount = (count - 1) / kItemsPerPage + 1;
  setScrollViewArrowShow(1);

  auto* container = make<Node>();
  // Backgrounds cover whole pages, so 5 items lie on 8 grid squares, the last 3 empty.
  for (int slot = 0; slot < kItemsPerPage * mPageCount; ++slot) {
    addSprite(*container, "BagGrid.png", {(2.f * slot + 1) * kSlotWidth, 50});
  }
  int index = 0;
  for (const auto& [itemId, amount] : items) {
    CItemButton* button = CItemButton::create(itemId, amount);
    button->setTouchPriority(kModalPriority);
    button->setPosition({(2.f * index + 1) * kSlotWidth, 50});
    // Packs item and slot into one number for onItemTouchDown to take apart: item 1203 in slot 5
    // becomes 120305. This holds while there are fewer than 100 slots and the id times 100 fits an
    // int.
    button->setTag(itemId * 100 + index);
    button->addHandler(ControlEvent::TouchDown, {this, &DailyTaskUI::onItemTouchDown}, "onItemTouchDown");
    button->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside, {this, &DailyTaskUI::onItemTouchUp},
                       "onItemTouchUp");
    container->addChild(button);
    ++index;
  }
  mItemStrip = make<DailyTaskView>(kStripSize);
  mItemStrip->setDirection(ScrollDirection::Horizontal);
  mItemStrip->setContainer(container);
  mItemStrip->setContainerSize({kStripSize.width * static_cast<float>(mPageCount), kStripSize.height});
  mItemStrip->setPosition({World::getWidth() * 0.5f - 225, World::getHeight() * 0.5f - 94});
  mItemStrip->setDelegate(this);
  mItemStrip->setTouchPriority(kModalPriority - 1);  // before the screen and its items; it lets every touch go on
  addChild(mItemStrip);
}

void DailyTaskUI::setScrollViewArrowShow(int page) {
  Node& previous = node(kTaskPage, kQuestPanel, kPrevious);
  Node& next = node(kTaskPage, kQuestPanel, kNext);
  if (mPageCount <= 1) {
    previous.setVisible(false);
    next.setVisible(false);
    return;
  }
  // Pages count from 1, so of 3 pages the first shows only the next arrow, the second both and the
  // third only the previous one.
  previous.setVisible(page != 1);
  next.setVisible(page != mPageCount);
}

void DailyTaskUI::snapStrip() {
  if (!mItemStrip) return;
  int page = 0;
  PageSnap::adjustScrollView(mItemStrip, mPageCount, &page);
  // PageSnap counts pages from 0, the arrows from 1.
  setScrollViewArrowShow(page + 1);
}

void DailyTaskUI::onItemTouchDown(Node* sender) {
  if (!sender) return;
  mDescItemId = sender->getTag() / 100;
  mDescSlot = sender->getTag() % 100;
  // A new touch restarts the delay, so the panel that opens belongs to the item touched last.
  unschedule("itemDesc");
  scheduleOnce("itemDesc", kDescDelay, [this](float) { showItemDesc(); });
}

void DailyTaskUI::onItemTouchUp() {
  node(kDescHolder, kDescPanelHolder, kDescPanel).setPosition({6000, 6000});
  snapStrip();
}

void DailyTaskUI::scrollViewDidScroll(ScrollView*) { hideItemDesc(); }

void DailyTaskUI::hideItemDesc() {
  // Drops the pending panel too, or a drag begun on an item would open its description in the
  // middle of the scroll.
  unschedule("itemDesc");
  node(kDescHolder, kDescPanelHolder, kDescPanel).setPosition({6000, 6000});
}

void DailyTaskUI::showItemDesc() {
  const ItemCfgDef* item = ItemCfg::getCfg(mDescItemId);
  if (!item) return;
  node(kDescHolder).setDepth(10);
  // The panel follows the slot's place on its page, in steps of one slot width: slot 5 is second
  // on its page, so x is -76 + 112.5 = 36.5.
  node(kDescHolder, kDescPanelHolder, kDescPanel).setPosition({-76 + (mDescSlot % kItemsPerPage) * 112.5f, -80});
  Label& name = label(kDescHolder, kDescPanelHolder, kDescPanel, kDescName);
  name.setString(item->ReadStr("name"));
  name.setColor(UIMgr::getColorfromInI(item->qua));
  const std::vector<std::string> pieces = StrSpilt(item->ReadStr("desc"), "*");
  if (pieces.size() >= 2) {
    label(kDescHolder, kDescPanelHolder, kDescPanel, kDescFirst).setString(pieces[0]);
    label(kDescHolder, kDescPanelHolder, kDescPanel, kDescSecond).setString(pieces[1]);
  }
}

void DailyTaskUI::onMenuItemReSetDailyTaskClicked() {
  const int level = World::mMainRole ? World::mMainRole->getLvl() : 0;
  const int limit = BuyCfg::getLvlTimes(BuyType::DailyQuestReset, level);
  const int used = coreSide().getDailyQuestRefreshTimes();
  // The allowance depends on the hero's level. With 2 resets allowed, used counts of 0 and 1 go on
  // to the dialog and 2 stops here.
  if (used >= limit) return uiMgr().showPromptTips(localText(kTextNoResetsLeft));
  std::string currency;
  // The price is looked up by the resets already used, and the call also fills in the currency
  // that the question names. Nothing is spent here: the dialog's confirm handler carries on from
  // there.
  const int cost = BuyCfg::getCost(BuyType::DailyQuestReset, used, currency);
  uiMgr().showCommonDialog(localText(kTextResetTitle), localText(kTextResetQuestion, cost, currency),
                           &CommonDialogPerform::resetDialyTask, &CommonDialogPerform::cancelOption, localText(kTextOk),
                           localText(kTextCancel));
}

void DailyTaskUI::showHandIn(bool shown) {
  // Hand in gone, the next quest's Go comes up where it stood: the second tap of a double tap on Hand in would send the
  // hero off at once.
  if (mHandInShown && !shown) {
    // Only the change from shown to hidden starts the hold; later refreshes without Hand in
    // neither start nor lengthen it.
    mGoHeld = true;
    scheduleOnce("goHeld", kGoHeldSeconds, [this] { mGoHeld = false; });
  }
  mHandInShown = shown;
}

void DailyTaskUI::onMenuItemGoDailyTaskClicked() {
  // Cleared ahead of the hold test, so even a tap that the hold swallows ends the lesson.
  mLessonUnderWay = false;
  if (mGoHeld) return;
  if (RoleQuestMgr* quests = questBook()) quests->findPathStart(mQuestId);
  if (MainUI* hud = MainUI::current()) hud->checkFindPathIcon();
  close(false);
}

void DailyTaskUI::onMenuItemCloseClicked() {
  close(true);
  RedDots::refresh("dailyTask");
}

// Puts a tip over Go whose tap runs the same handler as the button itself, then fits its bubble
// into the free room above.
void DailyTaskUI::guildFindPath() {
  // With no quest to go to, Go is put away: a tip there would block the screen, close button and all, off the window.
  if (node(kTaskPage, kGoGroup).getPosition() == kAway) return;
  ForceGuidanceTips* tip = ForceGuidanceTips::over(
      node(kTaskPage, kGoGroup, kGoMenu, kGoButton), [this] { onMenuItemGoDailyTaskClicked(); }, localText(kTextGoTip),
      NewPromptUI::kBelow);
  addChild(tip);
  mLessonUnderWay = true;
  // Below Go the window's foot leaves no room for the bubble, and beside it stand Give up and the window's side: it
  // goes above Go, inside the window's picture and under the rewards' panel, wholly outside it. The bubble keeps a
  // frame's margin inside the room given, so the room reaches that far over the panel's foot.
  const std::vector<Node*> parts = node(kWindow).getChildren();
  if (parts.empty()) return;
  Rect room = parts.front()->getWorldBoundingBox();
  for (const Node* part : node(kTaskPage, kQuestPanel).getChildren()) {
    // Only the framed panels limit the room; labels, icons and arrows among the children are
    // passed over.
    if (!dynamic_cast<const NineSlice*>(part)) continue;
    // With a panel foot at 400 and a frame margin of, say, 20, the room ends at 416; the bubble
    // stays 20 inside it, at 396, which is 4 clear of the panel. Taking the minimum lets the
    // lowest panel decide.
    const float foot = part->getWorldBoundingBox().minY() + NewPromptUI::kFrameMargin - kClearOfThePanel;
    room.size.height = std::min(room.size.height, foot - room.minY());
  }
  tip->keepBubbleInside(room);
}
