#pragma once

// What the synchronised fights tell the features whose screens stand over them, which live above core.

/// The hero leaves a synchronised scene: the screens of the fight's result close, the arena's tip and the defeat
/// panel, and with `passToo` the pass panel as well.
/// - PetArena: ArenaTipUI.
/// - Copies: BattleFaileUI, and BattleSuccessUI with `passToo`.
struct SyncResultsClosing {
  bool passToo = false;
};

/// The snapshot of a synchronised scene came, and the hero enters it: the screen that waited for the match closes.
/// - Arena: SynPvpUI.
struct SyncSceneEntering {};
