/*
 * Forwards the game's login, payment, logo and settings calls to the one channel adapter that init
 * or a setter has put in place, and quietly does nothing when there is none. A second adapter, for
 * Google, is used here only to receive order answers: setPayDirection picks it, and the order
 * handler switches back to the channel afterwards. Google purchase checks take a loop of their
 * own: sendGooglePayResultToServer counts an attempt on the channel adapter and posts it, and the
 * delegate then has the purchase forgotten or handed in again. A few calls go straight to Java or
 * the HTTP layer, adapter or not.
 */
#include "platform/AndroidPlatFormManage.h"

#include "common/Json.h"
#include "config/system/GameCfg.h"
#include "http/HttpUtils.h"
#include "platform/AndroidPlatFormInterface.h"
#include "platform/Java.h"
#include "platform/JavaHelpers.h"
#include "platform/PlatformConfig.h"
#include "protocol/messages/Payment.h"
#include "tcp/Registry.h"

namespace {

constexpr int kUsageLoginAnswered = 1500;
constexpr int kMaxVerifyRetries = 3;
constexpr const char* kActivityClass = "org/gxeng2dx/lib/Gxeng2dxActivity";

/// Hears the verification service's replies about Google purchases.
class AndroidPlatFormManageDelegate : public ThreadDelegateProtocol {
 public:
  void recieveThreadMessage(ThreadMessage& message) override {
    // The adapter is looked up when the reply arrives, not when the request was sent, because init
    // or a setter may have replaced or removed it in between.
    AndroidPlatFormInterface* adapter = platformManager().getAndroidPlatFormInterface();
    if (!adapter) return;
    if (message.value != 0) {
      // The count already includes the attempt that has just failed. Failures that find 1, 2 or 3
      // ask for another attempt; the fourth failure finds 4, and nothing more is asked for.
      if (adapter->getGameServerTimes() <= kMaxVerifyRetries) adapter->googleVerifyPurchaseData();
      return;
    }
    // A message with value 0 ends the run of failures, so the next purchase starts with its full
    // number of attempts.
    adapter->setGameServerTimes(0);
    // A reply without a code confirms nothing, and the purchase must not be forgotten on it.
    Json::Value reply;
    if (qzJsonSafeParse(message.text, reply) && qzJsonAsString(reply["errorcode"]) == "0") {
      adapter->googleRemovePurchaseData(qzJsonAsString(reply["desc"]));
    }
  }
};

void hander_ack_register_order(const ack_register_order& ack) {
  AndroidPlatFormManage& manager = platformManager();
  // Stays null when the chosen adapter has not been set; the answer is then dropped, but the
  // direction is still reset below.
  AndroidPlatFormInterface* adapter = nullptr;
  if (manager.getPayDirection() == PayDirection::Channel) adapter = manager.getAndroidPlatFormInterface();
  if (manager.getPayDirection() == PayDirection::Google) adapter = manager.getAndroidGooglePlatFormInterface();
  if (adapter) adapter->reqGameServerOrderCallback(ack.errorCode, ack.orderId, ack.amount);
  // Google has to be chosen again before each order. This runs after the callback, so a direction
  // that the callback itself sets is overwritten.
  manager.setPayDirection(PayDirection::Channel);
}

// Nothing else names the handler, so this constant, though never read, is what ties it to the
// packet.
const PacketHandlers<hander_ack_register_order> handlers;

}  // namespace

// Constructor and destructor are defined here, not in the header, because the unique_ptr members
// need the complete adapter type, which the header only declares.
AndroidPlatFormManage::AndroidPlatFormManage() = default;
AndroidPlatFormManage::~AndroidPlatFormManage() = default;

AndroidPlatFormManage* AndroidPlatFormManage::sharedAndroidPlatFormManage() {
  // Built on the first call and kept until the program ends. Callers share it and cannot delete
  // it, as the destructor is private.
  static AndroidPlatFormManage manager;
  return &manager;
}

bool AndroidPlatFormManage::init(int channelNumber) {
  // The old adapter goes first, so a number without an entry leaves none behind instead of the
  // previous channel's. The Google adapter is not touched.
  mAdapter = nullptr;
  for (const ChannelTag& entry : PlatformConfig::tags()) {
    if (entry.number != channelNumber) continue;
    // An entry that says nothing about the login keeps the present value, which may come from
    // setUsePlatformLogin or an earlier init.
    mUsePlatformLogin = entry.usePlatformLogin.value_or(mUsePlatformLogin);
    // The loop runs on after a match, so if two entries carried the same number, the later one's
    // adapter would replace the earlier one's.
    mAdapter = ChannelAdapter::create(entry.tag);
  }
  return true;
}

void AndroidPlatFormManage::setAndroidPlatFormInterface(std::unique_ptr<AndroidPlatFormInterface> adapter) {
  // Takes ownership and destroys the previous adapter, so pointers fetched earlier with the getter
  // must not be used afterwards. Passing null removes the adapter.
  mAdapter = std::move(adapter);
}

void AndroidPlatFormManage::setAndroidGooglePlatFormInterface(std::unique_ptr<AndroidPlatFormInterface> adapter) {
  mGoogleAdapter = std::move(adapter);
}

void AndroidPlatFormManage::finishMainUI() {
  if (mAdapter) mAdapter->finishMainUI();
  // The gamepad steps depend on the settings alone and run without an adapter too. The icon
  // setting counts only when the support itself is on.
  if (GameCfg::isOpenXiaoJiHandel != 1) return;
  java::call(kActivityClass, "initXiaoJiHandle");
  if (GameCfg::isHiddenXiaoJiHandelIcon == 1) java::call(kActivityClass, "hiddenHandelConnectIcon");
}

void AndroidPlatFormManage::loginSuccessRequestGetRole(int errorCode, const ChannelResult& result) {
  // Sent before the error code is passed on, so refused logins are reported as well.
  HttpUtils::asynRequestEnterGameCollect(kUsageLoginAnswered, "");
  if (mAdapter) mAdapter->loginSuccessRequestGetRole(errorCode, result);
}

void AndroidPlatFormManage::pay(float amount) {
  if (!mAdapter) return;
  // The index starts at -1, so the adapter's own numbering applies at first. After setPayIndex(3),
  // pay(10) becomes platformPay(10, 3), and the index stays in force for later payments until it
  // is set again.
  if (mPayIndex > 0) return mAdapter->platformPay(amount, mPayIndex);
  mAdapter->platformPay(amount);
}

void AndroidPlatFormManage::sendGooglePayResultToServer(const std::string& url, const std::string& body) {
  // Static because the reply comes after this function has returned, and the request keeps only
  // the address. The delegate has no state, so overlapping requests can share it.
  static AndroidPlatFormManageDelegate delegate;
  // Counted before posting, so that the delegate finds this attempt included when the reply comes.
  if (mAdapter) mAdapter->setGameServerTimes(mAdapter->getGameServerTimes() + 1);
  HttpUtils::asynPostRequest(&delegate, url, body);
}

void AndroidPlatFormManage::setUmengTag() { Gxeng2dxDownload::setUmengTag(); }

void AndroidPlatFormManage::checkRebootApp() { java::call("org/gxeng2dx/lib/FileUtils", "checkRebootApp"); }

std::string AndroidPlatFormManage::getNetworkType() { return java::read(java::kUtilsClass, "getNetworkType"); }

// The rest only passes through to the adapter.

void AndroidPlatFormManage::unZipData() {
  if (mAdapter) mAdapter->unZipData();
}

std::string AndroidPlatFormManage::getPlatformLogoName() { return mAdapter ? mAdapter->getPlatformLogoName() : ""; }

void AndroidPlatFormManage::setPlatformLogo(engine::Sprite& logo, float x, float y) {
  if (mAdapter) mAdapter->setPlatformLogo(logo, x, y);
}

void AndroidPlatFormManage::initLogin() {
  if (mAdapter) mAdapter->platformInitLogin();
}

void AndroidPlatFormManage::initLogin(engine::Node* loginScreen) {
  if (mAdapter) mAdapter->platformInitLogin(loginScreen);
}

bool AndroidPlatFormManage::isUsePlatformServer() { return mAdapter && mAdapter->isUsePlatformServer(); }

void AndroidPlatFormManage::setServerId(const std::string& serverId) {
  if (mAdapter) mAdapter->setServerId(serverId);
}

void AndroidPlatFormManage::login(const std::string& account, const std::string& password) {
  if (mAdapter) mAdapter->platformLogin(account, password);
}

void AndroidPlatFormManage::platformAccountLogin() {
  if (mAdapter) mAdapter->platformAccountLogin();
}

void AndroidPlatFormManage::platformRegister() {
  if (mAdapter) mAdapter->platformRegister();
}

void AndroidPlatFormManage::googleLogin() {
  if (mAdapter) mAdapter->googleLogin();
}

void AndroidPlatFormManage::googleLoginError() {
  if (mAdapter) mAdapter->googleLoginError();
}

void AndroidPlatFormManage::facebookLogin() {
  if (mAdapter) mAdapter->facebookLogin();
}

void AndroidPlatFormManage::facebookLoginError() {
  if (mAdapter) mAdapter->facebookLoginError();
}

void AndroidPlatFormManage::loginSuccessCallback(const ChannelResult& result) {
  if (mAdapter) mAdapter->platformLoginSuccessCallback(result);
}

void AndroidPlatFormManage::loginDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                                        const std::string& password) {
  if (mAdapter) mAdapter->platformLoginDovAnu(screen, account, password);
}

void AndroidPlatFormManage::registerButtonOnClicked() {
  if (mAdapter) mAdapter->registerButtonOnClicked();
}

void AndroidPlatFormManage::reqRegisterDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                                              const std::string& password) {
  if (mAdapter) mAdapter->reqRegisterDovAnu(screen, account, password);
}

void AndroidPlatFormManage::registerSuccessReqLoginDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                                                          const std::string& password) {
  if (mAdapter) mAdapter->registerSuccessReqLoginDovAnu(screen, account, password);
}

void AndroidPlatFormManage::loginDovAnuSuccessCallback(const std::string& reply) {
  if (mAdapter) mAdapter->loginDovAnuSuccessCallback(reply);
}

// This layer neither closes the connection nor changes the scene; both are up to the adapter.
void AndroidPlatFormManage::logout() {
  if (mAdapter) mAdapter->platformLogout();
}

void AndroidPlatFormManage::platformLogoutCallback() {
  if (mAdapter) mAdapter->platformLogoutCallback();
}

bool AndroidPlatFormManage::isFixedPay() { return mAdapter && mAdapter->platformIsFixed(); }

bool AndroidPlatFormManage::isOverseaUseFixedPay() { return mAdapter && mAdapter->isOverseaUseFixedPay(); }

bool AndroidPlatFormManage::isGoogleApk() { return mAdapter && mAdapter->isGoogleApk(); }

bool AndroidPlatFormManage::isMySelfGoogleChargeUI() { return mAdapter && mAdapter->isMySelfGoogleChargeUI(); }

std::string AndroidPlatFormManage::getPayName() { return mAdapter ? mAdapter->getPayName() : ""; }

void AndroidPlatFormManage::otherPayMode(int mode) {
  if (mAdapter) mAdapter->otherPayMode(mode);
}

// The result is passed on as it came; pay index and pay direction are left as they are.
void AndroidPlatFormManage::paySuccessCallback(const ChannelResult& result) {
  if (mAdapter) mAdapter->platformPaySuccessCallback(result);
}

void AndroidPlatFormManage::comingBBS() {
  if (mAdapter) mAdapter->platformBBS();
}

void AndroidPlatFormManage::comingUserCenter() {
  if (mAdapter) mAdapter->platformUserCenter();
}

void AndroidPlatFormManage::changeOtherRoleObj() {
  if (mAdapter) mAdapter->changeOtherRoleObj();
}

void AndroidPlatFormManage::setPlatformBtnVisuable(engine::Node* settingsScreen) {
  if (mAdapter) mAdapter->setPlatformBtnVisuable(settingsScreen);
}

void AndroidPlatFormManage::gameAckCreateRoleCallback() {
  if (mAdapter) mAdapter->gameAckCreateRoleCallback();
}

void AndroidPlatFormManage::gameAckSelectRoleCallback() {
  if (mAdapter) mAdapter->gameAckSelectRoleCallback();
}

void AndroidPlatFormManage::gameAckNotifyLevelUpCallback(int level) {
  if (mAdapter) mAdapter->gameAckNotifyLevelUpCallback(level);
}

void AndroidPlatFormManage::gameAckNotifyVipLevelUpCallback(int vipLevel) {
  if (mAdapter) mAdapter->gameAckNotifyVipLevelUpCallback(vipLevel);
}

void AndroidPlatFormManage::gameServerAckVerifyServerInfoCallback() {
  if (mAdapter) mAdapter->gameServerAckVerifyServerInfoCallback();
}

void AndroidPlatFormManage::gameServerDisConnectionCallback() {
  if (mAdapter) mAdapter->gameServerDisConnectionCallback();
}
