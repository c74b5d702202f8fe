/*
 * Runs the opening scene, where the logo and the version check proceed on timers and the answer
 * decides what follows. onEnter schedules the request, and the reply returns through
 * recieveThreadMessage, which may first turn to the reserve address. A final reply becomes a
 * package address or an empty text, may raise an alert, and then starts the timer that leads to
 * the loading scene. No timer leads onward before that reply, so a slow service keeps the scene
 * up.
 */
#include "app/StarGameUI.h"

#include "app/GameMgr.h"
#include "app/ShellAlerts.h"
#include "app/UsageEvent.h"
#include "config/system/GameCfg.h"
#include "core/AudioManager.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/Sprite.h"
#include "graph/Kit.h"
#include "platform/AndroidPlatFormManage.h"

namespace {

enum Text { kTextNewVersion = 10101, kTextNetworkError = 31051, kTextNoAnswer = 31052 };

constexpr int kMakerLogoTag = 10000;
constexpr float kCheckDelay = 0.5f;
constexpr float kLogoSeconds = 1.5f;

/// The edition that has a launch picture and sound of its own.
constexpr int kLanguageWithLaunchScreen = 4;
constexpr engine::Color kLaunchScreenColor{36, 66, 170};

/// A build that ships the maker's logo leaves it the screen first.
bool hasMakerLogo() { return engine::FileUtils::exists("logo_animation_dovanu.png"); }

}  // namespace

void StarGameUI::onEnter() {
  Layer::onEnter();
  reportUsage(UsageEvent::LogoShown);
  // Without a maker's logo the game logo is due at once, ahead of the request half a second later.
  // With one, the game logo waits until the reply has come.
  if (!hasMakerLogo()) scheduleOnce(&StarGameUI::launchGameLogo, 0);
  scheduleOnce(&StarGameUI::checkClientVersion, kCheckDelay);
}

void StarGameUI::checkClientVersion() { HttpUtils::asynCheckClientVersionByOriginalUrl(this); }

void StarGameUI::recieveThreadMessage(ThreadMessage& message) {
  const bool isPrimary = message.type == ThreadMessageType::VersionCheck;
  if (!isPrimary && message.type != ThreadMessageType::ReserveVersionCheck) return;
  // An empty primary reply is tried again at the reserve address, if one is configured, and
  // nothing else is scheduled meanwhile. An empty reserve reply passes this test and counts as no
  // answer, so there is just one retry.
  if (isPrimary && message.text.empty() && !GameCfg::bakCheckServerURL.empty()) {
    return HttpUtils::asynCheckClientVersionByReserveUrl(this);
  }
  checkedNewVersionTips(checkClientVersionreResult(message.text, message.value));
  starScheduleByCheckClientVersionResult();
}

// Failure is recognised by the empty reply alone; transferCode serves only the usage report. The
// empty text returned then reads as "no new package" in checkedNewVersionTips, so the network
// alert is not followed by a second one.
std::string StarGameUI::checkClientVersionreResult(const std::string& reply, int transferCode) {
  if (!reply.empty()) return HttpUtils::readVersionAnswer(reply);
  reportUsage(UsageEvent::VersionUnanswered, Utils::makeStr("CURLcode:%d", transferCode));
  showQuitAlert(kTextNetworkError, localText(kTextNoAnswer));
  return {};
}

void StarGameUI::checkedNewVersionTips(const std::string& address) {
  if (address.empty() || GameCfg::isUpdateApkInGame) return;  // the loading scene fetches it then
  unschedule(&StarGameUI::goToLoginScene);
  // Stored before the alert opens, because the button's action takes no arguments and reads the
  // address from here.
  NewConfirmDialogPerform::mBrowserUrl = address;
  showAlert(kTitleNotice, localText(kTextNewVersion), NewConfirmDialogPerform::showBrowserAndQuitGame);
}

void StarGameUI::starScheduleByCheckClientVersionResult() {
  // The same 1.5 seconds serve each logo. With a maker's logo the game logo comes 1.5 seconds
  // after the reply and the loading scene after 3; without one the delay is 0 and the loading
  // scene follows after 1.5.
  const float logoDelay = hasMakerLogo() ? kLogoSeconds : 0;
  if (hasMakerLogo()) scheduleOnce(&StarGameUI::launchGameLogo, logoDelay);
  scheduleOnce(&StarGameUI::goToLoginScene, logoDelay + kLogoSeconds);
}

void StarGameUI::launchGameLogo() {
  removeChildByTag(kMakerLogoTag);
  if (MultiLanguageAdapter::Instance().getLanguageType() == kLanguageWithLaunchScreen) {
    AudioManager::playSoundEffect("GameLaunchBGM.mp3");
    addChild(engine::make<engine::ColorLayer>(kLaunchScreenColor));
    addSprite(*this, "GameLaunch.png", screenCenter());
  } else {
    engine::FrameCache::get().addSheet("Creation_2.plist");
    addSprite(*this, "Login_GameLogo.png", screenCenter());
  }
  addPlatformLogo();
}

void StarGameUI::addPlatformLogo() {
  const std::string image = platformManager().getPlatformLogoName();
  // A channel without a logo, or one whose image is not in the build, adds nothing.
  if (image.empty() || !engine::FileUtils::exists(image)) return;

  const engine::Size window = engine::winSize();
  auto* logo = engine::make<engine::Sprite>(image);
  logo->setAnchorPoint({1, 1});
  logo->setPosition(window.width, window.height);
  logo->setDepth(-1);
  // Called once the default anchor, position and depth are set, so that the platform's own
  // placement has the last word.
  platformManager().setPlatformLogo(*logo, window.width, window.height);
  addChild(logo);
}

void StarGameUI::goToLoginScene() { GameMgr::showLoadingScene(LoadingType::StartUp); }
