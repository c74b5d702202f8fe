// The pet arena screen: its standing, the formation places, the history, rules and weekly award panels, and the two
// tabs. The opponent's panel, the picker and the shop have files of their own.

#include "features/petarena/PetArenaUI.h"

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pet/PetCfg.h"
#include "config/system/SeparateValues.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "features/guide/Guide.h"
#include "features/pet/Pet.h"
#include "features/petarena/PetArena.h"
#include "features/petarena/PetArenaEvents.h"
#include "features/petarena/PetArenaMgr.h"
#include "features/petarena/PetArenaTableView.h"
#include "features/petarena/PetArenaTags.h"
#include "tcp/RequestLock.h"
#include "uilogic/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;
using namespace petarena;

namespace {

enum Text {
  kTextNone = 12457,
  kTextHistoryEntry = 12458,
  kTextWeekRank = 12460,
  kTextWeekPoints = 12461,
  kTextOpensAt = 66695,
};

// The layout has this many place nodes. initMyPetList rejects a longer formation, since it would
// ask for nodes beyond them.
constexpr int kPlaces = 5;
constexpr Point kDivisionIconPlace{-307, -10};
constexpr Point kCardPlace{43, -56};  // in a formation place: the card, the glow and the lock
// The time of each half: a glow takes 1.5 seconds to fade out and as long to return.
constexpr float kGlowSeconds = 1.5f;
/// Below the standing, so that the close buttons of the history and the rules lie over none of its texts.
constexpr Point kHistoryPlace{0, -170};
// The history, rules and weekly award panels are closed by moving them here; they stay in the tree
// and keep their labels.
constexpr Point kAwayPlace{6000, 6000};
constexpr float kPanelTop = 0.884f;
constexpr int kMostHistoryLines = 3;
constexpr float kLockWidth = 150;  // inside the place's frame

/// The first level whose formation has the place. The table names the levels of the fourth and fifth; the first
/// places are open from its first step on, also when the server lists fewer of them.
int openingLevel(int place) {
  // Takes the lowest level among the steps that are large enough. If size 3 came at level 20, size
  // 4 at 30 and size 5 at 40, place 4 would give 30 and place 1 would give 20. A level of 0 means
  // none found yet, and is returned when no step has the place.
  int level = 0;
  for (const PetPvpCfgDef::FormationStep& step : PetPvpCfg::mCfgData.petsCount) {
    if (step.size >= place && (level == 0 || step.level < level)) level = step.level;
  }
  return level;
}

PetArenaMgr& arena() { return *PetArenaMgr::mCurrent; }

// Place 3 is node 1330, its menu 1331 and its button 1332. onMenuItemAddPetClicked reads the place
// back from the tens digit, so both must change together.
int placeTag(int slot) { return kArena + 10 * slot; }

/// Sets the labels of a record, "100% (3 won / 1 lost)", one after the other from where the rate stands: the count of
/// wins follows the bracket at once, the others a space apart.
void lineUpRecord(Node& parent, std::initializer_list<int> tags) {
  // The texts must be set before this call, because each label is placed by the measured right
  // edge of the one before it. If the rate ends at 100, the wins start at 100; if those end at
  // 112, the next label starts at 118. Each tag must name an existing child, as the result of the
  // lookup is used unchecked.
  constexpr float kSpace = 6;
  const Node* previous = nullptr;
  for (const int tag : tags) {
    Node& part = *parent.getChildByTag(tag);
    if (previous)
      part.setPositionX(previous->getBoundingBox().maxX() +
                        (previous == parent.getChildByTag(*tags.begin()) ? 0 : kSpace));
    previous = &part;
  }
}

}  // namespace

ZORQ_SCREEN(PetArenaUI, .layout = "PetArena.layout", .depth = 358, .mode = ScreenMode::Full);

void showPetArenaUI() { uiMgr().show<PetArenaUI>(); }

bool isPetArenaUIOpen() { return uiMgr().find<PetArenaUI>() != nullptr; }

// The picker is made with the screen but joins the tree only in onEnter. It needs its owner before
// it is filled, since its cells come from the owner's choose list.
PetArenaUI::PetArenaUI() : mPicker(PetArenaTableView::create()) {
  mPicker->setOwner(this);
  on("onMenuItemCloseClicked", &PetArenaUI::onMenuItemCloseClicked);
  on("onMenuItemAddPetClicked", &PetArenaUI::onMenuItemAddPetClicked);
  // Slot 0 opens the picker for the whole formation.
  on("onMenuItemAddAllPetClicked", [this] { initMyPetArenaTableViewData(0); });
  on("onMenuItemShowMatchingPetClicked", &PetArenaUI::onMenuItemShowMatchingPetClicked);
  on("onMenuItemCheckHistoryClicked", &PetArenaUI::showMyHistoryRecord);
  on("onMenuItemCloseHistoryrecordClicked", [this] { node(kArena, kHistory).setPosition(kAwayPlace); });
  on("onMenuItemOpenIntroduceClicked", [this] { node(kArena, kIntroduce).setPosition(kHistoryPlace); });
  on("onMenuItemCloseIntroduceClicked", [this] { node(kArena, kIntroduce).setPosition(kAwayPlace); });
  on("onMenuItemCloseCheekAwardClicked", [this] { node(kWeekAward).setPosition(kAwayPlace); });
  on("onMenuItemQueueImageClicked", [this] { setCompetitiveQueueIsShow(false); });
  on("onMenuItemExchangePriceClicked", [this] { setCompetitiveQueueIsShow(true); });
  on("onMenuItemLeftClick", &PetArenaUI::onMenuItemLeftClick);
  on("onMenuItemRightClick", &PetArenaUI::onMenuItemRightClick);
  // In the three tier handlers the tier is set first, because refreshData builds the cards of
  // whatever mShopTab then says.
  on("onMenuItemLabel1Clicked", [this] {
    setExchangeTitleShow(PetPvpType::Bronze);
    refreshData();
  });
  on("onMenuItemLabel2Clicked", [this] {
    setExchangeTitleShow(PetPvpType::Silver);
    refreshData();
  });
  on("onMenuItemLabel3Clicked", [this] {
    setExchangeTitleShow(PetPvpType::Golden);
    refreshData();
  });
  takeAllTouches(1);
  // Requests made from this screen are not answered to it directly; these events tell it what to
  // redraw or close. A saved formation redraws the places, a found opponent opens its panel, a
  // refused fight removes that panel, and a fight that has begun closes the whole screen.
  mHeard.on<PetArenaWeekAwards>(
      [this](const PetArenaWeekAwards& awards) { setWeekAward(awards.first, awards.second); });
  mHeard.on<PetArenaFormationSaved>([this](const PetArenaFormationSaved&) { initMyPetList(); });
  mHeard.on<PetArenaEnemyFound>([this](const PetArenaEnemyFound&) { showChooseArenaPet(); });
  mHeard.on<PetArenaFightRefused>([this](const PetArenaFightRefused&) { deleteArenaPets(); });
  mHeard.on<PetArenaFightBegun>([this](const PetArenaFightBegun&) { deletePetArenaUI(); });
  mHeard.on<PetArenaPointsChanged>([this](const PetArenaPointsChanged&) { setMyIntegral(); });
  closesPopUps(
      {"onMenuItemCloseCheekAwardClicked", "onMenuItemCloseHistoryrecordClicked", "onMenuItemCloseIntroduceClicked"});
}

PetArenaUI::~PetArenaUI() = default;

// Closes the picker if it is open and reports whether it did. The picker has its own close button,
// so it is not among the names given to closesPopUps.
bool PetArenaUI::closePopUp() {
  if (isParked(*mPicker)) return false;
  mPicker->onMenuItemCloseClicked();
  return true;
}

// Brings the screen to its starting state: picker parked, arena tab shown, first tier selected.
void PetArenaUI::onEnter() {
  UILayer::onEnter();
  initMyPetList();
  // The picker stays a child once added, so it is added only if it has no parent yet.
  if (!mPicker->getParent()) addChild(mPicker.get(), 1);
  park(*mPicker);
  setMyPetArenaInfor();
  // Must come before setCompetitiveQueueIsShow, which moves the shop view and reads the position
  // that is worked out here.
  initScrollView();
  setCompetitiveQueueIsShow(false);
  setExchangeTitleShow(PetPvpType::Bronze);
  setMyIntegral();
  // The town's HUD is moved out of the way while the screen is open. Both ways of closing,
  // onMenuItemCloseClicked and deletePetArenaUI, have to bring it back.
  uiMgr().moveTownHud(kParkingPlace);
  // The guide starts after the places and the picker have been set up.
  if (NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetArenaGuide) goToPoppingChoosePetGuidance();
}

bool PetArenaUI::onTouchBegan(const Touch& touch) { return UILayer::onTouchBegan(touch); }

void PetArenaUI::onTouchEnded(const Touch&) { snapShopView(); }

void PetArenaUI::onTouchCancelled(const Touch&) { snapShopView(); }

// PageSnap reports the settled page from 0 while mShopPage counts from 1. Without this update the
// arrow buttons would turn from the page shown before the drag.
void PetArenaUI::snapShopView() {
  if (!mShopView) return;
  int page = 0;
  PageSnap::adjustScrollView(mShopView, mShopPageCount, &page);
  mShopPage = page + 1;
}

// The standing

int PetArenaUI::winRate(int wins, int losses) {
  // Counts below 0 come only from a broken answer, and count as none.
  const int64_t won = std::max(wins, 0);
  // The sum is taken in 64 bits, as two large int counts could overflow an int.
  const int64_t fights = won + std::max(losses, 0);
  // A player without fights is shown 100 percent; this also avoids a division by zero.
  if (fights == 0) return 100;
  // In single precision, as the server reckons it: 29 of 100 is 29, where a double product gives 28.
  const float share = static_cast<float>(won) / static_cast<float>(fights);
  const float percent = share * 100.0f;
  // The fraction is cut off, not rounded: 2 wins and 1 loss show 66.
  return static_cast<int>(percent);
}

void PetArenaUI::setMyPetArenaInfor() {
  const PetArenaMgr& record = arena();
  const int64_t fights = record.getPvptimes();
  const PetPvpCfgDef& rules = PetPvpCfg::mCfgData;
  label(kArena, kStanding, kRank)
      .setString(Utils::makeStr(SeparateValues::isGovernmentVersion() ? "等级.%d" : "No.%d", record.getRank()));
  label(kArena, kStanding, kPoints).setString(Utils::makeStr("%d", record.getPoint()));
  // The rate comes from the wins and losses, while the two "left" counts below come from the
  // number of fights.
  const int rate = winRate(record.getWintimes(), record.getLosetimes());
  // The percent sign is passed as an argument, since in the format itself it would start a
  // conversion.
  label(kArena, kStanding, kWinRate).setString(Utils::makeStr("%d%s", rate, "%  ("));
  label(kArena, kStanding, kWins).setString(Utils::makeStr("%d", record.getWintimes()));
  label(kArena, kStanding, kLosses).setString(Utils::makeStr("%d", record.getLosetimes()));
  // Has to follow the five texts, whose widths decide the positions.
  lineUpRecord(node(kArena, kStanding), {kWinRate, kWins, kWonCaption, kLosses, kLostCaption});
  // Never shows less than 0: with a limit of 5 and 7 fights fought the label reads 0. The searches
  // left are reckoned the same way from enterTimes.
  label(kArena, kStanding, kAwardFightsLeft)
      .setString(Utils::makeStr("%lld", std::max<long long>(rules.awardTimes - fights, 0)));
  // A tier without a section in the config gives null; the name is then left empty and no icon is
  // added.
  const PetPvpSectionCfg* division = PetPvpCfg::getPetPvpSectionCfg(static_cast<PetPvpType>(record.getArenaLvl()));
  label(kArena, kStanding, kDivision).setString(division ? division->name : std::string());
  label(kArena, kStanding, kPvpLevel)
      .setString(record.getPvpLvl() == 0 ? localText(kTextNone) : Utils::makeStr("%d", record.getPvpLvl()));
  label(kArena, kStanding, kSearchesLeft)
      .setString(Utils::makeStr("%lld", std::max<long long>(rules.enterTimes - fights, 0)));
  if (division && !division->iconName.empty()) {
    addSprite(node(kArena, kStanding), division->iconName, kDivisionIconPlace).setTag(kDivisionIcon);
  }
}

// The points stand on the arena panel and in the shop, so both labels are written together. It
// runs again on PetArenaPointsChanged.
void PetArenaUI::setMyIntegral() {
  const std::string points = Utils::makeStr("%d", arena().getPoint());
  label(kArena, kStanding, kPoints).setString(points);
  label(kShopPoints, kShopPointsLabel).setString(points);
}

// Moving the panel to the centre is what opens it; its close button sends it back to kAwayPlace.
void PetArenaUI::setWeekAward(int first, int second) {
  node(kWeekAward).setPosition(screenCenter());
  label(kWeekAward, kWeekAwardFirst).setString(localText(kTextWeekRank, first));
  label(kWeekAward, kWeekAwardSecond).setString(localText(kTextWeekPoints, second));
}

void PetArenaUI::showMyHistoryRecord() {
  const std::vector<int>& history = arena().getHistory();
  // The panel has three lines; older entries are not shown.
  for (int i = 0; i < std::min<int>(std::ssize(history), kMostHistoryLines); ++i) {
    // An entry of 0 is shown with the same "none" text as a missing level, any other with its
    // number.
    const int entry = history[i];
    label(kArena, kHistory, kHistoryFirst + i)
        .setString(entry == 0 ? localText(kTextNone) : localText(kTextHistoryEntry, entry));
  }
  const PetArenaMgr& record = arena();
  const int rate = winRate(record.getWintimes(), record.getLosetimes());
  label(kArena, kHistory, kHistoryWinRate).setString(Utils::makeStr("%d%s", rate, "% ("));
  label(kArena, kHistory, kHistoryWins).setString(Utils::makeStr("%d", record.getWintimes()));
  label(kArena, kHistory, kHistoryLosses).setString(Utils::makeStr("%d", record.getLosetimes()));
  lineUpRecord(node(kArena, kHistory),
               {kHistoryWinRate, kHistoryWins, kHistoryWonCaption, kHistoryLosses, kHistoryLostCaption});
  // The panel is brought in after its texts are filled and lined up.
  node(kArena, kHistory).setPosition(kHistoryPlace);
}

// The formation

void PetArenaUI::initMyPetList() {
  // Rebuilds the places from the formation held by PetArenaMgr, so it can be called again after
  // each change. A place past the formation's end is locked; one with id 0 is open and empty. With
  // a formation of 3, places 1 to 3 can be pressed, and 4 and 5 show the level that opens them.
  const std::vector<int>& formation = arena().getFormation();
  // Leaves before anything is removed, so the places keep what they showed.
  if (std::ssize(formation) > kPlaces) return Log::error("an arena formation of {} places", formation.size());
  // All places are cleared first, whatever they held, as a place may change from locked to open or
  // from empty to taken. Removal goes by these three tags, so whatever is added to a place below
  // has to carry one of them.
  for (int s = 1; s <= kPlaces; ++s) {
    Node& holder = node(kArena, placeTag(s));
    for (const int tag : {kPlaceCard, kPlaceGlow, kPlaceLock}) {
      if (Node* old = holder.getChildByTag(tag)) old->removeFromParent();
    }
  }
  for (int s = 1; s <= std::ssize(formation); ++s) {
    Node& holder = node(kArena, placeTag(s));
    const PetMonster* pet = formation[s - 1] != 0 ? World::mMainRole->getPetByID(formation[s - 1]) : nullptr;
    if (formation[s - 1] != 0 && pet) {
      createPetIcon(holder, *pet);
    } else if (formation[s - 1] != 0) {
      // The place stays without card or glow, but its button is enabled below, so the player can
      // still choose another pet for it.
      Log::error("the arena formation names pet {}, which the character does not have", formation[s - 1]);
    } else {
      Sprite& glow = addSprite(holder, "PetUI_AddPet.png", kCardPlace);
      glow.setTag(kPlaceGlow);
      glow.runAction(act::forever(act::sequence({act::fadeOut(kGlowSeconds), act::fadeIn(kGlowSeconds)})));
    }
    menuItem(kArena, placeTag(s), placeTag(s) + 1, placeTag(s) + 2).setEnabled(true);
  }
  for (int s = static_cast<int>(formation.size()) + 1; s <= kPlaces; ++s) {
    Node& holder = node(kArena, placeTag(s));
    Label& lock = outline(addLabel(holder, localText(kTextOpensAt, openingLevel(s)), 22, kCardPlace));
    lock.setTag(kPlaceLock);
    lock.setMaxWidth(kLockWidth);
    // A locked place must not open the picker, because its slot lies outside the formation.
    menuItem(kArena, placeTag(s), placeTag(s) + 1, placeTag(s) + 2).setEnabled(false);
  }
}

// A pet without a config row is logged and gets no card. The tag lets initMyPetList remove the
// card on the next rebuild.
void PetArenaUI::createPetIcon(Node& holder, const PetMonster& pet) {
  const PetCfgDef* row = PetCfg::getCfg(pet.mPetTpltID);
  if (!row) return Log::error("pet.ini has no row {} for arena pet {}", pet.mPetTpltID, pet.getServerInstID());
  Node& card = createPetInfor(holder, petcard::monsterOf(pet), pet.getBattleForce(), pet.getLvl());
  card.setPosition(kCardPlace);
  card.setTag(kPlaceCard);
}

// The panels

void PetArenaUI::setCompetitiveQueueIsShow(bool shopShown) {
  // The tab of the panel on show is disabled and the other enabled. With the shop shown, the arena
  // tab can be pressed and the shop tab cannot. Each is set only when its state differs.
  MenuItem& arenaTab = menuItem(kTabs, kTabMenu, kArenaTab);
  if (arenaTab.isEnabled() != shopShown) arenaTab.setEnabled(shopShown);
  MenuItem& shopTab = menuItem(kTabs, kTabMenu, kShopTab);
  if (shopTab.isEnabled() == shopShown) shopTab.setEnabled(!shopShown);
  const Size window = winSize();
  const Point top{window.width / 2, window.height * kPanelTop};
  // The panels trade places between the top of the window and the parking place, so neither is
  // rebuilt on a switch.
  node(kArena).setPosition(shopShown ? kParkingPlace : top);
  Node& shop = node(kShop);
  shop.setPosition(shopShown ? top : kParkingPlace);
  shop.setVisible(shopShown);
  // The paged view is a child of the screen, not of the shop node, so it does not follow that node
  // and has to be moved on its own.
  if (mShopView) mShopView->setPosition(shopShown ? mShopViewPosition : kParkingPlace);
}

void PetArenaUI::onMenuItemCloseClicked() {
  // The opponent's panel holds the search's lock until the fight's answer; a screen closed under it must let go.
  if (find(kArena, kOpponent)) {
    deleteArenaPets();
    Utils::unLockTcpMsg(RequestLock::SearchPetPvpEnemy);
  }
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
}

// The button's tag holds the place in its tens digit: 1332 % 100 is 32, and 32 / 10 gives place 3.
// Under the guide, or without a sender, it is place 1.
void PetArenaUI::onMenuItemAddPetClicked(MenuItem* sender) {
  constexpr int kTagsPerPlace = 10;
  constexpr int kPlaceDigits = 100;
  const bool guided = NewGuildMgr::mCurrent && NewGuildMgr::mCurrent->mPetArenaGuide;
  const int slot = guided || !sender ? 1 : sender->getTag() % kPlaceDigits / kTagsPerPlace;
  initMyPetArenaTableViewData(slot);
}

// Closes the screen when a fight begins. Unlike onMenuItemCloseClicked it does not touch the
// search's lock.
void PetArenaUI::deletePetArenaUI() {
  uiMgr().removeLayer(this, false);
  uiMgr().moveTownHud({});
}
