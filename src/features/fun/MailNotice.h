#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class NineSlice;
class Node;
}  // namespace engine

/// The widest frame of `screen` narrower than the game's window: its own window, inside whose gilt its words stand;
/// null without one.
const engine::NineSlice* windowFrameOf(const engine::Node& screen);

/// The words that say that the prize went by mail.
std::string prizeMailedText();
/// Says that the prize went by mail, the bag being full: in the middle of `room`, in as many lines as its width
/// needs. Main thread.
void tellPrizeMailed(const engine::Rect& room);
/// The same in the middle of the game's window, for a screen that is gone or has no room of its own; over the town that
/// no screen covers, where the tips find it room there.
void tellPrizeMailed();
/// Tells, once, a notice that a screen held until its prize had shown, as tellHeldNotices does. Clears `held`. (A
/// refusal or notice that the closing screen told and that still stands moves over the town by itself, as the tips
/// have it.)
void tellHeldPrizeMailed(bool& held);
/// Tells, as a screen that held them closes, the activity points' tips `tips` and then, where `mailed` is set, that a
/// prize went by mail: from the next tick, over what is shown once the screen has gone, one after another, each for its
/// seconds, after those that a screen closed before still has to tell. Over the town that no screen covers, each waits
/// for the lines that rise there, and then stands, a tip in yellow, where the tips find a notice room there; elsewhere,
/// or where the street has none, a tip rises as success tips do and the mail's notice stands as a refusal. Those told
/// over the town wait while a screen opened on it covers it. A run of the same words is told once, and no more than a
/// few wait: beyond them the oldest points' tips go. Clears both.
void tellHeldNotices(std::vector<std::string>& tips, bool& mailed);
