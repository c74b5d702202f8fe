#include "app/update/PackageDownloader.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <vector>

#include "common/Czip.h"
#include "common/Hashes.h"
#include "engine/files/FileUtils.h"
#include "http/Transfer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAttempts = 3;
constexpr std::int64_t kMebibyte = std::int64_t{1024} * 1024;
/// An archive whose size the list does not give.
constexpr std::int64_t kMaxArchiveBytes = 512 * kMebibyte;
/// What a package may take once unpacked: its files are mostly compressed images and tables, so a few times its
/// archive, and never so much that the disk keeps less than a reserve for the game's own files.
constexpr std::uintmax_t kMaxExpansion = 40;
constexpr std::uintmax_t kDiskReserve = 64 * kMebibyte;
constexpr int kReserveAttempts = 5;
constexpr const char* kPollTimer = "outcome";

/// Moves the files below `from` to the same places below `to`. Nothing moves if a file and a folder share a name.
void moveFiles(const fs::path& from, const fs::path& to) {
  const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(from), {});
  const auto targetOf = [&](const fs::path& path) { return to / path.lexically_relative(from); };

  for (const fs::directory_entry& entry : entries) {
    const fs::path target = targetOf(entry);
    if (fs::exists(target) && fs::is_directory(target) != entry.is_directory()) {
      throw fs::filesystem_error("in the way", target, std::make_error_code(std::errc::file_exists));
    }
  }
  for (const fs::directory_entry& entry : entries) {  // a folder comes before what it holds
    if (entry.is_directory()) {
      fs::create_directories(targetOf(entry));
    } else {
      fs::rename(entry, targetOf(entry));
    }
  }
}

}  // namespace

PackageDownloader::PackageDownloader(const std::string& storageDirectory, Delegate& delegate, std::atomic<int>& percent)
    : mStorage(storageDirectory),
      mWorkDirectory(storageDirectory + ".incoming"),
      mArchive(mWorkDirectory / "package.zip"),
      mDelegate(delegate),
      mPercent(percent) {}

PackageDownloader::~PackageDownloader() {
  mCancelled = true;
  if (mThread.valid()) mThread.wait();
}

void PackageDownloader::start(Package package) {
  if (mThread.valid()) return;
  mPercent = 0;
  mThread = std::async(std::launch::async, [this, package = std::move(package)] { return install(package); });
  mTimers.schedule(kPollTimer, 0, [this] { reportOutcome(); });
}

bool PackageDownloader::isWorking() const {
  return mThread.valid() && mThread.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void PackageDownloader::reportOutcome() {
  if (isWorking()) return;
  mTimers.unschedule(kPollTimer);
  const Outcome error = mThread.get();
  mPercent = 0;
  if (error) {
    mDelegate.onError(*error);
  } else {
    mDelegate.onSuccess();
  }
}

PackageDownloader::Outcome PackageDownloader::install(const Package& package) {
  std::error_code ignored;  // without the directory, creating the archive fails
  fs::remove_all(mWorkDirectory, ignored);
  fs::create_directories(mWorkDirectory, ignored);

  Outcome error = fetchVerified(package);
  if (!error) error = unpack();
  fs::remove_all(mWorkDirectory, ignored);
  return error;
}

PackageDownloader::Outcome PackageDownloader::fetchVerified(const Package& package) {
  // What the list states is the most that is fetched, and it must fit the disk with its reserve to spare.
  std::error_code noSpace;
  const std::uintmax_t available = fs::space(mWorkDirectory, noSpace).available;
  const std::int64_t room =
      noSpace || available <= kDiskReserve
          ? 0
          : static_cast<std::int64_t>(std::min<std::uintmax_t>(available - kDiskReserve, kMaxArchiveBytes));
  const std::int64_t maxBytes = package.size > 0 ? package.size : room;
  if (maxBytes > room) return ErrorMessage{ErrorType::Download, Transfer::kTooLarge};
  Outcome error = download(package.url, maxBytes, kAttempts);
  if (error) error = download(package.reserveUrl, maxBytes, kReserveAttempts);
  if (error || md5file(mArchive) == package.md5) return error;

  error = download(package.reserveUrl, maxBytes, 1);
  if (error || md5file(mArchive) == package.md5) return error;
  return ErrorMessage{ErrorType::Digest};
}

PackageDownloader::Outcome PackageDownloader::download(const std::string& url, std::int64_t maxBytes, int attempts) {
  const Transfer transfer{
      .url = url,
      .timeout = {},
      .maxBytes = maxBytes,
      .onProgress =
          [this](std::int64_t received, std::int64_t expected) {
            if (expected > 0) mPercent = static_cast<int>(received * 100 / expected);
          },
      .cancelled = &mCancelled,
  };

  int code = Transfer::kCancelled;
  for (int attempt = 0; attempt < attempts && !mCancelled; ++attempt) {
    engine::FileUtils::makeOwnerOnly(mArchive);
    std::ofstream file(mArchive, std::ios::binary | std::ios::trunc);
    if (!file) return ErrorMessage{ErrorType::CreateFile, errno};
    code = transfer.run([&file](std::string_view bytes) { return file.write(bytes.data(), std::ssize(bytes)).good(); });
    if (code == Transfer::kSuccess) return std::nullopt;
    if (code == Transfer::kTooLarge) break;
  }
  return ErrorMessage{ErrorType::Download, code};
}

std::uintmax_t PackageDownloader::unpackedLimit() const {
  std::error_code noSpace, noSize;  // either leaves no room
  const std::uintmax_t available = fs::space(mWorkDirectory, noSpace).available;
  const std::uintmax_t archive = fs::file_size(mArchive, noSize);
  if (noSpace || noSize || available <= kDiskReserve) return 0;
  return std::min(archive * kMaxExpansion, available - kDiskReserve);
}

PackageDownloader::Outcome PackageDownloader::unpack() {
  const fs::path unpacked = mWorkDirectory / "files";
  if (const int code = Czip::unpackWhole(mArchive, unpacked, unpackedLimit()); code != Czip::kComplete) {
    return ErrorMessage{ErrorType::Unpack, code};
  }
  try {
    // If the process dies among these renames the package is not recorded, and the next start installs it again.
    moveFiles(unpacked, mStorage);
    return std::nullopt;
  } catch (const fs::filesystem_error& failure) {
    return ErrorMessage{ErrorType::Unpack, failure.code().value()};
  }
}
