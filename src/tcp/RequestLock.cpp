#include "tcp/RequestLock.h"

#include <set>

namespace Utils {
namespace {

std::set<RequestLock> lockMsgList;

}  // namespace

bool lockTcpMsg(RequestLock lock) { return lockMsgList.insert(lock).second; }

bool unLockTcpMsg(RequestLock lock) { return lockMsgList.erase(lock) != 0; }

bool TcpMsgIsLocked(RequestLock lock) { return lockMsgList.contains(lock); }

void clearLockTcpMsg() { lockMsgList.clear(); }

}  // namespace Utils
