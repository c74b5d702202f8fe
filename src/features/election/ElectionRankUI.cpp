/*
 * Draws the lists of an election and the one role picked from them, working on state that
 * ElectionMgr holds. A button writes the kind, office or election into the manager and sends a
 * request; the answer comes back as an event, and the handlers set up in hearElection redraw the
 * part concerned. The first entry of the manager's mShownRows is the role on display, so it is
 * filled before the name, the vote box and the model are drawn. The search list is a separate node
 * that reads the manager's search results, hands the touched one back to the screen and removes
 * itself. State has to be written before a request goes out, because the requests read the kind,
 * office and election from the manager.
 */
#include "features/election/ElectionRankUI.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/Settings.h"
#include "config/pvp/ElectionCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/MenuItem.h"
#include "features/GameManagers.h"
#include "features/election/Election.h"
#include "features/election/ElectionEvents.h"
#include "features/election/ElectionMgr.h"
#include "features/election/ElectionUI.h"
#include "features/rank/Rank.h"
#include "features/wardrobe/Wardrobe.h"
#include "features/wing/Wing.h"
#include "graph/Graph.h"
#include "tcp/RequestLock.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Tags are looked up as a path from parent to child, and the indentation shows the nesting. A
  // number need only be unique among siblings: 3000 is both the body and the node inside the time
  // panel. A row's labels add a step and a field to the first row, so the votes of the third row
  // (r = 2) are 8000 + 100 * 2 + 4 = 8204, under row node 8200.
  kKinds = 1000, kKindMenu = 2000, kVoterKind = 2001, kCandidateKind = 2002,
  kTime = 2000, kTimeNode = 3000, kTimeLabel = 3001,
  kBody = 3000,
    kOffices = 1000, kOfficeNode = 2000, kOfficeNames = 2100, kOfficePlaces = 2200, kOfficeButtons = 2300,
    kRole = 4000,
      kOwnNode = 1000, kOwnOfficeNode = 1100, kOwnOffice = 1101,
      kRoleLabels = 2000, kRoleName = 2001, kRoleServer = 2002,
      kVoteBox = 3000, kModelHolder = 4000,
    kTickets = 5000, kTicketLabels = 5100, kTemporaryCount = 5101, kPermanentCount = 5102,
    kPages = 6000, kPageLabelNode = 6100, kPageLabel = 6101, kPageMenu = 6200, kNextPage = 6201, kPreviousPage = 6202,
    kRows = 7000, kRowMenu = 7200, kFirstRowButton = 7201, kRowNodes = 7300, kFirstRow = 8000, kRowStep = 100,
      kVacancies = 7400, kFirstVacancy = 7401,
    kSearch = 93650, kSearchMenu = 1, kSearchButton = 2, kSearchDecorNode = 3, kSearchDecor = 4,
    kSelectionFrame = 10000,
  kHelp = 4000,
  kSearchPanel = 5000, kSearchBoxNode = 5100, kSearchBoxAnchor = 5101, kSearchListAnchor = 5900,
  kTicketDesc = 6000, kTicketName = 6001, kTicketText = 6002,
};
// Tags of the children of a search list cell, by which a reused cell finds its parts again instead
// of adding them twice.
enum Cell { kBackdrop = 1001, kCellName = 1002, kCellServer = 1003, kCellVotes = 1004, kCellChosen = 1005 };
// clang-format on

enum Text {
  kTextPlaces = 68457,
  kTextOpenPlaces = 68458,
  kTextNoOffice = 68465,
  kTextVacant = 68466,
  kTextLastElection = 68469,
  kTextNotTakingPart = 68471,
  kTextNoLastPlace = 68472,
  kTextOver = 40007,
};

// Added to a row node's tag to reach the label of that column.
enum RowField { kRank = 1, kName = 2, kServer = 3, kVotes = 4 };

// The drawing loops reach a button, a row node and a vacancy label for every row up to this count,
// so the layout has to hold as many of each.
constexpr int kRowsShown = ElectionMgr::kPageRows;
constexpr int kOfficeTypes = 5;
constexpr Size kSelectionSize{492, 48};
constexpr Size kSearchBoxSize{300, 32};
constexpr int kSearchLetters = 13;
constexpr int kSearchDepth = 10;
constexpr int kElectionLooks = 15;
constexpr float kModelScale = 0.8f;
constexpr float kCellFont = 20;
// This position also serves as the closed state of the ticket description: closePopUp compares x
// with it. A new value must stay to the right of every place where the description can open.
constexpr Point kTicketAway{3000, 30000};
constexpr Color kTimeColour{255, 127, 0};
constexpr Color kOverColour{255, 0, 0};

// Does not test for null. showElectionRankUI refuses to open the screen without a manager; code
// that may run after the manager has gone, such as onExit and the search list's destructor, tests
// mCurrent itself first.
ElectionMgr& election() { return *ElectionMgr::mCurrent; }

// Both the role id and the server id have to match, since the lists mix players of several
// servers. Without a main role no row counts as the player's own.
bool isOwn(const ElectionRankData& row) {
  return World::mMainRole && row.roleId == World::mMainRole->getServerInstID() &&
         row.serverId == Settings::getLastServerInfo().id;
}

// A kind other than the voters' is read as the candidates'. The result can be null, and the
// callers test it before they read a name or a number of places.
const ElectionOffice* officeOf(int kind, int office) {
  return kind == ElectionMgr::kVoters ? ElectionDataMgr::getCastVoteInfoByType(office)
                                      : ElectionDataMgr::getHoldVoteInfoByType(office);
}

// Returns before any look is there. The model is drawn later, when ElectionFirstRowLooks arrives,
// and until then the holder stays empty.
void askLook(const ElectionRankData& row) {
  if (!RankMgr::mCurrent) return;
  obj_crossServiceRoleFashion_info record;
  record.serverId = row.serverId;
  record.roleId = row.roleId;
  RankMgr::mCurrent->reqCrossServiceRoleFashion({record}, kElectionLooks);
}

}  // namespace

ZORQ_SCREEN(ElectionRankUI, .layout = "ElectionRankUI.layout", .depth = 299, .mode = ScreenMode::Full);

// A second call while the screen is open does nothing, so its page is ignored as well. The page
// given here takes effect only if mOpenRankScreen is not 0 when the rows are drawn.
void showElectionRankUI(int index) {
  if (!ElectionMgr::mCurrent || uiMgr().find<ElectionRankUI>()) return;
  uiMgr().show<ElectionRankUI>([index](ElectionRankUI& screen) { screen.mStartPage = index; });
}

ElectionRankUI::ElectionRankUI() {
  on("onMenuItemCloseClicked", &ElectionRankUI::onMenuItemCloseClicked);
  on("onMenuItemGetVotesClicked", [this](Node*) { chooseKind(ElectionMgr::kCandidates); });
  on("onMenuItemVoteClicked", [this](Node*) { chooseKind(ElectionMgr::kVoters); });
  // The position in this array is the office number passed to chooseOffice: 0 is the list without
  // an office and 1 to 5 are the offices. The loop below runs up to and including kOfficeTypes, so
  // it needs six names in this order.
  const char* const offices[] = {"onMenuItemNoListClicked",       "onMenuItemPresidentClicked",
                                 "onMenuItemSecretaryClicked",    "onMenuItemFinanceMinisterClicked",
                                 "onMenuItemStateSenatorClicked", "onMenuItemMayorClicked"};
  for (int office = 0; office <= kOfficeTypes; ++office) {
    on(offices[office], [this, office](Node*) { chooseOffice(office); });
  }
  on("onMenuItemLeftClicked", [this](Node*) { turnPage(-1); });
  on("onMenuItemRightClicked", [this](Node*) { turnPage(1); });
  // The help panel is never hidden, only moved: into the middle of the screen to open it and to
  // {5000, 5000} to close it. The search panel works the same way.
  on("onMenuItemHelpClicked", [this](Node*) {
    node(kHelp).setDepth(1);
    node(kHelp).setPosition(screenCenter());
  });
  on("onMenuItemElectionRankHelpCloseClicked", [this](Node*) { node(kHelp).setPosition({5000, 5000}); });
  on("onMenuItemGoElectionClicked", &ElectionRankUI::onMenuItemGoElectionClicked);
  on("onMenuItemSearchClicked", &ElectionRankUI::onMenuItemSearchClicked);
  on("onMenuItemSearchCloseClicked", &ElectionRankUI::onMenuItemSearchCloseClicked);
  on("onMenuItemSearchResultClicked", &ElectionRankUI::onMenuItemSearchResultClicked);
  on("onMenuItemVoteOneClicked", [](Node*) { election().reqVote(1); });
  on("onMenuItemVoteTenClicked", [](Node*) { election().reqVote(10); });
  on("onMenuItemVoteDataClicked", &ElectionRankUI::onMenuItemVoteDataClicked);
  on("onMenuItemElectTemporaryItemOnClicked", [this](Node* sender) {
    describeTicket(sender, ElectionDataMgr::getTempTicketid(), {20, 100});
  });
  on("onMenuItemElectForeverItemOnClicked", [this](Node* sender) {
    describeTicket(sender, ElectionDataMgr::getPerpetualTicketid(), {-1, 100});
  });
  on("onMenuItemElectItemDescEscOnClicked", &ElectionRankUI::onMenuItemElectItemDescEscOnClicked);
  answerKeys("onMenuItemSearchResultClicked", "onMenuItemCloseClicked");
  closesPopUps({"onMenuItemElectionRankHelpCloseClicked", "onMenuItemSearchCloseClicked"});
  takeAllTouches(kModalPriority);
}

ElectionRankUI::~ElectionRankUI() = default;

// Gives code outside the screen the page being shown, and an empty optional when the screen is
// closed, so that a closed screen is not mistaken for page 1.
std::optional<int> electionRankPage() {
  const ElectionRankUI* open = uiMgr().find<ElectionRankUI>();
  return open ? std::optional<int>(open->mCurPage) : std::nullopt;
}

// Subscribes to the manager's events; onEnter calls it and onExit clears the subscriptions. A
// list's arrival updates the page count and the arrows, while the rows are redrawn by an event of
// their own.
void ElectionRankUI::hearElection() {
  mHeard.on<ElectionRankRowsChanged>([this](const ElectionRankRowsChanged&) { showRankContent(); });
  mHeard.on<ElectionRankListArrived>([this](const ElectionRankListArrived& list) {
    mPageCount = list.pages;
    showRankType();
    showPageContent();
    if (list.offices) showPostionName();
  });
  mHeard.on<ElectionRankRowAlone>([this](const ElectionRankRowAlone&) {
    // Both numbers are set before anything is drawn: the vacancies are worked out from the current
    // page, and the arrows from both. With 1 of 1 neither arrow can be pressed.
    mCurPage = 1;
    mPageCount = 1;
    showRankType();
    showPostionName();
    showRankContent();
    showPageContent();
  });
  mHeard.on<ElectionRankPageTurned>([this](const ElectionRankPageTurned& turned) {
    mCurPage = turned.page;
    showRankType();
    showPostionName();
  });
  // Stores the number and draws nothing; the label and the arrows follow at the next
  // showPageContent.
  mHeard.on<ElectionRankPageSet>([this](const ElectionRankPageSet& set) { mCurPage = set.page; });
  mHeard.on<ElectionSearchArrived>([this](const ElectionSearchArrived&) {
    if (mSearchOpened) showSearchResult();
  });
  mHeard.on<ElectionVoted>([this](const ElectionVoted&) { showElectionTicket(); });
  mHeard.on<ElectionFirstRowLooks>([this](const ElectionFirstRowLooks& first) {
    const ElectionFashionData& look = first.look;
    showModel(look.townBody(), look.body(), look.weaponFashion(), look.templateId(), look.wings(), 0,
              look.wingsRefine(), look.weapon());
  });
  mHeard.on<ElectionOwnFiguresChanged>([this](const ElectionOwnFiguresChanged&) { showMyElectionType(); });
}

void ElectionRankUI::onEnter() {
  UILayer::onEnter();
  hearElection();
  uiMgr().moveTownHud(kParkingPlace);
  node(kHelp).setPosition({5000, 5000});
  node(kSearchPanel).setPosition({5000, 5000});
  node(kTicketDesc).setPosition(kTicketAway);
  InitContent();
  showElectionTicket();
  // The countdown is needed only for the running election. The first call fills the label at once
  // rather than leaving it as it was until the first tick a second later. The last election gets a
  // fixed text and no timer.
  if (election().mCurrentElection == ElectionMgr::kRunning) {
    refreshCollingTimer();
    schedule(&ElectionRankUI::refreshCollingTimer, 1.0f);
  } else {
    label(kTime, kTimeNode, kTimeLabel).setString(localText(kTextLastElection));
  }
  showPostionName();
  setSearchImageState();
}

void ElectionRankUI::onExit() {
  // Dropped before the rest is taken down, so that no answer redraws a screen that is leaving.
  mHeard.clear();
  unschedule(&ElectionRankUI::refreshCollingTimer);
  // What this screen asked for and is still to come finds it gone.
  if (ElectionMgr::mCurrent && election().mRequestMode == ElectionMgr::kRankScreen) {
    election().mRequestMode = ElectionMgr::kNoScreen;
  }
  UILayer::onExit();
}

void ElectionRankUI::InitContent() {
  // The frame has to exist before the rows are drawn: fillRows looks it up by tag to put it on the
  // chosen row and passes over it silently when it is not there.
  addSelectImage();
  showRankType();
  showPostionName();
  showRankContent();
}

void ElectionRankUI::addSelectImage() {
  if (node(kBody).getChildByTag(kSelectionFrame)) return;
  auto* frame = make<NineSlice>("StarUp_Selected.png", kSelectionSize);
  frame->setPosition(kParkingPlace);
  node(kBody).addChild(frame, 1, kSelectionFrame);
}

// Takes a world position because the row buttons hang under a menu with its own coordinates, while
// the frame is a child of the body.
void ElectionRankUI::showSelectEffect(Point world) {
  Node& body = node(kBody);
  if (Node* frame = body.getChildByTag(kSelectionFrame)) frame->setPosition(body.convertToLocal(world));
}

// The list that the rows on screen were drawn from, so that a touched row is looked up in the same
// election. The reference points into the manager's own data, which is why callers copy a row out
// of it.
const std::vector<ElectionRankData>& ElectionRankUI::termList() const {
  return election().mCurrentElection == ElectionMgr::kLastElection ? election().mLastList : election().mRunningList;
}

// The kinds, offices and pages

void ElectionRankUI::showRankType() {
  // The kind on display is the one whose button is disabled; the office buttons follow the same
  // rule. The player's own office is drawn again too, as it differs between voters and candidates.
  const bool voters = election().mRankScreenList == ElectionMgr::kVoters;
  menuItem(kKinds, kKindMenu, kVoterKind).setEnabled(!voters);
  menuItem(kKinds, kKindMenu, kCandidateKind).setEnabled(voters);
  showMyElectionType();
}

void ElectionRankUI::showPostionName() {
  ElectionMgr& state = election();
  const int kind = state.mRankScreenList;
  int chosen = state.mRankScreenOffice;
  // The flag works once: this call marks the office of the player's own record, and the next goes
  // back to mRankScreenOffice. It is cleared here because nothing else in the drawing resets it.
  if (state.mSelfShown) {
    state.mSelfShown = false;
    chosen = kind == ElectionMgr::kVoters ? state.mMyElectionData.voterOffice : state.mMyElectionData.candidateOffice;
  }
  for (int office = 0; office <= kOfficeTypes; ++office) {
    menuItem(kBody, kOffices, kOfficeNode, kOfficeButtons, kOfficeButtons + office).setEnabled(office != chosen);
  }
  // Starts at 1, unlike the loop above: office 0 has a button but no name or places to fill in. A
  // blank replaces what the other kind may have left in a label.
  for (int office = 1; office <= kOfficeTypes; ++office) {
    const ElectionOffice* row = officeOf(kind, office);
    label(kBody, kOffices, kOfficeNode, kOfficeNames, kOfficeNames + office).setString(row ? row->name : " ");
    std::string places = " ";
    if (row) {
      places = row->own_max_role == ElectionOffice::kUnlimitedSeats
                   ? localText(kTextOpenPlaces, row->need_min_votes)
                   : localText(kTextPlaces, row->own_max_role, row->need_min_votes);
    }
    label(kBody, kOffices, kOfficeNode, kOfficePlaces, kOfficePlaces + office).setString(places);
  }
}

void ElectionRankUI::showPageContent() {
  label(kBody, kPages, kPageLabelNode, kPageLabel).setString(Utils::makeStr("%d/%d", mCurPage, mPageCount));
  MenuItem& next = menuItem(kBody, kPages, kPageMenu, kNextPage);
  MenuItem& previous = menuItem(kBody, kPages, kPageMenu, kPreviousPage);
  // A count of 0 means that no pages are known, and the arrow forward stays off. On page 1 of 3
  // only the next arrow works, on page 3 of 3 only the previous one.
  next.setEnabled(mCurPage != mPageCount && mPageCount != 0);
  previous.setEnabled(mCurPage != 1);
}

// Returns nothing despite its name: it sends the request for the kind on display, and the rows
// arrive later as events. Kind, office, election and page must be set before the call.
void ElectionRankUI::getElectionRankType() {
  election().mRankScreenList == ElectionMgr::kVoters ? election().reqVoteRankList() : election().reqGetVotesRankList();
}

// Starts the other list from office 1 and page 1. All the state is written before
// getElectionRankType, which asks for whatever the state then says. The voters of the running
// election need a second request, as the player's own place is asked for separately.
void ElectionRankUI::chooseKind(int kind) {
  ElectionMgr& state = election();
  state.mChosen.roleId = 0;
  state.mRankScreenList = kind;
  state.mRankScreenOffice = 1;
  showRankType();
  mCurPage = 1;
  showPostionName();
  getElectionRankType();
  if (kind == ElectionMgr::kVoters && state.mCurrentElection == ElectionMgr::kRunning && World::mMainRole) {
    state.reqCrossServerElectionPersonData(Settings::getLastServerInfo().id, World::mMainRole->getServerInstID(), 0,
                                           ElectionMgr::kOwnVoterPlace);
  }
}

void ElectionRankUI::chooseOffice(int office) {
  election().mChosen.roleId = 0;
  mCurPage = 1;
  election().mRankScreenOffice = office;
  showPostionName();
  getElectionRankType();
}

void ElectionRankUI::turnPage(int by) {
  const int page = mCurPage + by;
  // With a page count of 0 only the lower limit applies. On page 3 of 3, a step of 1 gives 4 and
  // is refused.
  if (page < 1 || (mPageCount > 0 && page > mPageCount)) return;
  // The lock is taken before the page number changes. If a list request is still waiting, the
  // touch is dropped and mCurPage keeps matching the rows on screen; changing it first would let
  // quick touches count pages that were never asked for.
  if (!Utils::lockTcpMsg(RequestLock::ElectionRankList)) return;
  mCurPage = page;
  getElectionRankType();
}

// The rows

void ElectionRankUI::showVacancies() {
  const ElectionMgr& state = election();
  const int office = state.mRankScreenOffice;
  const ElectionOffice* row = officeOf(state.mRankScreenList, office);
  const int places = row ? row->own_max_role : 0;
  for (int r = 1; r <= kRowsShown; ++r) {
    bool vacant = false;
    if (office != 0 && office != kOfficeTypes) {
      if (places <= kRowsShown - 1) {
        vacant = r <= places;
      } else if (places >= mCurPage * kRowsShown) {
        // The page lies wholly within the places. With 20 places, page 2 ends at place 14, so all
        // seven rows are marked.
        vacant = true;
      } else {
        // The page on which the places run out. With 20 places, page 3 has 20 - 2 * 7 = 6 marked
        // rows; on page 4 the result is -1 and no row is marked.
        vacant = r <= places - (mCurPage - 1) * kRowsShown;
      }
    }
    label(kBody, kRows, kVacancies, kFirstVacancy + r - 1).setString(vacant ? localText(kTextVacant) : " ");
  }
}

void ElectionRankUI::showRankContent() {
  ElectionMgr& state = election();
  // Only the first drawing after an opening takes the start page. It is set before the vacancies,
  // which depend on mCurPage, and the flag is cleared so that later pages are not thrown back to
  // it.
  if (state.mOpenRankScreen != 0) {
    state.mOpenRankScreen = 0;
    mCurPage = mStartPage;
  }
  showVacancies();
  state.mCurrentElection == ElectionMgr::kLastElection ? showLastRankContent() : showCurrentRankContent();
  // Has to come before the model, because it removes the one on display. showRoleModel reads the
  // first shown row without a test, hence the condition on the next line.
  showElectRoleData();
  if (!state.mShownRows.empty()) showRoleModel();
}

void ElectionRankUI::showLastRankContent() {
  const std::vector<ElectionRankData>& list = election().mLastList;
  const int own = election().myPostionIsInElectionRankData(list);
  fillRows(list, own >= 0 ? own : 0);
}

// Chooses the row to display in this order: the candidate just voted for, the player's own row,
// the first row.
void ElectionRankUI::showCurrentRankContent() {
  ElectionMgr& state = election();
  const std::vector<ElectionRankData>& list = state.mRunningList;
  int chosen = -1;
  if (state.mVotedCandidate.roleId != 0) {
    const auto voted = std::ranges::find_if(list, [&](const ElectionRankData& row) {
      return row.serverId == state.mVotedCandidate.serverId && row.roleId == state.mVotedCandidate.roleId;
    });
    if (voted != list.end()) {
      chosen = static_cast<int>(voted - list.begin());
      // Cleared only once the candidate has been found. A list without that candidate leaves the
      // note in place for a later one.
      state.mVotedCandidate = {};
    }
  }
  if (chosen < 0) chosen = std::max(state.myPostionIsInElectionRankData(list), 0);
  fillRows(list, chosen);
}

// Fills the seven rows and makes the chosen one the role on display, as a copy. An empty list
// parks the frame and leaves mShownRows empty, which the callers take as no role.
void ElectionRankUI::fillRows(const std::vector<ElectionRankData>& list, int chosen) {
  ElectionMgr& state = election();
  state.mShownRows.clear();
  if (list.empty()) {
    if (Node* frame = node(kBody).getChildByTag(kSelectionFrame)) frame->setPosition(kParkingPlace);
  } else if (chosen < std::ssize(list)) {
    state.mShownRows.push_back(list[static_cast<std::size_t>(chosen)]);
    // A chosen row past the seventh is still displayed as the role, but it has no button for the
    // frame to stand on.
    if (chosen < kRowsShown) {
      MenuItem& button = menuItem(kBody, kRows, kRowMenu, kFirstRowButton + chosen);
      showSelectEffect(button.getParent()->convertToWorld(button.getPosition()));
    }
  }
  for (int r = 0; r < kRowsShown; ++r) {
    const int rowTag = kFirstRow + kRowStep * r;
    MenuItem& button = menuItem(kBody, kRows, kRowMenu, kFirstRowButton + r);
    const bool filled = r < std::ssize(list);
    const ElectionRankData* row = filled ? &list[static_cast<std::size_t>(r)] : nullptr;
    label(kBody, kRows, kRowNodes, rowTag, rowTag + kRank).setString(row ? Utils::makeStr("%d", row->rank) : " ");
    label(kBody, kRows, kRowNodes, rowTag, rowTag + kName)
        .setString(row ? playertext::asText(row->name, playertext::kMostNameCharacters) : " ");
    label(kBody, kRows, kRowNodes, rowTag, rowTag + kServer)
        .setString(row ? playertext::asText(row->serverName, playertext::kMostNameCharacters) : " ");
    label(kBody, kRows, kRowNodes, rowTag, rowTag + kVotes).setString(row ? Utils::makeStr("%d", row->votes) : " ");
    // The button of an empty row is switched off as well as hidden, so that no touch picks a row
    // without a player.
    button.setEnabled(filled);
    button.setVisible(filled);
    if (filled) label(kBody, kRows, kVacancies, kFirstVacancy + r).setString(" ");
  }
}

void ElectionRankUI::onMenuItemVoteDataClicked(Node* sender) {
  if (!sender) return;
  // Turns the button's tag into a row number counted from 1: 7201 % 7200 = 1 and 7207 % 7200 = 7.
  // The list counts from 0, hence r - 1 below.
  const int r = sender->getTag() % kRowMenu;
  ElectionMgr& state = election();
  state.mShownRows.clear();
  menuItem(kBody, kRows, kRowMenu, kFirstRowButton).setEnabled(true);
  showSelectEffect(sender->getParent()->convertToWorld(sender->getPosition()));
  const std::vector<ElectionRankData>& list = termList();
  if (r >= 1 && r <= std::ssize(list)) state.mShownRows.push_back(list[static_cast<std::size_t>(r - 1)]);
  showElectRoleData();
  if (!state.mShownRows.empty()) showRoleModel();
}

// The shown role

void ElectionRankUI::showElectRoleData() {
  // Goes first so that a role whose look has yet to arrive is not shown beside the model of the
  // previous one.
  deleteModel();
  const ElectionMgr& state = election();
  Node& voteBox = node(kBody, kRole, kVoteBox);
  const bool shown = !state.mShownRows.empty();
  // Votes can be given only to candidates of the running election, so the last election and the
  // voters' list never show the box.
  if (state.mCurrentElection == ElectionMgr::kLastElection || state.mRankScreenList == ElectionMgr::kVoters) {
    voteBox.setVisible(false);
  } else {
    voteBox.setVisible(shown && World::mMainRole &&
                       state.mShownRows.front().roleId != World::mMainRole->getServerInstID());
  }
  Label& name = label(kBody, kRole, kRoleLabels, kRoleName);
  Label& server = label(kBody, kRole, kRoleLabels, kRoleServer);
  name.setVisible(shown);
  server.setVisible(shown);
  if (!shown) {
    voteBox.setVisible(false);
    return;
  }
  name.setString(playertext::asText(state.mShownRows.front().name, playertext::kMostNameCharacters));
  server.setString(playertext::asText(state.mShownRows.front().serverName, playertext::kMostNameCharacters));
}

// The pointer is reset together with the removal, which lets this be called when there is no
// model.
void ElectionRankUI::deleteModel() {
  if (mModel) mModel->removeFromParent();
  mModel = nullptr;
}

// Eight plain ints: a swapped pair compiles and simply draws the wrong look. The order is neither
// that of the look's record nor that of ElectionFashionData, so callers go through the named
// getters.
void ElectionRankUI::showModel(int townBody, int body, int weaponFashion, int templateId, int wings, int wingsDye,
                               int wingsRefine, int weapon) {
  deleteModel();
  mModel = ElectionUI::showModel(townBody, body, weaponFashion, templateId, wings, wingsDye, wingsRefine, weapon, 0);
  mModel->setScale(kModelScale);
  node(kBody, kRole, kModelHolder).addChild(mModel);
}

// Needs a shown row. The player's own look is read from the live wardrobe, another player's from
// the manager's cache, and a look not cached is asked for and drawn when it arrives.
void ElectionRankUI::showRoleModel() {
  const ElectionRankData& row = election().mShownRows.front();
  if (isOwn(row)) return showMySelfModel();
  if (const ElectionFashionData* look = election().getFashionData({row.serverId, row.roleId})) {
    return showModel(look->townBody(), look->body(), look->weaponFashion(), look->templateId(), look->wings(), 0,
                     look->wingsRefine(), look->weapon());
  }
  askLook(row);
}

void ElectionRankUI::showMySelfModel() {
  const MainRole* role = World::mMainRole;
  if (!role) return;
  const WardrobeMgr* wardrobe = WardrobeMgr::mCurrent;
  const WingMgr* wing = WingMgr::mCurrent;
  // A missing wardrobe or wing manager counts as nothing worn, given as 0, and the model is still
  // drawn.
  showModel(wardrobe ? wardrobe->getCurrentCityBodyFashion() : 0, wardrobe ? wardrobe->getCurrentBodyFashion() : 0,
            wardrobe ? wardrobe->getCurrentWeaponFashion() : 0, role->getTpltID(), wing ? wing->wornWing() : 0, 0,
            wing ? wing->refinementStage() : 0, WardrobeMgr::getWeapModelByMainRole());
}

void ElectionRankUI::onMenuItemGoElectionClicked() {
  ElectionMgr& state = election();
  // A role id of 0 in the last election's record means that the player was not found in it, so
  // there is no place to look up and a tip says so.
  if (state.mCurrentElection != ElectionMgr::kRunning && state.mMyLastElectionData.roleId == 0) {
    return failTip(kTextNoLastPlace);
  }
  // The first own record is the player's once any answer named the player; until then the player is asked for.
  const ElectionRankData& own = state.mMyElectionData;
  const int serverId = own.roleId != 0 ? own.serverId : Settings::getLastServerInfo().id;
  const int roleId = own.roleId != 0 ? own.roleId : (World::mMainRole ? World::mMainRole->getServerInstID() : 0);
  state.reqCrossServerElectionPersonData(serverId, roleId, state.mCurrentElection == ElectionMgr::kLastElection ? 1 : 0,
                                         ElectionMgr::kPlainLookUp);
}

// Shows a single record in place of a page: with `other` the search result in mChosen, otherwise
// the player's own. The first row is written and the other six are blanked; all seven buttons go,
// since the row does not come from a list that a touch could look up.
void ElectionRankUI::showMySelfContent(bool other) {
  ElectionMgr& state = election();
  state.mShownRows.clear();
  const ElectionRankData row = other ? state.mChosen : state.mMyElectionData;
  state.mShownRows.push_back(row);
  for (int r = 0; r < kRowsShown; ++r) {
    label(kBody, kRows, kVacancies, kFirstVacancy + r).setString(" ");
    MenuItem& button = menuItem(kBody, kRows, kRowMenu, kFirstRowButton + r);
    button.setEnabled(false);
    button.setVisible(false);
    const int rowTag = kFirstRow + kRowStep * r;
    const bool first = r == 0;
    // A list's rows keep the figure of their own kind in `votes`, but a single record carries
    // votes held and votes cast apart, so the kind decides here.
    const int votes = state.mRankScreenList == ElectionMgr::kVoters ? row.votesCast : row.votes;
    label(kBody, kRows, kRowNodes, rowTag, rowTag + kRank).setString(first ? Utils::makeStr("%d", row.rank) : " ");
    label(kBody, kRows, kRowNodes, rowTag, rowTag + kName)
        .setString(first ? playertext::asText(row.name, playertext::kMostNameCharacters) : " ");
    label(kBody, kRows, kRowNodes, rowTag, rowTag + kServer)
        .setString(first ? playertext::asText(row.serverName, playertext::kMostNameCharacters) : " ");
    label(kBody, kRows, kRowNodes, rowTag, rowTag + kVotes).setString(first ? Utils::makeStr("%d", votes) : " ");
  }
  mCurPage = 1;
  mPageCount = 1;
  showPageContent();
  // The old model goes at once: showRoleModel may only send a request, and the previous player's
  // model would otherwise stand under the new name.
  deleteModel();
  label(kBody, kRole, kRoleLabels, kRoleName).setString(playertext::asText(row.name, playertext::kMostNameCharacters));
  label(kBody, kRole, kRoleLabels, kRoleServer)
      .setString(playertext::asText(row.serverName, playertext::kMostNameCharacters));
  label(kBody, kRole, kRoleLabels, kRoleName).setVisible(true);
  label(kBody, kRole, kRoleLabels, kRoleServer).setVisible(true);
  if (other) {
    showRoleModel();
    node(kBody, kRole, kVoteBox).setVisible(state.mCurrentElection == ElectionMgr::kRunning);
  } else {
    showMySelfModel();
    node(kBody, kRole, kVoteBox).setVisible(false);
  }
  MenuItem& first = menuItem(kBody, kRows, kRowMenu, kFirstRowButton);
  showSelectEffect(first.getParent()->convertToWorld(first.getPosition()));
}

void ElectionRankUI::showMyElectionType() {
  const ElectionMgr& state = election();
  // The election picks the record and the kind picks the office within it. A role id of 0 reads as
  // not taking part; a record whose office has no entry in the table reads as no office.
  const ElectionRankData& own =
      state.mCurrentElection == ElectionMgr::kRunning ? state.mMyElectionData : state.mMyLastElectionData;
  Label& office = label(kBody, kRole, kOwnNode, kOwnOfficeNode, kOwnOffice);
  if (own.roleId == 0) return office.setString(localText(kTextNotTakingPart));
  const int kind = state.mRankScreenList;
  const ElectionOffice* row = officeOf(kind, kind == ElectionMgr::kVoters ? own.voterOffice : own.candidateOffice);
  office.setString(row ? row->name : localText(kTextNoOffice));
}

// Tickets, time and search

void ElectionRankUI::showElectionTicket() {
  label(kBody, kTickets, kTicketLabels, kTemporaryCount)
      .setString(Utils::makeStr("%d", electionTicketCount(ElectionDataMgr::getTempTicketid())));
  label(kBody, kTickets, kTicketLabels, kPermanentCount)
      .setString(Utils::makeStr("%d", electionTicketCount(ElectionDataMgr::getPerpetualTicketid())));
}

void ElectionRankUI::describeTicket(Node* sender, int itemId, Point offset) {
  if (!sender || !sender->getParent()) return;
  node(kTicketDesc).setPosition(sender->getParent()->convertToWorld(sender->getPosition()) + offset);
  if (const ItemCfgDef* item = ItemCfg::getCfg(itemId)) {
    label(kTicketDesc, kTicketName).setString(item->ReadStr("name"));
    label(kTicketDesc, kTicketText).setString(item->shownDesc());
  }
}

void ElectionRankUI::onMenuItemElectItemDescEscOnClicked() { node(kTicketDesc).setPosition(kTicketAway); }

bool ElectionRankUI::closePopUp() {
  // The description has no flag of its own: at x = 3000 or beyond it counts as closed. The result
  // tells whether there was one to close.
  if (node(kTicketDesc).getPositionX() >= kTicketAway.x) return false;
  onMenuItemElectItemDescEscOnClicked();
  return true;
}

// The manager counts the seconds down; this only draws what is left, so the label cannot drift
// from the real time.
void ElectionRankUI::refreshCollingTimer() {
  Label& time = label(kTime, kTimeNode, kTimeLabel);
  if (election().mActRemainSeconds != 0) {
    time.setString(ElectionUI::refreshCollingTimerForAct());
    time.setVisible(true);
    time.setColor(kTimeColour);
  } else {
    time.setString(localText(kTextOver));
    time.setColor(kOverColour);
  }
}

void ElectionRankUI::setSearchImageState() {
  const bool running = election().mCurrentElection == ElectionMgr::kRunning;
  MenuItem& button = menuItem(kBody, kSearch, kSearchMenu, kSearchButton);
  button.setVisible(running);
  button.setEnabled(running);
  node(kBody, kSearch, kSearchDecorNode, kSearchDecor).setVisible(running);
}

void ElectionRankUI::onMenuItemSearchClicked() {
  mSearchOpened = true;
  const Size window = winSize();
  node(kSearchPanel).setPosition({window.width * 0.5f, window.height * 0.873f});
  // The panel is moved into view first, because the edit box takes its position from an anchor
  // inside the panel. In the other order the box would land at the parking place.
  createSearchEdit();
}

// The box is a child of the screen and not of the panel, so moving the panel away does not take it
// along; deleteSearchEdit handles both. A new box starts with the text kept in mSearchText.
void ElectionRankUI::createSearchEdit() {
  if (mSearchEdit) mSearchEdit->removeFromParent();
  mSearchEdit = make<EditBox>(kSearchBoxSize, "GuildLableBG.png");
  mSearchEdit->setMaxLength(kSearchLetters);
  mSearchEdit->setInputMode(InputMode::Any);
  mSearchEdit->setDelegate(this);
  mSearchEdit->setTouchPriority(kModalPriority);
  mSearchEdit->setText(mSearchText);
  mSearchEdit->setPosition(node(kSearchPanel, kSearchBoxNode, kSearchBoxAnchor).getWorldPosition() + Point(0, 5));
  addChild(mSearchEdit, kSearchDepth);
}

void ElectionRankUI::deleteSearchEdit() {
  node(kSearchPanel).setPosition({5000, 5000});
  if (mSearchEdit) mSearchEdit->removeFromParent();
  mSearchEdit = nullptr;
}

void ElectionRankUI::onMenuItemSearchCloseClicked() {
  deleteSearchEdit();
  if (mSearchList) mSearchList->removeFromParent();
  mSearchList = nullptr;
}

void ElectionRankUI::onMenuItemSearchResultClicked() {
  if (!mSearchOpened || !mSearchEdit) return;
  election().reqCrossServerElectionSearchRole(mSearchText);
}

// Each answer gets a new list in place of the old one, since a container loads its table once, in
// Init.
void ElectionRankUI::showSearchResult() {
  election().setElectionChoosed(-1);
  if (mSearchList) mSearchList->removeFromParent();
  mSearchList = ElectionRankContainer::create(this);
  mSearchList->Init();
  addChild(mSearchList, kSearchDepth);
}

void ElectionRankUI::onMenuItemCloseClicked() {
  // Closing the screen comes before the mode is set: onExit resets a mode that still belongs to
  // this screen, and would undo the overview's if that were not written afterwards. Mode, office
  // and election are then set before the request that reads them.
  uiMgr().removeLayer(this, true);
  ElectionMgr& state = election();
  state.mRequestMode = ElectionMgr::kOverview;
  state.mSelectedOffice = 1;
  state.mCurrentElection = ElectionMgr::kRunning;
  state.reqVoteRankList();
  showElectionUI();
}

// The search list

ElectionRankContainer* ElectionRankContainer::create(ElectionRankUI* owner) {
  auto* container = make<ElectionRankContainer>();
  container->mOwner = owner;
  return container;
}

// The cached looks go with the search list, so another player's look is asked for again
// afterwards. The manager is tested because the list may outlive it.
ElectionRankContainer::~ElectionRankContainer() {
  if (ElectionMgr::mCurrent) ElectionMgr::mCurrent->clearFashionCache();
}

void ElectionRankContainer::Init() {
  if (mCreated || !mOwner) return;
  // Four rows are visible and the rest scroll.
  mTable = make<TableView>(this, Size{kCellSize.width, kCellSize.height * 4});
  mTable->setDirection(ScrollDirection::Vertical);
  mTable->setFillOrder(FillOrder::TopDown);
  mTable->setDelegate(this);
  mTable->setAnchorPoint({0, 0});
  mTable->setTouchPriority(kModalPriority - 1);
  mTable->setPosition(under(mOwner).node(kSearchPanel, kSearchListAnchor).getWorldPosition());
  addChild(mTable);
  mTable->reloadData();
  mCreated = true;
}

int ElectionRankContainer::numberOfCellsInTableView(TableView*) {
  return ElectionMgr::mCurrent ? static_cast<int>(ElectionMgr::mCurrent->mSearchResults.size()) : 0;
}

// A cell may come back from another row with its parts in place. Parts are found by tag and added
// only when absent, so whatever depends on the row, including both visibilities, has to be set on
// every call.
TableViewCell* ElectionRankContainer::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = make<TableViewCell>();
  const std::vector<ElectionRankData>& rows = election().mSearchResults;
  if (index < 0 || index >= std::ssize(rows)) return cell;
  const ElectionRankData& row = rows[static_cast<std::size_t>(index)];
  const float y = kCellSize.height / 2;
  auto* backdrop = dynamic_cast<NineSlice*>(cell->getChildByTag(kBackdrop));
  if (!backdrop) backdrop = &addSlice(*cell, "GuilUItextframe.png", {450, 48}, {225, y}, kBackdrop);
  backdrop->setVisible(index % 2 == 0);
  // Each column keeps to its share of the row: a longer text is set smaller.
  const auto text = [&](int tag, float x, float width) -> Label& {
    if (auto* label = dynamic_cast<Label*>(cell->getChildByTag(tag))) return *label;
    Label& label = addLabel(*cell, " ", kCellFont, {x, y});
    label.setTag(tag);
    label.setMaxWidth(width);
    return label;
  };
  text(kCellName, 65, 125).setString(playertext::asText(row.name, playertext::kMostNameCharacters));
  text(kCellServer, 225, 145).setString(playertext::asText(row.serverName, playertext::kMostNameCharacters));
  text(kCellVotes, 380, 110).setString(Utils::makeStr("%d", row.votes));
  auto* chosen = dynamic_cast<NineSlice*>(cell->getChildByTag(kCellChosen));
  if (!chosen) chosen = &addSlice(*cell, "Chatting_Text_selected.png", {440, 44}, {225, y}, kCellChosen);
  chosen->setVisible(row.chosen);
  return cell;
}

void ElectionRankContainer::tableCellTouched(TableView*, TableViewCell* cell) {
  if (!cell || !mOwner) return;
  const int index = cell->getIndex();
  const std::vector<ElectionRankData>& rows = election().mSearchResults;
  if (index < 0 || index >= std::ssize(rows)) return;
  // Copied before it is shown, because showMySelfContent reads another player's record from
  // mChosen and not from the search results.
  election().mChosen = rows[static_cast<std::size_t>(index)];
  showModel(election().mChosen);
}

void ElectionRankContainer::showModel(const ElectionRankData& row) {
  ElectionRankUI* owner = mOwner;
  ElectionMgr& state = election();
  owner->deleteSearchEdit();
  state.mShownRows.push_back(row);
  // Search results are candidates of the running election, so the screen is switched there
  // whichever list was open, and the redraws below follow the new state.
  state.mCurrentElection = ElectionMgr::kRunning;
  state.mRankScreenList = ElectionMgr::kCandidates;
  state.mRankScreenOffice = row.candidateOffice;
  owner->showRankType();
  owner->showPostionName();
  // Set after showPostionName, which would use the flag up at once; it is meant for the next
  // drawing of the offices. A player who finds their own name gets their own record instead of the
  // search result, and no vote box.
  state.mSelfShown = isOwn(row);
  owner->showMySelfContent(!state.mSelfShown);
  owner->forgetSearchList();
  // Comes last because it can destroy this container; the owner was copied to a local at the
  // start, and no member is used after this line.
  removeFromParent();
}
