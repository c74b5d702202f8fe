/*
 * Puts a waiting cover on the running scene, which goes when it is closed from outside or after
 * six seconds, then with a tip. A timeout does not reset UIMgr's pointer itself.
 */
#include "config/world/SeparateResIDs.h"
#include "core/CoreSide.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "graph/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

constexpr int kDepth = 5000;
constexpr float kTimeOutSeconds = 6;
constexpr int kTextNoAnswer = 11601;
constexpr int kNoRequest = -1;

/// Covers the screen while another player's details are on their way.
class WritingNetWorkCallBackUI : public engine::Layer {
 public:
  WritingNetWorkCallBackUI() {
    MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority);
    addLoopingEffect(*this, SeparateResIDs::sWritingNetWork, screenCenter());
    scheduleOnce(&WritingNetWorkCallBackUI::timeOut, kTimeOutSeconds);
  }

 private:
  void timeOut() {
    coreSide().setMsgType(kNoRequest);
    removeFromParent();
    // The removal may have freed this object, so no member may be used from here on.
    failTip(kTextNoAnswer);
  }
};

}  // namespace

void UIMgr::showWritingNetWorkDialog() {
  Node* scene = Director::get().getRunningScene();
  // Comparing parents lets a new cover replace one that timed out or belongs to an earlier scene,
  // while a repeated call under a standing cover changes nothing.
  if (!scene || (mNetworkWait && mNetworkWait->getParent() == scene)) return;
  mNetworkWait = make<WritingNetWorkCallBackUI>();
  scene->addChild(mNetworkWait, kDepth);
}

void UIMgr::deleteWritingNetWorkDialog() { closeScreen(std::exchange(mNetworkWait, nullptr)); }
