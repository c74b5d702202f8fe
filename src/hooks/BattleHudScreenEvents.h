#pragma once

// What the battle HUD and its dialog tell the features whose screens they open or close, which live above them.

/// The opening fight's dialog ended on the lesson of the controls: its screen opens, and the fight starts as the
/// player closes it.
/// - Guidance: showoperateUI.
struct OperationGuideDue {};

/// The battle HUD's chat button opens the chat screen, or closes it when `open` is false; the copies' result screens
/// close it too, as they come up over the fight.
/// - Social: ChatingUI.
struct ChatScreenWanted {
  bool open = true;
};

/// The countdown after the hero fell in the guild's treasure fight ran out, and the hero leaves the scene: the defeat
/// panel, which named who felled the hero, closes.
/// - Copies: BattleFaileUI.
struct DefeatDetailsEnded {};
