#pragma once

#include <array>
#include <vector>

#include "config/pet/IllustrationsCfg.h"
#include "engine/base/Ref.h"
#include "engine/widgets/TableView.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ProgressBar;
}  // namespace engine
class GameObject;
class PetCollect;

/// The album's list of pets on the left: a head to a cell, with the marks of what waits or is missing.
class ModelTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  void setOwner(PetCollect* owner) { mOwner = owner; }
  /// Creates the table the first time, and reloads it after.
  void addDatas();
  void setCellSeleted(int index, bool on);
  void setSelectedIndex(int index) { mSelectedIndex = index; }
  void refreshCell(int index);
  engine::TableView* table() const { return mTable; }

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return {210, 120}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) override;

 private:
  void fill(engine::TableViewCell& cell, int index) const;

  engine::TableView* mTable = nullptr;
  PetCollect* mOwner = nullptr;
  int mSelectedIndex = -1;
};

/// The album: the pets of one type of the collection table, and for the chosen pet its model, what it is, where to
/// find it, which of its three qualities the player has had and the rewards that these bring. Main thread.
class PetCollect : public UILayer {
 public:
  PetCollect();
  ~PetCollect() override;

  void onEnter() override;
  void onExit() override;

  /// What the screen opens on; set before it enters.
  void preselect(int id, IllustrationsQuality quality) {
    mSelectedPet = id;
    mQuality = quality;
  }

  void setSelectPetAwardState(int id, IllustrationsQuality quality);
  void setSelectPetAllAwardState(int id);
  void refreshDataByModelID(int id);
  /// 0 stands for the type shown.
  void showHaveAwardTips(int type);

  void initPetListByType(IllustrationsType type);
  void setSelectPetCollectAllInfor(int id, IllustrationsQuality quality);
  /// -1 outside the list.
  int getMonsterTpltIDByIndex(int index) const;
  int listSize() const { return static_cast<int>(mList.size()); }
  IllustrationsType type() const { return mType; }
  int selectedPet() const { return mSelectedPet; }
  IllustrationsQuality quality() const { return mQuality; }

  /// The type of the pet's album row; ordinary for a pet without one.
  static IllustrationsType getIllustrationsByPetID(int id);
  static bool isHasAwardByPetCollectID(int id);
  /// 0 none collected, 1 some, 2 all three.
  static int isHasCollectByPetID(int id);

 private:
  void createControl();
  void addTipsForTab();
  void setSelectPetDetails(int id);
  void setSelectPetAwardDesc(int id, IllustrationsQuality quality);
  void setSelectPetAllAward(int id);
  void setSelectEffectByQua(IllustrationsQuality quality);
  void playSelectPetAwardEffect(int id);
  void settypeImageNotEnable(IllustrationsType type);
  void statisticalAllAward(IllustrationsType type);
  void changeQuaIconByType(IllustrationsType type);
  void onMenuItemCloseClicked();
  void onMenuItemGetSingAwardClicked(engine::Node* sender);
  void onMenuItemGetAllAwardClicked();
  void showType(IllustrationsType type);

  IllustrationsType mType = IllustrationsType::Ordinary;
  int mSelectedPet = 0;
  IllustrationsQuality mQuality = IllustrationsQuality::Green;
  std::vector<int> mList;
  ModelTableView* mTable = nullptr;
  engine::ProgressBar* mProgress = nullptr;
  std::array<engine::Handle<GameObject>, 3> mAwardEffects{};
  events::Listening mHeard;  ///< PetCollectMgr's answers, while the album is on the stage
};
