/*
 * Runs a polled connection in which outgoing frames gather in mToSend until the socket takes them,
 * and incoming bytes gather in a ring until a whole frame can be copied out. recv looks in the
 * ring first and reads the socket only when bytes are short. mRingStart and mReceived mark the
 * waiting bytes, which may wrap past the ring's end. Failures after connecting go through
 * passiveClose, which empties this state, so create has to succeed before traffic flows again.
 */
#include "tcp/GameSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <fmt/core.h>

#include "common/LogFile.h"
#include "common/ThreadMessage.h"
#include "protocol/ByteArray.h"
#include "tcp/Framing.h"
#include "tcp/LittleEndian.h"

namespace {

constexpr std::chrono::seconds kConnectTimeout(2);

}  // namespace

bool GameSocket::create(const char* host, int port) {
  destroy();
  Socket socket = Socket::open(AF_INET);
  if (!socket.isOpen()) {
    ZORQ_WARNING("create socket error+++++++++++++error, mFd%d", socket.fd());
    return false;
  }

  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {inet_addr(host)}};
  const Socket::Deadline deadline = std::chrono::steady_clock::now() + kConnectTimeout;
  switch (socket.connect(reinterpret_cast<const sockaddr*>(&address), sizeof address, deadline)) {
    case Socket::Connect::FailedAtOnce:
      ZORQ_WARNING("create socket error+++++++++++++error, mFd%d, errno:%d", socket.fd(), errno);
      return false;
    case Socket::Connect::FailedWaiting:
      ZORQ_WARNING("create socket error+++++++++++++error, mFd%d, ret:%d", socket.fd(), -1);
      return false;
    case Socket::Connect::Done: break;
  }
  // The member is set only after the connection is made, so a failed create leaves the object
  // closed, with empty buffers.
  mSocket = std::move(socket);
  mRing.resize(kRingSize);
  printTimeToLive();
  return true;
}

void GameSocket::destroy() {
  mSocket.shutdown();
  mSocket.close();
  mRingStart = 0;
  mReceived = 0;
  mToSend.clear();
}

void GameSocket::printTimeToLive() const {
  int timeToLive = 0;
  socklen_t size = sizeof timeToLive;
  ::getsockopt(mSocket.fd(), IPPROTO_IP, IP_TTL, &timeToLive, &size);
  fmt::print("ttl is {}\n", timeToLive);
}

bool GameSocket::send(INetPacket& message) {
  if (!mSocket.isOpen()) return false;
  printTimeToLive();
  const std::optional<std::string> content = buildFrameContent(message, kMaxClientFrameContent);
  if (!content || content->empty()) return false;

  const std::string frame = makeFrame(*content);
  // With 16,000 bytes waiting, a frame of 1,000 would make 17,000, above the limit of 16,384, so
  // the flush has to get at least 616 bytes out first. When the flush fails, the connection is
  // already closed.
  if (!hasRoomFor(frame.size()) && !flush()) return false;
  if (!hasRoomFor(frame.size())) {
    ZORQ_WARNING("++++++++++mOutbufLen:%d, nSize:%d", static_cast<int>(mToSend.size()),
                 static_cast<int>(content->size()));
    passiveClose(BreakReason::SendBufferFull);
    return false;
  }
  mToSend += frame;
  return flush();
}

bool GameSocket::flush() {
  if (mToSend.empty()) return true;
  // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
  // would by default end the process.
  const ssize_t written = ::send(mSocket.fd(), mToSend.data(), mToSend.size(), MSG_NOSIGNAL);
  if (written > 0) {
    // The socket may take only a part, even of a frame; the rest stays in front and goes out with
    // the next flush.
    mToSend.erase(0, written);
  } else if (!socketWouldBlock()) {
    ZORQ_WARNING("++++++++++outsize:%d, errno:%d", static_cast<int>(written), errno);
    passiveClose(BreakReason::WriteFailed);
    return false;
  }
  return true;
}

/// One read into the free space that follows the waiting bytes without wrapping.
ssize_t GameSocket::readIntoRing() {
  const int end = (mRingStart + mReceived) % kRingSize;
  // The first bound stops at the ring's end, the second before the oldest waiting byte. With
  // mRingStart 130,000 and 5,000 bytes waiting, end is 3,928 and up to 126,072 bytes fit, just
  // short of index 130,000.
  const ssize_t count = ::recv(mSocket.fd(), &mRing[end], std::min(kRingSize - end, kRingSize - mReceived), 0);
  if (count > 0) mReceived += static_cast<int>(count);
  return count;
}

bool GameSocket::recvFrom() {
  // A full ring has to be refused here: recv with a size of zero returns 0, which would look like
  // the server closing.
  if (!mSocket.isOpen() || mReceived == kRingSize) return false;

  const int first = static_cast<int>(readIntoRing());
  if (first < 0 && socketWouldBlock()) return true;
  if (first == 0) ZORQ_WARNING("+++++++++++++error, inlen:%d", first);
  if (first < 0) ZORQ_WARNING("+++++++++++++error, inlen:%d, errno:%d", first, errno);
  if (first <= 0) {
    passiveClose(first == 0 ? BreakReason::ClosedOnFirstRead : BreakReason::FirstReadFailed);
    return false;
  }

  // The first read filled the ring up to its last index, so more may be waiting that belongs at
  // index 0. A full ring also ends there when mRingStart is 0, but has no room for a second read.
  const bool stoppedAtRingEnd = mRingStart + mReceived == kRingSize && mReceived < kRingSize;
  if (!stoppedAtRingEnd) return true;
  const int second = static_cast<int>(readIntoRing());
  if (second > 0 || (second < 0 && socketWouldBlock())) return true;
  if (second == 0) ZORQ_WARNING("++++++++++++++++");
  if (second < 0) ZORQ_WARNING("+++++++++++++error, inlen:%d", second);
  passiveClose(second == 0 ? BreakReason::ClosedOnSecondRead : BreakReason::SecondReadFailed);
  return false;
}

bool GameSocket::check() {
  if (!mSocket.isOpen()) return false;
  char byte = 0;
  // MSG_PEEK leaves the byte in the socket for recvFrom to read.
  const ssize_t count = ::recv(mSocket.fd(), &byte, 1, MSG_PEEK);
  if (count > 0) return true;
  if (count < 0 && socketWouldBlock()) return false;
  ZORQ_WARNING("++++++++++err:%d, errNo:%d", static_cast<int>(count), errno);
  passiveClose(BreakReason::CheckFailed);
  return false;
}

bool GameSocket::hasReceived(int bytes) { return mReceived >= bytes || (recvFrom() && mReceived >= bytes); }

void GameSocket::copyFromRing(char* destination, int bytes) const {
  // With mRingStart 131,070 and four bytes asked for, two come from the end of the ring and two
  // from its start.
  const int beforeWrap = std::min(bytes, kRingSize - mRingStart);
  std::copy_n(mRing.begin() + mRingStart, beforeWrap, destination);
  std::copy_n(mRing.begin(), bytes - beforeWrap, destination + beforeWrap);
}

bool GameSocket::recv(ByteArray& out) {
  if (!hasReceived(kFrameLengthSize)) return false;
  std::array<char, kFrameLengthSize> prefix{};
  copyFromRing(prefix.data(), kFrameLengthSize);
  const int length = loadLittleEndian<int>(prefix.data());

  const int room = std::min(static_cast<int>(out.end() - out.base()), kRingSize);
  // The prefix is subtracted from the room rather than added to the length, as a length near
  // INT_MAX would overflow. For an `out` of 1,000 bytes the longest content is 996.
  if (length < 0 || length > room - kFrameLengthSize) {
    ZORQ_WARNING("a frame of %d bytes does not fit a buffer of %d", length, room);
    passiveClose(BreakReason::BadFrameLength);
    return false;
  }

  const int frameSize = kFrameLengthSize + length;
  // Nothing has been taken from the ring yet, so an incomplete frame stays whole and the next call
  // reads its length again. The check above keeps frameSize within the ring, so the frame can
  // always become complete.
  if (!hasReceived(frameSize)) return false;
  copyFromRing(out.base(), frameSize);
  mRingStart = (mRingStart + frameSize) % kRingSize;
  mReceived -= frameSize;
  readPacketHead(out);
  return true;
}

int GameSocket::readPacketHead(ByteArray& frame) {
  ByteArray reader(frame.base(), static_cast<int>(frame.end() - frame.base()));
  const std::string_view content = reader.read_string_view();
  const int length = static_cast<int>(content.size());
  // The content moves to the front over its own length prefix; the two ranges overlap, which
  // memcpy does not allow.
  std::memmove(frame.base(), content.data(), length);
  frame.truncate(length);
  return length;
}

void GameSocket::passiveClose(BreakReason /*reason*/) {
  ZORQ_WARNING("connect break+++++++++++++++++++++++++++");
  // The callback runs while the socket and buffers are still as they were; destroy then drops
  // unsent and unread bytes alike.
  if (mOnBreak) mOnBreak();
  destroy();
  ThreadMessageHander::instance().sendThreadMessage({ThreadMessageType::ConnectionBroken});
}
