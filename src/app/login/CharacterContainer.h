#pragma once

#include <vector>

#include "protocol/records/Role.h"
#include "uilogic/UILayer.h"

class ChooseCharacterUI;

/// The strip of slots inside the character selection's scroll view. Its layout has two pages of empty slots; further
/// ones are added as needed.
class CharacterContainer : public UILayer {
 public:
  void setScreen(ChooseCharacterUI* screen) { mScreen = screen; }

  /// Lays out `slotCount` slots.
  void InitData(int slotCount);
  /// Fills the next slot, which must be there.
  void addData(const obj_role& role);
  /// Does nothing for an empty slot.
  void setSelectRole(int index);
  /// Empties the slots.
  void deleteCharacter();
  int getCharactersSize() const { return static_cast<int>(mRoles.size()); }

 private:
  /// From the first slot to this one.
  engine::Point slotOffset(int index) const;
  void addExtraSlot(int index);
  void addCaptions(Node& slot, const obj_role& role);
  void addButton(Node& slot, int index);
  static void showDeleteRoleTips(const obj_role& role, Node& slot);

  ChooseCharacterUI* mScreen = nullptr;
  std::vector<obj_role> mRoles;
  int mSlotCount = 0;
  bool mIsDragging = false;
};
