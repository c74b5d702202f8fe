/*
 * Carries messages from any thread to the main thread through a queue behind a mutex. Receivers
 * register under an id when constructed and leave when destroyed, so a message to one that has
 * died finds no entry instead of a dangling pointer.
 */
#include "common/ThreadMessage.h"

#include "common/Log.h"

int ThreadDelegateProtocol::sCurID = 0;

ThreadDelegateProtocol::ThreadDelegateProtocol() : mDelegateId(generateID()) {
  ThreadMessageHander::instance().registDelegate(this);
}

ThreadDelegateProtocol::~ThreadDelegateProtocol() { ThreadMessageHander::instance().unregistDelegate(this); }

// Ids count up from 1 and so stay clear of kNoReceiver. The counter has no lock, which is why
// receivers must be made on the main thread.
int ThreadDelegateProtocol::generateID() { return ++sCurID; }

// Never destroyed: a worker may still send while the program exits.
ThreadMessageHander& ThreadMessageHander::instance() {
  static auto& instance = *new ThreadMessageHander;
  return instance;
}

void ThreadMessageHander::sendThreadMessage(int receiverId, ThreadMessage message) {
  const std::lock_guard lock(mQueueMutex);
  mQueue.push_back({receiverId, std::move(message)});
}

void ThreadMessageHander::sendThreadMessage(const ThreadDelegateProtocol* receiver, ThreadMessage message) {
  if (receiver) sendThreadMessage(receiver->delegateId(), std::move(message));
}

void ThreadMessageHander::sendThreadMessage(ThreadMessage message) {
  sendThreadMessage(kNoReceiver, std::move(message));
}

void ThreadMessageHander::update(float) {
  std::unique_lock lock(mQueueMutex);
  if (mQueue.empty()) return;
  Envelope next = std::move(mQueue.front());
  mQueue.pop_front();
  // The handler may send a message itself, which locks this same mutex and would deadlock if it
  // were still held. It also keeps workers from waiting for a slow handler.
  lock.unlock();

  // kNoReceiver matches no entry, so messages sent without a receiver go to the second branch.
  if (const auto receiver = mReceivers.find(next.receiverId); receiver != mReceivers.end()) {
    receiver->second->recieveThreadMessage(next.message);
  } else if (next.message.type == ThreadMessageType::ConnectionBroken && mConnectionBroken) {
    mConnectionBroken();
  }
}

void ThreadMessageHander::dropMessages() {
  const std::lock_guard lock(mQueueMutex);
  mQueue.clear();
}

void ThreadMessageHander::registDelegate(ThreadDelegateProtocol* receiver) {
  if (mReceivers.try_emplace(receiver->delegateId(), receiver).second) return;
  Log::warn("ThreadMessageHander::registDelegate: the delegate already registed! id:{}", receiver->delegateId());
}

void ThreadMessageHander::unregistDelegate(ThreadDelegateProtocol* receiver) {
  if (mReceivers.erase(receiver->delegateId()) > 0) return;
  Log::warn("ThreadMessageHander::unregistDelegate: the delegate already unregisted! id:{}", receiver->delegateId());
}
