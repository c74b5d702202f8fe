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
constexpr float kWindowWidth = 600;
constexpr float kBelowTop = 175;
constexpr float kFontSize = 22;
constexpr float kTickSeconds = 0.03f;
constexpr float kPointsPerTick = 2.5f;

Point bandCenter() { return {winSize().width / 2, winSize().height - kBelowTop}; }

bool isGameSceneRunning() { return UIMgr::gameScene() && UIMgr::gameScene() == Director::get().getRunningScene(); }

}  // namespace

void SystemAnnouncement::createSystemAnnouncement(const std::string& text) {
  addSprite(*this, "DialogMain_New.png", bandCenter() + Point(-3, 0)).setScale(3, 0.5f);
  for (const int y : {17, -17}) addSprite(*this, "Attri_CutoffLine.png", bandCenter() + Point(35, y)).setScaleX(1.5f);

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
  if (mTravelled < kWindowWidth + mTextWidth) return;
  removeFromParent();
  uiMgr().SystemAnnouncementCallback();
}

void SystemAnnouncement::showWindow() {
  for (const auto& [label, start, size] : mSegments) {
    const float left = kWindowWidth + start - mTravelled;  // from the window's left edge
    const float from = std::clamp(-left, 0.f, size.width);
    const float to = std::clamp(kWindowWidth - left, 0.f, size.width);
    label->setVisible(to > from);
    if (to <= from) continue;
    label->setTextureRect({from, 0, to - from, size.height});
    label->setPositionX(bandCenter().x - kWindowWidth / 2 + left + from);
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
