/*
 * Drives the election overview screen: up to five offices to pick from, the winners of the picked
 * office standing as models, a privilege panel, the player's tickets and two countdowns. The
 * picked ranking is held in the screen, while the picked office, the request mode and the lists
 * live in the shared ElectionMgr. Picking a tab or an office either draws from lists the manager
 * already holds or sends a request, and seats are then drawn one at a time as
 * ElectionSeatModelShown events arrive. Listening therefore starts in onEnter before anything is
 * drawn or asked for, and stops in onExit.
 */
#include "features/election/ElectionUI.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/Random.h"
#include "common/Settings.h"
#include "common/StringTokenizer.h"
#include "config/pvp/ElectionCfg.h"
#include "config/role/HonorCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/ResCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "features/dragontrial/DragonTrial.h"
#include "features/election/Election.h"
#include "features/election/ElectionEvents.h"
#include "features/election/ElectionMgr.h"
#include "graph/Graph.h"
#include "hooks/RedDots.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Indentation follows the node tree, and a lookup names the whole path: label(kMain, kTickets,
  // kTicketLabels, kOwnOffice) walks 100, 3000, 10, 10. Small values such as 1 and 10 repeat under
  // different parents, so a tag means something only together with its path. The values have to
  // agree with the layout's tags. Under kOfficeButtons and kOfficeNames the last step is the
  // office number itself.
  kMain = 100,
    kSeats = 200,
    kOffices = 1000, kOfficeButtons = 10, kOfficeNames = 20,
    kCanvass = 2000, kCanvassMenu = 10, kCanvassButton = 3, kCooldownNode = 20, kCooldown = 1,
    kTickets = 3000, kTicketLabels = 10, kTemporaryCount = 1, kPermanentCount = 2, kOwnOffice = 10,
    kDisturb = 5000, kDisturbMark = 5001,
  kTabs = 300, kTabMenu = 10, kVoterTab = 1, kCandidateTab = 2,
  kHelp = 400,
  kPrivilege = 500, kPrivilegeName = 10, kPrivilegeNameLabel = 1, kPrivilegeContent = 20, kRewardNode = 300,
    kRewardMenu = 10, kRewardButton = 1,
  kTime = 600, kTimeNode = 1000, kTimeLabel = 1,
  kTicketDesc = 700, kTicketName = 6001, kTicketText = 6002,
};
// clang-format on

enum Text {
  kTextOver = 40007,
  kTextNoOffice = 68465,
  kTextVacant = 68466,
  kTextNoElection = 68470,
  kTextDays = 69990,
  kTextHours = 69991,
  kTextMinutes = 69992,
  kTextSeconds = 69993,
};

// Caps both the offices offered as buttons and the seats drawn for one office. The seat tags rely
// on it staying below ten, see removeSeat.
constexpr int kMostSeats = 5;
constexpr int kRoleTemplates = 7;
constexpr float kSeatSpacing = 170;
constexpr float kSeatWidth = 160;
// A model taller than this at scale 1 is set at 0.5, a lower one at 0.8.
constexpr float kTallModel = 160;
constexpr Color kTimeColour{255, 127, 0};
constexpr Color kOverColour{255, 0, 0};
// Where the ticket bubble waits while closed. closePopUp takes an x at or beyond this one as
// closed, so it must stay larger than any x at which the bubble can open.
constexpr Point kTicketAway{3000, 30000};
constexpr float kLabelFont = 22;
constexpr float kPrivilegeFont = 20;
constexpr float kPrivilegeLine = 22;

// Dereferences without a check, so it may be used only while the manager exists. The constructor,
// the destructor and refreshCollingTimerForAct test mCurrent themselves first.
ElectionMgr& election() { return *ElectionMgr::mCurrent; }

}  // namespace

// Counts the item in the main role's bag, or gives 0 while there is no main role.
int electionTicketCount(int itemId) { return World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(itemId) : 0; }

namespace {

// Pads below ten with a zero: 5 gives "05" and 12 gives "12". Larger values are not cut, so 125
// stays "125".
std::string twoDigits(int value) { return Utils::makeStr(value < 10 ? "0%d" : "%d", value); }

}  // namespace

ZORQ_SCREEN(ElectionUI, .layout = "ElectionUI.layout", .depth = 276, .mode = ScreenMode::Full);

/// Only once the election's common data has come, so that the screen knows whether it runs.
void showElectionUI() {
  if (ElectionMgr::mCurrent && ElectionMgr::mCurrent->mCommonDataReceived) uiMgr().show<ElectionUI>();
}

ElectionUI::ElectionUI() {
  // Each name is bound to its method here, and answerKeys and closesPopUps below refer to handlers
  // by the same strings. Renaming one means renaming it in every place that uses it, and the
  // compiler will not notice a mismatch.
  on("onMenuItemCloseClicked", &ElectionUI::onMenuItemCloseClicked);
  on("onCastElectionRankClicked", [this](Node*) { showRanking(ElectionMgr::kVoterRanking); });
  on("onHoldElectionRankClicked", [this](Node*) { showRanking(ElectionMgr::kCandidateRanking); });
  on("onLocationClicked", &ElectionUI::onLocationClicked);
  on("onGotoElectClicked", &ElectionUI::onGotoElectClicked);
  // Only the running election needs the check; the handler for the last election, below, works
  // with none running.
  on("onMyElectionRankClicked", [this](Node*) {
    if (!election().isRunning()) return failTip(kTextNoElection);
    openOwnPlace(0);
  });
  on("onLastElectionRankClicked", [this](Node*) { openOwnPlace(1); });
  on("onGotoCanvassClicked", &ElectionUI::onGotoCanvassClicked);
  on("onOfficePrivilegClicked", &ElectionUI::onOfficePrivilegClicked);
  on("onMenuItemOfficePrivilegCloseClicked", &ElectionUI::onMenuItemOfficePrivilegCloseClicked);
  on("onMenuItemLeftClicked", &ElectionUI::onMenuItemLeftClicked);
  on("onMenuItemRightClicked", &ElectionUI::onMenuItemRightClicked);
  on("onGetRewardClicked", &ElectionUI::onGetRewardClicked);
  on("onMenuItemHelpClicked", &ElectionUI::onMenuItemHelpClicked);
  on("onMenuItemHelpCloseClicked", &ElectionUI::onMenuItemHelpCloseClicked);
  on("onMenuItemElectTemporaryItemOnClicked", [this](Node* sender) {
    describeTicket(sender, ElectionDataMgr::getTempTicketid(), {20, -100});
  });
  on("onMenuItemElectForeverItemOnClicked", [this](Node* sender) {
    describeTicket(sender, ElectionDataMgr::getPerpetualTicketid(), {-1, -100});
  });
  on("onMenuItemElectItemDescEscOnClicked", &ElectionUI::onMenuItemElectItemDescEscOnClicked);
  on("onElectionDisturbClicked", &ElectionUI::onElectionDisturbClicked);
  answerKeys({}, "onMenuItemCloseClicked");
  closesPopUps({"onMenuItemHelpCloseClicked", "onMenuItemOfficePrivilegCloseClicked"});
  takeAllTouches(4);
  // The player's own place in the running election, and whether it runs.
  if (ElectionMgr::mCurrent) {
    const int roleId = World::mMainRole ? World::mMainRole->getServerInstID() : 0;
    election().reqCrossServerElectionPersonData(Settings::getLastServerInfo().id, roleId, 0, 0);
    ElectionMgr::reqCrossServerElectionCommonData();
  }
}

ElectionUI::~ElectionUI() {
  // The seat data kept for this screen is dropped along with it. The pointer is tested because
  // election() would dereference a null manager.
  if (ElectionMgr::mCurrent) election().cleanRoleAndFashionDatas();
}

std::optional<int> electionOverviewRanking() {
  // The overview gives up its slot when it sends the player to the rank screen, which closes it as it opens.
  const ElectionUI* open = uiMgr().find<ElectionUI>();
  return open && !open->mSlotCleared ? std::optional<int>(open->mRankKind) : std::nullopt;
}

// All three handlers stay silent once openOwnPlace has set mSlotCleared: from then on the answers
// are meant for the rank screen, and the overview must not redraw itself while it waits to be
// closed.
void ElectionUI::hearElection() {
  mHeard.on<ElectionSeatModelShown>([this](const ElectionSeatModelShown& seat) {
    if (!mSlotCleared) createElectionRankOneModel(seat.office, seat.position);
  });
  mHeard.on<ElectionAwardTaken>([this](const ElectionAwardTaken&) {
    if (!mSlotCleared) canClickOfficePrivilegBtn(false);
  });
  mHeard.on<ElectionOwnFiguresChanged>([this](const ElectionOwnFiguresChanged&) {
    if (!mSlotCleared) refreshMyRank();
  });
}

void ElectionUI::onEnter() {
  UILayer::onEnter();
  // Subscribed before the controls are filled and the request goes out, so that no answer can come
  // while nobody listens.
  hearElection();
  uiMgr().moveTownHud(kParkingPlace);
  const Size window = winSize();
  // Panels are closed by position, not by visibility: help waits ten window widths to the right
  // and privileges two hundred. Their click handlers bring them back to half a width, the middle
  // of the window.
  node(kHelp).setPositionX(window.width * 10);
  node(kPrivilege).setPositionX(window.width * 200);
  node(kTicketDesc).setPosition(kTicketAway);
  initControl();
  ElectionMgr::reqCrossServerGetLastRobTicketsTimestamp();
}

void ElectionUI::onExit() {
  // Undoes hearElection and the timer of initControl before the base class leaves, so neither an
  // event nor a tick reaches the screen once it is off the stage.
  mHeard.clear();
  unschedule(&ElectionUI::refreshCollingTimer);
  UILayer::onExit();
}

// Looks the office up in the table of the current ranking, so mRankKind must be set before this is
// called. The result can be null, which callers show as a blank name, a hidden button or no seats.
// Offices count from 1.
const ElectionOffice* ElectionUI::officeRow(int office) const {
  return mRankKind == ElectionMgr::kVoterRanking ? ElectionDataMgr::getCastVoteInfoByType(office)
                                                 : ElectionDataMgr::getHoldVoteInfoByType(office);
}

int ElectionUI::officeCount() const {
  const int count = mRankKind == ElectionMgr::kVoterRanking ? ElectionDataMgr::getCastVoteDataSize()
                                                            : ElectionDataMgr::getHoldVoteDataSize();
  // The table may hold more offices than there are buttons; with seven rows only offices 1 to 5
  // are offered.
  return std::min(count, kMostSeats);
}

void ElectionUI::initControl() {
  // A disabled button marks the current choice and also keeps it from being picked twice. The
  // screen opens on the voter tab and office 1.
  menuItem(kTabs, kTabMenu, kVoterTab).setEnabled(false);
  menuItem(kMain, kOffices, kOfficeButtons, 1).setEnabled(false);
  for (int office = 1; office <= kMostSeats; ++office) {
    const ElectionOffice* row = officeRow(office);
    label(kMain, kOffices, kOfficeNames, office).setString(row ? row->name : " ");
    menuItem(kMain, kOffices, kOfficeButtons, office).setVisible(row != nullptr);
  }
  refreshMyRank();
  // Called once directly so that the time labels are filled at once; the schedule then repeats it
  // every second.
  refreshCollingTimer();
  schedule(&ElectionUI::refreshCollingTimer, 1.0f);
  label(kMain, kTickets, kTicketLabels, kTemporaryCount)
      .setString(Utils::makeStr("%d", electionTicketCount(ElectionDataMgr::getTempTicketid())));
  label(kMain, kTickets, kTicketLabels, kPermanentCount)
      .setString(Utils::makeStr("%d", electionTicketCount(ElectionDataMgr::getPerpetualTicketid())));
  setElectionDisturbState();
}

void ElectionUI::refreshMyRank() {
  const ElectionRankData& own = election().mMyElectionData;
  // The player can hold one place as a voter and another as a candidate, so the office shown
  // depends on the ranking. An office without a row, such as none at all, reads as the "no office"
  // text.
  const ElectionOffice* row =
      officeRow(mRankKind == ElectionMgr::kVoterRanking ? own.voterOffice : own.candidateOffice);
  label(kMain, kTickets, kTicketLabels, kOwnOffice).setString(row ? row->name : localText(kTextNoOffice));
}

void ElectionUI::canClickOfficePrivilegBtn(bool enabled) {
  menuItem(kPrivilege, kRewardNode, kRewardMenu, kRewardButton).setEnabled(enabled);
}

// The time

void ElectionUI::refreshCollingTimer() {
  ElectionMgr& state = election();
  // The canvass cooldown is shown first and then lowered by one, in the manager: 125 shows "02:05"
  // and leaves 124 for the next tick. At 0 the label goes and the button works again. The
  // election's remaining time is only read here, not counted down.
  const int cooldown = state.mCanvassCooldown;
  setCollingControlIsShow(cooldown != 0);
  label(kMain, kCanvass, kCooldownNode, kCooldown).setString(twoDigits(cooldown / 60) + ":" + twoDigits(cooldown % 60));
  if (cooldown > 0) state.mCanvassCooldown = cooldown - 1;
  Label& left = label(kTime, kTimeNode, kTimeLabel);
  if (state.mActRemainSeconds != 0) {
    left.setString(refreshCollingTimerForAct());
    left.setVisible(true);
    left.setColor(kTimeColour);
  } else {
    left.setString(localText(kTextOver));
    left.setColor(kOverColour);
  }
}

// Button and countdown exclude each other: while the time shows, canvassing is disabled.
void ElectionUI::setCollingControlIsShow(bool show) {
  menuItem(kMain, kCanvass, kCanvassMenu, kCanvassButton).setEnabled(!show);
  label(kMain, kCanvass, kCooldownNode, kCooldown).setVisible(show);
}

std::string ElectionUI::refreshCollingTimerForAct() {
  // Splits the seconds into days, hours, minutes and seconds: 90061 gives 1 of each, since 90061 -
  // 86400 = 3661, then 3661 - 3600 = 61. Leading zero units are left out, so 45 shows seconds
  // alone. After a day count zeros are written, so 86405 reads 1 day, 0 hours, 0 minutes, 5
  // seconds.
  const int t = ElectionMgr::mCurrent ? ElectionMgr::mCurrent->mActRemainSeconds : 0;
  const int days = t / 86400;
  const int hours = (t - 86400 * days) / 3600;
  const int minutes = (t - 86400 * days - 3600 * hours) / 60;
  const int seconds = t % 60;
  std::string text;
  if (days > 0) text += localText(kTextDays, days);
  if (hours > 0) {
    text += localText(kTextHours, hours);
  } else if (days > 0) {
    text += localText(kTextHours, 0);
  }
  if (minutes > 0) {
    text += localText(kTextMinutes, minutes);
  } else if (hours == 0 && days > 0) {
    text += localText(kTextMinutes, 0);
  }
  return text + localText(kTextSeconds, seconds);
}

// The rankings and their offices

void ElectionUI::showRanking(int kind) {
  menuItem(kTabs, kTabMenu, kVoterTab).setEnabled(kind != ElectionMgr::kVoterRanking);
  menuItem(kTabs, kTabMenu, kCandidateTab).setEnabled(kind != ElectionMgr::kCandidateRanking);
  // Must come before refreshMyRank and officeRow, which both choose their table by it. Office
  // numbers belong to one ranking, so the selected office and the privilege panel's office both go
  // back to 1.
  mRankKind = kind;
  mPrivilegeOffice = 1;
  election().mSelectedOffice = 1;
  refreshMyRank();
  for (int office = 1; office <= kMostSeats; ++office) {
    const ElectionOffice* row = officeRow(office);
    label(kMain, kOffices, kOfficeNames, office).setString(row ? row->name : " ");
    MenuItem& button = menuItem(kMain, kOffices, kOfficeButtons, office);
    button.setVisible(row != nullptr);
    button.setEnabled(office != 1);
  }
  createElectionRankModelOnUI();
}

void ElectionUI::onLocationClicked(Node* sender) {
  if (!sender) return;
  // The button's tag is the office number, as initControl addresses the buttons by it.
  const int chosen = sender->getTag();
  election().mSelectedOffice = chosen;
  for (int office = 1; office <= officeCount(); ++office) {
    menuItem(kMain, kOffices, kOfficeButtons, office).setEnabled(office != chosen);
  }
  createElectionRankModelOnUI();
}

void ElectionUI::createElectionRankModelOnUI() {
  ElectionMgr& state = election();
  const int office = state.mSelectedOffice;
  if (state.canReqRoleAndFashionDatas(mRankKind, office)) {
    // Nothing is drawn on this path; the seats follow through the ElectionSeatModelShown handler.
    // The request calls take no arguments, so mode, office and election are set on the manager
    // before the call goes out.
    state.mRequestMode = ElectionMgr::kOverview;
    state.mSelectedOffice = office;
    state.mCurrentElection = ElectionMgr::kRunning;
    mRankKind == ElectionMgr::kVoterRanking ? state.reqVoteRankList() : state.reqGetVotesRankList();
    return;
  }
  const ElectionOffice* row = officeRow(office);
  // The lists are at hand, so every seat is drawn now. An office with own_max_role 3 draws
  // positions 1 to 3, and one with 8 stops at kMostSeats.
  const int seats = row ? std::min(row->own_max_role, kMostSeats) : 0;
  for (int position = 1; position <= seats; ++position) createElectionRankOneModel(office, position);
}

// Takes down everything drawn for one seat. The seat's number times a power of ten tells its parts
// apart: seat 3 uses 3, 30, 300 and 3000. A seat 10 would share tag 10 with the title of seat 1,
// so this scheme holds only for seats 1 to 9.
void ElectionUI::removeSeat(Node& container, int seat) {
  for (const int tag : {seat, 10 * seat, 100 * seat, 1000 * seat, 10000 * seat, 10000 * seat + 1}) {
    container.removeChildByTag(tag);
  }
}

void ElectionUI::createElectionRankOneModel(int office, int n) {
  if (n < 1 || n > kMostSeats) return;
  Node& container = node(kMain, kSeats);
  // The old seat goes first, because the new nodes take over the same tags and a removal by tag
  // could not tell them apart.
  removeSeat(container, n);
  const ElectionOffice* row = officeRow(office);
  const int seats = row ? row->own_max_role : 0;
  // Also clears seats left by an office with more places: with three places here, seats 5 and 4
  // are removed. The test for seat > 0 ends the loop even if own_max_role were negative.
  for (int seat = kMostSeats; seat > seats && seat > 0; --seat) removeSeat(container, seat);

  Label& name = addLabel(container, " ", kLabelFont);
  Label& server = addLabel(container, " ", kLabelFont);
  // Seats stand kSeatSpacing apart: a longer name is set smaller.
  name.setMaxWidth(kSeatWidth);
  server.setMaxWidth(kSeatWidth);
  const std::vector<ElectionRankData> rows = mRankKind == ElectionMgr::kVoterRanking
                                                 ? election().getCastRoleAndFashionDatasByOfficalType(office)
                                                 : election().getHoldRoleAndFashionDatasByOfficalType(office);
  Graph* model = nullptr;
  // Positions count from 1 and the list from 0, so n equal to the size is still a valid row.
  // Beyond the list the seat gets template 1 with blank labels; a row with a template gets its
  // role's look and names; a row without one is marked vacant.
  if (n > std::ssize(rows)) {
    model = showModel(0, 0, 0, 1, 0, 0, 0, 0, 0);
  } else if (const ElectionRankData& seat = rows[static_cast<std::size_t>(n - 1)]; seat.templateId > 0) {
    name.setString(playertext::asText(seat.name, playertext::kMostNameCharacters));
    server.setString(playertext::asText(seat.serverName, playertext::kMostNameCharacters));
    model = showModel(seat.townBody, seat.body, seat.weaponFashion, seat.templateId, seat.wings, seat.wingsDye,
                      seat.wingsRefine, seat.weapon, 0);
  } else {
    name.setString(localText(kTextVacant));
    // One is added because a vacant row's own template is not above 0 and cannot be drawn as it
    // stands; the pick varies with each redraw.
    model = showModel(seat.townBody, seat.body, seat.weaponFashion, Random::below(kRoleTemplates) + 1, seat.wings,
                      seat.wingsDye, seat.wingsRefine, seat.weapon, 0);
  }
  const ElectionOffice* chosen = officeRow(election().mSelectedOffice);
  Node* title = createTitleSpr(chosen ? chosen->own_title_id : 0);
  // Measured while the model is still at scale 1, as showModel leaves it. A height of 200 becomes
  // 100, while 150 becomes 120.
  model->setScale(model->getBoundingBox().size.height > kTallModel ? 0.5f : 0.8f);
  title->setScale(0.7f);
  model->setTag(n);
  title->setTag(10 * n);
  name.setTag(100 * n);
  server.setTag(1000 * n);
  // Seat 1 stands in the middle, even seats go left and odd ones right: seats 2 and 3 at -170 and
  // 170, seats 4 and 5 at -340 and 340. The integer division pairs them.
  const float x = n == 1       ? 0
                  : n % 2 == 0 ? -kSeatSpacing * static_cast<float>(n / 2)
                               : kSeatSpacing * static_cast<float>((n - 1) / 2);
  // The first seat is raised above the others, its model by 35 and its title and labels by 40.
  if (n == 1) {
    model->setPosition({0, -325});
    title->setPosition({0, -140});
    name.setPosition({0, -150});
    server.setPosition({0, -175});
  } else {
    model->setPosition({x, -360});
    title->setPosition({x, -180});
    name.setPosition({x, -190});
    server.setPosition({x, -215});
  }
  outline(server).setDepth(10);
  outline(name).setDepth(10);
  container.addChild(title);
  container.addChild(model);
}

Graph* ElectionUI::showModel(int townBodyFashion, int bodyFashion, int weaponFashion, int roleTemplateId, int wingsId,
                             int wingsDyeId, int wingsRefineStage, int weapon, int /*spare*/) {
  Graph* model = podiumModel(townBodyFashion, bodyFashion, weaponFashion, roleTemplateId, wingsId, wingsDyeId,
                             wingsRefineStage, weapon, 0);
  // Puts the model at a known scale and place, so that the seat code can measure its height and
  // then set both.
  model->setScale(1);
  model->setPosition({});
  return model;
}

// Gives back a node in every case, an empty one if the title or its icon is missing, so callers
// can scale, tag and place it without a check. The caller has to add it to a parent.
Node* ElectionUI::createTitleSpr(int titleId) {
  auto* holder = make<Node>();
  const HonorDef* title = HonorCfgMgr::sTitleCfg.getCfg(titleId);
  if (!title || title->id == 0 || title->icon.empty()) return holder;
  // The sheet is loaded before the sprite is made, so that the icon's frame can be found by name.
  FrameCache::get().addSheet("TitleIconUI.plist");
  Sprite& icon = addSprite(*holder, title->icon + ".png");
  // Anchored at its bottom centre, the icon grows upwards from the holder's position whatever its
  // height.
  icon.setAnchorPoint({0.5f, 0});
  icon.setDepth(20);
  const auto addEffect = [&](int resource, int tag, int depth) {
    const ResCfg* row = ResCfg::getCfg(resource);
    // An effect without a resource row is skipped and the icon stands without it.
    if (!row) return;
    Graph* effect = Graph::create(resource, ObjType::UIEffect, 0);
    effect->loadAnimate();
    icon.addChild(effect, depth, tag);
    effect->runAnimation(row->getAnimationName(), true, false);
  };
  // Of two effects the second in the list lies lower, at depth 10, and the first above it at depth
  // 30. A title with a single effect gets only the upper one.
  if (title->resourcesId.size() >= 2) addEffect(title->resourcesId[1], 1300, 10);
  if (!title->resourcesId.empty()) addEffect(title->resourcesId[0], 1400, 30);
  return holder;
}

// Privileges

void ElectionUI::showOfficePrivileg(int kind, int office) {
  Node& content = node(kPrivilege, kPrivilegeContent);
  // Emptied before anything else, so paging never piles one office's text on another's and an
  // unknown kind leaves the panel blank.
  content.removeAllChildren();
  if (kind != ElectionMgr::kVoterRanking && kind != ElectionMgr::kCandidateRanking) return;
  const ElectionOffice* row = kind == ElectionMgr::kVoterRanking ? ElectionDataMgr::getCastVoteInfoByType(office)
                                                                 : ElectionDataMgr::getHoldVoteInfoByType(office);
  label(kPrivilege, kPrivilegeName, kPrivilegeNameLabel).setString(row ? row->name : " ");
  if (row) {
    for (std::size_t i = 0; i < row->descs.size(); ++i) {
      // Each description goes one line further down: the third, with i = 2, stands at y = -44.
      addLabel(content, row->descs[i], kPrivilegeFont, {-200, -kPrivilegeLine * static_cast<float>(i)}, color::kWhite,
               anchor::kBottomLeft);
    }
    Node* title = createTitleSpr(row->own_title_id);
    title->setPosition({0, 30});
    content.addChild(title);
  }
  const ElectionMgr& state = election();
  const bool voters = kind == ElectionMgr::kVoterRanking;
  const int won = voters ? state.mLastVoterOffice : state.mLastCandidateOffice;
  const int taken = voters ? state.mVoterAwardTaken : state.mCandidateAwardTaken;
  // The daily reward can be taken only on the page of the office won in the last election, only
  // while the taken mark is 0, and only with at least one second of the election's time left. On
  // every other page the button is off.
  canClickOfficePrivilegBtn(office == won && taken == 0 && state.mActRemainSeconds >= 1);
}

void ElectionUI::onOfficePrivilegClicked() {
  node(kPrivilege).setPositionX(winSize().width * 0.5f);
  const int won =
      mRankKind == ElectionMgr::kVoterRanking ? election().mLastVoterOffice : election().mLastCandidateOffice;
  // Opens on the office the player won, or on the first if there is none, since 0 is no office
  // number.
  mPrivilegeOffice = won == 0 ? 1 : won;
  showOfficePrivileg(mRankKind, mPrivilegeOffice);
}

void ElectionUI::onMenuItemOfficePrivilegCloseClicked() { node(kPrivilege).setPositionX(winSize().width * 200); }

void ElectionUI::onMenuItemRightClicked() {
  // Uses the full table size, not officeCount: the panel shows one office at a time and is not
  // bound to the five buttons. With six offices, page 6 is the last and a further click does
  // nothing.
  const int count = mRankKind == ElectionMgr::kVoterRanking ? ElectionDataMgr::getCastVoteDataSize()
                                                            : ElectionDataMgr::getHoldVoteDataSize();
  if (mPrivilegeOffice >= count) return;
  showOfficePrivileg(mRankKind, ++mPrivilegeOffice);
}

void ElectionUI::onMenuItemLeftClicked() {
  if (mPrivilegeOffice <= 1) return;
  showOfficePrivileg(mRankKind, --mPrivilegeOffice);
}

// The request counts rankings one lower than the screen does. The button is not switched off here
// but when ElectionAwardTaken arrives.
void ElectionUI::onGetRewardClicked() { ElectionMgr::reqCrossServerElectionGetDailyAward(mRankKind - 1); }

// The rank screen and canvassing

void ElectionUI::onGotoElectClicked() {
  ElectionMgr& state = election();
  if (!state.isRunning()) return failTip(kTextNoElection);
  // The same list requests serve the overview and the rank screen, so the mode has to say which
  // one is asking. The rank screen starts at office 1, whatever is selected here.
  state.mRequestMode = ElectionMgr::kRankScreen;
  state.mCurrentElection = ElectionMgr::kRunning;
  state.mRankScreenOffice = 1;
  if (mRankKind == ElectionMgr::kVoterRanking) {
    state.mRankScreenList = ElectionMgr::kVoters;
    state.reqVoteRankList();
  } else {
    state.mRankScreenList = ElectionMgr::kCandidates;
    state.reqGetVotesRankList();
  }
}

// Asks for the player's own place, with 0 for the running election and 1 for the last one. The
// constructor sends the same kind of request, but only here is mOpenRankScreen set beforehand.
// mSlotCleared is also set before sending, so the answer finds the overview already standing
// aside.
void ElectionUI::openOwnPlace(int lastElection) {
  ElectionMgr& state = election();
  state.mOpenRankScreen = 1;
  state.mRequestMode = ElectionMgr::kRankScreen;
  state.mRankScreenList = mRankKind == ElectionMgr::kVoterRanking ? ElectionMgr::kVoters : ElectionMgr::kCandidates;
  mSlotCleared = true;
  const int roleId = World::mMainRole ? World::mMainRole->getServerInstID() : 0;
  state.reqCrossServerElectionPersonData(Settings::getLastServerInfo().id, roleId, lastElection, 0);
}

void ElectionUI::onGotoCanvassClicked() {
  if (!election().isRunning()) return failTip(kTextNoElection);
  // No cooldown is started here; refreshCollingTimer follows whatever value the manager holds.
  election().reqCrossServerSolicitingVotes();
}

// Panels

void ElectionUI::onMenuItemCloseClicked() {
  // The lines after the removal use no member of the screen, so they do not depend on it still
  // existing. moveTownHud takes back the parking done in onEnter.
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
  RedDots::refresh("election");
}

void ElectionUI::onMenuItemHelpClicked() { node(kHelp).setPositionX(winSize().width * 0.5f); }

void ElectionUI::onMenuItemHelpCloseClicked() { node(kHelp).setPositionX(winSize().width * 10); }

void ElectionUI::describeTicket(Node* sender, int itemId, Point offset) {
  if (!sender || !sender->getParent()) return;
  Node& bubble = node(kTicketDesc);
  // The button's position is relative to its parent, so the parent converts it. A button at world
  // (300, 400) with offset (20, -100) puts the bubble at (320, 300).
  const Point place = sender->getParent()->convertToWorld(sender->getPosition());
  bubble.setPosition(place + offset);
  if (const ItemCfgDef* item = ItemCfg::getCfg(itemId)) {
    label(kTicketDesc, kTicketName).setString(item->ReadStr("name"));
    label(kTicketDesc, kTicketText).setString(item->shownDesc());
  }
}

void ElectionUI::onMenuItemElectItemDescEscOnClicked() { node(kTicketDesc).setPosition(kTicketAway); }

// Tells from the position whether the bubble is open, and returns true only if there was one to
// close.
bool ElectionUI::closePopUp() {
  if (node(kTicketDesc).getPositionX() >= kTicketAway.x) return false;
  onMenuItemElectItemDescEscOnClicked();
  return true;
}

void ElectionUI::onElectionDisturbClicked() {
  // Saved first and then read back for the mark, so the mark shows the stored setting and needs no
  // copy in the screen.
  Settings::saveElectionDisturbValue(!Settings::getElectionDisturbValue());
  setElectionDisturbState();
}

void ElectionUI::setElectionDisturbState() {
  node(kMain, kDisturb, kDisturbMark).setVisible(Settings::getElectionDisturbValue());
}
