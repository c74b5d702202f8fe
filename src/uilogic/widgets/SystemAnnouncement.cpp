#include "uilogic/widgets/SystemAnnouncement.h"

#include <algorithm>

#include "core/CoreSide.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "uilogic/ColorText.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

constexpr int kDepth = 90;
// The band runs along the window's top edge, between the player's frame with the pet's portrait beside it and the
// line button in the corner (the town HUD's layout), where it lies over none of the HUD's buttons and none of the
// names in the town, at any width of the window.
constexpr float kFreeFromLeft = 520;
constexpr float kFreeFromRight = 160;
constexpr float kBelowTop = 24;
constexpr float kBandMargin = 20;  ///< of the band's picture beyond the window of the text, at each end
constexpr float kFontSize = 22;
constexpr float kTickSeconds = 0.03f;
constexpr float kPointsPerTick = 2.5f;

/// The width of the window through which the text runs.
float windowWidth() { return winSize().width - kFreeFromLeft - kFreeFromRight; }

Point bandCenter() { return {kFreeFromLeft + windowWidth() / 2, winSize().height - kBelowTop}; }

/// Stretches `sprite` to `width` along x.
void stretch(Sprite& sprite, float width, float scaleY = 1) {
  const float own = sprite.getContentSize().width;
  sprite.setScale(own > 0 ? width / own : 1, scaleY);
}

bool isGameSceneRunning() { return UIMgr::gameScene() && UIMgr::gameScene() == Director::get().getRunningScene(); }

}  // namespace

void SystemAnnouncement::createSystemAnnouncement(const std::string& text) {
  stretch(addSprite(*this, "DialogMain_New.png", bandCenter()), windowWidth() + 2 * kBandMargin, 0.5f);
  for (const int y : {17, -17})
    stretch(addSprite(*this, "Attri_CutoffLine.png", bandCenter() + Point(0, y)), windowWidth());

  for (const ColorSegment& segment : splitColorText(text, color::kWhite)) {
    Label& label = addLabel(*this, segment.text, kFontSize, bandCenter(), segment.color, anchor::kLeft);
    mSegments.push_back({&label, mTextWidth, label.getContentSize()});
    mTextWidth += label.getContentSize().width;
  }
  showWindow();
  schedule(&SystemAnnouncement::refreshLabelsShow, kTickSeconds);
}

void SystemAnnouncement::refreshLabelsShow() {
  mTravelled += kPointsPerTick;
  showWindow();
  if (mTravelled < windowWidth() + mTextWidth) return;
  removeFromParent();
  uiMgr().SystemAnnouncementCallback();
}

void SystemAnnouncement::showWindow() {
  for (const auto& [label, start, size] : mSegments) {
    const float left = windowWidth() + start - mTravelled;  // from the window's left edge
    const float from = std::clamp(-left, 0.f, size.width);
    const float to = std::clamp(windowWidth() - left, 0.f, size.width);
    label->setVisible(to > from);
    if (to <= from) continue;
    label->setTextureRect({from, 0, to - from, size.height});
    label->setPositionX(bandCenter().x - windowWidth() / 2 + left + from);
  }
}

void UIMgr::showSystemAnnouncement(const std::string& text) {
  if (text.empty()) return;
  // What was left waiting when no band could run would block the queue for good.
  if (!mAnnouncementBand || !mAnnouncementBand->getParent()) mAnnouncements.clear();

  if (mAnnouncements.size() >= 2) mAnnouncements.pop_back();
  mAnnouncements.push_back(text);
  if (mAnnouncements.size() == 1) {
    startAnnouncement(BattleHud::current() && coreSide().getMainRoleSceneType() != SceneType::GuildTreasureFight);
  }
}

void UIMgr::SystemAnnouncementCallback() {
  if (!mAnnouncements.empty()) mAnnouncements.pop_front();
  startAnnouncement(BattleHud::current() != nullptr);
}

void UIMgr::startAnnouncement(bool hidden) {
  if (mAnnouncements.empty() || !isGameSceneRunning()) return;
  auto* band = make<SystemAnnouncement>();
  gameScene()->addChild(band, kDepth, SystemAnnouncement::kTag);
  band->createSystemAnnouncement(mAnnouncements.front());
  band->setVisible(!hidden);
  mAnnouncementBand = band;
}
