#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "app/GameMgr.h"
#include "common/Clock.h"
#include "common/ThreadMessage.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

class AutoUpdater;

/// The loading screen, which swallows every touch. At start-up it installs the updates, has a thread read the tables
/// and leads to the login; as an overlay it only shows the progress that GameMgr reports.
class LoadingLayer : public engine::Layer, public ThreadDelegateProtocol {
 public:
  /// The layer's tag in the loading scene.
  static constexpr int kTag = 999;

  static LoadingLayer* create(LoadingType type);
  /// The layer of GameMgr::mLoadingScene, or null.
  static LoadingLayer* ofLoadingScene();

  explicit LoadingLayer(LoadingType type);
  /// Waits for the loading thread.
  ~LoadingLayer() override;

  void onEnter() override;
  bool onTouchBegan(const engine::Touch&) override { return true; }
  void recieveThreadMessage(ThreadMessage& message) override;

  void progressUp(int percent);
  /// Seconds since it was made.
  float getElapsedTime() const { return static_cast<float>(Clock::monotonicSeconds() - mMadeAt); }

  // The overlay's steps.

  /// A `total` of 0 stands for ten steps, of which a scene switch shares out those that are left.
  void beginSteps(const std::string& text, int total);
  void step(const std::string& text);
  /// One of the `switchSteps` of a scene switch.
  void stepOfSwitch(const std::string& text, int switchSteps);

  // A new application package.

  bool hasNewApkForDownload() const;
  void downloadApk();
  bool isDownloadingApk() const { return mIsDownloadingApk; }
  void setDownloadingApk(bool downloading) { mIsDownloadingApk = downloading; }

  // Update packages.

  void autoUpdateDownLoadBegin();
  /// Lets go of the updater, at the next frame, and starts the loading thread.
  void endAutoUpdate();

  /// Whether a thread of this layer is downloading or reading files.
  bool isWorking() const;

  static inline int mSum = 0;  ///< the overlay's steps in all
  static inline int mCur = 0;  ///< and those done

 private:
  void showLoadingView4Tarnwick();
  static void createLoadingEffect(Node* parent, int resourceId, float scale);
  void showSteps(const std::string& text);
  void startUp();
  void startAutoUpdate();
  void autoUpdateTimeOut();
  void freshLoadingTimer();
  void asyncLoading();

  LoadingType mType;
  double mMadeAt = Clock::monotonicSeconds();
  engine::Label* mProgressLabel = nullptr;
  engine::Label* mTipsLabel = nullptr;
  engine::ProgressBar* mProgressBar = nullptr;

  bool mCountsExplicitSteps = false;
  int mStepsBeforeSwitch = 0;
  int mSwitchSteps = 0;

  std::unique_ptr<AutoUpdater> mUpdater;
  std::atomic<bool> mIsDownloadingApk = false;
  std::atomic<bool> mIsReadingFiles = false;
  std::thread mLoadingThread;
};
