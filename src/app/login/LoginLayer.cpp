/*
 * Builds the layers of the login and creation scenes and handles network messages from their
 * per-frame update. The screens are held by weak references, so a getter can return null at any
 * time after a screen has gone.
 */
#include "app/login/LoginLayer.h"

#include "app/GameMgr.h"
#include "app/login/ChooseCharacterUI.h"
#include "app/login/CreateRoleUI.h"
#include "app/login/LoginUI.h"
#include "app/login/RegisterUI.h"
#include "common/WordMatchManager.h"
#include "config/system/GameCfg.h"
#include "config/system/WordStockCfg.h"
#include "core/AudioManager.h"
#include "engine/scene/Director.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kLoginMusic = 6;

template <typename T>
T* ifAttached(const engine::Weak<T>& screen) {
  // A removed screen may still exist while something else holds it, so having a parent is what
  // counts as being there.
  return screen && screen->getParent() ? screen.get() : nullptr;
}

}  // namespace

bool PacketPumpLayer::init() {
  scheduleUpdate();
  return Layer::init();
}

void PacketPumpLayer::update(float) {
  // Also handed to processPacket, so the condition can be evaluated again there, when a message
  // may have closed the connection or begun a scene change.
  const auto mayHandle = [] { return GameMgr::mIsConnent && !engine::Director::get().isChangingScene(); };
  if (mayHandle()) Tcp::processPacket(mayHandle);
}

LoginLayer* LoginLayer::create() { return engine::make<LoginLayer>(); }

void LoginLayer::createContent(engine::Node* scene) {
  AudioManager::playAudio(kLoginMusic);
  WordMatchManager::preloadwordMatch(WordStockCfg::getWordStockData());
  scene->addChild(this);

  if (!GameCfg::isOffline() && !uiMgr().mIsSwitchingRole) mLoginUI = LoginUI::create();
  if (mLoginUI) scene->addChild(mLoginUI);

  mChooseCharacterUI = UILayer::load<ChooseCharacterUI>();
  if (!mChooseCharacterUI) return;
  // Parked before it is added, so that it enters the scene already out of the way.
  park(*mChooseCharacterUI);
  scene->addChild(mChooseCharacterUI);
}

LoginUI* LoginLayer::getLoginUI() const { return ifAttached(mLoginUI); }

Creation* Creation::create() { return engine::make<Creation>(); }

void Creation::showRegisterUI() {
  mRegisterUI = UILayer::load<RegisterUI>();
  if (mRegisterUI) addChild(mRegisterUI);
}

void Creation::showCreateRoleUI() {
  // Runs even if the creation screen is already there. Once detached, the registration is reported
  // as null by getRegisterUI().
  if (RegisterUI* registration = getRegisterUI()) registration->onDestory();
  if (mCreateRoleUI) return;
  mCreateRoleUI = UILayer::load<CreateRoleUI>();
  if (mCreateRoleUI) addChild(mCreateRoleUI);
}

RegisterUI* Creation::getRegisterUI() const { return ifAttached(mRegisterUI); }
