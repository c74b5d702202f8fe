/*
 * Takes the player from a request for the package list to the loading layer's endAutoUpdate(). The
 * answer is cut down to the packages above the recorded version, which are sorted and queued. The
 * front package is downloaded, recorded and popped on success, and the next one follows until the
 * queue is empty. The download loop and the progress display share mPackages, mTotalBytes and
 * mInstalledBytes, so a package stays at the front until its outcome is handled. setLoadingUI()
 * has to come before checkUpdateVersion(), because progress and ending both go through the layer.
 */
#include "app/update/AutoUpdater.h"

#include <algorithm>
#include <cstdlib>

#include "app/ClientUtils.h"
#include "app/LoadingLayer.h"
#include "app/ShellAlerts.h"
#include "app/UsageEvent.h"
#include "common/Clock.h"
#include "common/Czip.h"
#include "common/Json.h"
#include "common/LogFile.h"
#include "common/Settings.h"
#include "config/system/ConnectionCfg.h"
#include "config/system/GameCfg.h"
#include "engine/files/UserDefaults.h"
#include "platform/AndroidPlatFormManage.h"

namespace {

enum Text {
  kTextCannotCreateFile = 31001,
  kTextDownloadFailed = 31003,
  kTextCannotUnpack = 31004,
  kTextUpToDate = 31005,
  kTextDownloading = 31007,
  kTextWrongDigest = 60042,
  kTextLargeDownload = 66926,
};

constexpr const char* kVersionKey = "current-version-code";
// A double, so that a byte count divided by it keeps its fraction: 12,500,000 bytes are shown as
// 12.50.
constexpr double kMegabyte = 1'000'000;
constexpr int kSampleMillis = 1000;
/// How long the choice between downloading at once and asking first waits for the network's type.
constexpr std::int64_t kNetTypeWaitMillis = 5000;

bool ascendComparePackageVersion(const UpdatePackageDef& a, const UpdatePackageDef& b) {
  return a.shortVersion < b.shortVersion;
}

// Keeps the list's own order, as startUpdate() does the sorting. Anything but an array gives an
// empty result, which the caller takes for being up to date. With 7 installed, the entries 6, 7
// and 9 leave just 9.
std::vector<UpdatePackageDef> packagesNewerThan(int installedVersion, const Json::Value& list) {
  std::vector<UpdatePackageDef> packages;
  if (!list.isArray()) return packages;
  for (const Json::Value& entry : list) {
    if (!entry.isObject()) continue;
    const int version = qzJsonAsInt(entry["ver"]);
    if (version <= installedVersion) continue;
    // A negative size becomes 0 and so cannot lower the total. The downloader takes 0 for a size
    // that is not stated.
    packages.push_back({
        .id = qzJsonAsInt(entry["id"]),
        .version = AutoUpdater::shortIntVersionToStringVersion(version),
        .shortVersion = version,
        .md5 = qzJsonAsString(entry["md5"]),
        .file = qzJsonAsString(entry["file"]),
        .size = std::max(qzJsonAsInt(entry["size"]), 0),
    });
  }
  return packages;
}

/// False after an alert. Nothing more happens then, until the loading layer's time-out.
bool readList(const ThreadMessage& answer, Json::Value& list) {
  if (answer.value != 0) {
    reportUsage(UsageEvent::ListUnanswered);
    showAlert(kTitleError, "AutoUpdater can't get package list");
    return false;
  }
  if (!qzJsonSafeParse(answer.text, list)) {
    reportUsage(UsageEvent::ListNotJson, Utils::makeStr("%d bytes", static_cast<int>(answer.text.size())));
    ZORQ_WARNING("AutoUpdater can't parse json:%s", answer.text);
    showAlert(kTitleError, "AutoUpdater can't parse json");
    return false;
  }
  // The events carry no answer: it is the server's, and may be anything.
  if (const int result = qzJsonAsInt(list["ret"]); result != 0) {
    reportUsage(UsageEvent::ListRefused, Utils::makeStr("ret:%d", result));
    ZORQ_WARNING("AutoUpdater can't get result.!!! result:%d", result);
    showAlert(kTitleError, "AutoUpdater can't get json result");
    return false;
  }
  return true;
}

}  // namespace

std::string AutoUpdater::recordedUpdateVersion() { return engine::UserDefaults::shared().getString(kVersionKey); }

void AutoUpdater::recordUpdateVersion(const std::string& version) {
  engine::UserDefaults::shared().set(kVersionKey, version);
  Settings::saveSettings();
}

int AutoUpdater::stringVersionToShortIntVersion(const std::string& version) {
  const std::size_t dot = version.rfind('.');
  return dot == std::string::npos ? 0 : std::atoi(version.c_str() + dot + 1);
}

std::string AutoUpdater::shortIntVersionToStringVersion(int shortVersion) {
  return Utils::makeStr("%s.%02d", GameCfg::clientVersion, shortVersion);
}

AutoUpdater::AutoUpdater() : mDownloader(ClientUtils::getDownloadPath(), *this, Downloadpercent) {}

void AutoUpdater::checkUpdateVersion() { HttpUtils::asynRequestAutoUpdatePackageList(this); }

// The type is tested first, so a message of another kind is not parsed and raises no alert.
void AutoUpdater::recieveThreadMessage(ThreadMessage& message) {
  Json::Value list;
  if (message.type != ThreadMessageType::UpdatePackageList || !readList(message, list)) return;

  mBaseUrl = qzJsonAsString(list["url"]);
  mReserveBaseUrl = qzJsonAsString(list["urlBak"]);
  std::vector<UpdatePackageDef> packages = packagesNewerThan(getCurAutoUpdateIntVersion(), list["data"]);
  if (packages.empty()) return onNoNewVersion();
  startUpdate(std::move(packages));
}

void AutoUpdater::startUpdate(std::vector<UpdatePackageDef> packages) {
  // Ascending order keeps the record truthful. If the update stops after 8 out of 8, 9 and 10, the
  // next start goes on with 9; in another order the recorded number could pass over a package that
  // was not installed.
  std::sort(packages.begin(), packages.end(), ascendComparePackageVersion);
  mPackages.assign(packages.begin(), packages.end());
  for (const UpdatePackageDef& package : mPackages) mTotalBytes += package.size;
  mSampleMillis = Clock::monotonicMillis();
  mNetTypeDeadline = mSampleMillis + kNetTypeWaitMillis;
  // Set before the call, which clears it once the choice is made. While it stays set, onFrame()
  // repeats the call.
  mIsChoosing = true;
  chooseHowToDownload();
}

void AutoUpdater::onFrame() {
  if (mIsChoosing) chooseHowToDownload();
}

void AutoUpdater::chooseHowToDownload() {
  // On a first launch the network's type may still be on its way: a player on Wi-Fi is not to be asked about the
  // cost of a download, so the choice waits for it, and takes a network that has not said in time for one that costs.
  const bool isLarge = mTotalBytes >= ClientPreloadCfg::loadingSize;
  if (isLarge && !ClientUtils::hasDeviceNetType() && Clock::monotonicMillis() < mNetTypeDeadline) return;
  // Cleared before both ways out, so that the dialog opens once and not on each frame.
  mIsChoosing = false;
  if (!isLarge || ClientUtils::deviceNetType() == "wifi") return downloadBegin();
  AlertDialog::createTwoButtonAlert(localText(kTitleNotice), localText(kTextLargeDownload, mTotalBytes / kMegabyte),
                                    NewConfirmDialogPerform::autoUpdateDownloadBegin, NewConfirmDialogPerform::quitGame,
                                    false);
}

// Leaves the package in the queue, where onSuccess(), onError() and bytesDone() read it. An empty
// queue is how the chain of calls from onSuccess() comes to its end.
void AutoUpdater::downloadOnePackage() {
  if (mPackages.empty()) {
    reportUsage(UsageEvent::UpToDate);
    return updateEnd();
  }

  const UpdatePackageDef& package = mPackages.front();
  const std::string url = mBaseUrl + package.file;
  // ".zip" may stand anywhere in the joined address, so "a.zip?v=2" passes this half of the test.
  // The name is checked by itself, as the reserve address uses it too.
  if (url.find(".zip") == std::string::npos || !Czip::isSafeEntryName(package.file)) {
    const std::string complaint = "AutoUpdater packageURL error:" + url;
    reportUsage(UsageEvent::BadPackageAddress, url);
    ZORQ_WARNING("%s", complaint);
    showQuitAlert(kTitleNotice, complaint);
    return updateEnd();
  }
  // start() does nothing while an outcome is pending. The downloader takes the result out of its
  // future before it calls the delegate, so a call that comes by way of onSuccess() is accepted.
  mDownloader.start(
      {.url = url, .reserveUrl = mReserveBaseUrl + package.file, .md5 = package.md5, .size = package.size});
}

// Runs once the files are in place. The version is recorded before the next download begins, so an
// update that breaks off repeats no package that was already finished.
void AutoUpdater::onSuccess() {
  GameMgr::setDownloadPathFirst();
  recordUpdateVersion(mPackages.front().version);
  // The full size is counted as the package leaves the queue, so bytesDone() does not fall back:
  // 30 installed and 20 at 100 percent make 50, as do 50 installed and the next at 0 percent.
  mInstalledBytes += mPackages.front().size;
  mPackages.pop_front();
  platformManager().checkRebootApp();
  downloadOnePackage();
}

void AutoUpdater::onError(const PackageDownloader::ErrorMessage& error) {
  const auto stop = [this](UsageEvent event, const std::string& caption, const std::string& message) {
    reportUsage(event, caption);
    showQuitAlert(kTitleError, message);
    updateEnd();
  };

  // Built before stop() runs, as updateEnd() empties the queue.
  const std::string url = mBaseUrl + mPackages.front().file;
  switch (error.type) {
    using enum PackageDownloader::ErrorType;
    case CreateFile: return stop(UsageEvent::CannotCreateFile, url, localText(kTextCannotCreateFile, error.code));
    case Network: return reportUsage(UsageEvent::NetworkError, Utils::makeStr("CURLcode:%d", error.code));
    case Download:
      return stop(UsageEvent::DownloadFailed, Utils::makeStr("PackageUrl:%s  CURLcode:%d", url, error.code),
                  localText(kTextDownloadFailed, error.code));
    case Digest: return stop(UsageEvent::WrongDigest, url, localText(kTextWrongDigest));
    case Unpack: return stop(UsageEvent::CannotUnpack, url, localText(kTextCannotUnpack, error.code));
  }
}

void AutoUpdater::onNoNewVersion() {
  reportUsage(UsageEvent::UpToDate);
  GameMgr::mHasNewVersion = false;
  ZORQ_DEBUG("AutoUpdater:: no new version!");
  showProgress(100, localText(kTextUpToDate));
  updateEnd();
}

void AutoUpdater::updateEnd() {
  mPackages.clear();
  mLoadingUI->endAutoUpdate();
}

void AutoUpdater::onProgress(int percent) {
  // The test for an empty queue also guards bytesDone(), which reads the front package.
  if (percent < 0 || mPackages.empty()) return;
  showProgress(curPercentToAllPercent(percent),
               Utils::makeStr("%s%.2f / %.2f Mb (%dKb/s)", localText(kTextDownloading), bytesDone(percent) / kMegabyte,
                              mTotalBytes / kMegabyte, getDownloadSpeed(percent)));
}

// Halves the percentage, as the update owns half of the bar: 100 arrives as 50, and 37 as 18.
void AutoUpdater::showProgress(int percent, const std::string& text) {
  ThreadMessage progress{.type = ThreadMessageType::LoadingProgress, .value = percent / 2, .text = text};
  mLoadingUI->recieveThreadMessage(progress);
}

std::int64_t AutoUpdater::bytesDone(int percent) const {
  // Widened before the multiplication: 50,000,000 bytes at 60 percent pass through 3,000,000,000,
  // which a 32-bit int cannot hold.
  return mInstalledBytes + std::int64_t{mPackages.front().size} * percent / 100;
}

// With 30 MB installed, a package of 20 MB at 50 percent and 80 MB in all, the result is 50. A
// total of 0, when no size is known, gives 0 and avoids the division.
int AutoUpdater::curPercentToAllPercent(int percent) const {
  return mTotalBytes > 0 ? static_cast<int>(bytesDone(percent) * 100 / mTotalBytes) : 0;
}

int AutoUpdater::getDownloadSpeed(int percent) {
  const std::int64_t now = Clock::monotonicMillis();
  if (now - mSampleMillis >= kSampleMillis) {
    // Bytes per millisecond equal thousands of bytes per second: 1,500,000 bytes in 1000 ms give
    // 1500. The count includes installed packages, so a sample may span the change from one
    // package to the next. Between samples the last value stands.
    mSpeed = static_cast<int>((bytesDone(percent) - mSampleBytes) / (now - mSampleMillis));
    mSampleBytes = bytesDone(percent);
    mSampleMillis = now;
  }
  return mSpeed;
}
