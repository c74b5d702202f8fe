#pragma once

#include <string>
#include <vector>

#include "config/system/GameCfg.h"
#include "config/system/SeparateValues.h"

namespace test {

/// Runs the client as the government edition of its channel while it lives. Made after the login, whose settings
/// would list the editions again.
class GovernmentEdition {
 public:
  GovernmentEdition()
      : mPlatforms(SeparateValues::mGovernmentPlatform), mChannels(SeparateValues::mGovernmentPlatformTag) {
    SeparateValues::mGovernmentPlatform = {GameCfg::clientPlatform == "ios"};
    SeparateValues::mGovernmentPlatformTag = {GameCfg::clientChannel};
  }
  GovernmentEdition(const GovernmentEdition&) = delete;
  GovernmentEdition& operator=(const GovernmentEdition&) = delete;
  ~GovernmentEdition() {
    SeparateValues::mGovernmentPlatform = mPlatforms;
    SeparateValues::mGovernmentPlatformTag = mChannels;
  }

 private:
  std::vector<bool> mPlatforms;
  std::vector<std::string> mChannels;
};

}  // namespace test
