/*
 * Keeps held locks in one map from lock to time taken; being in the map is what makes a lock held,
 * and the sweep reads the same times.
 */
#include "tcp/RequestLock.h"

#include <map>

#include "common/Clock.h"
#include "tcp/Tcp.h"

namespace Utils {
namespace {

/// Each held lock, with the time it was taken.
std::map<RequestLock, double> lockMsgList;

}  // namespace

// A refused attempt keeps the first time, so retrying does not postpone the release.
bool lockTcpMsg(RequestLock lock) { return lockMsgList.try_emplace(lock, Clock::monotonicSeconds()).second; }

bool unLockTcpMsg(RequestLock lock) { return lockMsgList.erase(lock) != 0; }

bool TcpMsgIsLocked(RequestLock lock) { return lockMsgList.contains(lock); }

void clearLockTcpMsg() { lockMsgList.clear(); }

std::vector<RequestLock> releaseOverdueTcpMsgLocks(double wait) {
  std::vector<RequestLock> released;
  if (Tcp::hasPendingPackets()) return released;
  const double now = Clock::monotonicSeconds();
  std::erase_if(lockMsgList, [&](const auto& held) {
    // With a wait of 10, a lock taken at 5.0 stays at 14.9 and goes at 15.0.
    if (now - held.second < wait) return false;
    released.push_back(held.first);
    return true;
  });
  return released;
}

}  // namespace Utils
