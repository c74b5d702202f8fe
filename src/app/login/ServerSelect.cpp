/*
 * Shows the servers as horizontally paged buttons and connects the login screen to the one that is
 * chosen. Entering the screen requests the list; the answer comes back to recieveThreadMessage, is
 * parsed into Server values and goes through addServerDatas to initControl, which builds the
 * scroll view anew. The ServerContainer inside it reads the owner's list while it is being
 * constructed, so the list has to be stored first. Each button's tag carries the server's index
 * back to the tap handler. Pages count from 1 in mCurPage, but from 0 in buttonPosition and
 * PageSnap.
 */
#include "app/login/ServerSelect.h"

#include <algorithm>

#include "app/GameMgr.h"
#include "app/ShellAlerts.h"
#include "app/login/LoginUI.h"
#include "app/login/WebAnswers.h"
#include "common/Json.h"
#include "common/LogFile.h"
#include "engine/widgets/ScrollView.h"
#include "http/HttpUtils.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

ZORQ_SCREEN(ServerSelect, .layout = "ServerSelection.layout");

using engine::ControlEvent;
using engine::Point;

namespace {

// The kFirst values are bases to which a server's index is added: server 13 has button 2013, badge
// 3013 and name 4013. They lie 1000 apart, so the ranges do not meet below 1000 servers.
enum Tag { kLastServer = 1900, kLastServerName = 5002, kFirstButton = 2000, kFirstBadge = 3000, kFirstName = 4000 };
enum ServerState { kUnderRepair = 1, kClosed = 2 };

constexpr engine::Size kPageSize{830, 310};
// The x is minus half of kPageSize.width (830 / 2 = 415) and has to follow it when the page width
// changes.
constexpr Point kViewFromCenter{-415, -230};
constexpr int kColumns = 3;
// Has to stay a multiple of kColumns, because buttonPosition takes the column from the overall
// index and not from the place on the page.
constexpr int kServersPerPage = 12;

constexpr const char* kButtonImage = "SeverUI_ServerBtn_Normal.png";
constexpr const char* kClickedImage = "SeverUI_ServerBtn_Clicked.png";
constexpr float kClickedSeconds = 0.1f;
// Longer than kClickedSeconds, so the tapped button has its normal image back before the screen
// goes.
constexpr float kLeaveDelay = 0.3f;

// Fills a page row by row, downwards from kFirst. Index 16 is on page 1 (the second), in row 16 %
// 12 / 3 = 1 and column 16 % 3 = 1: one button step right and one down, shifted by 830 for the
// page.
Point buttonPosition(int index, engine::Size button) {
  constexpr Point kFirst{150, 265};
  const int page = index / kServersPerPage;
  const int row = index % kServersPerPage / kColumns;
  const int column = index % kColumns;
  return kFirst + Point(column * button.width * 1.1f + page * kPageSize.width, -row * button.height * 1.3f);
}

/// Null for a server without a badge.
const char* badgeOf(const Server& server) {
  // The state outranks isNew: a new server under repair shows the repair badge.
  if (server.state == kUnderRepair) return "SeverUI_RepairedServer.png";
  if (server.state == kClosed) return "SeverUI_ClosedServer.png";
  return server.isNew ? "SeverUI_NewServer.png" : nullptr;
}

// False when there is no login screen or it turns the server down; the callers then leave the list
// open.
bool connectTo(const Server& server) {
  LoginUI* login = LoginUI::current();
  return login && login->setServer(server);
}

}  // namespace

ServerSelect::ServerSelect() {
  on("onMenuItemGoBackClicked", &ServerSelect::backToLogin);
  on("onMenuItemGoBackLoginClicked", &ServerSelect::onLastLoginButtonClicked);
  on("onMenuItemLeftBtnClicked ", [this] { turnPage(-1); });  // the layouts spell it with the blank
  on("onMenuItemRightBtnClicked", [this] { turnPage(1); });
  setTouchPriority(engine::Control::kDefaultPriority);
  setTouchEnabled(true);
}

void ServerSelect::onEnter() {
  UILayer::onEnter();
  showLastLoginTitleName(GameMgr::mCurServer.name);
  HttpUtils::asynRequestServerList(this);
}

void ServerSelect::showLastLoginTitleName(const std::string& name) {
  label(kLastServer, kLastServerName).setString(name.empty() ? " " : name);
}

void ServerSelect::recieveThreadMessage(ThreadMessage& message) {
  if (message.type != ThreadMessageType::ServerList || message.value != 0) return;

  Json::Value root;
  if (!qzJsonSafeParse(message.text, root)) {
    ZORQ_WARNING("HttpUtils getServerList can't parse json:%s", message.text);
    return showAlert(kTitleError, "HttpUtils getServerList can't parse json");
  }
  if (const int result = qzJsonAsInt(root["ret"]); result != 0) {
    ZORQ_WARNING("HttpUtils getServerList can't get result.!!! result:%d", result);
    return showAlert(kTitleError, "HttpUtils getServerList can't get result");
  }

  GameMgr::mIsSuperIP = qzJsonAsInt(root["super"]) != 0;
  std::vector<Server> servers;
  // A missing serverList, or one that is no array, counts as an empty list and raises no alert. An
  // entry that is no object still takes a place, as a default Server.
  if (const Json::Value& list = root["serverList"]; list.isArray()) {
    for (const Json::Value& entry : list) servers.push_back(readServerEntry(entry, ServerKeys::Letters));
  }
  addServerDatas(std::move(servers));
}

void ServerSelect::addServerDatas(std::vector<Server> servers) {
  mServers = std::move(servers);
  initControl();
}

void ServerSelect::initControl() {
  if (mScrollView) mScrollView->removeFromParent();
  mCurPage = 1;
  // Rounds up: 24 servers give 35 / 12 = 2 pages, 25 give 36 / 12 = 3, and none give 0, with which
  // turnPage refuses every step.
  mPageCount = static_cast<int>((mServers.size() + kServersPerPage - 1) / kServersPerPage);

  auto* container = engine::make<ServerContainer>(*this);
  container->setContentSize({mPageCount * kPageSize.width, kPageSize.height});
  mScrollView = engine::make<engine::ScrollView>(kPageSize, container);
  mScrollView->setDirection(engine::ScrollDirection::Horizontal);
  mScrollView->setPosition(screenCenter() + kViewFromCenter);
  addChild(mScrollView);
}

// PageSnap takes the page through the pointer and may change it. Storing it back lets the arrows
// go on from the page where a drag ended.
void ServerSelect::snapToPage() {
  int index = mCurPage - 1;
  PageSnap::adjustScrollView(mScrollView, mPageCount, &index);
  mCurPage = index + 1;
}

void ServerSelect::turnPage(int step) {
  const int page = mCurPage + step;
  if (!mScrollView || page < 1 || page > mPageCount) return;
  mCurPage = page;
  // The content moves left to show later pages: page 3 needs an offset of -1660.
  const Point offset(-(page - 1) * kPageSize.width, 0);
  mScrollView->setContentOffset(offset);
  mScrollView->setRestOffset(offset);
}

void ServerSelect::onLastLoginButtonClicked() {
  if (connectTo(GameMgr::mCurServer)) backToLogin();
}

// Nothing after the removal uses a member, so the rest does not depend on this screen outliving
// it.
void ServerSelect::backToLogin() {
  removeFromParent();
  if (LoginUI* login = LoginUI::current()) login->setEditingPostion(true);
}

ServerContainer::ServerContainer(ServerSelect& owner) : mOwner(owner) { createControl(); }

void ServerContainer::createControl() {
  int index = 0;
  for (const Server& server : mOwner.getServers()) addServer(index++, server);
}

void ServerContainer::addServer(int index, const Server& server) {
  CItemButton* button = CItemButton::create(kButtonImage);
  const engine::Size size = button->getContentSize();
  const Point center = buttonPosition(index, size);
  button->setPosition(center);
  button->addHandler(ControlEvent::DragInside, [this] { onReceiveDragInsideClicked(); });
  button->addHandler(ControlEvent::TouchUpInside, [this](Node* sender) { onReceiveTouchUpInsideClicked(sender); });
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     [this] { onReceiveTouchUpOutsideClicked(); });
  addChild(button, 0, kFirstButton + index);

  if (const char* badge = badgeOf(server)) {
    addSprite(*this, badge, center + Point(size.width / 2 - 9, 5)).setTag(kFirstBadge + index);
  }
  outline(addLabel(*this, server.name, 22, center)).setTag(kFirstName + index);
}

// Clearing the flag here matters: left set by a drag that ended off the button, it would swallow
// the next tap.
void ServerContainer::onReceiveTouchUpOutsideClicked() {
  mOwner.snapToPage();
  mIsDragging = false;
}

void ServerContainer::onReceiveTouchUpInsideClicked(Node* button) {
  mOwner.snapToPage();
  // Reads and clears the flag in one step. A drag released over a button has only moved the list,
  // so it must not choose a server.
  if (std::exchange(mIsDragging, false)) return;

  clickedAction();  // another button may still be lit
  mClickedButton = static_cast<CItemButton*>(button);
  mClickedButton->getBackgroundSprite()->setImage(kClickedImage);
  scheduleOnce(&ServerContainer::clickedAction, kClickedSeconds);
  // Undoes the tag's base: 2013 - 2000 = 13. The index fits because the container is rebuilt
  // whenever the list is replaced.
  if (connectTo(mOwner.getServers().at(button->getTag() - kFirstButton))) {
    scheduleOnce(&ServerContainer::chooseGoback, kLeaveDelay);
  }
}

// Runs from the timer and at the start of the next tap. Taking the pointer out makes a second call
// do nothing.
void ServerContainer::clickedAction() {
  if (CItemButton* button = std::exchange(mClickedButton, nullptr))
    button->getBackgroundSprite()->setImage(kButtonImage);
}
