#pragma once

#include <memory>
#include <vector>

#include "config/world/BattleProp.h"
#include "core/object/RetinueObjInScene.h"

struct RetinueModDef;
struct obj_retinue_info;

/// One retinue that the player owns, as the server last told it. Its base properties are never filled.
class RetinueBiology : public BattleProp, public BaseProp {
 public:
  /// Copies the record; the model is looked up by its id and may be null when the table lacks it.
  static std::unique_ptr<RetinueBiology> create(const obj_retinue_info& info);

  /// Takes the growth values of a later record: level, star, experience, needs, attack, defence, hit, crit, dodge. The
  /// hit points and the property value stay as they were.
  void refresh(const obj_retinue_info& info);

  /// Whether the look of the model differs between the two levels; the fighting retinue's creature is then rebuilt.
  bool setRetinueBiologyNewLvl(int oldLevel, int newLevel) const;

  const RetinueModDef* model() const { return mModel; }
  /// 0 when the model row is missing.
  int modelId() const;
  int steps() const;
  int position() const;

  ZORQ_PROPERTY(int, RetinueBiologyID)
  ZORQ_PROPERTY(int, IsFighting)
  ZORQ_PROPERTY(int, Star)
  ZORQ_PROPERTY(int, RetinueProp)
  ZORQ_PROPERTY(int, StarMaterialsNeeded)  // 0 when no further star
  ZORQ_PROPERTY(int, Exp)
  ZORQ_PROPERTY(int, ExpNeeded)  // 0 when no further level

 private:
  const RetinueModDef* mModel = nullptr;
};

/// One entry of the feed list: an owned retinue, or a model that the player could compose.
struct RetinueTrainInfo {
  struct OwnMaterialInfo {
    bool operator==(const OwnMaterialInfo&) const = default;
    int itemId = 0;
    int owned = 0;  ///< in the retinue bag
    int needed = 0;
  };

  bool operator==(const RetinueTrainInfo&) const = default;

  int retinueId = 0;  ///< 0 for a model not owned
  int modelId = 0;
  bool ready = false;  ///< owned, or every compose material is in the bag
  std::vector<OwnMaterialInfo> materials;
};

/// The spirit speak of one step: a pet and a retinue in each of up to four positions, and what they give.
struct RetinueMosterInfo {
  RetinueMosterInfo() : slots(4, 0) {}

  int spiritSpeakId = 0;
  int step = 0;
  int petId = 0;           ///< 0 for none
  std::vector<int> slots;  ///< retinue ids by position; 0 for an empty one
  int Atk = 0;
  int Hp = 0;
  float Hit = 0;
  float Dodge = 0;
  float Cri = 0;
  int Def = 0;
};
