#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "config/Property.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "graph/Graph.h"

struct CatcherCopyCfgDef;
struct CatcherGiftEffectCfgDef;
class FightingUI;

/// What a catchable object does when it is caught: the value of a row's `effect`.
enum class CatcherObjType {
  Bomb = 1,
  ReduceTime = 2,
  ReduceSpeed = 3,
  Item = 4,
  Invincible = 5,
  AddTime = 6,
  AddSpeed = 7,
  Point = 8,
};

/// A falling object, the burst where one is caught, or an effect on the hero. It queues itself for deletion when a
/// movement that does not loop ends.
class GiftEffect : public Graph {
 public:
  static GiftEffect* create(int resId);
  explicit GiftEffect(int resId);

  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;

  int mUseCount = 0;
};

/// The game of a gift-catcher copy: built with the battle HUD of such a copy, as its child, and destroyed with it.
/// Three seconds after it starts it runs each frame: what falls onto the hero is caught, the time runs down, effects
/// on the hero wear off, and new objects fall in ten weighted columns. The time running out, or a bomb, ends it and
/// opens the settlement. Main thread only.
class CatcherGiftBehaviour : public engine::Node {
 public:
  static constexpr int kColumns = 10;
  static constexpr float kStartDelay = 3;

  /// The running game, a child of the battle HUD; null outside a gift-catcher copy.
  static CatcherGiftBehaviour* current();

  CatcherGiftBehaviour();
  ~CatcherGiftBehaviour() override;

  void initCatcherGiftBehaviour();
  void startSchedule();
  void update(float dt) override;
  void gameOver();
  void stopGrapAllAction();

  ZORQ_PROPERTY(float, AllRunTime)
  ZORQ_PROPERTY(float, RemainingTime)
  ZORQ_PROPERTY(float, RoleSpeed)
  ZORQ_PROPERTY(float, InvincibleTime)

  int score() const { return mScore; }
  bool isOver() const { return mOver; }
  const std::vector<engine::Weak<GiftEffect>>& fallingObjects() const { return mFallingObjects; }
  /// Makes one object of the row fall from `start`; for the spawns, and for tests that need a gift where they want.
  void createGrapByCfg(const CatcherGiftEffectCfgDef& row, engine::Point start);
  /// What catching an object of the row does.
  void applyCatch(int effectId);

 private:
  struct SpeedRecord {
    int effectId = 0;
    int kind = 0;  // ReduceSpeed or AddSpeed
    float timeLeft = 0;
    bool active = false;
  };

  void spawn(const CatcherGiftEffectCfgDef& row);
  void intersectResult(GiftEffect& object);
  void objMoveToEndPointCallback(GiftEffect* object);
  void applySpeed();
  void checkRoleSpeedChange();
  void resumeRoleSpeed(int effectId, int kind);
  void addRoleEffect(int kind, int effectId, bool stack);
  void deleteRoleEffect(int kind);

  void bombCallBack(int id);
  void reduceTimeCallBack(int id);
  void reduceSpeedCallBack(int id);
  void itemCatcherObjCallBack(int id);
  void invincibleStateCallBack(int id);
  void addTimeCallBack(int id);
  void addSpeedCallBack(int id);
  void pointCatcherObjCallback(int id);

  const CatcherCopyCfgDef* mCopyRow = nullptr;
  std::vector<const CatcherGiftEffectCfgDef*> mCopyEffects;
  std::vector<int> mEffectTimers;  // hundredths of a second
  std::vector<int> mEffectStarted;
  std::vector<engine::Weak<GiftEffect>> mFallingObjects;  // the object layer owns them
  std::vector<SpeedRecord> mSpeedEffects;
  std::map<int, engine::Weak<GiftEffect>> mRoleEffects;  // by kind, on the hero
  std::array<float, kColumns> mColumnX{};
  std::array<int, kColumns> mColumnWeight{10, 10, 10, 13, 13, 13, 13, 10, 10, 10};
  std::map<CatcherObjType, void (CatcherGiftBehaviour::*)(int)> mKindCallbacks;
  int mScore = 0;
  bool mOver = false;
};
