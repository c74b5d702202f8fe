#pragma once

namespace engine {
class EditBox;
class MenuItem;
}  // namespace engine

namespace test {

/// The input line of the open chat screen; null when none is on the screen.
engine::EditBox* chatInput();

/// The head beside a line of another player in the open chat screen, the last in the screen's tree, which offers what
/// may be done with the player; null when the screen shows no such line. The hero's own head cannot be pressed.
engine::MenuItem* otherPlayersHeadInTheChat();

}  // namespace test
