/*
 * Runs one exchange through libcurl's easy interface and holds the answer to a byte limit.
 * Transfer::run makes a handle, sets the request and the time limits, and blocks in
 * curl_easy_perform, which calls back for pieces and progress. Pieces pass through an Intake on
 * run's stack to the caller's sink, while progress and cancelling work on the Transfer itself, so
 * it must stay in place until run returns.
 */
#include "http/Transfer.h"

#include <curl/curl.h>

#include <utility>

#include "common/Log.h"

// The header writes these codes as plain numbers and so needs no curl include; the build stops
// here if they differ from libcurl's.
static_assert(Transfer::kSuccess == CURLE_OK && Transfer::kNoHandle == CURLE_FAILED_INIT &&
              Transfer::kCancelled == CURLE_ABORTED_BY_CALLBACK && Transfer::kTooLarge == CURLE_FILESIZE_EXCEEDED);

namespace {

constexpr long kStallSeconds = 30;

class CurlAutoRelease {
 public:
  CurlAutoRelease() : mHandle(curl_easy_init()) {
    if (mHandle == nullptr) Log::error("init curl falied");
  }
  ~CurlAutoRelease() { curl_easy_cleanup(mHandle); }
  CurlAutoRelease(const CurlAutoRelease&) = delete;
  CurlAutoRelease& operator=(const CurlAutoRelease&) = delete;

  CURL* get() const { return mHandle; }

 private:
  CURL* mHandle;
};

/// What the write callback works with: the caller's sink, and what the answer may still hold.
struct Intake {
  const Transfer::Sink& sink;
  std::int64_t room;
  bool overflowed = false;
};

// Returning less than was offered makes libcurl abort. With room for 100 bytes, a piece of 60
// leaves 40; a next one of 41 sets `overflowed` and none of it reaches the sink, while 40 would
// still fit.
size_t callback(const char* bytes, size_t size, size_t count, void* context) {
  auto& intake = *static_cast<Intake*>(context);
  const std::string_view piece(bytes, size * count);
  if (std::cmp_greater(piece.size(), intake.room)) {
    intake.overflowed = true;
    return 0;
  }
  intake.room -= static_cast<std::int64_t>(piece.size());
  return intake.sink(piece) ? piece.size() : 0;
}

// libcurl also calls this while nothing arrives, so a stalled transfer can be cancelled. A result
// other than 0 ends it with kCancelled.
int reportProgress(void* context, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<const Transfer*>(context);
  if (transfer.onProgress) transfer.onProgress(received, expected);
  return transfer.cancelled != nullptr && *transfer.cancelled ? 1 : 0;
}

/// A proxy named in the environment could not reach this machine's own services.
bool isLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("https://127.0.0.1:");
}

void setRequest(CURL* curl, const Transfer& transfer) {
  curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (isLoopback(transfer.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
  if (!transfer.body.empty()) {
    // libcurl keeps this pointer and does not copy the body, so the Transfer must outlive the
    // perform call.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
  }
}

// A timeout of 0 means no total limit for libcurl; the stall limit of under one byte a second for
// 30 seconds then ends a dead download. Signals are off because transfers run on several threads.
void setTimeLimits(CURL* curl, const Transfer& transfer) {
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.timeout.count()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
}

}  // namespace

void Transfer::initLibrary() { [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT); }

int Transfer::run(const Sink& sink) const {
  initLibrary();
  const CurlAutoRelease handle;
  CURL* const curl = handle.get();
  if (curl == nullptr) return kNoHandle;

  setRequest(curl, *this);
  setTimeLimits(curl, *this);
  Intake intake{sink, maxBytes};
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, callback);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &intake);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
  // Progress calls are off by default; without this line neither onProgress nor `cancelled` would
  // have an effect.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(curl);
  // libcurl reports a refused piece as a write error, so the flag is needed to tell an oversized
  // answer from a sink that returned false.
  return intake.overflowed ? kTooLarge : code;
}

int Transfer::run(std::string& answer) const {
  answer.clear();
  const int code = run([&answer](std::string_view bytes) {
    answer += bytes;
    return true;
  });
  // Drops the pieces that came before the failure, so that a caller cannot take half an answer for
  // a whole one.
  if (code != kSuccess) answer.clear();
  return code;
}
