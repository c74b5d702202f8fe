#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class ScrollView;
}  // namespace engine
class PetMonster;
class PetMonsterUI;
struct PetEvolutionMaterial;

/// The pages of the targets that the chosen pet can evolve into, one card to a page, the first at the top.
class EvolutionTargetContainer : public engine::Layer {
 public:
  EvolutionTargetContainer(PetMonsterUI* screen, engine::ScrollView* view) : mScreen(screen), mScrollView(view) {}

  void onEnter() override;
  /// Shows or hides the glow of the chosen target's card.
  void setMeetEffectIsShow(bool show);
  void adjustParentScrollView();

 private:
  void createControl();
  void createSingleNode(int targetTemplateId, int index, bool ready, bool numbered);
  static void createMeetEffect(engine::Node& holder);
  void onTargetDragInsideClicked() { mDragged = true; }
  void onTargetTouchUpInsideClicked();
  void onTargetTouchUpOutsideClicked();

  bool mDragged = false;
  PetMonsterUI* mScreen;
  engine::ScrollView* mScrollView;
};

/// The pages of the pets that could be the second pet of an evolution: those that meet the material's needs first.
class EvolutionOtherMaterialContainer : public engine::Layer {
 public:
  EvolutionOtherMaterialContainer(PetMonsterUI* screen, engine::ScrollView* view, const PetEvolutionMaterial* material,
                                  PetMonster* selected);

  void onEnter() override;
  void fillMaterialContainerData();
  int pageCount() const { return mPageCount; }
  const std::vector<PetMonster*>& candidates() const { return mCandidates; }
  /// Whether the pages were made for that pet or show it.
  bool holds(int serverId) const;
  void adjustParentScrollView();

 private:
  void createControl();
  void createSingleNode(PetMonster* pet, int index);

  const PetEvolutionMaterial* mMaterial;
  PetMonster* mSelectedPet;
  int mPageCount = 1;
  bool mDragged = false;
  PetMonsterUI* mScreen;
  engine::ScrollView* mScrollView;
  std::vector<PetMonster*> mCandidates;
  int mCurrentPage = 1;
};
