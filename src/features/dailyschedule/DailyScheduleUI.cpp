/*
 * Draws the daily schedule: a strip of event cards in pages, a points bar with treasure boxes, and
 * two pop-up panels for an event and for a box's rewards. It is built once from the manager's
 * sorted events and boxes as the screen enters, so the manager must be filled before. Cards and
 * boxes carry only a schedule type or an award id as their tag, and each tap looks the data up
 * again by it. A card's button goes through gotoClicked() to the function for its type, and
 * several of these only send a request whose answer opens the next screen. The manager's mReopen
 * flag brings the schedule back afterwards.
 */
#include "features/dailyschedule/DailyScheduleUI.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>
#include <utility>

#include "common/Clock.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RewardTables.h"
#include "config/system/MoneyCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/GameManagers.h"
#include "features/activity/Activity.h"
#include "features/arena/Arena.h"
#include "features/copy/Copy.h"
#include "features/dailyschedule/DailySchedule.h"
#include "features/dailyschedule/DailyScheduleEvents.h"
#include "features/dailyschedule/DailyScheduleMgr.h"
#include "features/dungeon/Dungeon.h"
#include "features/famoushall/FamousHall.h"
#include "features/friendcopy/FriendCopy.h"
#include "features/guild/Guild.h"
#include "features/guildactivity/GuildActivity.h"
#include "features/mysticalcopy/MysticalCopy.h"
#include "features/petadventure/PetAdventure.h"
#include "features/petarena/PetArena.h"
#include "features/petelite/PetElite.h"
#include "features/petmatch/PetMatch.h"
#include "features/printcopy/PrintCopy.h"
#include "features/teamcopy/TeamCopy.h"
#include "features/worldboss/WorldBoss.h"
#include "hooks/Events.h"
#include "hooks/FunEvents.h"
#include "hooks/LedScreenEvents.h"
#include "hooks/MerchantEvents.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Link.h"
#include "protocol/messages/Quiz.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Some values repeat: kFirstDot equals kBoxArea and kSelectedDot equals kDots. They don't clash
// because the dots are looked up under their own node, not under the screen.
enum Tag {
  kBoxArea = 1000,
  kPoints = 1001,
  kBarPlace = 1002,
  kStripFrame = 3000,
  kStripPlace = 3001,
  kDots = 100,
  kFirstDot = 1000,
  kSelectedDot = 100,
  kEventDesc = 4000,
  kEventTime = 4001,
  kEventTitle = 4003,
  kEventText = 4004,
  kEventBackground = 4005,
  kAwardDesc = 5000,
  kAwardBackground = 5002,
  kAwardList = 5003,
  // A cell
  kCellBody = 2001,
  kCellTitle = 20011,
  kCellPoints = 20012,
  kCellProgress = 20013,
  kCellMenu = 20014,
  kCellGo = 200141,
  kCellIcon = 20015,
  kCellFrame = 20016,
  kCellClosed = 20017,
  kCellDoneCaption = 20018,
};

enum TextId {
  kTextNotOpenNow = 12003,
  kTextArenaLocked = 12004,
  kTextOpensAtLevel = 66719,
  kTextOpenTimes = 66720,
  kTextAllDay = 66721,
  kTextCrossServerClosed = 68199,
  kTextHandedIn = 69655,
};

// Numbered from 0 by position, so kArena is 16. The values are compared with the types of the
// table's names and of the server's answers, so a new type belongs at the end: one put in the
// middle would shift all that follow.
enum ScheduleType {
  kDungeon = 0,
  kGuildDonate,
  kAnswer,
  kMysteriousShop,
  kDailyQuest,
  kTeamCopy,
  kMysteriousCopy,
  kEliteCopy,
  kWorldBoss,
  kCapsuleToy,
  kPetMatch,
  kPetAdventure,
  kDefendStatue,
  kPrintCopy,
  kFriendDungeon,
  kGuildChallenge,
  kArena,
  kSyncTeamCopy,
  kPetElite,
  kFamousHall,
  kGuildBoss,
  kPetArena,
  kSyncTreasureFight,
  kSyncPvp,
  kCsPvp,
  kRetinue,
};

constexpr int kCrossServerPvp = 36;
/// The town's HUD stays drawn under the schedule, and its menus take touches at the dialogs' priority and just after
/// it; the schedule takes each touch that its own controls leave at that priority, drawn in front of the HUD, so that
/// nothing under it is reached. Its strip comes first and lets every touch go on, so that it still scrolls under a
/// finger that came down on a card's icon; the watch of the strip's touches comes before it, and lets them go on too.
constexpr int kOwnPriority = kModalPriority;
constexpr int kStripPriority = kModalPriority - 1;
constexpr int kStripWatchPriority = kStripPriority - 1;
constexpr int kDescDepth = 1000;
/// A reward's row in a box's panel, and the room around the rows.
constexpr float kAwardRowHeight = 40;
constexpr float kAwardPadding = 14;
constexpr float kBoxScale = 0.9f;
/// How far a box's panel beside it stays above the bar.
constexpr float kClearOfTheBar = 6;
constexpr float kDotsDrop = 45;
// Where the HUD keeps its arena icon; goArena() takes the icon's visibility as the sign that the
// arena is unlocked.
constexpr int kArenaMenu = 1900;
constexpr int kArenaIcon = 1904;

const Color kRed{255, 0, 0};
const Color kGreen{0, 255, 0};

DailyScheduleMgr& scheduleMgr() { return *DailyScheduleMgr::mCurrent; }
MainRole& role() { return *World::mMainRole; }

/// Monday 1 to Sunday 7, by the device's clock.
int weekday() {
  const std::time_t now = Clock::now();
  std::tm date{};
  localtime_r(&now, &date);
  // The C library counts from Sunday as 0, so only Sunday changes, to 7; Wednesday stays 3.
  return date.tm_wday == 0 ? 7 : date.tm_wday;
}

std::string boxPicture(const ScheduleAward& box) {
  // Taken is tested first, so a box never shows as ready once it was opened. Box 2 reads
  // DailySchedule_cl_2.png when it can be taken and DailySchedule_d_2.png afterwards.
  const char* state = box.taken ? "d" : box.canTake ? "cl" : "n";
  return Utils::makeStr("DailySchedule_%s_%d.png", state, box.cfg->index);
}

void standStill() {
  if (coreSide().getIsFindingPath()) coreSide().setIsFindingPath(false);
  if (World::mMainRole) role().stand("stand");
}

/// The size that a panel of the layout is drawn at: a panel is a node that holds its picture, beneath its texts.
/// What draws a panel: the panel itself, or the picture that the layout put in it.
Node& drawnPiece(Node& panel) {
  // A panel without a size of its own is measured by its first child, so the layout must keep the
  // picture ahead of the texts.
  if (!panel.getContentSize().isEmpty() || panel.getChildren().empty()) return panel;
  return *panel.getChildren().front();
}

Size drawnSize(Node& panel) { return drawnPiece(panel).getContentSize(); }

const ScheduleEvent* eventOfType(int type) {
  // The list on show is searched first, so that if two rows share a type, the one with a card is
  // preferred. The whole table is the fallback for a locked event.
  for (const ScheduleEvent* event : scheduleMgr().sortedEvents()) {
    if (event->type == type) return event;
  }
  return scheduleMgr().getScheduleEventByType(type);
}

/// Hears every finger that comes down on the screen before any control does, follows one that comes down on the strip
/// to its end, whatever control takes it, and lets each go on.
class StripTouchWatch : public Layer {
 public:
  StripTouchWatch(std::function<bool(Point)> began, std::function<void()> ended)
      : mBegan(std::move(began)), mEnded(std::move(ended)) {
    setTouchPriority(kStripWatchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
  }

  bool onTouchBegan(const Touch& touch) override { return mBegan(touch.location); }
  void onTouchEnded(const Touch&) override { mEnded(); }
  // A cancelled touch must end like any other; otherwise mTouchInStrip would stay set and the
  // arrows would go on ignoring taps.
  void onTouchCancelled(const Touch&) override { mEnded(); }

 private:
  std::function<bool(Point)> mBegan;
  std::function<void()> mEnded;
};

}  // namespace

ZORQ_SCREEN(DailyScheduleUI, .layout = "DailyScheduleUI.layout", .depth = 140, .mode = ScreenMode::Full);
ZORQ_LAYOUT_CLASS(DailyScheduleEvent);

void showDailyScheduleUI() { uiMgr().show<DailyScheduleUI>(); }

void openScheduleCopyChooser(int sceneType) { DailyScheduleUI::openCopyChooser(sceneType); }

DailyScheduleEvent::DailyScheduleEvent() {
  on("onMenuItemClicked", [this](MenuItem* button) {
    if (onGo) onGo(button);
  });
}

DailyScheduleUI::DailyScheduleUI() {
  on("onMenuItemLeftClicked", &DailyScheduleUI::onMenuItemLeftClicked);
  on("onMenuItemRightClicked", &DailyScheduleUI::onMenuItemRightClicked);
  on("onMenuItemCloseClicked", &DailyScheduleUI::onMenuItemCloseClicked);
  on("onMenuItemHideClicked", &DailyScheduleUI::onMenuItemHideClicked);
  closesPopUps({"onMenuItemHideClicked"});
  takeAllTouches(kOwnPriority);
  mHeard.on<ScheduleBoxTaken>([this](const ScheduleBoxTaken& taken) { treasureBoxOpen(taken.awardId); });
}

void DailyScheduleUI::onEnter() {
  UILayer::onEnter();
  initControl();
  initGotoFunc();
  // Set on entering, so that whichever shortcut leads away, the schedule comes back. In this
  // screen only the close button clears it.
  scheduleMgr().mReopen = true;
  uiMgr().moveTownHud({});
}

void DailyScheduleUI::stripTouchEnded() {
  if (!mTouchInStrip || !mStrip) return;
  int page = 0;
  // Settles the strip on a whole page and reports which one, which the dots and arrows then
  // follow.
  PageSnap::adjustScrollView(mStrip, mPageCount, &page);
  mCurPage = page;
  showPagePoint(page);
  mTouchInStrip = false;
}

void DailyScheduleUI::initControl() {
  coreSide().setLastTownId(role().getSceneID());
  const int shown = scheduleMgr().getScheduleEventListSize();
  // Rounds up: with four cards to a page, 9 events give (9 + 3) / 4 = 3 pages, and no events give
  // 0.
  mPageCount = (shown + kEventsPerPage - 1) / kEventsPerPage;
  mCurPage = 0;

  const Size pageSize = DailyScheduleContainer::kPageSize;
  // The frame's place in the window, from wherever the layout hangs it.
  const Point frame =
      node(kStripFrame, kStripPlace).getWorldPosition() - Point{World::getWidth() / 2, World::getHeight() / 2};
  mStrip = make<ScrollView>(pageSize);
  mStrip->setDirection(ScrollDirection::Horizontal);
  auto* container = make<DailyScheduleContainer>(*this);
  mStrip->setContainer(container);
  // At least one page wide, so that an empty schedule still has a container of a valid size.
  mStrip->setContainerSize({pageSize.width * static_cast<float>(std::max(mPageCount, 1)), pageSize.height});
  // A frame in the middle of the window gives {0, 0} above, which centres the strip in the window,
  // 10 higher. Any shift of the frame moves the strip by as much.
  mStrip->setPosition(
      {frame.x + (World::getWidth() - pageSize.width) / 2, frame.y + (World::getHeight() - pageSize.height) / 2 + 10});
  addChild(mStrip);
  mStrip->setContentOffset({});
  mStrip->setTouchEnabled(true);
  mStrip->setTouchPriority(kStripPriority);
  addChild(make<StripTouchWatch>(
      [this](Point at) {
        // A description is a pop-up, which any touch puts away: a touch on its box or icon shows it again as it ends.
        onMenuItemHideClicked();
        // The answer decides whether the finger is followed: for one outside the strip the flag
        // stays false, so there is no page to settle.
        mTouchInStrip = mStrip && mStrip->getWorldBoundingBox().contains(at);
        return mTouchInStrip;
      },
      [this] { stripTouchEnded(); }));
  // Comes after the strip is placed, because this first call creates the dots and measures their
  // place from the strip.
  showPagePoint(0);

  Node& area = node(kBoxArea);
  label(kBoxArea, kPoints).setString(Utils::makeStr("%d", scheduleMgr().getMyPoint()));
  const Point place = node(kBoxArea, kBarPlace).getPosition();
  auto* bar = make<ProgressBar>("DailyWork_jindutiao.png");
  bar->setAnchorPoint({0, 0.5f});
  bar->setMidpoint({0, 1});
  bar->setBarChangeRate({1, 0});
  const int barWidth = static_cast<int>(bar->getContentSize().width);
  // The bar is anchored at its left end, so half its width is taken off to centre it on the
  // layout's mark.
  bar->setPosition({place.x - static_cast<float>(barWidth / 2), place.y});
  const int maxPoint = scheduleMgr().getMaxPoint();
  // A level without boxes has a bar that nothing fills.
  bar->setPercentage(maxPoint > 0 ? static_cast<float>(std::min(scheduleMgr().getMyPoint(), maxPoint) * 100 / maxPoint)
                                  : 0);
  area.addChild(bar);

  // The marks below divide by maxPoint, so a level without boxes must stop here.
  if (maxPoint <= 0) return;
  for (const auto& box : scheduleMgr().awards()) {
    const int threshold = box->cfg->point;
    // Places the box in proportion to its points. On a bar 600 wide with a maximum of 120, a box
    // at 30 points stands 30 * 600 / 120 - 10 = 140 from the left end.
    const Point mark{bar->getPosition().x + static_cast<float>(threshold * barWidth / maxPoint) - 10, place.y};
    addSprite(area, scheduleMgr().getMyPoint() >= threshold ? "DailyWork_kudu.png" : "DailySchedule_kedu_2.png", mark);
    addBox(*box, mark);
    Label& value = outline(addLabel(area, Utils::makeStr("%d", threshold), 22));
    value.setPosition({mark.x, mark.y - value.getContentSize().height});
    if (box->canTake) {
      // The shifted tag lets treasureBoxOpen() find the glow of this one box and remove it.
      Node& glow = addNode(area, {mark.x, mark.y + 40}, box->awardId + kGlowTagShift);
      glow.setDepth(0);
      addLoopingEffect(glow, SeparateResIDs::sDailySchedule);
    }
  }
}

void DailyScheduleUI::addBox(const ScheduleAward& box, Point mark) {
  CItemButton* button = CItemButton::create(boxPicture(box), "0");
  // The tag is how a click and treasureBoxOpen() find the box. It shares the area with kPoints and
  // kBarPlace, so an award id must not equal either of them, nor another box's glow tag.
  button->setTag(box.awardId);
  button->setScale(kBoxScale);
  button->setTouchPriority(kOwnPriority);
  button->setPosition({mark.x, mark.y + button->getContentSize().height / 2 + 9});
  button->addHandler(ControlEvent::TouchUpInside, {this, &DailyScheduleUI::treasureBoxClicked}, "treasureBoxClicked");
  node(kBoxArea).addChild(button);
}

void DailyScheduleUI::treasureBoxClicked(Node* sender) {
  onMenuItemHideClicked();
  if (!sender) return;
  // Looked up again by id, since a newer list may have replaced the boxes since this button was
  // made.
  ScheduleAward* box = scheduleMgr().getScheduleAwardByID(sender->getTag());
  if (!box) return;
  // Only the request goes out here. The picture changes when the server agrees and the manager
  // publishes ScheduleBoxTaken. A box that is out of reach or already taken shows its rewards
  // instead.
  if (box->canTake) return scheduleMgr().reqGetDailyScheduleAward(box->awardId);
  showAwardDesc(box->awardId, *sender);
}

void DailyScheduleUI::treasureBoxOpen(int awardId) {
  Node& area = node(kBoxArea);
  Node* old = area.getChildByTag(awardId);
  const ScheduleAward* box = scheduleMgr().getScheduleAwardByID(awardId);
  if (!old || !box) return;
  // Read before the old button is removed, since `old` must not be used after that. The new button
  // takes over its place, tag and handler, so later clicks still work.
  const Point position = old->getPosition();
  old->removeFromParent();
  CItemButton* button = CItemButton::create(boxPicture(*box), "0");
  button->setTag(awardId);
  button->setScale(kBoxScale);
  button->setTouchPriority(kOwnPriority);
  button->setPosition(position);
  button->addHandler(ControlEvent::TouchUpInside, {this, &DailyScheduleUI::treasureBoxClicked}, "treasureBoxClicked");
  area.addChild(button);
  if (Node* glow = area.getChildByTag(awardId + kGlowTagShift)) glow->removeFromParent();
}

void DailyScheduleUI::showPagePoint(int page) {
  Node& frame = node(kStripFrame, kStripPlace);
  Node* dots = frame.getChildByTag(kDots);
  // The dots are made once, on the first call; later calls only move the selected one.
  if (!dots) {
    // The dots hang just under the strip, wherever the frame stands.
    const Point strip = mStrip ? mStrip->getPosition() : Point{};
    dots = &addNode(frame, frame.convertToLocal({strip.x, strip.y - kDotsDrop}), kDots);
    const float width = DailyScheduleContainer::kPageSize.width;
    for (int index = 0; index < mPageCount; ++index) {
      // Spaces the dots 30 apart around the middle of the page: three pages give offsets of -30, 0
      // and +30.
      addSprite(*dots, "Page-Unselected.png", {width / 2 - (15.f * mPageCount - 15) + 30.f * index, 30})
          .setTag(kFirstDot + index);
    }
  }
  if (Node* selected = dots->getChildByTag(kSelectedDot)) selected->removeFromParent();
  // With no pages there is no dot to match, and nothing is marked as selected.
  if (Node* dot = dots->getChildByTag(kFirstDot + page)) {
    addSprite(*dots, "Page-Selected.png", dot->getPosition()).setTag(kSelectedDot);
  }
  PageSnap::showArrows(*this, "onMenuItemLeftClicked", "onMenuItemRightClicked", page, mPageCount);
}

void DailyScheduleUI::turnToPage(int page) {
  mCurPage = page;
  // The container moves left as the page number grows: page 2 stands at minus two page widths.
  const Point offset{-DailyScheduleContainer::kPageSize.width * static_cast<float>(page), 0};
  mStrip->setContentOffset(offset);
  mStrip->setRestOffset(offset);
  showPagePoint(page);
}

void DailyScheduleUI::onMenuItemRightClicked() {
  // While a finger is on the strip, its end will settle the page by itself, so the arrow waits.
  // The last test keeps the page within the strip.
  if (mTouchInStrip || mPageCount < 2 || mCurPage >= mPageCount - 1) return;
  turnToPage(mCurPage + 1);
}

void DailyScheduleUI::onMenuItemLeftClicked() {
  if (mTouchInStrip || mPageCount < 2 || mCurPage <= 0) return;
  turnToPage(mCurPage - 1);
}

void DailyScheduleUI::onMenuItemHideClicked() {
  // The panels are moved far off the window, not made invisible, so showing one again only takes a
  // new position. Calling this with none open does no harm.
  node(kEventDesc).setPosition({-2000, -2000});
  node(kAwardDesc).setPosition({-2000, -2000});
}

void DailyScheduleUI::onMenuItemCloseClicked() {
  // Lowered before closing: while it is up, the town's HUD and the schedule's refresh ask the
  // server for the list, and the answer would open the screen again.
  scheduleMgr().mReopen = false;
  close(true);
}

void DailyScheduleUI::showEventDesc(int type, const Node& icon) {
  const ScheduleEvent* event = eventOfType(type);
  if (!event) return;
  const Point centre = icon.getWorldPosition();
  const Size size = icon.getContentSize();
  const float right = centre.x + size.width * icon.getScaleX() / 2;
  const float top = centre.y + size.height * icon.getScaleY() / 2;
  const Size background = drawnSize(node(kEventDesc, kEventBackground));
  float x = right + background.width / 2;
  // The panel goes right of the icon, or left when less than half its width would stay free beyond
  // it. With an icon from 820 to 900, a panel 300 wide and a window of 1136, x is first 1050; 1050
  // + 300 is too far, so it becomes 900 - 150 - 80 = 670, and the panel ends at 820, at the icon's
  // left edge.
  if (x + background.width > World::getWidth()) x = right - background.width / 2 - size.width * icon.getScaleX();
  Node& panel = node(kEventDesc);
  panel.setPosition({x, top - background.height / 2});
  panel.setDepth(kDescDepth);

  Label& text = label(kEventDesc, kEventText);
  text.setString(event->cfg->describe());
  label(kEventDesc, kEventTitle).setString(event->cfg->title);
  Label& time = label(kEventDesc, kEventTime);
  // The label is shared by all events, so the red of the last one shown must be taken off first.
  time.setColor(text.getColor());
  // The level comes first: for a character below it, opening hours say nothing useful. After that
  // come activities with hours in the table, then the cross-server war, and what is left is open
  // all day.
  if (World::mMainRole && role().getLvl() < event->openLevel) {
    time.setColor(kRed);
    time.setString(localText(kTextOpensAtLevel, event->openLevel));
  } else if (event->isTimed && event->cfg->activityID != kCrossServerPvp) {
    if (!DailyScheduleMgr::isTimeActivityOpen(event->cfg->activityID)) time.setColor(kRed);
    const ActivityCfgDef* activity = ActivityCfg::getCfg(event->cfg->activityID);
    time.setString(activity ? localText(kTextOpenTimes, activity->time_info) : " ");
  } else if (event->isTimed) {
    // Uses the result of the last sort, whereas the branch above asks afresh whether the activity
    // is open.
    time.setString(event->available ? localText(kTextOpenTimes, localText(kTextAllDay))
                                    : localText(kTextCrossServerClosed));
  } else {
    time.setString(localText(kTextOpenTimes, localText(kTextAllDay)));
  }
}

void DailyScheduleUI::showAwardDesc(int awardId, const Node& box) {
  const ScheduleAward* award = scheduleMgr().getScheduleAwardByID(awardId);
  if (!award) return;
  RewardStruct totals;
  std::vector<ItemGroup> items;
  // The award's text is a list split by semicolons; items come out one by one, while experience
  // and currencies are summed in `totals`.
  rewardsCmds2ItemArray(StrSpilt(award->cfg->award, ";"), items, totals);
  std::vector<std::pair<std::string, int>> entries;
  for (const ItemGroup& item : items) {
    const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
    entries.emplace_back(row ? row->ReadStr("icon") + ".png" : "Lottery_random.png", item.count);
  }
  const std::pair<const char*, int> currencies[] = {{"exp", totals.exp},
                                                    {"gold", totals.gold},
                                                    {"batpoint", totals.batpoint},
                                                    {"consval", totals.consval},
                                                    {"petexp", totals.petexp},
                                                    {"rmb", totals.rmb},
                                                    {"fat", totals.fat},
                                                    {"constrib", totals.constrib},
                                                    {"exploit", totals.exploit},
                                                    {"enchantdust", totals.enchantdust},
                                                    {"enchantgold", totals.enchantgold}};
  for (const auto& [word, amount] : currencies) {
    if (amount > 0) entries.emplace_back(moneyResCfg::getIconByName(word), amount);
  }

  Node& list = node(kAwardDesc, kAwardList);
  // The panel serves every box, so the rows of the last one have to go first.
  list.removeAllChildren();
  list.setDepth(100);
  float left = 0;
  float right = 0;
  for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
    Node& entry = addNode(list, {0, -kAwardRowHeight * index});
    Node& icon = addSprite(entry, entries[static_cast<std::size_t>(index)].first, {-30, 0});
    icon.setScale(0.55f);
    Label& amount =
        addLabel(entry, Utils::makeStr("* %d ", entries[static_cast<std::size_t>(index)].second), 20, {-5, 0});
    amount.setAnchorPoint({0, 0.5f});
    // Each entry sits at x 0 in the list, so these bounds hold for the list as well.
    // placeAwardDesc() sizes and centres the panel by them.
    left = std::min(left, icon.getBoundingBox().minX());
    right = std::max(right, amount.getBoundingBox().maxX());
  }
  placeAwardDesc(box, left, right, static_cast<int>(entries.size()));
}

void DailyScheduleUI::placeAwardDesc(const Node& box, float left, float right, int rows) {
  // The panel holds its rewards and no more, so that it covers little of the bar and the boxes around it.
  const Size size{std::max(right - left, 0.f) + 2 * kAwardPadding, rows * kAwardRowHeight + 2 * kAwardPadding};
  Node& panel = node(kAwardDesc);
  Node& background = node(kAwardDesc, kAwardBackground);
  drawnPiece(background).setContentSize(size);
  // The touch that hides it covers it, and only it.
  const auto fit = [&size](Node* piece) {
    auto* item = dynamic_cast<MenuItem*>(piece);
    if (!item) return;
    item->setContentSize(size);
    if (Node* image = item->getNormalImage()) {
      image->setContentSize(size);
      image->setPosition(size.center());
    }
  };
  for (Node* piece : panel.getChildren()) {
    fit(piece);
    // A menu item may sit directly in the panel or inside a menu there, so two levels are
    // searched.
    for (Node* inner : piece->getChildren()) fit(inner);
  }
  const Point middle = background.getPosition();
  node(kAwardDesc, kAwardList)
      .setPosition(middle + Point(-(left + right) / 2, size.height / 2 - kAwardPadding - kAwardRowHeight / 2));

  // Above the box, unless it would reach the height where the title's ribbon hangs, over the window's frame: then
  // beside it, level with its top, on the side with room.
  const Rect drawnBox = box.getWorldBoundingBox();
  const Point centre = drawnBox.center();
  const Size drawn = drawnBox.size;
  Point at{centre.x, centre.y + drawn.height / 2 + size.height / 2};
  const Rect above{{at.x - size.width / 2, at.y - size.height / 2}, size};
  // Compares heights only: a ribbon that hangs lower than the panel's top counts, wherever it is
  // across the window.
  const bool underTheTitle = std::ranges::any_of(getChildren(), [&](const Node* child) {
    return NewPromptUI::isTitleRibbon(*child) && child->getWorldBoundingBox().minY() < above.maxY();
  });
  if (underTheTitle || above.maxY() > World::getHeight()) {
    at = {centre.x + drawn.width / 2 + size.width / 2, centre.y + drawn.height / 2 - size.height / 2};
    // The right side is tried first; if the panel would pass the window's edge, it goes to the
    // left of the box.
    if (at.x + size.width / 2 > World::getWidth()) at.x = centre.x - drawn.width / 2 - size.width / 2;
    // A box is shorter than its panel, so level with its top the panel would reach down over the bar that the box
    // stands on, where the bar goes on beside the box: it stands clear of the bar's top there instead.
    float barTop = -std::numeric_limits<float>::infinity();
    for (const Node* piece : node(kBoxArea).getChildren()) {
      if (!dynamic_cast<const ProgressBar*>(piece) && !dynamic_cast<const NineSlice*>(piece)) continue;
      const Rect bar = piece->getWorldBoundingBox();
      // Only pieces that overlap the panel from side to side matter, and the highest of them
      // counts.
      if (bar.maxX() > at.x - size.width / 2 && bar.minX() < at.x + size.width / 2)
        barTop = std::max(barTop, bar.maxY());
    }
    // Raises the panel and never lowers it: with the bar's top at 200 and a panel 108 high, its
    // middle is at least 200 + 6 + 54 = 260.
    at.y = std::max(at.y, barTop + kClearOfTheBar + size.height / 2);
  }
  panel.setPosition(at);
  panel.setDepth(kDescDepth);
}

// The cells

void DailyScheduleContainer::onEnter() {
  Layer::onEnter();
  // Entering can happen again for the same container, and a second build would lay new cards over
  // the old ones.
  if (mBuilt) return;
  mBuilt = true;
  createControl();
}

void DailyScheduleContainer::createControl() {
  const auto& events = scheduleMgr().sortedEvents();
  for (int index = 0; index < static_cast<int>(events.size()); ++index) {
    const ScheduleEvent& event = *events[static_cast<std::size_t>(index)];
    auto* cell = dynamic_cast<DailyScheduleEvent*>(UILayer::addGxengbuilderLayer(
        "DailyScheduleEvent", DailyScheduleEventLoader::loader(), "DailyScheduleEvent.layout"));
    if (!cell) continue;
    // The cell only passes its button on; the container checks that it lies in the strip, then
    // hands its type to the screen.
    cell->onGo = [this](MenuItem* button) { onMenuItemClicked(button); };
    cell->setPosition({});
    const float width = cell->node(kCellBody, kCellFrame).getContentSize().width;
    // The gap is chosen so that four cards fill exactly one page. With a page of 1000 and cards of
    // 220 it is 30: the first card's middle is at 125, the next 250 further, and the fifth at
    // 1125, which is 125 on the second page.
    const float gap = (kPageSize.width - 4 * width) / 4;
    cell->node(kCellBody).setPosition({gap / 2 + width / 2 + static_cast<float>(index) * (gap + width), 135});
    addChild(cell);

    cell->label(kCellBody, kCellTitle).setString(event.cfg->title);
    cell->label(kCellBody, kCellPoints).setString(Utils::makeStr("%d", event.cfg->getPoint(weekday())));
    Label& progress = cell->label(kCellBody, kCellProgress);
    // Done more often than the card asks (the server counts every time), it reads its most, as a finished card.
    progress.setString(Utils::makeStr("%d/%d", std::min(event.doneCount, event.cfg->progress), event.cfg->progress));
    // The daily quests' own page counts the quests taken today; this card, the ones handed in.
    if (event.type == kDailyQuest) cell->label(kCellBody, kCellDoneCaption).setString(localText(kTextHandedIn));
    MenuItem& go = cell->menuItem(kCellBody, kCellMenu, kCellGo);
    go.setTag(event.type);

    Node& place = cell->node(kCellBody, kCellIcon);
    CItemButton* icon = CItemButton::create(event.cfg->icon + ".png", "0");
    icon->setPosition(place.getPosition());
    icon->setScale(event.cfg->iconScle);
    icon->setTag(event.type);
    icon->setTouchPriority(kOwnPriority);
    // The layout's node only marks where the icon goes. It is removed after its position was read,
    // and `place` must not be used below.
    place.removeFromParent();
    // Pressing enlarges the icon, dragging or letting go restores it, and letting go inside
    // without a drag shows the description.
    icon->addHandler(ControlEvent::TouchDown, {this, &DailyScheduleContainer::onReceiveTouchDownClicked},
                     "onReceiveTouchDownClicked");
    icon->addHandler(ControlEvent::DragInside, {this, &DailyScheduleContainer::onReceiveDragInsideClicked},
                     "onReceiveDragInsideClicked");
    icon->addHandler(ControlEvent::TouchUpInside, {this, &DailyScheduleContainer::onReceiveTouchUpInsideClicked},
                     "onReceiveTouchUpInsideClicked");
    icon->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &DailyScheduleContainer::onReceiveTouchUpOutsideClicked}, "onReceiveTouchUpOutsideClicked");
    cell->node(kCellBody).addChild(icon);

    // Tested before `available`, which the sort doesn't update for a finished event.
    if (event.finished) {
      progress.setColor(kGreen);
      cell->node(kCellBody, kCellFrame).setVisible(true);
      cell->node(kCellBody, kCellFrame).setDepth(10);
    } else if (!event.available) {
      // Grey, but a tap still says when it opens.
      go.setGrey(true);
      cell->node(kCellBody, kCellClosed).setVisible(true);
      cell->node(kCellBody, kCellClosed).setDepth(10);
    }
  }
}

bool DailyScheduleContainer::liesInStrip(const Node& node) const {
  const ScrollView* strip = mScreen.strip();
  // Cards of other pages stay in the container, past the strip's edges. This keeps a touch there
  // from starting a shortcut or a description; the node's own position decides, not its whole
  // area.
  return strip && strip->getWorldBoundingBox().contains(node.getWorldPosition());
}

void DailyScheduleContainer::onMenuItemClicked(MenuItem* button) {
  if (button && liesInStrip(*button)) mScreen.gotoClicked(button->getTag());
}

void DailyScheduleContainer::onReceiveTouchDownClicked(Node* icon) {
  if (!icon) return;
  // Each row sets its own icon scale, so it is remembered here instead of going back to 1: an icon
  // of 0.8 grows to 0.96 and returns to 0.8.
  mPressScale = icon->getScaleX();
  icon->setScale(mPressScale * 1.2f);
}

void DailyScheduleContainer::onReceiveDragInsideClicked(Node* icon) {
  mDragged = true;
  if (icon) icon->setScale(mPressScale);
}

void DailyScheduleContainer::onReceiveTouchUpOutsideClicked(Node* icon) {
  if (icon) icon->setScale(mPressScale);
  mDragged = false;
}

void DailyScheduleContainer::onReceiveTouchUpInsideClicked(Node* icon) {
  if (!icon) return;
  // Restored before the description opens, because showEventDesc() places the panel by the icon's
  // scaled size.
  icon->setScale(mPressScale);
  if (mScreen.strip()) {
    // A finger that moved was scrolling the strip, so it must not open a description as it lifts.
    if (mDragged) {
      mScreen.onMenuItemHideClicked();
    } else if (liesInStrip(*icon)) {
      mScreen.showEventDesc(icon->getTag(), *icon);
    }
  }
  // Cleared at the end of each touch; otherwise the next plain tap would still count as a drag.
  mDragged = false;
}

// Where each event leads

void DailyScheduleUI::initGotoFunc() {
  // A type without an entry here gets a card whose button does nothing. Each function receives the
  // type, though only goGuildBoss() uses it.
  mGotoFuncs = {
      {kDungeon, &DailyScheduleUI::goDungeon},
      {kGuildDonate, &DailyScheduleUI::goGuildDonate},
      {kAnswer, &DailyScheduleUI::goAnswer},
      {kMysteriousShop, &DailyScheduleUI::goMysteriousShop},
      {kDailyQuest, &DailyScheduleUI::goDailyQuest},
      {kTeamCopy, &DailyScheduleUI::goTeamCopy},
      {kMysteriousCopy, &DailyScheduleUI::goMysteriousCopy},
      {kEliteCopy, &DailyScheduleUI::goEliteCopy},
      {kWorldBoss, &DailyScheduleUI::goWorldBoss},
      {kCapsuleToy, &DailyScheduleUI::goCapsuleToy},
      {kPetMatch, &DailyScheduleUI::goPetMatch},
      {kPetAdventure, &DailyScheduleUI::goPetAdventure},
      {kDefendStatue, &DailyScheduleUI::goDefendStatue},
      {kPrintCopy, &DailyScheduleUI::goPrintCopy},
      {kFriendDungeon, &DailyScheduleUI::goFriendDungeon},
      {kGuildChallenge, &DailyScheduleUI::goGuildChallenge},
      {kArena, &DailyScheduleUI::goArena},
      {kSyncTeamCopy, &DailyScheduleUI::goSyncTeamCopy},
      {kPetElite, &DailyScheduleUI::goPetElite},
      {kFamousHall, &DailyScheduleUI::goFamousHall},
      {kGuildBoss, &DailyScheduleUI::goGuildBoss},
      {kPetArena, &DailyScheduleUI::goPetArena},
      {kSyncTreasureFight, &DailyScheduleUI::goSyncTreasureFight},
      {kSyncPvp, &DailyScheduleUI::goSyncPvp},
      {kCsPvp, &DailyScheduleUI::goCsPvp},
      {kRetinue, &DailyScheduleUI::goRetinue},
  };
}

void DailyScheduleUI::gotoClicked(int type) {
  const ScheduleEvent* event = eventOfType(type);
  // An activity of the activities' table asks the rule that its other entries ask; the cross-server war its groups.
  if (event && event->isTimed && ActivityCfg::getCfg(event->cfg->activityID)) {
    if (!activityentry::mayEnter(event->cfg->activityID)) return;
  } else if (event && event->isTimed && !DailyScheduleMgr::isTimeActivityOpen(event->cfg->activityID)) {
    uiMgr().showPromptTips(localText(kTextNotOpenNow), false, {}, true, false);
    return;
  }
  const auto shortcut = mGotoFuncs.find(type);
  if (shortcut != mGotoFuncs.end()) (this->*shortcut->second)(type);
}

void DailyScheduleUI::openCopyChooser(int sceneType) {
  // Nothing at all happens while a chooser is open, so the hero isn't halted either.
  if (isCopyChooserOpen()) return;
  const auto kind = static_cast<SceneType>(sceneType);
  standStill();
  coreSide().setLastTownId(role().getSceneID());
  showCopyChooserOnAll(kind, role().getEliteTimes());
}

void DailyScheduleUI::goDungeon(int) { showDungeonsUI(SceneType::Dungeon); }

/// As the HUD's guild button: the guild's record opens the guild's hall for a member, the directory for another.
void DailyScheduleUI::goGuildDonate(int) {
  // Raised before the request, so that it is already set when the guild's record arrives.
  if (GuildRoomMgr::mCurrent) GuildRoomMgr::mCurrent->mOpenOnNextRecord = true;
  Tcp::send(req_guild_info());
}

void DailyScheduleUI::goAnswer(int) { Tcp::send(req_answerinfo_get()); }

void DailyScheduleUI::goMysteriousShop(int) { events::publish(MysticMerchantAsked{}); }

void DailyScheduleUI::goDailyQuest(int) {
  showDailyTask();
  uiMgr().deleteNewguidanceArrow("daily");
}

void DailyScheduleUI::goTeamCopy(int) {
  // openCopyChooser() makes the same test, but returns without a word; without this one the
  // request below would go out even though nothing opened.
  if (isCopyChooserOpen()) return;
  openCopyChooser(static_cast<int>(SceneType::HireCopy));
  Tcp::send(req_doublePotionNum());
}

void DailyScheduleUI::goMysteriousCopy(int) { MysticalCopyMgr::mCurrent->reqGetCopyIndex(); }

void DailyScheduleUI::goEliteCopy(int) { openCopyChooser(static_cast<int>(SceneType::EliteCopy)); }

void DailyScheduleUI::goWorldBoss(int) { WorldBossMgr::mCurrent->reqEnterBossScene(0); }

void DailyScheduleUI::goCapsuleToy(int) { events::publish(TwistEggWanted{}); }

void DailyScheduleUI::goPetMatch(int) { showPetMatchUI(); }

void DailyScheduleUI::goPetAdventure(int) {
  standStill();
  coreSide().setLastTownId(role().getSceneID());
  showPetAdventureUI();
}

void DailyScheduleUI::goDefendStatue(int) { DefendStatueMgr::mCurrent->reqDefendStatueTimes(); }

void DailyScheduleUI::goPrintCopy(int) { MakeprintMgr::mCurrent->reqCompleteCopy(true); }

void DailyScheduleUI::goFriendDungeon(int) {
  if (World::mMainRole && role().mTeamDungeonMgr) role().mTeamDungeonMgr->reqFightedFrineds();
}

void DailyScheduleUI::goGuildChallenge(int) {
  // The same guild request serves donations, training and the boss, so the flag says what to do
  // with the record. When it arrives, the flag is cleared, and the player goes to the directory if
  // in no guild, or else the training times are requested.
  scheduleMgr().mGuildChallengePending = true;
  Tcp::send(req_guild_info());
}

void DailyScheduleUI::goArena(int) {
  const MainUI* hud = MainUI::current();
  const Node* icon = hud ? under(hud).find<Node>(kArenaMenu, kArenaIcon) : nullptr;
  // A missing HUD or icon counts as locked, the same as a hidden icon.
  if (!icon || !icon->isVisible()) {
    uiMgr().showPromptTips(localText(kTextArenaLocked));
    return;
  }
  req_getPvpRank request;
  request.kind = 1;
  Tcp::send(request);
  uiMgr().deleteNewguidanceArrow("arena");
}

void DailyScheduleUI::goSyncTeamCopy(int) { showSyncTeamCopy(); }

void DailyScheduleUI::goPetElite(int) { PetEliteMgr::mCurrent->reqShowPetEliteUI(); }

void DailyScheduleUI::goFamousHall(int) { FamousDungeMgr::mCurrent->reqFamousDungeData(); }

void DailyScheduleUI::goGuildBoss(int type) {
  // Keeps the activity's id until the guild's record arrives, where 0 means nothing is waiting.
  // The guild's level can only be compared with the activity's then, so the boss screen opens from
  // there, not from here.
  if (const ScheduleEvent* event = eventOfType(type)) scheduleMgr().mGuildBossActivityId = event->cfg->activityID;
  Tcp::send(req_guild_info());
}

void DailyScheduleUI::goPetArena(int) {
  standStill();
  uiMgr().deleteNewguidanceArrow("petArena");
  PetArenaMgr::reqGetPetArenaData();
}

void DailyScheduleUI::goSyncTreasureFight(int) {
  if (TreasureFightMgr* fights = TreasureFightMgr::mCurrent) fights->reqEnterTreasureFightActUI();
}

void DailyScheduleUI::goSyncPvp(int) {
  // The real-time arena opens on its panel's answer.
  if (SynArenaMgr* arena = SynArenaMgr::mCurrent) {
    arena->reqMainRolePanelData();
  }
}

void DailyScheduleUI::goCsPvp(int) {
  // Only the automatic walk is cancelled; unlike standStill(), this doesn't put the hero into the
  // standing pose.
  if (coreSide().getIsFindingPath()) coreSide().setIsFindingPath(false);
  Tcp::send(req_server_time());
  events::publish(CrossServerWarChosen{});
}

void DailyScheduleUI::goRetinue(int) {
  standStill();
  events::publish(RetinueScreenLed{});
  // Moves the HUD far out of the window; the schedule's onEnter() sets the shift back to zero when
  // it opens again.
  uiMgr().moveTownHud({3000, 3000});
}
