#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/update/PackageDownloader.h"
#include "common/ThreadMessage.h"

class LoadingLayer;

struct UpdatePackageDef {
  int id = 0;
  std::string version;  ///< "1.0.0.07": the client's version and the short one
  int shortVersion = 0;
  std::string md5;
  std::string file;
  int size = 0;  ///< in bytes
};

/// Brings the data files up to date at start-up: fetches the list of update packages, installs those newer than the
/// recorded version in order, and moves the first half of the loading bar. Main thread only.
class AutoUpdater final : public PackageDownloader::Delegate, public ThreadDelegateProtocol {
 public:
  /// Of the current package; written by the downloader's thread.
  static inline std::atomic<int> Downloadpercent = 0;

  /// The version of the last package installed; empty for none.
  static std::string recordedUpdateVersion();
  static void recordUpdateVersion(const std::string& version);
  static void clearRecordedUpdateVersion() { recordUpdateVersion({}); }
  static int getCurAutoUpdateIntVersion() { return stringVersionToShortIntVersion(recordedUpdateVersion()); }

  /// The number after the last dot; 0 without a dot.
  static int stringVersionToShortIntVersion(const std::string& version);
  static std::string shortIntVersionToStringVersion(int shortVersion);

  AutoUpdater();

  /// The layer gets the progress, and its endAutoUpdate() at the end.
  void setLoadingUI(LoadingLayer* layer) { mLoadingUI = layer; }
  void checkUpdateVersion();
  /// The player has agreed to a large download.
  void downloadBegin() { downloadOnePackage(); }
  bool isDownloading() const { return mDownloader.isWorking(); }

  /// Once a frame while the update runs.
  void onFrame();
  void onProgress(int percent);
  void onSuccess() override;
  void onError(const PackageDownloader::ErrorMessage& error) override;
  void recieveThreadMessage(ThreadMessage& message) override;

 private:
  void startUpdate(std::vector<UpdatePackageDef> packages);
  /// Downloads at once, or asks the player first about a large download on a network that costs; waits, asked
  /// again each frame, while the network's type is not known yet.
  void chooseHowToDownload();
  void downloadOnePackage();
  void onNoNewVersion();
  void updateEnd();

  int curPercentToAllPercent(int percent) const;
  std::int64_t bytesDone(int percent) const;
  /// In bytes a millisecond, measured about once a second.
  int getDownloadSpeed(int percent);
  void showProgress(int percent, const std::string& text);

  PackageDownloader mDownloader;
  LoadingLayer* mLoadingUI = nullptr;
  std::deque<UpdatePackageDef> mPackages;  // still to install
  std::string mBaseUrl;
  std::string mReserveBaseUrl;
  std::int64_t mTotalBytes = 0;
  std::int64_t mInstalledBytes = 0;
  bool mIsChoosing = false;
  std::int64_t mNetTypeDeadline = 0;  ///< of Clock::monotonicMillis

  std::int64_t mSampleMillis = 0;
  std::int64_t mSampleBytes = 0;
  int mSpeed = 0;
};
