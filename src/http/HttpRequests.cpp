// HttpUtils: the requests themselves, with their retries and threads.

#include <atomic>
#include <future>
#include <list>
#include <mutex>
#include <optional>

#include "common/Log.h"
#include "common/LogFile.h"
#include "http/HttpUtils.h"
#include "http/Transfer.h"

namespace {

// Fetches text over HTTP, either on a background thread that posts its result as a thread message,
// or on the caller's thread, which waits for it. Both ways share one retry loop and one size limit
// per kind of request. Background requests are held in a single list with one cancel flag, so they
// can be cancelled or waited for only as a whole.
constexpr int kMaxAttempts = 5;
constexpr std::int64_t kKibibyte = 1024;

/// Each a generous multiple of what the service sends, and far below what could hurt the client.
std::int64_t answerLimit(ThreadMessageType type) {
  switch (type) {
    using enum ThreadMessageType;
    case ServerList:
    case DefaultServer:
    case UpdatePackageList: return 1024 * kKibibyte;
    case PlatformNotice:
    case JumpWebsite: return 256 * kKibibyte;
    case UsageEvent: return 4 * kKibibyte;  // nobody reads it
    default: return Transfer::kDefaultMaxBytes;
  }
}

/// A refusal for size is not retried: the next answer would be as large.
int runWithRetries(const Transfer& transfer, std::string& answer) {
  int code = Transfer::kSuccess;
  // Attempts follow each other without a pause; after five failures the code of the last one is
  // returned.
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    code = transfer.run(answer);
    if (code == Transfer::kSuccess || code == Transfer::kCancelled || code == Transfer::kTooLarge) break;
  }
  return code;
}

/// One asynchronous request. It knows its receiver by id only, since the receiver may go away first.
struct UrlThreadMessageHandler {
  Transfer transfer;
  ThreadMessageType type;
  std::optional<int> receiverId;

  void operator()() const {
    ThreadMessage message{type};
    message.value = runWithRetries(transfer, message.text);
    // A cancelled request ends silently: its receiver gets no message. Any other failure is still
    // sent, with its code in `value`.
    if (*transfer.cancelled) return;

    if (message.value == Transfer::kNoHandle) {
      Log::error("can't init HttpUtils curl !!!!");
    } else if (message.value != Transfer::kSuccess) {
      Log::error("HttpUtils can't get result content, error code is:{}", message.value);
    }
    if (receiverId) ThreadMessageHander::instance().sendThreadMessage(*receiverId, std::move(message));
  }
};

/// The threads of the requests in flight, kept so that none outlives the program's statics.
class RequestThreads {
 public:
  static RequestThreads& instance() {
    static RequestThreads threads;
    return threads;
  }

  void start(UrlThreadMessageHandler request) {
    // Must be set before the thread starts, since the request reads this flag through the pointer.
    request.transfer.cancelled = &mCancelled;
    const std::lock_guard lock(mMutex);
    // Ended requests stay listed until the next start drops them here, which doesn't block as they
    // are ready.
    mThreads.remove_if(hasEnded);
    // The future has to be kept: the destructor of one from std::async waits for its thread, so
    // dropping it would make this call block.
    mThreads.push_back(std::async(std::launch::async, std::move(request)));
  }

  void cancelAll() {
    const std::lock_guard lock(mMutex);
    // The flag stays up until clear() has joined every thread, and is then lowered so that later
    // requests can run. The lock, held throughout, keeps a new request from starting in between
    // and being cancelled too.
    mCancelled = true;
    mThreads.clear();  // joins
    mCancelled = false;
  }

  void awaitAll() {
    const std::lock_guard lock(mMutex);
    // Joins without raising the flag, so requests run to their end, retries included.
    mThreads.clear();
  }

 private:
  RequestThreads() { Transfer::initLibrary(); }
  ~RequestThreads() { cancelAll(); }

  static bool hasEnded(const std::future<void>& thread) {
    return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  std::mutex mMutex;
  std::atomic<bool> mCancelled = false;
  std::list<std::future<void>> mThreads;
};

}  // namespace

void HttpUtils::createRequestThread(std::string url, ThreadMessageType type, Receiver* receiver) {
  createRequestThreadPost(std::move(url), "", type, receiver);
}

void HttpUtils::createRequestThreadPost(std::string url, std::string body, ThreadMessageType type, Receiver* receiver) {
  UrlThreadMessageHandler request{{.url = std::move(url), .body = std::move(body), .maxBytes = answerLimit(type)},
                                  type};
  if (receiver != nullptr) request.receiverId = receiver->delegateId();
  RequestThreads::instance().start(std::move(request));
}

void HttpUtils::cancelRequests() { RequestThreads::instance().cancelAll(); }

void HttpUtils::awaitRequests() { RequestThreads::instance().awaitAll(); }

std::string HttpUtils::requestString(const std::string& url, int* code, ThreadMessageType kind) {
  std::string answer;
  const int result = runWithRetries({.url = url, .maxBytes = answerLimit(kind)}, answer);
  if (code != nullptr) *code = result;
  if (result != Transfer::kSuccess) {
    ZORQ_WARNING("HttpUtils can't get result content, error code is:%d, url:%s", result, url);
  }
  return answer;
}

std::string HttpUtils::requestString(const std::string& url, const std::string& reserveUrl, int* code,
                                     ThreadMessageType kind) {
  std::string answer = requestString(url, code, kind);
  // An empty answer, not the code, decides the fallback; `code` then holds the second address's
  // result. With both failing, up to 2 * 5 = 10 attempts block the caller.
  return answer.empty() ? requestString(reserveUrl, code, kind) : answer;
}
