#pragma once

// How worker threads, which must not touch scenes or managers, report to the main thread.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

/// The answers of web services carry the transfer's result code (0 is success) as value and the body as text.
enum class ThreadMessageType {
  None = 0,
  UpdatePackageList = 1,
  ServerList = 2,
  DefaultServer = 3,
  ServerInfo = 4,
  AccountLogin = 6,
  AccountRegistration = 7,
  PostAnswer = AccountRegistration,
  UsageEvent = 9,
  PlatformNotice = 10,
  LoadingProgress = 11,  ///< The value is a percentage, the text a label.
  LoadingFinished = 12,
  ConnectionBroken = 13,
  JumpWebsite = 14,
  SkeletonParsed = 15,  ///< The text is the file's name, the object its document, the data its bytes.
  VersionCheck = 17,
  ReserveVersionCheck = 18,
  TouristAccount = 19,
  PhoneVerificationCode = 21,
  PhoneBinding = 22,
};

/// Owns all that it carries, so that one that is never delivered leaks nothing.
struct ThreadMessage {
  ThreadMessageType type = ThreadMessageType::None;
  int value = 0;
  std::string text;
  std::string text2;
  std::shared_ptr<void> object;
  std::string data;
};

/// A receiver of thread messages, for as long as it lives. Made and destroyed on the main thread.
class ThreadDelegateProtocol {
 public:
  ThreadDelegateProtocol(const ThreadDelegateProtocol&) = delete;
  ThreadDelegateProtocol& operator=(const ThreadDelegateProtocol&) = delete;

  /// What a worker keeps in place of a pointer, since the receiver may die before the work ends.
  int delegateId() const { return mDelegateId; }

  /// Main thread. The receiver may move out of the message what it wants to keep.
  virtual void recieveThreadMessage(ThreadMessage&) {}

 protected:
  ThreadDelegateProtocol();
  ~ThreadDelegateProtocol();

 private:
  static int generateID();

  static int sCurID;
  int mDelegateId;
};

/// The queue between the threads. Sending is for any thread, all else for the main thread.
class ThreadMessageHander {
 public:
  static constexpr int kNoReceiver = -1;

  static ThreadMessageHander& instance();

  void sendThreadMessage(int receiverId, ThreadMessage message);
  /// `receiver` must be alive during the call. For a null one nothing is queued.
  void sendThreadMessage(const ThreadDelegateProtocol* receiver, ThreadMessage message);
  void sendThreadMessage(ThreadMessage message);

  /// Delivers the oldest message, and only that one. Once a frame.
  void update(float elapsed = 0);
  void dropMessages();

  /// What happens when a ConnectionBroken message finds no receiver; every other such message is dropped.
  void setConnectionBrokenHandler(std::function<void()> handler) { mConnectionBroken = std::move(handler); }

  void registDelegate(ThreadDelegateProtocol* receiver);
  void unregistDelegate(ThreadDelegateProtocol* receiver);

 private:
  struct Envelope {
    int receiverId;
    ThreadMessage message;
  };

  ThreadMessageHander() = default;

  std::mutex mQueueMutex;
  std::deque<Envelope> mQueue;
  std::unordered_map<int, ThreadDelegateProtocol*> mReceivers;
  std::function<void()> mConnectionBroken;
};
