#pragma once

#include "common/ThreadMessage.h"
#include "platform/AndroidPlatFormInterface.h"

/// No channel at all: the accounts are the game server's own.
class Raw : public AndroidPlatFormInterface {
 public:
  void platformLoginDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                           const std::string& password) override;
  void reqRegisterDovAnu(ThreadDelegateProtocol* screen, const std::string& account,
                         const std::string& password) override;
  void platformLogout() override;
  /// Its products are its rows of the charge table, so the game shows its own top-up list.
  bool platformIsFixed() override { return true; }
};
