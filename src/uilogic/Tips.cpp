/*
 * Shows short messages in a layer over the running scene and turns error codes into such messages.
 * Both layer slots go through layerInRunningScene(), which makes a layer when the scene has none
 * in that slot, so callers need no set-up. With no running scene a tip is dropped. tipIfError()
 * picks the text id that failTip() then shows.
 */
#include "uilogic/Tips.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

constexpr int kTipsDepth = 1000;

/// The texts of the error codes that mean the same whatever was asked.
constexpr ErrorText kSharedErrorTexts[] = {
    {15, 31105},  {17, 31106},  {91, 31101},  {92, 31102},  {95, 31103},  {101, 31107}, {102, 31108}, {105, 31111},
    {112, 31110}, {130, 31109}, {140, 66091}, {141, 66092}, {193, 66239}, {194, 66240}, {195, 66241}, {527, 68522},
    {610, 68526}, {611, 68527}, {612, 68528}, {669, 68615}, {670, 68616}, {676, 68614}, {677, 68618},
};
constexpr int kTextNotDone = 68618;

// The first entry with the code wins. 0 means that the table has none, and tipIfError() passes
// over it.
template <typename Texts>
int textOf(int errorCode, const Texts& texts) {
  for (const ErrorText& text : texts) {
    if (text.code == errorCode) return text.textId;
  }
  return 0;
}

/// The layer that `slot` holds, or a new one when that is not in the running scene.
WritingTips* layerInRunningScene(engine::Weak<WritingTips>& slot) {
  engine::Scene* scene = engine::Director::get().getRunningScene();
  if (!scene) return nullptr;
  // After a change of scene the slot may still hold the old scene's layer; its parent tells, and
  // the running scene then gets a layer of its own.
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

void UIMgr::showPromptTips(const std::vector<std::string>& texts, const std::vector<Color>& colors, float delay,
                           Point /*point*/) {
  // These line tips appear only while there is a town HUD; otherwise the call does nothing.
  if (!TownHud::current()) return;
  if (WritingTips* tips = layerInRunningScene(mLineTips)) tips->showWritingTips(texts, delay, colors);
}

void UIMgr::showPromptTips(const std::vector<std::string>& texts, float delay, Point point) {
  showPromptTips(texts, {}, delay, point);
}

void failTip(const std::string& text) { uiMgr().showPromptTips(text, false); }

void successTip(const std::string& text) { uiMgr().showPromptTips(text, true); }

bool tipIfError(int errorCode, std::initializer_list<ErrorText> texts, int otherTextId) {
  if (errorCode == 0) return false;
  // The caller's own texts come before the shared ones, then the caller's fallback, then the
  // general text. Code 15 without an entry in `texts` gives 31105; a code in neither table, with
  // `otherTextId` 0, gives 68618.
  for (const int textId : {textOf(errorCode, texts), textOf(errorCode, kSharedErrorTexts), otherTextId, kTextNotDone}) {
    if (textId == 0) continue;
    failTip(textId);
    break;
  }
  return true;
}
