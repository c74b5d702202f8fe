#pragma once

// What core and the shared dialogs ask of the features' screens, which they cannot name. The asker sets the answer
// that holds without the feature, and the feature whose screen it is sets it as the screen stands.

/// Whether the pet screen is open: the pet's new figures stay longer on it.
/// - Pets: PetMonsterUI.
struct PetScreenOpenAsked {
  bool* open = nullptr;
};

/// Whether the copies' chooser is open: a copy's portal reached meanwhile does not open it again.
/// - Copies: LevelChooseDialog.
struct CopyChooserOpenAsked {
  bool* open = nullptr;
};

/// Whether the chat screen is open: the card that announces a new function sets the chat aside.
/// - Social: ChatingUI.
struct ChatScreenOpenAsked {
  bool* open = nullptr;
};
