#pragma once

#include "core/object/Monster.h"

namespace engine {
class Label;
}
class Graph;
struct CutePetmodeCfgDef;

/// A cute pet in a scene: a small companion that walks after its owner, turns towards it, and now and then says
/// something in a bubble while they stand in a town. It never fights. Main thread only.
class CutePetObjInScene : public Monster {
 public:
  /// The model id and stage of a cute pet in one value, as the server sends those of other players.
  static constexpr int kStageBits = 10;
  static constexpr int kStageMask = (1 << kStageBits) - 1;
  static constexpr int pack(int modelId, int stage) { return modelId << kStageBits | stage; }

  /// The look of the stage: "resid" at stage 0, or when the model has no look for the stage. Null, logged, for a model
  /// without a row.
  static CutePetObjInScene* createWithStage(int packed);
  static CutePetObjInScene* createOwnCutePet(int modelId, int stage);

  CutePetObjInScene(ObjType type, int resId);

  /// Its row of the mode table; null for one made without a create function.
  const CutePetmodeCfgDef* model() const { return mModel; }

  /// Faced left (3 to 5) it stands 100 points right of the owner, faced right (6 to 8) 100 points left, each 80 lower;
  /// then it turns to the orientation.
  void setCutePetObjOrient(ObjOrientation orient);
  /// Beside the owner, visible, standing, in the owner's scene, thinking again. Nothing without an owner.
  void reSetCutePetObjState();

  /// Starts again the timer that now and then draws for a bubble.
  void ShowBubbleContent();
  /// A bubble `height` points above its head: the welcome to the town, or one of its model's sayings. It shows only
  /// while it stands, visible, in a town, and it replaces the bubble on show; it goes after three seconds.
  void showBubbleContent(bool welcome, int height, int fontSize);
  /// The text of the bubble on show; null when none is.
  const engine::Label* bubble() const { return mBubbleLabel; }

  /// The owner's own cute pet says something when touched.
  bool onPick() override;
  void death(LivingObject* killer) override;
  void updateState(float seconds) override;
  bool MonsterFallow(LivingObject* owner) override;

 private:
  static CutePetObjInScene* make(const CutePetmodeCfgDef& model, int stage);
  void removeBubble();

  const CutePetmodeCfgDef* mModel = nullptr;
  engine::Label* mBubbleLabel = nullptr;
  Graph* mBubbleFrame = nullptr;
};
