/*
 * Runs the first screen from the server lookup to the login. On entry it builds the form and
 * normally asks the web for a server; the answer arrives in recieveThreadMessage, and setServer
 * stores that server and connects to it. A login from a button goes through loginConnect, which
 * needs the stored server, opens a new connection and sends the server check before the account is
 * passed on. The answers to account logins and guest account requests return through
 * recieveThreadMessage too, told apart by their type.
 */
#include "app/login/LoginUI.h"

#include "app/GameMgr.h"
#include "app/ShellAlerts.h"
#include "app/login/LoginLayer.h"
#include "app/login/ServerSelect.h"
#include "app/login/WebAnswers.h"
#include "app/update/AutoUpdater.h"
#include "common/Hashes.h"
#include "common/Json.h"
#include "common/Log.h"
#include "common/LogFile.h"
#include "common/Settings.h"
#include "common/Singleton.h"
#include "config/system/GameCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/SeparateValues.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "features/merchant/Merchant.h"
#include "features/social/Social.h"
#include "http/HttpUtils.h"
#include "platform/AndroidPlatFormManage.h"
#include "platform/AndroidPlatformMgr.h"
#include "protocol/messages/Account.h"
#include "protocol/messages/Session.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

ZORQ_SCREEN(LoginUI, .layout = "Login.layout");

namespace {

// These must match the tags in the layout, where find(), label() and node() follow them from
// parent to child.
enum Tag {
  kPanel = 1200,
  kFirstCaption = 1231,
  kLastCaption = 1233,
  kAccountMarker = 1400,
  kPasswordMarker = 1500,
  kServerName = 2000,
  kTourist = 1300,
  kTouristMenu = 1301,
  kTouristItem = 1302,
};
/// Each holds one item, whose tag is one more.
constexpr int kPanelMenus[] = {1220, 1210, 1600};

enum Text {
  kTextNoConnection = 10356,
  kTextRegisterNeedsServer = 10357,
  kTextNoAccount = 10358,
  kTextNoPassword = 10359,
  kTextLoginNeedsServer = 10360,
  kTextMustUpdate = 66150,
  kTextTouristWarning = 66657,
  kTextVersion = 10413,
  kTextChannel = 10414,
};

constexpr AccountLoginTexts kAccountLoginTexts{
    .noConnection = kTextNoConnection, .refusals = {10351, 10352, 10353}, .emptyAnswer = 10354, .errorPage = 10355};

constexpr int kServerSelectDepth = 120;
constexpr engine::Size kBoxSize{250, 45};
constexpr float kVersionFontSize = 18;
constexpr float kVersionMargin = 8;

/// If so, after an alert that quits.
bool mustUpdateFirst() {
  const bool outdated = HttpUtils::isClientNeedToAutoUpdate();
  if (outdated) showQuitAlert(kTitleWarning, localText(kTextMustUpdate));
  return outdated;
}

}  // namespace

// Also null when the layer was filled without a login screen, as in offline mode.
LoginUI* LoginUI::current() { return GameMgr::mLoginLayer ? GameMgr::mLoginLayer->getLoginUI() : nullptr; }

LoginUI* LoginUI::create() {
  const std::string layout = AndroidPlatformMgr::getLoginUILayout();
  // The cast gives null if the loader built something else, so callers have to check the result,
  // as LoginLayer::createContent does.
  return dynamic_cast<LoginUI*>(addGxengbuilderLayer("LoginUI", LoginUILoader::loader(), layout.c_str()));
}

std::string LoginUI::deleteStringLastSpace(std::string text) {
  // find() gives the first space, so "bob " becomes "bob", but "a b " stays as it is: its first
  // space is at 1, not at 3. The empty test is needed because size() - 1 would wrap to npos, which
  // is also what find() returns for an empty text, and pop_back() would then run on nothing.
  if (!text.empty() && text.find(' ') == text.size() - 1) text.pop_back();
  return text;
}

LoginUI::LoginUI() {
  on("onMenuItemConfirmClicked", &LoginUI::onMenuItemConfirmClicked);
  on("onMenuItemRegisterClicked", &LoginUI::onMenuItemRegisterClicked);
  on("onMenuItemServerSelectionClicked", &LoginUI::onMenuItemServerSelectionClicked);
  on("onMenuItemTouristsLoginClicked", &LoginUI::onMenuItemTouristsLoginClicked);
  on("onMenuItemWeChatConfirmClicked", [] {});

  // Wraps a platform login so that it starts only when loginConnect() succeeds. The handler keeps
  // a plain pointer to this screen and must not outlive it.
  const auto connectThen = [this](void (AndroidPlatFormManage::*logIn)()) {
    return [this, logIn] {
      if (loginConnect()) (platformManager().*logIn)();
    };
  };
  on("onMenuItemPlatformConfirmClicked", connectThen(&AndroidPlatFormManage::platformAccountLogin));
  on("onMenuItemgoogleClicked", connectThen(&AndroidPlatFormManage::googleLogin));
  on("onMenuItemfacebookClicked", connectThen(&AndroidPlatFormManage::facebookLogin));

  setTouchPriority(engine::Control::kDefaultPriority);
  setTouchEnabled(true);
}

// A layout has these members only if its channel has such a login.
bool LoginUI::bindMember(const std::string& name, engine::Node* node) {
  auto* item = dynamic_cast<engine::MenuItem*>(node);
  const bool isKnown = name == "menuGoogleLogin" || name == "menuFacebookLogin" || name == "menuWeiXinLogin";
  if (isKnown && item) mButtons.push_back(item);
  // False for an unknown name, and also for a known one whose node is not a menu item; neither
  // adds a button.
  return isKnown && item;
}

void LoginUI::onEnter() {
  UILayer::onEnter();
  // Has to be read before Init(), which decides by it whether to build the account form.
  mUseAccountForm = platformManager().isUsePlatformLogin();
  // Only warns at this point: the screen is built all the same, and loginConnect() asks again
  // before a login.
  mustUpdateFirst();
  Init();
}

void LoginUI::Init() {
  forgetChatDraft();
  setServerName(" ");
  setTouristsLoginImageIsShow();
  // Leaves before the panel's buttons, the account form and the server lookup, so the rest of the
  // screen must cope without them.
  if (GameCfg::isSkipLoginUI) return skipLogin();

  for (const int menu : kPanelMenus) {
    // The path runs from the panel through the menu to its item, for example 1200, 1220, 1221. An
    // item that is not found is left out of mButtons.
    if (auto* item = find<engine::MenuItem>(kPanel, menu, menu + 1)) mButtons.push_back(item);
  }
  if (mUseAccountForm) addAccountForm();

  AndroidPlatFormManage& platform = platformManager();
  platform.initLogin();
  platform.initLogin(this);
  platform.checkRebootApp();
  platform.finishMainUI();

  if (!SeparateValues::isGovernmentVersion()) addVersionLabels();
  if (!platform.isUsePlatformServer()) requestServer();
}

void LoginUI::skipLogin() {
  // An open connection is reused. If none can be opened, no request is sent.
  if (!GameMgr::mIsConnent && !GameMgr::connectServer()) return;
  req_login request;
  request.account = GameCfg::testAccount;
  request.passwordDigest = md5(GameCfg::testPassword);
  Tcp::send(request);
}

void LoginUI::addAccountForm() {
  // keepTyped() has to be called before the screen enters its scene; otherwise the saved values
  // are loaded here and the boxes are filled with them.
  if (!mKeepsTyped) {
    mAccount = Settings::getAccount();
    mPassword = Settings::getPassword();
  }
  mAccountBox = addBox("EditAccount", kAccountMarker, mAccount);
  mPasswordBox = addBox("EditPassword", kPasswordMarker, mPassword);
  for (int tag = kFirstCaption; tag <= kLastCaption; ++tag) outline(label(kPanel, tag), engine::color::kWhite);
}

engine::EditBox* LoginUI::addBox(const char* section, int markerTag, const std::string& text) {
  // The layout only marks the place. The marker's world position is converted because the box
  // becomes a child of this screen, not of the marker's parent.
  const engine::Point place = convertToLocal(node(kPanel, markerTag).getWorldPosition());
  engine::EditBox* box = UIMgr::createCEditBox(section, this, place.x, place.y, kBoxSize.width, kBoxSize.height);
  // The member then stays null, which setBtnEnable() allows for.
  if (!box) return nullptr;
  box->setInputMode(engine::InputMode::SingleLine);
  box->setText(text);
  addChild(box);
  return box;
}

/// What a player may be asked for when reporting a fault: the version of the game and the distribution it came from,
/// in words, in a corner.
void LoginUI::addVersionLabels() {
  const auto addLine = [this](const std::string& text, float belowTop) {
    addLabel(*this, text, kVersionFontSize, {kVersionMargin, engine::winSize().height - belowTop})
        .setAnchorPoint({0, 0.5f});
  };
  addLine(localText(kTextVersion, AutoUpdater::recordedUpdateVersion()), 15);
  addLine(localText(kTextChannel, GameCfg::clientChannel), 38);
}

void LoginUI::requestServer() {
  const Server& last = GameMgr::mCurServer;
  // One positive id is enough: a server with id 0 and viewId 12 is still looked up. The default is
  // asked for only when neither is positive.
  if (last.id > 0 || last.viewId > 0) {
    HttpUtils::asynRequestServerInfo(last.id, last.viewId, this);
  } else {
    HttpUtils::asynRequestDefaulServer(this);
  }
}

void LoginUI::setTouristsLoginImageIsShow() {
  Node* tourist = find(kTourist);
  if (!tourist) return;
  // Offered while no account is saved, or whenever the flag is set. Visibility and the item's
  // enabled state are changed together so that they agree.
  const bool offered = Settings::getAccount().empty() || SeparateValues::sIsShowTouristsLoginImage;
  tourist->setVisible(offered);
  menuItem(kTourist, kTouristMenu, kTouristItem).setEnabled(offered);
}

bool LoginUI::setServer(const Server& server) {
  // Stored before the test, so an unusable server replaces the former one too, and loginConnect()
  // then refuses until a valid one arrives. The shown name and an open connection are left alone
  // in that case.
  mServer = server;
  if (server.id <= 0) return false;
  platformManager().setServerId(std::to_string(server.id));
  setServerName(server.name);

  // An open connection may belong to the former server, so it is closed before the current server
  // changes. connectServer() is given no server, hence mCurServer is set ahead of it.
  if (GameMgr::mIsConnent) GameMgr::closeSocket();
  GameMgr::mCurServer = mServer;
  return GameMgr::connectServer();
}

void LoginUI::setServerName(const std::string& name) { label(kPanel, kServerName).setString(name); }

void LoginUI::setEditingPostion(bool show) { placeOrPark(*this, show); }

// The first button stands for all, since setBtnEnable() switches them together. Without buttons
// the answer is false.
bool LoginUI::isWaiting() const { return !mButtons.empty() && !mButtons.front()->isEnabled(); }

void LoginUI::keepTyped(const LoginUI& other) {
  mAccount = other.mAccount;
  mPassword = other.mPassword;
  mKeepsTyped = true;
}

void LoginUI::setBtnEnable(bool enable) {
  for (engine::MenuItem* button : mButtons) button->setEnabled(enable);
  // Both boxes are null when the account form is not in use.
  for (engine::EditBox* box : {mAccountBox, mPasswordBox}) {
    if (box) box->setTouchEnabled(enable);
  }
}

// Only the stored text loses the space; the box goes on showing what was typed. Any box but the
// account's counts as the password's.
void LoginUI::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
  (box == mAccountBox ? mAccount : mPassword) = deleteStringLastSpace(text);
}

void LoginUI::onDestroy() { removeFromParent(); }

// True when both are filled in.
bool LoginUI::isEditBoxNull() const {
  if (!mAccount.empty() && !mPassword.empty()) return true;
  // One notice at a time: if both are empty, the account is asked for first.
  showNotice(localText(mAccount.empty() ? kTextNoAccount : kTextNoPassword));
  return false;
}

bool LoginUI::loginConnect() {
  if (mustUpdateFirst()) return false;
  if (mServer.id <= 0) {
    // No notice with a platform server, because the confirm button then goes on to the platform's
    // login even though this returns false.
    if (!platformManager().isUsePlatformServer()) showNotice(localText(kTextLoginNeedsServer));
    return false;
  }

  GameMgr::mCurServer = mServer;
  // Drops the connection that setServer() may have opened, so that each login starts on a new one.
  // The check below can be sent only once that is up.
  GameMgr::closeSocket();
  if (!GameMgr::connectServer()) return false;

  req_verify_server_info check;
  check.serverId = mServer.id;
  check.clientVersion = GameCfg::clientVersion;
  Tcp::send(check);
  Settings::saveLastServerInfo(mServer);
  askWebNotices();
  return true;
}

void LoginUI::askWebNotices() {
  // The answers go to singletons, not to a screen, so they do not depend on the login screen still
  // being there.
  HttpUtils::asynRequestPlatformNotice(&Singleton<PlatformNoticeDelegate>::Instance());
  if (GameFunctionCfg::functionData.BBSUsingState == FunctionType::ServerControl) {
    HttpUtils::asynRequestJumpWebsite(&Singleton<JumpWebsiteDelegate>::Instance());
  }
}

void LoginUI::onMenuItemConfirmClicked() {
  // isEditBoxNull() returns true when both fields are filled in, so the negation stops a click
  // with an empty one, after its notice.
  if (mUseAccountForm && !isEditBoxNull()) return;
  // loginConnect() is tried first in either case, but with a platform server its failure does not
  // stop the login.
  if (loginConnect() || platformManager().isUsePlatformServer()) {
    if (mUseAccountForm) {
      platformManager().loginDovAnu(this, mAccount, mPassword);
    } else {
      platformManager().login(mAccount, mPassword);
    }
  }
  // Saved once the server lets the player in: a mistyped password must not replace the one that works.
  Settings::holdAccountAndPassword(mAccount, mPassword);
  Settings::saveLastServerInfo(GameMgr::mCurServer);
}

void LoginUI::onMenuItemRegisterClicked() {
  if (!mUseAccountForm) return platformManager().platformRegister();
  if (mServer.id == 0) return showNotice(localText(kTextRegisterNeedsServer));
  GameMgr::replaceScene(GameMgr::createCreation());
  // mCreation is used without a test, so createCreation() has to come first.
  GameMgr::mCreation->showRegisterUI();
}

void LoginUI::onMenuItemServerSelectionClicked() {
  auto* selection = UILayer::load<ServerSelect>();
  if (!selection) return;
  getParent()->addChild(selection, kServerSelectDepth);
  // Parked, not removed: the screen keeps its state, and setEditingPostion(true) brings it back.
  // If the selection could not be loaded, this line is not reached and the screen stays in place.
  setEditingPostion(false);
}

void LoginUI::onMenuItemTouristsLoginClicked() {
  // The guest login runs only from the first callback; the empty second one leaves the screen as
  // it is.
  AlertDialog::createTwoButtonAlert(localText(kTitleWarning), localText(kTextTouristWarning),
                                    {this, &LoginUI::loginGameByTouristsAccount}, {}, true);
}

void LoginUI::loginGameByTouristsAccount() {
  Settings::dropHeldAccountAndPassword();  // the guest's login saves no account
  // The first guest login has to fetch an account, and onTouristAccount() then saves it and goes
  // on with the login. Later ones use the saved account at once.
  if (Settings::getTouristsAccount().empty()) {
    startReqTouristsAccountAndPassword();
  } else {
    startLoginGameByTouristsAccount();
  }
}

void LoginUI::startReqTouristsAccountAndPassword() { HttpUtils::asynRequestTouristsAccountAndPassWord(this); }

void LoginUI::startLoginGameByTouristsAccount() {
  if (!loginConnect()) return;
  HttpUtils::asynRequestDovAnuLogin(this, Settings::getTouristsAccount(), Settings::getTouristPassword());
}

void LoginUI::recieveThreadMessage(ThreadMessage& message) {
  switch (message.type) {
    case ThreadMessageType::DefaultServer: return onDefaultServer(message);
    case ThreadMessageType::ServerInfo: return onServerInfo(message);
    case ThreadMessageType::AccountLogin: return onAccountLogin(message);
    case ThreadMessageType::TouristAccount: return onTouristAccount(message);
    default: return;
  }
}

void LoginUI::retryServerLookup() {
  // A server that is starting or restarting answers soon; until then this screen has no server to log in to.
  constexpr float kRetrySeconds = 2;
  // A failed lookup comes back here, so the attempts go on every two seconds until one is
  // answered. requestServer() chooses afresh each time, so a current server set in the meantime is
  // looked up instead of the default.
  scheduleOnce(&LoginUI::requestServer, kRetrySeconds);
}

void LoginUI::onDefaultServer(const ThreadMessage& answer) {
  // Only a failed request is repeated. An answer that arrives but cannot be parsed is logged, and
  // no new lookup follows.
  if (answer.value != 0) return retryServerLookup();
  Json::Value root;
  if (qzJsonSafeParse(answer.text, root)) {
    setServer(readServerEntry(root["default"], ServerKeys::Words));
  } else {
    Log::error("HttpUtils getDefaultServer can't parse result json:{}", answer.text);
  }
}

void LoginUI::onServerInfo(const ThreadMessage& answer) {
  if (answer.value != 0) return retryServerLookup();
  Json::Value root;
  if (!qzJsonSafeParse(answer.text, root)) {
    ZORQ_WARNING("HttpUtils getServerInfo can't parse result json:%s", answer.text);
  } else if (qzJsonAsInt(root["ret"]) != 0) {
    // Not tried again either: the web service did answer, and mServer stays as it was.
    ZORQ_WARNING("server don't exists!!!");
  } else {
    setServer(readServerEntry(root["data"], ServerKeys::Words));
  }
}

void LoginUI::onAccountLogin(const ThreadMessage& answer) {
  // The buttons are released only when the login did not go through; otherwise they are left as
  // they are.
  if (!finishAccountLogin(answer, kAccountLoginTexts)) setBtnEnable(true);
}

void LoginUI::onTouristAccount(const ThreadMessage& answer) {
  if (answer.value != 0) return showAlert(kTitleNotice, localText(kTextNoConnection));

  Json::Value root;
  // Parsing comes first and data must be an object before it is searched by key. Damaged answers
  // and those without a name thus both end with an empty name and the same alert.
  const bool hasData = qzJsonSafeParse(answer.text, root) && root["data"].isObject();
  const std::string name = hasData ? qzJsonAsString(root["data"]["uname"]) : "";
  if (name.empty()) {
    // The answer stays out of the log: even a damaged one may hold the password.
    Log::error("the account service named no tourist account in its {} bytes", answer.text.size());
    return showAlert(kTitleNotice, localText(kTextNoConnection));
  }
  // Saved before the login starts, because startLoginGameByTouristsAccount() reads the account
  // back from Settings.
  Settings::saveTouristsAccount(name, qzJsonAsString(root["data"]["pwd"]));
  startLoginGameByTouristsAccount();
}
