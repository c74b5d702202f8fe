/*
 * Runs the social panel that slides in over the town HUD: lists of friends, nearby players and
 * search results, a search box, a menu for the tapped player, and notices of friend requests and
 * friends coming online. The records stay with FriendsMgr and OtherRoleMgr; messages and events
 * bring a role id, which is looked up there before a row is added or changed. A tap on a row
 * stores the selection that the role menu's buttons act on later. Whenever setFriendsNodeShow
 * takes effect, it puts the menu and the search box away and returns to the friends tab.
 */
#include "features/social/SocialPanel.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "config/pvp/SyncPvpCfg.h"
#include "config/role/RoleCfg.h"
#include "config/shop/VipCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleMgr.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "features/UiMessage.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatTicker.h"
#include "features/social/ChatingUI.h"
#include "features/social/FriendsMgr.h"
#include "features/social/Social.h"
#include "hooks/Events.h"
#include "hooks/RoleEvents.h"
#include "hooks/TeamRoomEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // The indentation follows the node tree, and lookups pass the tags from the outside in, as in
  // menuItem(kPanel, kNearbyTab, kNearbyButton). The values have to agree with the tags in the
  // panel's layout.
  kPanel = 4000,
    kNearbyTab = 4001,
      kNearbyButton = 4002,
    kFriendsTab = 4003,
      kFriendsButton = 4004,
    kSearchTab = 4005,
      kSearchButton = 4006,
    kFriendCount = 4500,
  kRoleMenu = 5000,
    kFriendButton = 5001,  // a menu
      kFriendCaption = 5002,
    kIntimacy = 5005,
    kDuelMenu = 5006, kDuelButton = 5007,
    kCloseMenu = 5008,
    kCard = 5010,
  kRequestTip = 6000,
    kRequestMenu = 6001,
      kRequestIcon = 6002,
  kSearchBox = 7000,
};
// clang-format on

enum TextId {
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextIntimacy = 10517,
  kTextDeleteFriend = 10518,
  kTextAddFriend = 10519,
  kTextDeleteQuestion = 10520,
  kTextNotWithYourself = 10521,
  kTextRequest = 10522,
  kTextRequestTitle = 10523,
  kTextAccept = 10524,
  kTextDecline = 10525,
  kTextFriendCount = 10526,
  kTextCameOnline = 66272,
  kTextRobotStays = 66631,
  kTextRobotNoDuel = 66632,
  kTextNoNameToFind = 77221,
};

constexpr int kListDepth = 1;
constexpr float kSlideSeconds = 0.1f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.3f;
// A notice stands for 3 seconds and then fades for 1, so it is removed 4 seconds after it
// appeared.
constexpr float kTipSeconds = 3;
constexpr float kFadeSeconds = 1;
/// While out, the panel, its role menu and its search box open over the whole HUD, the rings of its icons included, and
/// stay under the notice of a woken boss (170).
constexpr int kOutDepth = townhud::kRingDepth + 1;
/// The town's own layers (the map, the players) come after, and the HUD's buttons before.
constexpr int kCloserPriority = 2;
// A new notice appears at y 160; when the next one comes, the older moves 20 units up to y 180 to
// make room.
constexpr Point kNewTipPlace{750, 160};
constexpr Point kOldTipPlace{750, 180};
constexpr Size kSearchSize{200, 40};
constexpr int kSearchLength = 12;

/// While the panel is out, a tap on the town beside it puts it away, and so does Escape; the tap goes no further.
/// Escape leaves the panel's search and role menu to the HUD under it first, whose closers they are.
class PanelCloser final : public engine::Layer {
 public:
  explicit PanelCloser(SocialPanel& panel) : mPanel(panel) {
    setTouchPriority(kCloserPriority);
    setTouchEnabled(true);
  }

  // A touch on the panel's own pieces is declined and so left to them. One beside them is claimed
  // here and acts when the finger lifts.
  bool onTouchBegan(const engine::Touch& touch) override { return !mPanel.covers(touch.location); }
  // This call takes the closer itself out of the panel, so nothing of this object may be used
  // after it.
  void onTouchEnded(const engine::Touch&) override { mPanel.setFriendsNodeShow(false, false); }
  bool onDialogKey(engine::EditKey key) override {
    // Returning false passes the key on. This happens for keys other than Escape, and for Escape
    // while the search box or the role menu is out.
    if (key != engine::EditKey::Escape || mPanel.showsSearchOrMenu()) return false;
    mPanel.setFriendsNodeShow(false, false);
    return true;
  }

 private:
  SocialPanel& mPanel;
};

// Needs a main role with its friends manager; neither is tested here. Code that may run without
// them, such as onExit, has to check first.
FriendsMgr& friends() { return *World::mMainRole->mFriendsMgr; }
OtherRoleMgr& others() { return *World::mOtherRoleMgr; }

/// Without the spaces at its end, so that a name of spaces alone is no name.
std::string trimmedName(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

tableViewData rowOf(const obj_friendRoleinfo& role) {
  // A friend's record carries its own online state, and the row counts as a robot just when the
  // record's robot value is exactly 1.
  return {.roleId = role.roleId,
          .name = role.name,
          .level = role.level,
          .templateId = role.templateId,
          .online = role.online,
          .sceneId = role.cityState,
          .robot = role.robot == 1};
}

tableViewData rowOf(const obj_roleinfo& role) {
  // Nearby and found players have no online state taken from their record, so the row is marked
  // online with 1. The robot field is left at its default.
  return {.roleId = role.roleId,
          .name = role.roleName,
          .level = role.roleLvl,
          .templateId = role.tpltId,
          .online = 1,
          .sceneId = role.cityState};
}

int maxIntimacy() {
  // The maximum depends on the main role's job and level; without a matching row it is 0.
  const RoleCfgDef* row = RoleCfg::getCfg(World::mMainRole->getJob(), World::mMainRole->getLvl());
  return row ? row->getMaxfriendly() : 0;
}

void pulse(Node& node) {
  node.stopAllActions();
  node.setScale(1);
  node.runAction(
      act::forever(act::sequence({act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1)})));
}

void setCaption(MenuItem& button, const std::string& text) {
  if (Label* caption = button.getCaption()) caption->setString(text);
}

void stopPulse(Node& node) {
  // Stopping the actions can leave the node at some size between 1 and 1.3, hence the reset.
  node.stopAllActions();
  node.setScale(1);
}

}  // namespace

ZORQ_LAYOUT_CLASS(SocialPanel);

// Looked up anew on each call and null without a town HUD, so callers test the result and do not
// keep it.
SocialPanel* SocialPanel::current() {
  MainUI* hud = MainUI::current();
  return hud ? dynamic_cast<SocialPanel*>(hud->getChildByTag(townhud::kSocialPanel)) : nullptr;
}

SocialPanel::SocialPanel() : TagAccess(this) {
  const auto hidden = [this] { return mSocialPanelHidden; };
  const auto scrolled = [this] { onScrolled(); };
  // The three lists are made alike. Each gets a way to ask whether the panel is hidden, and its
  // kind is bound into the touch callback, so that onTouched knows which list the row came from.
  for (auto [view, tab] : {std::pair{&mFriendsView, RoleInforTableView::kFriends},
                           {&mNearbyView, RoleInforTableView::kNearby},
                           {&mSearchView, RoleInforTableView::kSearch}}) {
    const auto kind = tab;  // a named copy, which the lambda below may capture
    *view = make<RoleInforTableView>(
        kind, hidden, [this, kind](const tableViewData& row) { onTouched(kind, row); }, scrolled);
    addChild(*view, kListDepth);  // over the panel's card, which the layout adds later
  }
  mSearchEdit = UIMgr::createCEditBox("EditSearch", this, 0, 0, kSearchSize.width, kSearchSize.height);
  if (mSearchEdit) {
    mSearchEdit->setMaxLength(kSearchLength);
    mSearchEdit->setInputMode(engine::InputMode::SingleLine);
    // The edit box waits here as a parked child of the panel; the first setSearchEditShow moves it
    // into the search box node.
    park(*mSearchEdit);
    addChild(mSearchEdit);
  }
}

void SocialPanel::onEnter() {
  Node::onEnter();
  // Listening starts before the lists are requested below, so that nothing they report through
  // recv is missed. onExit undoes both this and the mHeard subscriptions.
  friends().addListener(this);
  mHeard.on<TownRoleEntered>([this](const TownRoleEntered& entered) { addASceneRole(entered.roleId); });
  mHeard.on<TownRolesCleared>([this](const TownRolesCleared&) { clearSceneRoles(); });
  mHeard.on<TownRoleLeft>([this](const TownRoleLeft& left) { deleteASceneRole(left.roleId); });
  mHeard.on<SearchResultAdded>([this](const SearchResultAdded& found) { addSearchFriend(found.roleId); });
  mHeard.on<FriendStateChanged>([this](const FriendStateChanged& changed) { changeFriendRoleState(changed.roleId); });
  mHeard.on<TownRoleStateChanged>(
      [this](const TownRoleStateChanged& changed) { changeOtherAndSearchRoleState(changed.roleId); });
  // Forced, because an unforced call returns at once while the panel counts as hidden, and the
  // starting state would not be set.
  setFriendsNodeShow(false, true);
  park(node(kRoleMenu));
  setSearchEditShow(false);
  node(kRequestTip).setVisible(false);
  friends().uiGetFriendList();
  friends().uiGetAckFriendList();
  // Players who were in the scene before the panel subscribed raise no event for it, so they are
  // read from the manager. addASceneRole skips an id that is already listed, so one that comes
  // both ways appears once.
  for (const obj_roleinfo& role : others().getSceneRoleList()) addASceneRole(role.roleId);
  showMyFriendsNum();
}

void SocialPanel::onExit() {
  // The main role or its manager may be gone already when the HUD is taken down, and friends()
  // would then go through a null pointer.
  if (World::mMainRole && World::mMainRole->mFriendsMgr) friends().removeListener(this);
  mHeard.clear();
  Node::onExit();
}

void SocialPanel::recv(int code, int roleId, Point, int) {
  // The cases that break go on to refresh the friend count below. A change of online state returns
  // early, as do codes that the panel does not handle.
  switch (code) {
    case UiMessage::FriendAdded: addAFriend(roleId); break;
    // The row is refreshed for both directions of the change; showFriendsOnlineTips itself drops
    // the one where the friend went offline.
    case UiMessage::FriendOnlineChanged: changeFriendOnline(roleId); return showFriendsOnlineTips(roleId);
    case UiMessage::FriendRequest:
      addDataToFrienfsTipslist(roleId);
      addFriendTips();
      break;
    case UiMessage::FriendRemoved:
    case UiMessage::RemovedByFriend: deleteFriends(roleId); break;
    default: return;
  }
  showMyFriendsNum();
}

// The lists

RoleInforTableView& SocialPanel::list(RoleInforTableView::Kind kind) const {
  switch (kind) {
    case RoleInforTableView::kNearby: return *mNearbyView;
    case RoleInforTableView::kSearch: return *mSearchView;
    default: return *mFriendsView;
  }
}

void SocialPanel::addAFriend(int roleId) {
  const obj_friendRoleinfo* role = friends().getFrinedInfo(roleId);
  // An id that the manager does not know is ignored, and one that is already in the list is not
  // added twice. The nearby and the search list keep the same rule.
  if (role && !mFriendsView->find(roleId)) mFriendsView->addData(rowOf(*role));
}

void SocialPanel::addASceneRole(int roleId) {
  const obj_roleinfo* role = others().getSceneRoleInfo(roleId);
  if (role && !mNearbyView->find(roleId)) mNearbyView->addData(rowOf(*role));
}

void SocialPanel::addSearchFriend(int roleId) {
  const obj_roleinfo* role = others().getSearchRole(roleId);
  if (role && !mSearchView->find(roleId)) mSearchView->addData(rowOf(*role));
}

void SocialPanel::changeFriendOnline(int roleId) {
  const obj_friendRoleinfo* role = friends().getFrinedInfo(roleId);
  if (role && mFriendsView->hasTable()) mFriendsView->refreshData(rowOf(*role));
}

void SocialPanel::deleteFriends(int roleId) {
  if (mFriendsView->hasTable()) mFriendsView->deleteData(roleId);
}

void SocialPanel::deleteASceneRole(int roleId) { mNearbyView->deleteData(roleId); }
void SocialPanel::clearSceneRoles() { mNearbyView->deleteAllData(); }
void SocialPanel::clearSearchFriend() { mSearchView->deleteAllData(); }

void SocialPanel::changeFriendRoleState(int roleId) {
  const obj_friendRoleinfo* role = friends().getFrinedInfo(roleId);
  if (role && mFriendsView->hasTable()) mFriendsView->changeRoleState(roleId, role->cityState);
}

void SocialPanel::changeOtherAndSearchRoleState(int roleId) {
  // One player can stand in the nearby list and among the search results at once, so both are
  // tried, each with the record from its own source.
  if (const obj_roleinfo* role = others().getSceneRoleInfo(roleId); role && mNearbyView->hasTable()) {
    mNearbyView->changeRoleState(roleId, role->cityState);
  }
  if (const obj_roleinfo* role = others().getSearchRole(roleId); role && mSearchView->hasTable()) {
    mSearchView->changeRoleState(roleId, role->cityState);
  }
}

// The panel and its tabs

bool SocialPanel::covers(Point world) const {
  for (const int part : {kPanel, kRoleMenu, kSearchBox}) {
    const Node* holder = getChildByTag(part);
    if (!holder || !holder->isVisible() || isParked(*holder)) continue;
    // The pieces are tested one by one and not the holder's own box, so a tap in a gap between
    // them counts as beside the panel.
    for (const Node* piece : holder->getChildren()) {
      if (piece->isVisible() && piece->getWorldBoundingBox().contains(world)) return true;
    }
  }
  return false;
}

void SocialPanel::setFriendsNodeShow(bool show, bool force) {
  // An unforced call can put away a panel that is out but cannot bring out a hidden one. Callers
  // that want to open it have to pass force.
  if (!force && mSocialPanelHidden) return;
  Node& panel = node(kPanel);
  // A slide still under way must end here. Were a slide out left running, its closing hide() would
  // make a panel that was just opened vanish.
  panel.stopAllActions();
  mSocialPanelHidden = !show;
  setDepth(show ? kOutDepth : townhud::kSocialPanelDepth);
  // The closer exists while the panel is out; the test keeps a second show from adding another
  // one.
  if (show && !mCloser) {
    mCloser = engine::make<PanelCloser>(*this);
    addChild(mCloser.get());
  } else if (!show && mCloser) {
    mCloser->removeFromParent();
  }
  // Out of the window, its tabs are hidden as well.
  if (show) {
    // An earlier slide out ended by hiding the panel, so it is made visible before it moves. The
    // lists are put in their place once the slide is over.
    panel.setVisible(true);
    panel.runAction(act::sequence({act::moveTo(kSlideSeconds, {0, 0}), act::call([this] { tableViewMove(); })}));
  } else {
    panel.runAction(act::sequence({act::moveTo(kSlideSeconds, {RoleInforTableView::kPanelWidth, 0}), act::hide()}));
    // On the way out the lists go back to their base points at once, without waiting for the
    // slide.
    for (RoleInforTableView* view : {mFriendsView, mNearbyView, mSearchView}) {
      if (view->hasTable()) view->getTableView()->setPosition(view->basePoint());
    }
  }
  putMenuAway();
  setSearchEditShow(false);
  setRoleTableViewShow(kFriendsTab);
}

bool SocialPanel::showsSearchOrMenu() const {
  const Node* search = getChildByTag(kSearchBox);
  const Node* menu = getChildByTag(kRoleMenu);
  // A node that is missing counts as not shown, the same as one that is parked.
  return (search && !isParked(*search)) || (menu && !isParked(*menu));
}

void SocialPanel::tableViewMove() {
  for (RoleInforTableView* view : {mFriendsView, mNearbyView}) {
    if (view->hasTable())
      view->getTableView()->setPosition(view->basePoint() - Point(RoleInforTableView::kPanelWidth, 0));
  }
}

void SocialPanel::onMenuItemFriendClicked() {
  // The hidden flag serves as the wish to show, which makes this a toggle. Force is needed, since
  // an unforced call on a hidden panel does nothing.
  setFriendsNodeShow(mSocialPanelHidden, true);
  uiMgr().removeAllLayer();
  uiMgr().hideAllLayer();
  // The HUD is moved back when it stands off to the side, so that the panel, which is its child,
  // comes into view.
  if (MainUI* hud = MainUI::current(); hud && hud->getPositionX() != 0) uiMgr().moveTownHud({});
}

void SocialPanel::setMainUIFriendsListShow() {
  // Claiming to be hidden makes the toggle below take its opening side, so a panel that is already
  // out stays out instead of closing.
  mSocialPanelHidden = true;
  onMenuItemFriendClicked();
}

void SocialPanel::setRoleTableViewShow(int tab) {
  // Inside the class a plain tab name means the class's own constant, which the tab argument and
  // mShownTab use; the same name after :: is the layout's tag. Mixing them up would make the
  // comparison or the node lookup miss.
  const struct {
    int tab;
    int menu;
    int button;
    RoleInforTableView* view;
  } tabs[] = {{kNearbyTab, ::kNearbyTab, kNearbyButton, mNearbyView},
              {kFriendsTab, ::kFriendsTab, kFriendsButton, mFriendsView},
              {kSearchTab, ::kSearchTab, kSearchButton, mSearchView}};
  for (const auto& each : tabs) {
    const bool chosen = each.tab == tab;
    // The search tab stays pressable, to search again.
    menuItem(kPanel, each.menu, each.button).setEnabled(!chosen || each.tab == kSearchTab);
    placeOrPark(*each.view, chosen);
  }
  mShownTab = tab;
  // The menu belongs to a row of the list that was shown before, so it goes away with the change
  // of tab.
  putMenuAway();
  node(kPanel, kFriendCount).setVisible(tab == kFriendsTab);
}

void SocialPanel::onMenuItemNearFriendClicked() {
  setRoleTableViewShow(kNearbyTab);
  setSearchEditShow(false);
}

void SocialPanel::onMenuItemFriendListClicked() {
  setRoleTableViewShow(kFriendsTab);
  setSearchEditShow(false);
}

void SocialPanel::onMenuItemSearchFriendClicked() {
  // Pressing search while it is already chosen must not store the search tab as the one to go back
  // to, or a cancel would lead back to the search.
  if (mShownTab != kSearchTab) mTabBeforeSearch = mShownTab;
  setRoleTableViewShow(kSearchTab);
  setSearchEditShow(true);
  // Results of the previous search are emptied as soon as a new one begins.
  if (mSearchView->hasTable()) clearSearchFriend();
}

void SocialPanel::setSearchEditShow(bool show) {
  Node& box = node(kSearchBox);
  placeOrPark(box, show, Point(World::getWidth() * 0.5f, World::getHeight() * 0.5f));
  if (!mSearchEdit) return;
  // The edit box is the dialog's, which the names over the street stay under, and goes with it.
  if (mSearchEdit->getParent() != &box) {
    // Taking the edit box from its parent drops the parent's hold on it. This handle keeps it
    // alive until the new parent has it, and Cleanup::No keeps its actions from being ended by the
    // move.
    const engine::Handle<Node> kept(mSearchEdit);
    mSearchEdit->removeFromParent(engine::Cleanup::No);
    box.addChild(mSearchEdit, mSearchEdit->getDepth());
  }
  // Relative to the search box node, which is the parent by now.
  mSearchEdit->setPosition(0, 20);
}

void SocialPanel::editBoxTextChanged(EditBox*, const std::string& text) {
  // A name is looked for as the words that it shows: typed colour marks go, as they do from a chat line.
  mSearchText = trimmedName(playertext::asText(text, playertext::kMostNameCharacters));
}

void SocialPanel::onMenuItemConfirmSearchClicked() {
  // With no name there is nobody to look for: the line closes as a cancel does, and says why.
  if (mSearchText.empty()) {
    onMenuItemCancelSearchClicked();
    return failTip(kTextNoNameToFind);
  }
  // The request has to go out before closeSearchLine, which clears mSearchText.
  others().reqSearchSomeOne(mSearchText);
  closeSearchLine();
}

// A search left without a name leaves an empty list under a tab that does not read as chosen: the panel goes back to
// the list that it showed before.
void SocialPanel::onMenuItemCancelSearchClicked() {
  closeSearchLine();
  setRoleTableViewShow(mTabBeforeSearch);
}

void SocialPanel::closeSearchLine() {
  // Both the stored name and the text in the edit box are emptied. A later confirm without typing
  // then finds no name, instead of repeating the old search.
  mSearchText.clear();
  if (mSearchEdit) mSearchEdit->setText("");
  setSearchEditShow(false);
}

// The role menu

bool SocialPanel::isHudParked() const {
  const MainUI* hud = MainUI::current();
  return hud && isParked(*hud);
}

void SocialPanel::onTouched(RoleInforTableView::Kind kind, const tableViewData& row) {
  if (isHudParked()) return;
  // The fields are copied because the menu's buttons act later, when the row may have left its
  // list.
  mSelectedRoleName = row.name;
  mSelectedRoleId = row.roleId;
  mSelectedRoleLvl = row.level;
  mSelectedRoleTplt = row.templateId;
  mSelectedListKind = kind;
  // Decides what the menu's friend button does. A search result that is already a friend opens
  // with delete, another one with add; a row of the friends list opens with delete.
  const bool addMode =
      kind == RoleInforTableView::kNearby || (kind == RoleInforTableView::kSearch && !friends().isMyFriend(row.roleId));
  setAddFriendTipShow(true, addMode);
}

void SocialPanel::onScrolled() {
  if (isHudParked()) return;
  // The menu stands beside the row that was tapped, and scrolling moves that row away, so both the
  // selection and the menu are dropped.
  list(mSelectedListKind).clearSelection();
  if (!isParked(node(kRoleMenu))) park(node(kRoleMenu));
}

void SocialPanel::setAddFriendTipShow(bool show, bool addMode) {
  if (!show) {
    park(node(kRoleMenu));
    // The list's highlight is cleared, but the stored id and name stay until the next tap on a
    // row.
    list(mSelectedListKind).clearSelection();
    return;
  }
  // The menu sits 365 units in from the right edge, at half height: in a world of 960 by 640 that
  // is (595, 320).
  node(kRoleMenu).setPosition(World::getWidth() - 365, World::getHeight() * 0.5f);
  mAddFriendMode = addMode;
  // The level itself is enough: with duel_lvl at 20, a role of level 19 gets no duel button and
  // one of level 20 does.
  const bool duels = World::mMainRole && World::mMainRole->getLvl() >= SynPvpFuntionCfg::mCfgDef.duel_lvl;
  menuItem(kRoleMenu, kDuelMenu, kDuelButton).setVisible(duels);
  Label& intimacy = label(kRoleMenu, kIntimacy);
  closeUpRoleMenu(duels, intimacy);
  intimacy.setVisible(!addMode);
  if (addMode) {
    setCaption(menuItem(kRoleMenu, kFriendButton, kFriendCaption), localText(kTextAddFriend));
    return;
  }
  // A friend whose record is not found is shown with an intimacy of 0.
  const obj_friendRoleinfo* role = friends().getFrinedInfo(mSelectedRoleId);
  intimacy.setString(localText(kTextIntimacy, role ? role->intimacy : 0, maxIntimacy()));
  setCaption(menuItem(kRoleMenu, kFriendButton, kFriendCaption), localText(kTextDeleteFriend));
}

/// Close and the friendship under it take the duel's row while duels are hidden, and the card ends under them; its top
/// stays where it is.
void SocialPanel::closeUpRoleMenu(bool duels, Label& intimacy) {
  constexpr float kRow = 54;             // from one button's middle to the next one's
  constexpr float kUnderClose = 46;      // from Close's middle to the friendship's
  constexpr float kCardUnderClose = 78;  // from Close's middle to the card's lower edge
  // The duel row is the fixed point that this method reads but does not move, so it can run for
  // each opening without drift. With that row at y 200, Close lands at 146 when duels show and at
  // 200 when they do not.
  const float closeY = node(kRoleMenu, kDuelMenu).getPositionY() - (duels ? kRow : 0);
  node(kRoleMenu, kCloseMenu).setPositionY(closeY);
  intimacy.setPositionY(closeY - kUnderClose);
  Node& card = node(kRoleMenu, kCard);
  Node& picture = *card.getChildren().front();  // the card's own, at its middle
  // The top is worked out before the size changes, and the card is then centred between top and
  // bottom. With the top at 350 and Close at 146, the bottom is 68, the height 282 and the middle
  // 209; the next call gets 209 + 141 = 350 again.
  const float top = card.getPositionY() + picture.getContentSize().height / 2;
  const float bottom = closeY - kCardUnderClose;
  picture.setContentSize({picture.getContentSize().width, top - bottom});
  card.setPositionY((top + bottom) / 2);
}

void SocialPanel::onMenuItemAddToFriendClicked() {
  if (mAddFriendMode) {
    friends().reqAddFriend(mSelectedRoleId);
    return putMenuAway();
  }
  // Robot friends cannot be deleted: the tip is shown and no question is asked.
  if (friends().isMyRobotFriend(mSelectedRoleId)) return failTip(kTextRobotStays);
  const obj_friendRoleinfo* role = friends().getFrinedInfo(mSelectedRoleId);
  // Nothing is deleted yet. The role menu stays behind the question, and deleteMyFriend acts on
  // the stored id when the player agrees.
  uiMgr().showCommonDialog(localText(kTextDeleteFriend),
                           localText(kTextDeleteQuestion, role ? role->intimacy : 0, maxIntimacy()),
                           {this, &SocialPanel::deleteMyFriend}, {this, &SocialPanel::cancelDeleteMyFriend},
                           localText(kTextOk), localText(kTextCancel));
}

void SocialPanel::deleteMyFriend() {
  friends().reqDeleteFriend(mSelectedRoleId);
  uiMgr().closeCommonDialog();
  putMenuAway();
}

// The role menu is left as it was, so the player is back where the question was asked.
void SocialPanel::cancelDeleteMyFriend() { uiMgr().closeCommonDialog(); }

void SocialPanel::onMenuItemChatingClicked() {
  if (mSelectedRoleId == World::mMainRole->getServerInstID()) return failTip(kTextNotWithYourself);
  if (ChatingUI* chat = uiMgr().show<ChatingUI>()) {
    // The chat is given the copied fields of the selection, so it does not depend on the row still
    // being listed.
    chat->chatWithNearFriend(mSelectedRoleId, mSelectedRoleName, mSelectedRoleLvl, mSelectedRoleTplt);
  } else if (ChatingUI* open = uiMgr().find<ChatingUI>()) {
    // When show returns null, a chat screen that is already there is looked up and turned to the
    // same player.
    open->chatWithNearFriend(mSelectedRoleId, mSelectedRoleName, mSelectedRoleLvl, mSelectedRoleTplt);
  }
  if (TownHud* hud = TownHud::current()) hud->setChatButtonToggle(false);
  // Cleared before setChatingImageIsShow, whose refresh of the red dot reads this flag.
  ChatDataMgr::setHasNewMessage(false);
  setChatingImageIsShow(false);
  putMenuAway();
}

void SocialPanel::onMenuItemMakeDuleClicked() {
  // For a robot friend the tip is all that happens: no duel is asked for and the menu stays.
  if (friends().isMyRobotFriend(mSelectedRoleId)) return failTip(kTextRobotNoDuel);
  events::publish(DuelAsked{mSelectedRoleId});
  setChatingImageIsShow(false);
  putMenuAway();
  // A role that is walking a found path stops, as it does when the HUD's chat button opens the
  // chat.
  if (coreSide().getIsFindingPath()) {
    coreSide().setIsFindingPath(false);
    World::mMainRole->stand("stand");
  }
}

void SocialPanel::onMenuItemCheeckRoleInforClicked() { events::publish(PlayerDetailsAsked{mSelectedRoleId}); }

void askSocialPanelPlayerDetails() {
  if (SocialPanel* panel = SocialPanel::current()) panel->onMenuItemCheeckRoleInforClicked();
}

std::optional<int> firstFriendRequest() {
  const SocialPanel* panel = SocialPanel::current();
  // Having no panel and having no waiting request give the same answer, no value. New requests are
  // added at the end, so the front is the oldest.
  if (!panel || panel->getAddFrienfsTipslist().empty()) return std::nullopt;
  return panel->getAddFrienfsTipslist().front();
}

void answeredFriendRequest(int roleId) {
  if (SocialPanel* panel = SocialPanel::current()) {
    // The id leaves the list before the tip is refreshed, because addFriendTips shows the tip by
    // whether the list is empty.
    panel->eraseFrienfsTipslist(roleId);
    panel->addFriendTips();
  }
}

void showSocialFriendTips() {
  if (SocialPanel* panel = SocialPanel::current()) panel->addFriendTips();
}

void hideSocialFriendTips() {
  if (SocialPanel* panel = SocialPanel::current()) panel->hideFriendTips();
}

// Counts, requests and notices

void SocialPanel::showMyFriendsNum() {
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(World::mMainRole->getVipLvl());
  // Robot friends are left out of the count. The limit comes from the role's VIP level and is 0
  // when that level has no row.
  label(kPanel, kFriendCount)
      .setString(localText(kTextFriendCount, friends().getMyNotRobotFriendSum(), vip ? vip->friendmaxcount : 0));
}

void SocialPanel::showFriendsOnlineTips(int roleId) {
  const obj_friendRoleinfo* role = friends().getFrinedInfo(roleId);
  // The same message also reports a friend going offline, for which no notice is shown.
  if (!role || role->online == 0) return;
  // Notices that are gone leave empty weak handles behind; these are dropped first, so that the
  // sizes tested below count live notices.
  std::erase_if(mOnlineTipLabels, [](const Weak<Node>& each) { return !each; });
  // At most two notices stand at once. The first, A, appears at y 160; when B comes, A moves to
  // 180 and B takes 160; when C comes, A is removed, B moves to 180 and C takes 160.
  if (mOnlineTipLabels.size() == 1) {
    mOnlineTipLabels.front()->setPosition(kOldTipPlace);
  } else if (mOnlineTipLabels.size() == 2) {
    mOnlineTipLabels.back()->setPosition(kOldTipPlace);
    mOnlineTipLabels.front()->removeFromParent();
    mOnlineTipLabels.erase(mOnlineTipLabels.begin());
  } else {
    for (const Weak<Node>& each : mOnlineTipLabels) each->removeFromParent();
    mOnlineTipLabels.clear();
  }
  Label& notice = addLabel(*this, localText(kTextCameOnline, role->name), 20, kNewTipPlace, color::kYellow);
  mOnlineTipLabels.emplace_back(&notice);
  notice.runAction(act::sequence({act::delay(kTipSeconds), act::fadeOut(kFadeSeconds),
                                  act::callWithNode([this](Node& label) { removeFriendsOnlinecallback(&label); })}));
}

void SocialPanel::removeFriendsOnlinecallback(Node* label) {
  // The entry is erased while the label still exists, so the comparison is with a live pointer,
  // and no handle to it stays in the list.
  std::erase_if(mOnlineTipLabels, [label](const Weak<Node>& each) { return !each || each.get() == label; });
  label->removeFromParent();
}

void SocialPanel::addDataToFrienfsTipslist(int roleId) {
  // A repeated request from the same player keeps its first place and is not listed twice.
  if (std::find(mFriendRequests.begin(), mFriendRequests.end(), roleId) == mFriendRequests.end()) {
    mFriendRequests.push_back(roleId);
  }
}

void SocialPanel::eraseFrienfsTipslist(int roleId) {
  if (const auto found = std::find(mFriendRequests.begin(), mFriendRequests.end(), roleId);
      found != mFriendRequests.end()) {
    mFriendRequests.erase(found);
  }
}

void SocialPanel::addFriendTips() {
  // Published first, so that listeners are told even when the tip itself is hidden just below.
  events::publish(FriendRequestsShown{});
  // A waiting guild application takes precedence: the friend tip stays hidden while this flag is
  // set, though the requests remain in the list.
  if (MainUI::mHasGuildApplyMessage) return hideFriendTips();
  Node& tip = node(kRequestTip);
  MenuItem& icon = menuItem(kRequestTip, kRequestMenu, kRequestIcon);
  const bool waiting = !mFriendRequests.empty();
  tip.setVisible(waiting);
  icon.setEnabled(waiting);
  // The exchange uses up the flag, so the pulse starts once and further requests do not restart
  // it. As waiting is tested first, an empty list leaves the flag untouched.
  if (waiting && std::exchange(mFriendTipBlinkReady, false)) pulse(icon);
}

void SocialPanel::hideFriendTips() {
  Node& tip = node(kRequestTip);
  // With the tip already hidden there is nothing to stop, and mFriendTipBlinkReady keeps its
  // value.
  if (!tip.isVisible()) return;
  MenuItem& icon = menuItem(kRequestTip, kRequestMenu, kRequestIcon);
  stopPulse(icon);
  tip.setVisible(false);
  icon.setEnabled(false);
  mFriendTipBlinkReady = true;
}

void SocialPanel::onMenuItemAddFriendTipsClicked() {
  // Pressing the icon ends its pulse and arms the flag, so the next addFriendTips with a request
  // waiting starts it again.
  mFriendTipBlinkReady = true;
  stopPulse(menuItem(kRequestTip, kRequestMenu, kRequestIcon));
  if (mFriendRequests.empty()) return;
  const obj_friendRoleinfo* request = friends().getAckFriend(mFriendRequests.front());
  // The request stays in the list until one of the two answers takes it out. If its record is not
  // found, the question shows an empty name and level 0.
  uiMgr().showCommonDialog(localText(kTextRequestTitle),
                           localText(kTextRequest, request ? request->name : "", request ? request->level : 0),
                           {this, &SocialPanel::confirmAddFriends}, {this, &SocialPanel::cancelAddFriends},
                           localText(kTextAccept), localText(kTextDecline));
}

void SocialPanel::confirmAddFriends() {
  // The list can have become empty while the question was open, for instance through
  // answeredFriendRequest; then the dialog just closes.
  if (!mFriendRequests.empty()) {
    const int roleId = mFriendRequests.front();
    // Removed before addFriendTips runs, so the tip goes away after the last request and stays
    // while others wait.
    mFriendRequests.erase(mFriendRequests.begin());
    friends().reqAgreeFriend(true, roleId);
    addFriendTips();
  }
  uiMgr().closeCommonDialog();
}

void SocialPanel::cancelAddFriends() {
  if (!mFriendRequests.empty()) {
    const int roleId = mFriendRequests.front();
    mFriendRequests.erase(mFriendRequests.begin());
    // A refusal is sent as well, through the same call with false, and the request leaves the list
    // just as an accepted one does.
    friends().reqAgreeFriend(false, roleId);
    addFriendTips();
  }
  uiMgr().closeCommonDialog();
}
