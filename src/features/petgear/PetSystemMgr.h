#pragma once

#include <memory>
#include <string>
#include <vector>

class BackBag;
struct ack_petBag;
struct ack_petEquip;
struct notify_petBag;
struct notify_petEquip;

/// Told as the pet equipment's bag arrives whole, before it is filled: the pet screen lets go of the pieces it shows.
struct PetBagArriving {};

/// Pet equipment: its bag (apart from the role's), the refined iron that strengthens it, the qualities marked for
/// breaking down in one go, and the requests that put pieces on, take them off, sort, strengthen and break them down.
/// The answers post UiMessage::PetEquip… on GameManagers::mUpdateUIPoster for the pet screen. Main thread.
class PetSystemMgr {
 public:
  /// The pet equipment of the game under way; null while there is none.
  static inline PetSystemMgr* mCurrent = nullptr;

  static constexpr int kQualities = 5;

  PetSystemMgr();
  ~PetSystemMgr();

  void reqPetEquipRefinedIron();
  void reqPetBag();
  void reqPetEquip(int petId);
  void reqPetEquipUnload(int petId, int slot);
  void reqPetEquipLoad(int petId, int bagCell);
  void reqPetEquipSortBag();
  /// `petId` 0 strengthens the piece in that grid of the bag.
  void reqPetEquipIntensify(int petId, int index, int times);
  void reqPetEquipDecompose(int bagCell);
  /// Sends the marked qualities, ascending; even none.
  void reqPetEquipOneKeydecompose();

  void ackPetEquipRefinedIron(int count);
  /// A negative capacity counts as 0, and one beyond any bag as the largest.
  void ackPetBag(const ack_petBag& answer);
  void notifyPetBag(const notify_petBag& notice);
  void ackPetEquip(const ack_petEquip& answer);
  void notifyEquip(const notify_petEquip& notice);
  void ackPetEquipUnload(int result);
  void ackPetEquipLoad(int result);
  void ackPetEquipSortBag(int result);
  void ackPetEquipIntensify(int result);
  void ackPetEquipDecompose(int result);
  void ackPetEquipOneKeydecompose(int result);

  /// The marks of qualities 1 to 5 for breaking down, kept in the settings.
  bool getPetEquipStateByIndex(int quality) const;
  void savePetEquipStateByIndex(int quality, bool marked);
  std::vector<bool> getPetEquipStateVec() const;
  bool hasCheckedQua() const;
  /// Four empty grids or fewer; then it also shows the tip.
  bool petBagIsFull() const;

  void getAttributeNameVec(std::vector<std::string>& keys, std::vector<std::string>& texts);
  /// Hit, dodge and critical are shown times ten.
  static int setAttrivalueForShow(int value, const std::string& key);
  /// The name of part `index`, counted from 0; empty outside the names.
  std::string getPartName(int index);

  BackBag& bag() const { return *mBag; }
  int getRefinedIronNum() const { return mRefinedIron; }
  void setRefinedIronNum(int count) { mRefinedIron = count; }

  // What the pet screen has selected; the screen sets these and hands them to the requests.
  int mSelectedBagIndex = -1;
  int mSelectedSlotIndex = -1;
  int mSelectedItemId = -1;
  bool mEquipItemSelected = false;
  bool mBagItemSelected = false;

 private:
  std::unique_ptr<BackBag> mBag;
  int mRefinedIron = 0;
  std::vector<std::string> mAttributeKeys;
  std::vector<std::string> mAttributeTexts;
  std::vector<std::string> mPartNames;
};
