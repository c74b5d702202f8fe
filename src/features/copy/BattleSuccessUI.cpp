/*
 * Runs the victory screen as a chain of timed stages, then lets the player leave or play again.
 * onEnter picks the first stage: a full pass counts up its figures and stars, other kinds go to
 * the award panel sooner. The panel's amounts are then counted, the loot's icons pop up, and
 * offerButtons enables the buttons and puts a paged list in the icons' place. The awards come
 * separately through setPassAwards into members that the later stages read. A notice that the
 * award went by mail is held in gAwardMailed or mAwardMailed until it can be told.
 */
#include "features/copy/BattleSuccessUI.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "config/role/ItemCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SceneCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/Effects.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "features/copy/BattleFaileUI.h"
#include "features/copy/Copy.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/limittimer/LimitTimer.h"
#include "hooks/BattleHudScreenEvents.h"
#include "hooks/CopyResultEvents.h"
#include "hooks/Events.h"
#include "hooks/KingsWarEvents.h"
#include "hooks/TestToolEvents.h"
#include "protocol/messages/Copy.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/FightCues.h"
#include "uilogic/widgets/PageSnap.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indentation follows the nesting of the nodes. A tag needs to be unique only among the
  // children of one parent: kAwardsBack under kAwards and kGoldCaption under kCommon are both
  // 1301.
  kResult = 1100,
    kResultBack = 1101, kWonTitle = 1102, kTimeLimitTitle = 1103,
  kValues = 1200,
    kTime = 1201, kCombo = 1202, kHits = 1203, kFirstStar = 1204,
  kAwards = 1300,
    kAwardsBack = 1301, kItemsCaption = 1304, kGoCityCaption = 1307, kArrows = 1330, kFirstSlot = 1401,
    kComeAgainCaption = 50001,
    kButtons = 1305,
      kGoCity = 1306, kComeAgain = 5000,
    kCommon = 1220,
      kExp = 1221, kBattlePoints = 1222, kGold = 1223, kFourthCaption = 1225, kFourth = 1226, kGoldCaption = 1301,
      kExpCaption = 1302, kBattlePointsCaption = 1303,
    kTimeLimit = 1600,
      kLimitKills = 1601, kLimitScore = 1602,
    kDragonTrial = 1700,
      kTrialNumber = 1701, kTrialMaterial = 1702,
  kBubble = 1400,
    kBubbleName = 3001,
};
// clang-format on

enum Text {
  kTextSentByMail = 66905,
  kTextGold = 10514,
  kTextNoEnergy = 12104,
  kTextNoEliteEntries = 12105,
  kTextZodiacPoints = 68177,
  kTextEliteAmount = 68397,
  kTextPetEliteAmount = 68426,
};

constexpr int kPageSize = 4;
constexpr int kMaxStars = 5;
constexpr int kTestToolStars = 2;
constexpr Size kListSize{438, 110};
constexpr Point kIconStarts[kPageSize] = {{-170, 45}, {-70, 45}, {80, 45}, {180, 45}};
constexpr float kBeat = 0.2f;
// Names for the scheduled callbacks, so that each can be cancelled without touching the other.
constexpr const char* kCounting = "counting";
constexpr const char* kDescribing = "describing";

/// The bag had no room for the award of the fight just won, told before its victory screen opened. A mode whose every
/// end leads here holds it however the fight ends; it is told where the player is if no victory screen follows.
bool gAwardMailed = false;

void playOnce(Node& parent, int resourceId, Point place) {
  const ResCfg* resource = ResCfg::getCfg(resourceId);
  if (!resource) return;
  UIEffect* effect = UIEffect::createEffect(ObjType::UIEffect, resourceId, 0, true);
  effect->runAnimation(resource->getAnimationName());
  effect->setPosition(place);
  parent.addChild(effect);
}

// Centres of the cells, a quarter of the 438 page width apart. Index 0 gives 54.75 and index 3
// gives 383.25; index 4 gives 492.75, which is the first cell of the second page.
Point listPlace(int index) { return {static_cast<float>(2 * index + 1) * 54.75f, 62}; }

// Each item of the list has its name under it, in the cell's width.
constexpr float kItemNameY = 10;
constexpr float kItemNameSize = 16;
constexpr float kItemNameWidth = 104;

}  // namespace

ZORQ_SCREEN(BattleSuccessUI, .layout = "BattleAcounts.layout", .depth = 131);

void showPass(int /*sceneId*/, int passTime, int maxCombo, int hitsTaken, bool isCommonCopy, bool showsBattleValues) {
  // onEnter reads these values to pick its first stage, so they are handed over together with the
  // request to show the screen.
  uiMgr().show<BattleSuccessUI>([=](BattleSuccessUI& screen) {
    screen.mIsCommonCopy = isCommonCopy;
    screen.mShowsBattleValues = showsBattleValues;
    screen.setBattleValue(passTime, maxCombo, hitsTaken);
  });
}

BattleSuccessUI::BattleSuccessUI() {
  on("onMenuItemGoCityClicked", &BattleSuccessUI::onMenuItemGoCityClicked);
  on("onMenuItemComeAgainClicked", comeAgainStateControl);
  on("onMenuItemLeftClicked", [this] { showPage(mPage - 1); });
  on("onMenuItemRightClicked", [this] { showPage(mPage + 1); });
  takeAllTouches(kModalPriority);
}

void BattleSuccessUI::setBattleValue(int passTime, int maxCombo, int hitsTaken) {
  // The limits keep the figures within what the labels are meant to show: a pass of 4000 seconds
  // is shown as 60'00".
  mPassTime = std::clamp(passTime, 0, 3600);
  mMaxCombo = std::clamp(maxCombo, 0, 9999);
  mHitsTaken = std::clamp(hitsTaken, 0, 999);
  mStars = std::min(World::mMainRole->getStar(), kMaxStars);
}

void BattleSuccessUI::setreward(std::vector<ItemGroup> items, const RewardStruct& currencies, int zodiacPoints,
                                int dragonTrialNumber) {
  mItems = std::move(items);
  mCurrencies = currencies;
  mZodiacPoints = zodiacPoints;
  mDragonTrialNumber = dragonTrialNumber;
  // Without items no list is built; offerButtons and showPage take a null mList to mean that there
  // is nothing to page through.
  if (!mItems.empty()) createAwardList();
  if (testToolRuns()) {
    // An automatic run reports the award, goes back to town and on to the next copy.
    events::publish(TestToolAwardShown::of(TestToolAwardShown::From::Copy, mItems, mCurrencies));
    if (World::getMainRoleSceneType() == SceneType::MysticalCopy) events::publish(CopyResultLeft{});
    coreSide().copyBackToTown();
    close();
    // Published last, after the return to town and close(), because it tells the listener that the
    // copy has been left.
    events::publish(TestToolCopyLeft{});
  }
}

// Returns whether the notice has been taken on, either by the open screen or by holding it for the
// next one. With no screen open it is held if the caller says that any end leads here, or if the
// fight is already won.
bool BattleSuccessUI::awardSentByMail(bool whateverTheEnd) {
  if (BattleSuccessUI* open = uiMgr().find<BattleSuccessUI>()) {
    open->tellAwardMailed();
    return true;
  }
  // During the fight, the notice stands over it as it comes.
  gAwardMailed = whateverTheEnd || World::getState() == GameState::Won;
  return gAwardMailed;
}

void holdAwardMailedForThePass(const AwardSentByMail& mailed, bool whateverTheEnd) {
  // The answer is written only when the notice was taken on and the sender gave a place for it;
  // otherwise the sender's value is left as it was.
  if (BattleSuccessUI::awardSentByMail(whateverTheEnd) && mailed.told) *mailed.told = true;
}

void BattleSuccessUI::noVictoryFollows(bool backInTheTown) {
  // Reading and clearing in one step means that a held notice is told once, and that a call with
  // nothing held does nothing.
  if (!std::exchange(gAwardMailed, false)) return;
  if (backInTheTown) return tellAwardMailedInTheTown();
  failTip(kTextSentByMail);
}

void BattleSuccessUI::onEnter() {
  UILayer::onEnter();
  // The held notice passes to this screen and the global is cleared, so it cannot turn up again on
  // the next victory.
  mAwardMailed = std::exchange(gAwardMailed, false);
  stopFightControls();
  events::publish(ChatScreenWanted{.open = false});
  mSceneType = World::getMainRoleSceneType();
  node(kResult, kWonTitle).setVisible(mIsCommonCopy);
  node(kResult, kTimeLimitTitle).setVisible(!mIsCommonCopy);
  // Half of both widths is the distance between the centres of two panels that stand edge to edge:
  // widths of 400 and 300 give an offset of 350. showAwardPanel later slides the awards from there
  // onto the result panel.
  const float widths =
      node(kAwards, kAwardsBack).getContentSize().width + node(kResult, kResultBack).getContentSize().width;
  node(kAwards).setPosition(node(kResult).getPositionX() + widths / 2, screenCenter().y);

  // Three ways in: a time-limited hunt shows its awards at once, a common copy without battle
  // values waits one beat, and the rest count up their figures first.
  if (!mIsCommonCopy) return showAwardPanel();
  if (!mShowsBattleValues) return scheduleOnce(&BattleSuccessUI::showAwardPanel, kBeat);
  node(kValues).setVisible(true);
  countUp({{&label(kValues, kTime), mPassTime, true},
           {&label(kValues, kCombo), mMaxCombo},
           {&label(kValues, kHits), mHitsTaken}},
          &BattleSuccessUI::showStars);
}

// The stages

bool BattleSuccessUI::Counter::step() {
  // Large targets grow by a tenth per step and the last ten by one. For 125 that is ten steps of
  // 12 up to 120, then five of 1. The remainder is taken before the step, so one more call, with
  // nothing left, reports the end. A target of zero or less stays at 0.
  const int left = target - shown;
  shown += left > 10 ? std::min(target / 10, left) : left > 0;
  label->setString(isTime ? fmt::format("{:02}'{:02}\"", shown / 60, shown % 60) : std::to_string(shown));
  return left > 0;
}

void BattleSuccessUI::countUp(std::vector<Counter> counters, void (BattleSuccessUI::*next)()) {
  // The new counters replace those of the stage before, and the schedule name is shared, so only
  // one count can run at a time.
  mCounters = std::move(counters);
  schedule(kCounting, 0.02f, [this, next] {
    bool counting = false;
    // The |= makes every counter step on each tick; a short-circuiting || would hold the later
    // ones back until the first had finished. The next stage waits for the slowest counter.
    for (Counter& counter : mCounters) counting |= counter.step();
    if (counting) return;
    unschedule(kCounting);
    (this->*next)();
  });
}

void BattleSuccessUI::showStars() { schedule(&BattleSuccessUI::showNextStar, kBeat); }

void BattleSuccessUI::showNextStar() {
  // With the test tool on, the stars stop at two, so that a tester's runs wait less.
  const int last = testToolOpen() ? std::min(mStars, kTestToolStars) : mStars;
  if (mStarsShown < last) {
    Node& slot = node(kValues, kFirstStar + mStarsShown++);
    slot.setVisible(true);
    playOnce(node(kValues), SeparateResIDs::sSettlement, slot.getPosition());
  }
  // Tested after the star is shown, so the last star and the end of the stage fall in the same
  // tick. With three stars the third call ends it; with none the first call does.
  if (mStarsShown < last) return;
  unschedule(&BattleSuccessUI::showNextStar);
  scheduleOnce(&BattleSuccessUI::showAwardPanel, 2 * kBeat);
}

void BattleSuccessUI::showAwardPanel() {
  // The first count has unscheduled itself by now, so no counter writes to the labels that go with
  // this node.
  removeChildByTag(kValues);
  setComeAgainImageIsShow(comeAgainImageIsShow());
  const bool isTrial = mSceneType == SceneType::DragonTrial;
  node(kAwards, kCommon).setVisible(mIsCommonCopy && !isTrial);
  node(kAwards, kDragonTrial).setVisible(mIsCommonCopy && isTrial);
  node(kAwards, kTimeLimit).setVisible(!mIsCommonCopy);
  node(kAwards, kItemsCaption).setVisible(!mItems.empty());
  for (int slot = 0; slot < kPageSize; ++slot) node(kAwards, kFirstSlot + slot).setVisible(!mItems.empty());

  dressAwards();

  // A common copy without battle values has already waited its beat, so its panel is put in place
  // without a slide.
  const float seconds = mIsCommonCopy && !mShowsBattleValues ? 0 : kBeat;
  node(kAwards).setVisible(true);
  // The order in the callback matters: mAwardsInPlace has to be set before tellAwardMailed, which
  // would otherwise only keep the notice for later, and the notice has to stand before the count
  // leads on to the icons.
  node(kAwards).runAction(act::sequence({act::moveTo(seconds, node(kResult).getPosition()), act::call([this] {
                                           mAwardsInPlace = true;
                                           if (mAwardMailed) tellAwardMailed();
                                           countAwards();
                                         })}));
}

void BattleSuccessUI::tellAwardMailed() {
  // Once the loot's icons have come, its room is taken: the tips layer finds the notice a place in the panel.
  if (!uiMgr().getWritingTips() || !mPoppedIcons.empty()) return failTip(kTextSentByMail);
  // Set first and cleared once the panel is in place, so that a notice coming early is kept for
  // the end of the slide.
  mAwardMailed = true;
  if (!mAwardsInPlace) return;  // told as the award panel comes in
  mAwardMailed = false;
  // Between the figures and "Loot" above and the buttons below, where the loot's slots stand: they wait with the icons.
  MailNoticeBand band{.frame = &node(kResult, kResultBack)};
  for (Node* group : {&node(kAwards, kCommon), &node(kAwards, kDragonTrial), &node(kAwards, kTimeLimit)}) {
    if (!group->isVisible()) continue;
    for (const Node* words : group->getChildren()) band.above.push_back(words);
  }
  band.above.push_back(&node(kAwards, kItemsCaption));
  band.below = {&node(kAwards, kGoCityCaption), &node(kAwards, kComeAgainCaption)};
  for (const Node* button : node(kAwards, kButtons).getChildren()) band.below.push_back(button);
  for (int slot = 0; slot < kPageSize; ++slot) node(kAwards, kFirstSlot + slot).setVisible(false);
  // When the notice goes, the slots return if there is loot for them. The icons start here only if
  // popNextIcon found the notice in its way and set mIconsWait; otherwise their turn has yet to
  // come and they start by themselves.
  tellAwardMailedInside(*this, band, [this] {
    for (int slot = 0; slot < kPageSize; ++slot) node(kAwards, kFirstSlot + slot).setVisible(!mItems.empty());
    if (std::exchange(mIconsWait, false)) popIcons();
  });
}

// The rows stand as the panel comes in, their figures blank until the count-up writes them: a figure shown is one
// that the count reaches on its way to the award.
void BattleSuccessUI::dressAwards() {
  if (!mIsCommonCopy) return;
  if (mSceneType == SceneType::DragonTrial) {
    label(kAwards, kDragonTrial, kTrialNumber).setString(std::to_string(mDragonTrialNumber));
    return;
  }
  const TagAccess group = under(node(kAwards, kCommon));
  // The zodiac copy pays in points only. They borrow the gold row, caption here and figure in
  // commonCounters, and the rows for experience and battle points are hidden.
  if (mSceneType == SceneType::ZodiacCopy) {
    for (const Tag tag : {kExp, kBattlePoints, kExpCaption, kBattlePointsCaption}) group.node(tag).setVisible(false);
    group.label(kGoldCaption).setString(localText(kTextZodiacPoints));
    return;
  }
  const bool isElite = mSceneType == SceneType::EliteCopy;
  const bool isPetElite = mSceneType == SceneType::PetEliteCopy;
  if (isElite || isPetElite)
    group.label(kFourthCaption).setString(localText(isElite ? kTextEliteAmount : kTextPetEliteAmount));
  // The fourth row has three uses: the elite amount, the pet elite amount, or the pet's
  // experience, which is shown only to a player who has a pet.
  for (const Tag tag : {kFourthCaption, kFourth})
    group.node(tag).setVisible(isElite || isPetElite || World::mMainRole->getPet());
  group.label(kGoldCaption).setString(localText(kTextGold));
}

void BattleSuccessUI::countAwards() {
  std::vector<Counter> counters;
  if (!mIsCommonCopy) {
    // The hunt's figures are read when the count starts, so its manager has to exist until then.
    const LimitTimerMgr& hunt = *LimitTimerMgr::mCurrent;
    counters = {{&label(kAwards, kTimeLimit, kLimitKills), hunt.getKillsCount()},
                {&label(kAwards, kTimeLimit, kLimitScore), hunt.getScore()}};
  } else if (mSceneType == SceneType::DragonTrial) {
    counters = {{&label(kAwards, kDragonTrial, kTrialMaterial), mCurrencies.wingrefmat}};
  } else {
    counters = commonCounters();
  }
  countUp(std::move(counters), &BattleSuccessUI::popIcons);
}

std::vector<BattleSuccessUI::Counter> BattleSuccessUI::commonCounters() {
  const TagAccess group = under(node(kAwards, kCommon));
  if (mSceneType == SceneType::ZodiacCopy) return {{&group.label(kGold), mZodiacPoints}};
  const bool isElite = mSceneType == SceneType::EliteCopy;
  const bool isPetElite = mSceneType == SceneType::PetEliteCopy;
  // The fourth counter runs even where dressAwards has hidden its row, so its amount can still set
  // how long the count lasts.
  return {
      {&group.label(kExp), mCurrencies.exp},
      {&group.label(kBattlePoints), mCurrencies.batpoint},
      {&group.label(kGold), mCurrencies.gold},
      {&group.label(kFourth), isElite      ? mEliteAmount
                              : isPetElite ? mCurrencies.petequipiron
                                           : mCurrencies.petexp},
  };
}

void BattleSuccessUI::popIcons() { schedule(&BattleSuccessUI::popNextIcon, kBeat); }

void BattleSuccessUI::popNextIcon() {
  // Only the first icon waits for the notice. The schedule is dropped, and the notice's closing
  // callback starts it again.
  if (mailNoticeStandsOver(*this) && mPoppedIcons.empty()) {
    unschedule(&BattleSuccessUI::popNextIcon);
    mIconsWait = true;
    return;
  }
  const int index = static_cast<int>(mPoppedIcons.size());
  // At most one page of icons pops up: with six items, index 3 is the last. With none, index 0
  // already counts as the last and the next test goes straight to the buttons.
  const bool isLast = index + 1 >= std::min(static_cast<int>(mItems.size()), kPageSize);
  if (isLast) unschedule(&BattleSuccessUI::popNextIcon);
  if (index >= std::ssize(mItems)) return offerButtons();

  CItemButton* icon = CItemButton::create(mItems[index].itemId, mItems[index].count);
  // These icons are for show; the ones that answer a touch are those in the list.
  icon->setEnabled(false);
  icon->setPosition(kIconStarts[index]);
  icon->setScale(0.5f);
  // The icon swells, settles, rests and flies to its slot, about 0.7 seconds in all. New ones come
  // every 0.2 seconds, so several are under way together, and the buttons wait for the last to
  // land.
  icon->runAction(act::sequence({
      act::scaleTo(kBeat, 1.2f),
      act::scaleTo(0.1f, 1),
      act::delay(kBeat),
      act::eased(act::moveTo(kBeat, node(kAwards, kFirstSlot + index).getPosition()), ease::backOut),
      act::call([this, isLast] {
        if (isLast) offerButtons();
      }),
  }));
  node(kAwards).addChild(mPoppedIcons.emplace_back(icon));
  playOnce(node(kAwards), SeparateResIDs::sBattleEnd, kIconStarts[index]);
}

void BattleSuccessUI::offerButtons() {
  menuItem(kAwards, kButtons, kGoCity).setEnabled(true);
  menuItem(kAwards, kButtons, kComeAgain).setEnabled(comeAgainImageIsShow());
  if (!mList) return;
  // The list has slots and icons of its own, so those of the pop-up are hidden as it takes their
  // place.
  for (Node* icon : mPoppedIcons) icon->setVisible(false);
  for (int slot = 0; slot < kPageSize; ++slot) node(kAwards, kFirstSlot + slot).setVisible(false);
  mList->setPosition(screenCenter() - Point(kListSize.width / 2, 115));
  node(kAwards, kArrows).setVisible(pageCount() > 1);
  showPageArrows();
}

void BattleSuccessUI::setComeAgainImageIsShow(bool show) {
  // As on the defeat screen, the town button is centred when it stands alone and moves aside for
  // the second one.
  const float x = show ? 100 : 0;
  node(kAwards, kButtons, kGoCity).setPosition(x, 0);
  node(kAwards, kGoCityCaption).setPosition(x, -165.1f);
  node(kAwards, kButtons, kComeAgain).setVisible(show);
  node(kAwards, kComeAgainCaption).setVisible(show);
}

// The list of items

int BattleSuccessUI::pageCount() const { return (static_cast<int>(mItems.size()) + kPageSize - 1) / kPageSize; }

void BattleSuccessUI::createAwardList() {
  // A second award replaces the list of the first.
  removeChild(mList);
  mList = make<ScrollView>(kListSize);
  mList->setDirection(ScrollDirection::Horizontal);
  mList->setContainerSize({kListSize.width * static_cast<float>(pageCount()), kListSize.height});
  mList->setTouchPriority(kModalPriority - 1);
  mList->setDelegate(this);
  // The list is kept out of the way until offerButtons places it, since the icons are still to pop
  // up.
  park(*mList);
  addChild(mList);

  // Whole pages are filled with empty cells: five items make two pages and eight cells.
  for (int slot = 0; slot < pageCount() * kPageSize; ++slot) addSprite(*mList, "BagGrid.png", listPlace(slot));
  std::vector<Label*> names;
  for (int index = 0; index < std::ssize(mItems); ++index) {
    CItemButton* icon = CItemButton::create(mItems[index].itemId, mItems[index].count);
    icon->setPosition(listPlace(index));
    icon->setTouchPriority(kModalPriority);
    // An item without a configuration keeps its icon and goes without a name.
    if (const ItemCfgDef* item = ItemCfg::getCfg(mItems[index].itemId)) {
      Label& name = outline(addLabel(*mList, item->ReadStr("name"), kItemNameSize, {listPlace(index).x, kItemNameY}));
      name.setMaxWidth(kItemNameWidth);
      names.push_back(&name);
    }
    icon->addHandler(ControlEvent::TouchDown, [=, this] { onMenuItemCheckAward(index, *icon); });
    // However the touch ends, the description goes and the list comes to rest on a page, as a
    // press on an icon may have turned into a drag.
    icon->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel, [this] {
      hideDescription();
      snapToPage();
    });
    mList->addChild(icon);
  }
  fitInOneType(names);  // the loot reads as one row, a long name setting its type
}

void BattleSuccessUI::showPage(int page) {
  // The arrows pass mPage - 1 and mPage + 1 unchecked, so a page outside the range is turned away
  // here.
  if (!mList || page < 0 || page >= pageCount()) return;
  mPage = page;
  // The content moves left as the page grows: page 2 lies at -876.
  mList->setContentOffset({-kListSize.width * static_cast<float>(page), 0});
  mList->setRestOffset(mList->getContentOffset());
  showPageArrows();
}

void BattleSuccessUI::snapToPage() {
  // PageSnap is given the address of mPage, so the arrows are brought up to date only after it.
  PageSnap::adjustScrollView(mList, pageCount(), &mPage);
  showPageArrows();
}

void BattleSuccessUI::showPageArrows() {
  PageSnap::showArrows(node(kAwards, kArrows), "onMenuItemLeftClicked", "onMenuItemRightClicked", mPage, pageCount());
}

void BattleSuccessUI::onMenuItemCheckAward(int index, const Node& icon) {
  hideDescription();
  const ItemCfgDef* item = ItemCfg::getCfg(itemAt(mItems, index).itemId);
  // An icon answers only on the page in view: index 5 belongs to page 1 and is ignored while page
  // 0 shows.
  if (!item || index / kPageSize != mPage) return;
  // The short delay lets a quick tap or the start of a drag pass without a description, as lifting
  // the finger cancels it. The position is copied now, so the bubble appears where the icon was
  // when pressed.
  scheduleOnce(kDescribing, 0.12f, [this, item, anchor = icon.getWorldPosition()] {
    label(kBubble, kBubbleName).setString(item->ReadStr("name"));
    node(kBubble, kBubbleName).setColor(UIMgr::getColorfromInI(item->ReadInt("qua")));
    node(kBubble).setPosition(anchor + Point(116, 46));
  });
}

void BattleSuccessUI::hideDescription() {
  // Cancels a description that is still waiting as well as hiding one already shown.
  unschedule(kDescribing);
  park(node(kBubble));
}

// Leaving

void BattleSuccessUI::onMenuItemGoCityClicked() {
  events::publish(CopyResultLeft{});
  // These modes leave through the synchronised fight manager, so the local return to town and
  // close() below are not reached.
  if (mSceneType == SceneType::SyncTeamCopy || mSceneType == SceneType::ZodiacCopy)
    return World::mSyncFightingMgr->reqLeaveSyncScene();
  if (mSceneType >= SceneType::KingsWarSiege && mSceneType <= SceneType::KingsWarFourth) {
    // True tells the kings' war that the panel was left after a victory; the defeat screen sends
    // false.
    events::publish(KingsWarPanelLeft{true});
  }
  coreSide().copyBackToTown();
  close();
}

void BattleSuccessUI::deleteBattleTipsUI() {
  uiMgr().close<BattleFaileUI>();
  uiMgr().close<BattleSuccessUI>();
}

void closeBattleResults() { BattleSuccessUI::deleteBattleTipsUI(); }

void setPassAwards(std::vector<ItemGroup> items, const RewardStruct& currencies, int zodiacPoints,
                   int dragonTrialNumber) {
  // The awards go to a screen that is already open; without one this call has no effect.
  if (BattleSuccessUI* screen = uiMgr().find<BattleSuccessUI>())
    screen->setreward(std::move(items), currencies, zodiacPoints, dragonTrialNumber);
}

bool BattleSuccessUI::comeAgainImageIsShow() {
  using enum SceneType;
  // The mode is read from World and not from mSceneType, as this is static and the defeat screen
  // asks it too.
  const SceneType type = World::getMainRoleSceneType();
  return type == HireCopy || type == EliteCopy || type == PetEliteCopy || type == MysticalCopy ||
         type == PetAdventure || type == SyncTeamCopy || type == ZodiacCopy;
}

void BattleSuccessUI::comeAgainStateControl() {
  const MainRole& role = *World::mMainRole;
  // Shared by both result screens. The checks run in order and the first refusal ends the attempt,
  // leaving the open screen as it is.
  const SceneCfgDef* scene = SceneCfg::getCfg(role.getSceneID());
  if (!scene) return;
  const SceneType type = scene->getSceneType();
  const CopyPlayAgain again{type, role.getSceneID()};
  if (type == SceneType::HireCopy) {
    events::publish(again);
    return playTeamCopyAgain(again.sceneId);
  }
  // The team copies check the bag and the energy as their new room enters.
  if (type == SceneType::SyncTeamCopy || type == SceneType::ZodiacCopy) return events::publish(again);
  if (!World::roleBagIsEmpty()) return;
  // Having exactly the energy the copy costs is enough: at a cost of 6, a player with 6 enters and
  // one with 5 gets the tip.
  if (role.getFat() < scene->energyConsumption) return failTip(kTextNoEnergy);
  if (type != SceneType::EliteCopy) return events::publish(again);
  // Elite copies are also limited by entries, and go through the dialog that asks before entering
  // instead of the play-again event.
  if (role.getEliteTimes() <= 0) return failTip(kTextNoEliteEntries);
  LevelChooseDialog::askToEnterEliteCopy(again.sceneId, true);
}

void BattleSuccessUI::playTeamCopyAgain(int sceneId) {
  // Both result screens go first, then the scene, so that the chooser opens over the town.
  deleteBattleTipsUI();
  coreSide().copyBackToTown();
  if (isCopyChooserOpen()) return;
  showCopyChooserOnAll(SceneType::HireCopy, World::mMainRole->getEliteTimes());
  // Looked up again because showing the chooser hands nothing back; if it did not open there is
  // nothing to prepare.
  LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>();
  if (!chooser) return;
  // The chosen copy is written first: the friends' panel that the chooser opens reads it for its Sweep Together.
  chooser->mChosenCopy = sceneId;
  chooser->showComeAgainPlayTeamCopy(sceneId);
  Tcp::send(req_doublePotionNum{});
}
