#include "tcp/Tcp.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>

#include "common/Clock.h"
#include "common/Log.h"
#include "protocol/ByteArray.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Sync.h"
#include "tcp/Address.h"
#include "tcp/Framing.h"
#include "tcp/GameSocket.h"
#include "tcp/NetProxy.h"
#include "tcp/Registry.h"
#include "tcp/SafeQueue.h"

namespace {

/// Of a frame of 25 milliseconds at 40 frames a second. One busy town's messages take far less.
constexpr std::chrono::microseconds kDispatchBudget = std::chrono::milliseconds(8);

template <typename Packet>
bool isA(const INetPacket* message) {
  return message->key() == Packet::kKey;
}

/// The chat lines that a flood may drop: the world's and the guild's, each channel counted and dropped apart, since the
/// chat keeps each channel's lines apart.
constexpr int kChatLineKeys[] = {notify_worldchat::kKey, notify_guild_chat::kKey};
constexpr int kNoChatLine = -1;

/// The index of the message's kind in kChatLineKeys, or kNoChatLine.
int chatLineKind(const INetPacket& message) {
  for (int kind = 0; kind < static_cast<int>(std::size(kChatLineKeys)); ++kind) {
    if (message.key() == kChatLineKeys[kind]) return kind;
  }
  return kNoChatLine;
}

// The chat lines of each kind in the queue, which only the queue's users change; and whether a flood of them is being
// dropped, so that the log tells it once.
std::atomic<int> sWaitingChatLines[std::size(kChatLineKeys)] = {};
std::atomic<bool> sDroppingChatLines[std::size(kChatLineKeys)] = {};
std::atomic<int> sDroppedChatLines = 0;

}  // namespace

// The connection comes after what its threads use, so that it stops them first when the program exits.
Tcp::Hooks Tcp::mHooks;
SafeQueue<std::unique_ptr<INetPacket>> Tcp::mQueue;
NetProxy Tcp::mNetProxy;

std::atomic<float> Tcp::mPingSec = 0;
bool Tcp::mIsProcessMultiPackets = false;
std::atomic<bool> Tcp::mIsCheckLinkState = true;
std::atomic<bool> Tcp::mIsCheckReqHandle = false;
GameSocket Tcp::mSocket;
ByteArray Tcp::mRecebuff;

void Tcp::setHooks(Hooks hooks) { mHooks = std::move(hooks); }

bool Tcp::create(const std::string& host, int port) {
  if (port < 0 || port > std::numeric_limits<uint16_t>::max()) return false;
  const auto shortPort = static_cast<uint16_t>(port);
  if (isDottedAddress(host)) return mNetProxy.connect(host, shortPort) && mNetProxy.startAsync();

  bool alreadyConnected = false;
  if (!mNetProxy.connectSupportIPV6(host, shortPort, &alreadyConnected)) return false;
  return alreadyConnected || mNetProxy.startAsync();
}

void Tcp::close() {
  mNetProxy.positiveClose();
  mQueue.clear();
  for (std::atomic<int>& waiting : sWaitingChatLines) waiting = 0;
  for (std::atomic<bool>& dropping : sDroppingChatLines) dropping = false;
}

bool Tcp::send(INetPacket& request, bool skip) {
  if (skip) return true;
  if (mIsCheckLinkState) mIsCheckReqHandle = true;
  return mNetProxy.postPacket(&request);
}

void Tcp::processPacket(const std::function<bool()>& goOn) {
  // The clock's monotonic time, which is the machine's while the game runs: the budget is for the work itself, so that
  // drawing and input keep their share. Where a test stands the clock, no work spends it, and a frame handles the same
  // messages however fast the machine is.
  const std::int64_t start = Clock::monotonicMicros();
  std::size_t waiting = mQueue.size();  // what a handler or the receive thread adds meanwhile waits for the next frame
  if (waiting == 0 && !mIsProcessMultiPackets) return;
  for (bool first = true; waiting > 0; --waiting, first = false) {
    if (!first && goOn && !goOn()) break;
    if (!first && !mIsProcessMultiPackets && Clock::monotonicMicros() - start >= kDispatchBudget.count()) break;
    if (!dispatchOldest()) break;
  }
  if (mHooks.afterDispatch) mHooks.afterDispatch();
}

bool Tcp::dispatchOldest() {
  std::unique_ptr<INetPacket> message;
  if (!mQueue.pop(message)) return false;
  const int kind = chatLineKind(*message);
  if (kind != kNoChatLine && --sWaitingChatLines[kind] <= 0) sDroppingChatLines[kind] = false;
  dispatch(*message);
  return true;
}

bool Tcp::dispatch(INetPacket& message) {
  const PacketHandler handler = hander_recvpacketfun(message.type, message.id);
  if (handler == nullptr) return false;
  handler(&message, 0);
  return true;
}

bool Tcp::hasPendingPackets() { return !mQueue.empty(); }

bool Tcp::hasPendingPacket(int key) {
  return mQueue.contains([key](const std::unique_ptr<INetPacket>& message) { return message->key() == key; });
}

void Tcp::waitForRoom(const std::atomic<bool>& keepWaiting) { mQueue.waitForRoom(kMostWaiting, keepWaiting); }

void Tcp::pushPacket2SafeQueue(std::unique_ptr<INetPacket> message) {
  const int kind = chatLineKind(*message);
  const auto isOfKind = [key = message->key()](const std::unique_ptr<INetPacket>& each) { return each->key() == key; };
  if (kind != kNoChatLine && ++sWaitingChatLines[kind] > kMostWaitingChatLines && mQueue.eraseOldest(isOfKind)) {
    --sWaitingChatLines[kind];
    ++sDroppedChatLines;
    if (!sDroppingChatLines[kind].exchange(true)) {
      Log::warn("chat lines come faster than the game handles them: the oldest of those that wait are dropped");
    }
  }
  mQueue.push(std::move(message));
}

int Tcp::droppedChatLines() { return sDroppedChatLines; }

void Tcp::onRecvPacket(char* content, int length) {
  if (length < INetPacket::kHeaderSize) {
    Log::error("dropped a frame of {} bytes, too short for its header", length);
    return;
  }
  ByteArray in(content, length);
  const auto [type, id] = readFrameHeader(in);
  std::unique_ptr<INetPacket> message(create_recvpacket(type, id));
  if (!message) {
    Log::debug("no know recv pack:({},{})", type, id);
    return;
  }

  const bool paused = mHooks.isPaused && mHooks.isPaused();
  try {
    message->decode(in);
  } catch (...) {
    Log::error("decode packet failed {} {}", type, id);
    return;
  }
  calculatePing(message.get());
  if (!paused || filtrateLogic(message.get())) pushPacket2SafeQueue(std::move(message));
}

void Tcp::calculatePing(const INetPacket* message) {
  if (!isA<ack_ping>(message)) return;
  const auto& ping = static_cast<const ack_ping&>(*message);
  const int64_t sent = int64_t{ping.seconds} * 1'000'000 + ping.microseconds;
  mPingSec = static_cast<float>(Clock::nowMicros() - sent) / 1000;
}

bool Tcp::filtrateLogic(const INetPacket* message) {
  return !isA<notify_worldchat>(message) && !isA<notify_enter_city>(message) && !isA<notify_leave_city>(message);
}
