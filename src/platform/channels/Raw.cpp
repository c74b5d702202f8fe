#include "platform/channels/Raw.h"

#include "common/Hashes.h"
#include "common/Settings.h"
#include "platform/ChannelFlow.h"
#include "platform/GameSide.h"
#include "platform/PlatformConfig.h"
#include "protocol/messages/Account.h"

namespace {

const ChannelAdapter raw("raw", ChannelAdapter::of<Raw>);

template <typename Request>
void sendAccount(const std::string& account, const std::string& password) {
  Request request;
  request.account = account;
  request.passwordDigest = md5(password);
  gameSide().send(request);
}

}  // namespace

void Raw::platformLoginDovAnu(ThreadDelegateProtocol* /*screen*/, const std::string& account,
                              const std::string& password) {
  sendAccount<req_login>(account, password);
  Settings::holdAccountAndPassword(account, password);
}

void Raw::reqRegisterDovAnu(ThreadDelegateProtocol* /*screen*/, const std::string& account,
                            const std::string& password) {
  sendAccount<req_register>(account, password);
}

void Raw::platformLogout() { channel::leaveGame(); }
