#pragma once

#include <string>

namespace desktop {

/// Plays the app's Java part from now on, and starts the channel of `channelTag` as that part would. Whoever runs the
/// game without a Java VM calls this once, before the game starts.
void start(const std::string& channelTag = "raw");

}  // namespace desktop
