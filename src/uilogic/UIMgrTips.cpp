/*
 * Shows short texts on two layers above the running scene: one for single prompts, the other for
 * groups of lines that appear only while the town HUD is open. The UIMgr methods fetch their layer
 * through layerInRunningScene, which makes it on first use and again after a change of scene. With
 * no running scene a text is dropped silently.
 */
#include "uilogic/UIMgr.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "uilogic/Huds.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

constexpr int kTipsDepth = 1000;

/// The layer that `slot` holds, or a new one when that is not in the running scene.
WritingTips* layerInRunningScene(engine::Weak<WritingTips>& slot) {
  engine::Scene* scene = engine::Director::get().getRunningScene();
  if (!scene) return nullptr;
  // After a change of scene the slot may still point to a layer of the old scene, where a tip
  // would not be seen, hence the check of the parent as well as of null.
  if (!slot || slot->getParent() != scene) {
    slot = engine::make<WritingTips>();
    scene->addChild(slot, kTipsDepth);
  }
  return slot;
}

}  // namespace

WritingTips* UIMgr::getWritingTips() { return layerInRunningScene(mTips); }

void UIMgr::showPromptTips(const std::string& text, bool isSuccess, Point point, bool showAtOnce, bool startSchedule) {
  if (WritingTips* tips = getWritingTips()) tips->showWritingTips(text, isSuccess, point, showAtOnce, startSchedule);
}

void UIMgr::showSuccessPromptTips(const std::string& text, Color color) {
  if (WritingTips* tips = getWritingTips()) tips->showfail(text, {}, color);
}

void UIMgr::showSomeColorSuccessPromptTips(const std::vector<std::string>& texts, const std::vector<Color>& colors,
                                           Point point) {
  if (WritingTips* tips = getWritingTips()) tips->showSameColorLabelTips(texts, colors, point);
}

// The point is ignored: these lines go where the layer puts them.
void UIMgr::showPromptTips(const std::vector<std::string>& texts, const std::vector<Color>& colors, float delay,
                           Point /*point*/) {
  if (!TownHud::current()) return;
  if (WritingTips* tips = layerInRunningScene(mLineTips)) tips->showWritingTips(texts, delay, colors);
}

void UIMgr::showPromptTips(const std::vector<std::string>& texts, float delay, Point point) {
  showPromptTips(texts, {}, delay, point);
}

void UIMgr::showTownLines(const std::vector<std::string>& texts, float delay) {
  if (!TownHud::current()) return;
  if (WritingTips* tips = layerInRunningScene(mLineTips)) tips->showWritingTips(texts, delay, {}, true);
}
