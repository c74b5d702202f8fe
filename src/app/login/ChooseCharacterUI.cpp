/*
 * Shows the account's characters in pages and lets the player start, delete or restore the
 * selected one, create another or log out. Filling the list has an order: setRolePageData makes
 * room for GameMgr::mRoleSize characters, addCharacterData fills one slot at a time, and
 * setContainerPos brings the strip to its page. The container reports a choice through
 * setSelectedRole, and the buttons act on the copy kept in mSelectedRole. Pages count from 1 here
 * but from 0 in PageSnap. Offline, demonstration characters fill the list and the game starts
 * without a request.
 */
#include "app/login/ChooseCharacterUI.h"

#include <algorithm>

#include "app/GameMgr.h"
#include "app/ShellAlerts.h"
#include "app/login/CharacterContainer.h"
#include "app/login/LoginLayer.h"
#include "common/Json.h"
#include "config/system/GameCfg.h"
#include "engine/base/Diagnostics.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "platform/AndroidPlatFormManage.h"
#include "protocol/messages/Session.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"
#include "uilogic/widgets/PageSnap.h"

ZORQ_SCREEN(ChooseCharacterUI, .layout = "CharacterSelection.layout");

namespace {

enum Tag {
  kButtons = 1200,
  kStartMenu = 1220,
  kStartItem = 1221,
  kDeleteCaption = 1260,
  kScrollView = 1300,
  kBackMenu = 1500,
  kBackItem = 1301,
};

enum Text {
  kTextConfirm = 10002,
  kTextCancel = 10003,
  // The demonstration characters take six ids in a row from here, 10381 to 10386.
  kTextFirstDemonstrationName = 10381,
  kTextNoSelection = 10388,
  kTextBeingDeleted = 10389,
  kTextDelete = 10390,
  kTextDeleteQuestion = 10391,
  kTextRestore = 10392,
  kTextTooManyRoles = 66090,
};

constexpr int kMaxRoles = 6;
constexpr engine::Point kViewFromCenter{-412, -228};

}  // namespace

// Extra data that cannot be parsed counts as no pending deletion.
int deleteTimeOf(const obj_role& role) {
  Json::Value extra;
  return qzJsonSafeParse(role.extraJson, extra) ? qzJsonAsInt(extra["deletetime"]) : 0;
}

// The record is stored before the request goes out, so that it is in place whenever the answer
// comes.
void selectRole(const obj_role& role) {
  GameMgr::mRoleData = role;
  GameMgr::BeginLoading("creating main role", LoadingType::MainRole);
  req_select_role request;
  request.roleId = role.roleId;
  request.deviceId = GameMgr::getDeviceId();
  Tcp::send(request);
}

ChooseCharacterUI* ChooseCharacterUI::current() {
  return GameMgr::mLoginLayer ? GameMgr::mLoginLayer->getChooseCharacterUI() : nullptr;
}

ChooseCharacterUI::ChooseCharacterUI() {
  on("onMenuItemLeftClicked", [this] { turnPage(-1); });
  on("onMenuItemRightClicked", [this] { turnPage(1); });
  on("onMenuItemStartGameClicked", &ChooseCharacterUI::onMenuItemStartGameClicked);
  on("onMenuItemCreateRoleClicked", &ChooseCharacterUI::onMenuItemCreateRoleClicked);
  on("onMenuItemDeleteRoleClicked", &ChooseCharacterUI::onMenuItemDeleteRoleClicked);
  on("onMenuItemGoBackClicked", &ChooseCharacterUI::onMenuItemGoBackClicked);
  answerKeys({}, "onMenuItemGoBackClicked");
  setTouchPriority(engine::Control::kDefaultPriority);
  // The strip and its buttons still get the touches, while this screen uses their end to snap to a
  // page.
  setSwallowsTouches(false);
  setTouchEnabled(true);
}

// The role list may arrive before the screen enters, while its scene fades in.
void ChooseCharacterUI::onLoaded() {
  mScrollView = &child<engine::ScrollView>(kScrollView);
  mContainer = dynamic_cast<CharacterContainer*>(mScrollView->getContainer());
  // The other methods use mContainer without a test, so a layout that lacks it gets an empty one.
  if (!mContainer) {
    engine::reportFault("CharacterSelection.layout: the scroll view holds no CharacterContainer");
    mContainer = engine::make<CharacterContainer>();
    mScrollView->setContainer(mContainer);
  }
  // Must come before the first character is added, since its selection calls back into this
  // screen.
  mContainer->setScreen(this);
}

void ChooseCharacterUI::onEnter() {
  UILayer::onEnter();
  Init();
  if (GameCfg::isOffline()) addDemonstrationRoles();
}

void ChooseCharacterUI::Init() {
  mScrollView->setPosition(screenCenter() + kViewFromCenter);
  // CreateRoleUI clears this flag on its way back and sends the request itself, so the list is not
  // asked for twice.
  if (uiMgr().mIsSwitchingRole) Tcp::send(req_getroles());
}

void ChooseCharacterUI::addDemonstrationRoles() {
  constexpr int kLevel = 50;
  // The count comes first, because setRolePageData derives the pages from it.
  GameMgr::mRoleSize = kMaxRoles;
  setRolePageData();
  for (int index = 0; index < kMaxRoles; ++index) {
    obj_role role;
    // The templates 1 to 6 thus appear once each.
    role.roleId = role.templateId = index + 1;
    role.level = kLevel;
    role.name = localText(kTextFirstDemonstrationName + index);
    addCharacterData(role);
  }
  setContainerPos();
}

void ChooseCharacterUI::setRolePageData() {
  // Rounds up: 4 characters give (4 + 2) / 3 = 2 pages and so 6 slots, and none give 0 pages.
  mPageCount = (GameMgr::mRoleSize + kRolesPerPage - 1) / kRolesPerPage;
  const engine::Size page = mScrollView->getViewSize();
  mScrollView->setContainerSize({page.width * mPageCount, page.height});
  mContainer->InitData(mPageCount * kRolesPerPage);
  showPageArrows();
}

void ChooseCharacterUI::addCharacterData(const obj_role& role) { mContainer->addData(role); }

int ChooseCharacterUI::getCharactersSize() const { return mContainer->getCharactersSize(); }

// The selection goes too, so that no button acts on a character that is no longer listed.
void ChooseCharacterUI::deleteCharacter() {
  mContainer->deleteCharacter();
  mSelectedRole.reset();
}

void ChooseCharacterUI::setContainerPos() {
  // The page may be out of range after a turn or after the list has shrunk. std::max keeps the
  // upper bound at 1 when there are no pages, as std::clamp needs a range that is not reversed.
  // mLastShownPage follows, so that a snap on this same page does not select anew.
  mCurrentPage = mLastShownPage = std::clamp(mCurrentPage, 1, std::max(mPageCount, 1));
  // The strip moves left by whole pages: with a view 800 wide, page 2 lies at -800, and its first
  // character has index 3.
  const engine::Point offset(-mScrollView->getViewSize().width * (mCurrentPage - 1), 0);
  mScrollView->setContentOffset(offset);
  mScrollView->setRestOffset(offset);
  mContainer->setSelectRole(kRolesPerPage * (mCurrentPage - 1));
  showPageArrows();
}

// May step past either end; setContainerPos clamps the page.
void ChooseCharacterUI::turnPage(int step) {
  mCurrentPage += step;
  setContainerPos();
}

// Runs at the end of touches on the screen and on a slot's button alike. PageSnap may change the
// index it is given, so the page is converted to count from 0 and back, and only then compared
// with the last one shown.
void ChooseCharacterUI::snapToPage() {
  int index = mCurrentPage - 1;
  PageSnap::adjustScrollView(mScrollView, mPageCount, &index);
  mCurrentPage = index + 1;
  showSelectRole(mCurrentPage);
  showPageArrows();
}

void ChooseCharacterUI::showPageArrows() {
  PageSnap::showArrows(*this, "onMenuItemLeftClicked", "onMenuItemRightClicked", mCurrentPage - 1, mPageCount);
}

void ChooseCharacterUI::showSelectRole(int page) {
  // The exchange stores the new page and yields the old one in a single step. While the page stays
  // the same, the player's own choice on it is kept.
  if (std::exchange(mLastShownPage, page) != page) mContainer->setSelectRole(kRolesPerPage * (page - 1));
}

void ChooseCharacterUI::setSelectedRole(const obj_role& role) {
  mSelectedRole = role;
  // The caption follows the same rule as onMenuItemDeleteRoleClicked: a time above 0 offers to
  // restore, otherwise to delete.
  setImgeLabelShowContent(deleteTimeOf(role) <= 0);
}

void ChooseCharacterUI::setImgeLabelShowContent(bool deletes) {
  label(kButtons, kDeleteCaption).setString(localText(deletes ? kTextDelete : kTextRestore));
}

void ChooseCharacterUI::setStartIamgeState(bool enabled) {
  menuItem(kButtons, kStartMenu, kStartItem).setEnabled(enabled);
}

void ChooseCharacterUI::setBackBtnEnable(bool enabled) { menuItem(kBackMenu, kBackItem).setEnabled(enabled); }

void ChooseCharacterUI::onMenuItemStartGameClicked() {
  if (!mSelectedRole) return showNotice(localText(kTextNoSelection));
  if (deleteTimeOf(*mSelectedRole) != 0) return showNotice(localText(kTextBeingDeleted));

  // Disabled before anything is sent, so that a second tap cannot ask again; it stays so until
  // setStartIamgeState(true).
  setStartIamgeState(false);
  // selectRole stores the record itself. Offline there is no answer to wait for, so the record is
  // stored here and the scene changes at once.
  if (!GameCfg::isOffline()) return selectRole(*mSelectedRole);
  GameMgr::mRoleData = *mSelectedRole;
  GameMgr::replaceScene(GameMgr::createGame());
}

void ChooseCharacterUI::onMenuItemCreateRoleClicked() {
  if (GameCfg::isOffline()) return;
  if (getCharactersSize() >= kMaxRoles) return showNotice(localText(kTextTooManyRoles));
  GameMgr::replaceScene(GameMgr::createCreation());
  // Relies on createCreation having set mCreation.
  GameMgr::mCreation->showCreateRoleUI();
}

// One button serves both ways: restoring is sent at once, while deleting first asks in a dialog
// and is sent by deleteRoleConfirm.
void ChooseCharacterUI::onMenuItemDeleteRoleClicked() {
  if (GameCfg::isOffline() || !mSelectedRole) return;
  if (deleteTimeOf(*mSelectedRole) > 0) {
    req_restore_role request;
    request.roleId = mSelectedRole->roleId;
    Tcp::send(request);
    return;
  }
  uiMgr().showDeleteRleDailog(localText(kTextDelete), localText(kTextDeleteQuestion),
                              CommonDialogPerform::deleteRoleConfirm, CommonDialogPerform::deleteRoelCancel,
                              localText(kTextConfirm), localText(kTextCancel));
}

void ChooseCharacterUI::onMenuItemGoBackClicked() {
  setBackBtnEnable(false);
  // With a count of 0, the back button of CreateRoleUI logs out as well, instead of returning to a
  // list.
  GameMgr::mRoleSize = 0;
  platformManager().logout();
}

void CommonDialogPerform::deleteRoleConfirm() {
  uiMgr().closeDeleteRoleDialog();
  // The dialog carries no character, so the selection is looked up at the moment of the
  // confirmation. If the screen has gone meanwhile, only the dialog is closed.
  const ChooseCharacterUI* characters = ChooseCharacterUI::current();
  if (!characters) return;
  req_delete_role request;
  request.roleId = characters->getSelectedRoleId();
  Tcp::send(request);
}
