/*
 * Draws the loading screen and, for the start-up type, also does the work behind it. onEnter()
 * builds the view, then startUp() chooses between a new application package, an update and the
 * tables. An update ends in endAutoUpdate(), which starts the thread that reads the tables; the
 * thread posts messages, and recieveThreadMessage() moves the bar and finally ends the scene. As
 * an overlay the layer has no thread and is driven by GameMgr through beginSteps(), step() and
 * stepOfSwitch(). The step counters are shared by all layers of this class.
 */
#include "app/LoadingLayer.h"

#include <algorithm>

#include "app/ShellAlerts.h"
#include "app/update/AutoUpdater.h"
#include "common/LogFile.h"
#include "common/MultiLanguageAdapter.h"
#include "config/system/GameCfg.h"
#include "config/system/TipsCfg.h"
#include "config/world/ResCfg.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "graph/Graph.h"
#include "graph/Kit.h"
#include "http/HttpUtils.h"
#include "uilogic/widgets/MaskingButton.h"

using engine::make;
using engine::Point;

namespace {

enum Tag { kTipsTag = 10000, kUpperEffectTag = 30000, kLowerEffectTag = 40000, kFullBarTag = 50000 };
enum Text { kTextUpdateTimedOut = 10301, kTextUpdating = 10302, kTextLoading = 10205 };

// Twenty minutes.
constexpr float kUpdateTimeOutSeconds = 1200;
constexpr int kDefaultSteps = 10;

constexpr float kBarScale = 0.8f;
constexpr float kPictureScale = 1.2f;
/// Beyond this percentage the effects would stick out of the bar.
constexpr int kLastPercentWithEffects = 98;

// The width as drawn, cut to whole points: a bar 501 points wide gives 400.
int widthOf(const engine::ProgressBar& bar) { return static_cast<int>(bar.getContentSize().width * kBarScale); }

/// Adds the picture, and returns where the bar goes below it.
Point addPicture(engine::Node& parent) {
  constexpr float kFullHeight = 768;
  constexpr float kPaintedShare = 0.85f;
  constexpr float kGap = 20;

  const engine::Size window = engine::winSize();
  engine::Sprite& picture = addSprite(parent, "LoadingUI_bg.png", {window.width * 0.5f, window.height * 0.55f});
  picture.setScale(kPictureScale);
  // Half the height of the painted part, shrunk with the window. For a picture 600 points high in
  // a window of 640 this is 640 / 768 * 600 * 0.85 / 2 = 212.5, so the bar's centre lies 232.5
  // points below the picture's.
  const float halfHeight = window.height / kFullHeight * picture.getContentSize().height * kPaintedShare / 2;
  return picture.getPosition() - Point(0, halfHeight + kGap);
}

}  // namespace

LoadingLayer* LoadingLayer::create(LoadingType type) {
  mSum = mCur = 0;
  return make<LoadingLayer>(type);
}

// Finds the layer that showLoadingScene() added under kTag; the overlay is not found this way.
LoadingLayer* LoadingLayer::ofLoadingScene() {
  return GameMgr::mLoadingScene ? GameMgr::mLoadingScene->getChildByTag<LoadingLayer>(kTag) : nullptr;
}

LoadingLayer::LoadingLayer(LoadingType type) : mType(type) { setTouchEnabled(true); }

LoadingLayer::~LoadingLayer() {
  // Waits until the tables are read, since the thread still writes to this object. Destroying a
  // joinable std::thread would end the program.
  if (mLoadingThread.joinable()) mLoadingThread.join();
}

void LoadingLayer::onEnter() {
  Layer::onEnter();
  showLoadingView4Tarnwick();
  // Comes after the view is built, because startUp() writes to the tips label.
  if (mType == LoadingType::StartUp) startUp();
}

void LoadingLayer::showLoadingView4Tarnwick() {
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority);
  engine::FrameCache::get().addSheet("LoadingUI.plist");
  addChild(make<engine::ColorLayer>(engine::color::kBlack));
  const Point barCenter = addPicture(*this);

  engine::Sprite& fullBar = addSprite(*this, "LoadingUI_ProgressBar_full.png", barCenter);
  fullBar.setScale(kBarScale);
  fullBar.setTag(kFullBarTag);
  addSprite(*this, "LoadingUI_ProgressBar_Frame.png", barCenter).setScale(kBarScale);

  mProgressBar = make<engine::ProgressBar>("LoadingUI_ProgressBar_full_1.png");
  mProgressBar->setAnchorPoint({0, 0.5f});
  mProgressBar->setScale(kBarScale);
  // The anchor is the middle of the left edge, so the position is where the bar begins: 400 points
  // wide around x = 512, it starts at 312.
  mProgressBar->setPosition(barCenter - Point(widthOf(*mProgressBar) / 2, 0));
  addChild(mProgressBar);

  mProgressLabel = &outline(addLabel(*this, localText(kTextLoading, 0), 16, barCenter));
  mTipsLabel = &outline(addLabel(*this, LoadingTipsDefCfg::getRandomTips(), 20, barCenter + Point(0, 32)));
  mTipsLabel->setTag(kTipsTag);

  const Point barStart = mProgressBar->getPosition();
  createLoadingEffect(&addNode(*this, barStart + Point(42.4f, 22), kUpperEffectTag),
                      PreloadResCfg::TwLoadingEffectResId_1, 1.2f);
  createLoadingEffect(&addNode(*this, barStart + Point(42.4f, -23), kLowerEffectTag),
                      PreloadResCfg::TwLoadingEffectResId_2, 0.8f);
}

void LoadingLayer::createLoadingEffect(Node* parent, int resourceId, float scale) {
  parent->setVisible(false);  // until the bar moves
  Graph* effect = Graph::create(resourceId, ObjType::UIEffect);
  effect->loadAnimate();
  effect->setScale(scale);
  parent->addChild(effect);
  effect->runAnimation(effect->getResCfg()->getAnimationName(), true);
}

// Moves both effects to the end of the filled part: at 25 per cent of a bar 400 points wide, 100
// points from its start. Above 98 per cent they are removed for good, so a later, lower value does
// not bring them back.
void LoadingLayer::progressUp(int percent) {
  mProgressBar->setPercentage(static_cast<float>(percent));
  const int filled = static_cast<int>(widthOf(*mProgressBar) * mProgressBar->getPercentage() / 100);
  for (const Tag tag : {kUpperEffectTag, kLowerEffectTag}) {
    Node* effect = getChildByTag(tag);
    if (!effect) continue;
    effect->setVisible(true);
    effect->setPositionX(mProgressBar->getPositionX() + filled);
    if (percent > kLastPercentWithEffects) effect->removeFromParent();
  }
}

void LoadingLayer::beginSteps(const std::string& text, int total) {
  // Remembered for stepOfSwitch(), which shares out steps just when the caller gave no total.
  mCountsExplicitSteps = total != 0;
  mSum = mCountsExplicitSteps ? total : kDefaultSteps;
  showSteps(text);
}

void LoadingLayer::step(const std::string& text) {
  // Also notes how far the bar had come, which is where stepOfSwitch() starts to share out the
  // rest. beginSteps() must have run, or the division below would be by zero.
  mStepsBeforeSwitch = ++mCur;
  progressUp(mCur * 100 / mSum);
  showSteps(text);
}

void LoadingLayer::stepOfSwitch(const std::string& text, int switchSteps) {
  if (mCountsExplicitSteps) return step(text);
  // With 2 steps done and a switch of 16, a switch step is worth 8 / 16 = 0.5: the third gives 2 +
  // 1.5, cut to 3 and shown as 30 per cent, and the sixteenth gives 10. A switch that announces no
  // steps counts as one.
  const float share = static_cast<float>(kDefaultSteps - mStepsBeforeSwitch) / std::max(switchSteps, 1);
  mCur = static_cast<int>(mStepsBeforeSwitch + share * ++mSwitchSteps);
  progressUp(mCur * 100 / kDefaultSteps);
  showSteps(text);
}

void LoadingLayer::showSteps(const std::string& text) {
  // The steps' names are for the log; the player reads how far it has come.
  ZORQ_DEBUG("loading: %s, step %d of %d", text, mCur, mSum);
  // Clamped because more steps may arrive than were announced.
  mProgressLabel->setString(localText(kTextLoading, std::clamp(mCur * 100 / std::max(mSum, 1), 0, 100)));
}

void LoadingLayer::startUp() {
  // A new application package takes precedence: neither the update nor the reading of the tables
  // is started here.
  if (hasNewApkForDownload()) return downloadApk();
  if (GameCfg::isOpenAutoUpdater) {
    startAutoUpdate();
  } else {
    endAutoUpdate();
  }
}

bool LoadingLayer::hasNewApkForDownload() const {
  // The request is made only if the setting allows it.
  return GameCfg::isUpdateApkInGame && Gxeng2dxDownload::requestIsUpdate(HttpUtils::versionCheckUrl());
}

void LoadingLayer::downloadApk() {
  constexpr int kApplicationPackage = 1;
  mTipsLabel->setString(localText(kTextUpdating));
  setDownloadingApk(true);
  Gxeng2dxDownload::downloadFile(kApplicationPackage);
}

void LoadingLayer::startAutoUpdate() {
  mTipsLabel->setString(localText(kTextUpdating));
  scheduleOnce(&LoadingLayer::autoUpdateTimeOut, kUpdateTimeOutSeconds);
  schedule(&LoadingLayer::freshLoadingTimer);
  mUpdater = std::make_unique<AutoUpdater>();
  mUpdater->setLoadingUI(this);
  // Comes last, because the check may lead to endAutoUpdate(), which has to find both timers set
  // in order to stop them.
  mUpdater->checkUpdateVersion();
}

void LoadingLayer::autoUpdateDownLoadBegin() {
  if (mUpdater) mUpdater->downloadBegin();
}

void LoadingLayer::autoUpdateTimeOut() { showQuitAlert(kTitleNotice, localText(kTextUpdateTimedOut)); }

void LoadingLayer::freshLoadingTimer() {
  mUpdater->onFrame();
  // Still valid if onFrame() has just ended the update, because endAutoUpdate() puts off dropping
  // the updater.
  mUpdater->onProgress(AutoUpdater::Downloadpercent);
}

// Also the way in when updates are switched off; then there is no timer to stop and no updater to
// drop.
void LoadingLayer::endAutoUpdate() {
  unschedule(&LoadingLayer::freshLoadingTimer);
  unschedule(&LoadingLayer::autoUpdateTimeOut);
  scheduleOnce("dropUpdater", 0, [this] { mUpdater.reset(); });  // not now: it is the caller
  asyncLoading();
  mTipsLabel->setVisible(false);
}

void LoadingLayer::asyncLoading() {
  if (mLoadingThread.joinable()) return;
  if (GameMgr::mHasNewVersion) {
    // An update may have replaced files, so the cache and the texts are renewed before the thread
    // starts to use them.
    engine::FileUtils::purgeCache();
    MultiLanguageAdapter::Instance().loadDictionaryDatas();
  }
  // Raised before the thread starts: set afterwards, it could overwrite the thread's own false and
  // leave isWorking() true for good.
  mIsReadingFiles = true;
  mLoadingThread = std::thread([this, receiverId = delegateId()] {
    GameMgr::loadConfigFiles(receiverId);
    GameMgr::mThreadHandler->sendThreadMessage(receiverId, {.type = ThreadMessageType::LoadingFinished});
    mIsReadingFiles = false;
  });
}

bool LoadingLayer::isWorking() const { return mIsReadingFiles || (mUpdater && mUpdater->isDownloading()); }

void LoadingLayer::recieveThreadMessage(ThreadMessage& message) {
  if (message.type == ThreadMessageType::LoadingProgress) {
    // The table messages carry a finished percentage and text, so they bypass the step counters.
    progressUp(message.value);
    mProgressLabel->setString(message.text);
  } else if (message.type == ThreadMessageType::LoadingFinished) {
    GameMgr::endLoadingScene(mType);
  }
}
