#pragma once

#include <memory>
#include <string>

#include "platform/Java.h"

namespace desktop {

/// Plays the app's Java part from now on, and starts the channel of `channelTag` as that part would. Whoever runs the
/// game without a Java VM calls this once, before the game starts.
void start(const std::string& channelTag = "raw");

/// A new one of the stand-ins for the app's Java part that start() puts in place, for whoever puts another in front
/// of it.
std::unique_ptr<java::Bridge> makeBridge();

}  // namespace desktop
