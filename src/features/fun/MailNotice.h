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

/// Says that the prize went by mail, the bag being full: in the middle of `room`, in as many lines as its width
/// needs. Main thread.
void tellPrizeMailed(const engine::Rect& room);
/// The same in the middle of the game's window, for a screen that is gone or has no room of its own; over the town that
/// no screen covers, as the notices that a closing screen held (tellHeldNotices), in as few lines as that allows.
void tellPrizeMailed();
/// Tells, once, a notice that a screen held until its prize had shown: for the screen that closes, or stops its show,
/// first. It comes on the next tick, over what is shown once a closing screen has gone. Clears `held`. Where none is
/// held, a refusal or notice that the closing screen told and that still stands moves then, over the town that no
/// screen covers, to where such a notice stands, for its seconds afresh.
void tellHeldPrizeMailed(bool& held);
/// Tells, as a screen that held them closes, the activity points' tips `tips` and then, where `mailed` is set, that a
/// prize went by mail: from the next tick, over what is shown once the screen has gone, one after another, each for its
/// seconds. Over the town that no screen covers, a tip waits for the lines that rise there, and then stands in yellow
/// where it covers none of the words and buttons shown, the names over heads, the hero's body or the figures of the
/// town's people (or, where none leaves room, their heads, and last only the words and buttons), in as few lines as
/// that allows; elsewhere, or where no place spares the words and buttons, it rises as success tips do. Clears both.
/// With neither, a tip that still stands moves as tellHeldPrizeMailed has it.
void tellHeldNotices(std::vector<std::string>& tips, bool& mailed);
