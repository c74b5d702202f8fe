/*
 * Serves the tag "common" by handing platform events on to the static functions of
 * AndroidPlatformMgr and reading settings from AndroidPlatformCfg. The adapter has no state of its
 * own; what it adds is the trimming of the login screen, the conversion of amounts and order ids,
 * and the message for a refused order.
 */
#include "common/Format.h"
#include "engine/scene/Node.h"
#include "platform/AndroidPlatFormInterface.h"
#include "platform/AndroidPlatformMgr.h"
#include "platform/ChannelFlow.h"
#include "platform/JavaHelpers.h"
#include "platform/PlatformConfig.h"

namespace {

/// Any channel that the maker's SDK library serves.
class CommonGameSdk : public AndroidPlatFormInterface {
  using Mgr = AndroidPlatformMgr;
  using Cfg = AndroidPlatformCfg;

  // Node tags in the login screen's layout. The button and its caption are children of the panel,
  // so the panel has to be found first.
  enum LoginTag { kPanel = 1200, kAccountLoginButton = 2100, kAccountLoginCaption = 2200 };

 public:
  void unZipData() override { Mgr::unZipData(); }
  std::string getPlatformLogoName() override { return Cfg::mLogoName; }
  void setPlatformLogo(engine::Sprite& logo, float width, float height) override {
    Mgr::setPlatformLogo(logo, width, height);
  }

  /// Only one channel offers its own accounts beside ours.
  void platformInitLogin(engine::Node* loginScreen) override {
    engine::Node* panel = loginScreen ? loginScreen->getChildByTag(kPanel) : nullptr;
    // Without a screen or panel there is nothing to trim. On "coolpad" the button and caption
    // stay; on any other channel both are removed, so that no caption is left without its button.
    if (!panel || Cfg::mClientChannel == "coolpad") return;
    panel->removeChildByTag(kAccountLoginButton);
    panel->removeChildByTag(kAccountLoginCaption);
  }
  void finishMainUI() override { Mgr::finishMainUI(); }

  void platformLogin(const std::string& account, const std::string& password) override {
    Mgr::login(account, password);
  }
  void platformAccountLogin() override { platformLogin("", ""); }
  void platformLoginDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                           const std::string& password) override {
    Mgr::loginDovAnu(screen, account, password);
  }
  void reqRegisterDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                         const std::string& password) override {
    Mgr::reqRegisterDovAnu(screen, account, password);
  }
  void registerSuccessReqLoginDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                                     const std::string& password) override {
    Mgr::registerSuccessReqLoginDovAnu(screen, account, password);
  }
  void loginDovAnuSuccessCallback(const std::string& reply) override { Mgr::loginDovAnuSuccessCallback(reply); }
  void platformLogout() override { Mgr::logout(); }

  // Read from the configuration at each call, so a change of the setting takes effect without a
  // new adapter.
  bool platformIsFixed() override { return Cfg::mIsQuotaPayment; }
  // The library takes whole amounts, so the float goes through wholePart here and again when the
  // order is granted.
  void platformPay(float amount) override { Mgr::reqOrderId(channel::wholePart(amount)); }
  void reqGameServerOrderCallback(int errorCode, const std::string& orderId, float amount) override {
    // Any non-zero code ends the purchase here with a message that shows it: code 2 appears as
    // "ERRCODE=2". The library hears only of granted orders.
    if (errorCode != 0) return showMessageBox(Utils::makeStr("订单申请频繁,ERRCODE=%d", errorCode), "Tips");
    // The library wants the amount first and the order id second, the reverse of this callback,
    // and takes the id as a number instead of text.
    Mgr::reqGameServerOrderCallback(channel::wholePart(amount), channel::leadingNumber(orderId));
  }

  void platformBBS() override { Mgr::openPlatformBBS(); }
  void platformUserCenter() override { Mgr::platformUserCenter(); }
  void setPlatformBtnVisuable(engine::Node* settingsScreen) override { Mgr::setPlatformBtnVisuable(settingsScreen); }

  void gameAckCreateRoleCallback() override { Mgr::createRoleCallback(); }
  void gameAckSelectRoleCallback() override { Mgr::selectRoleCallback(); }
  // The new level is not passed on; the library's function takes no argument.
  void gameAckNotifyLevelUpCallback(int /*level*/) override { Mgr::notifyLevelUpCallback(); }
};

const ChannelAdapter common("common", ChannelAdapter::of<CommonGameSdk>);

}  // namespace
