#pragma once

#include <span>
#include <string>

#include "config/Property.h"
#include "engine/scene/Node.h"

class Poster;
struct SkillCfgDef;

namespace engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine

/// What covers a skill's button while its caster is silenced or under control.
class StateMasks {
 public:
  /// The masks are added to `host`, at `place`.
  StateMasks(engine::Node& host, std::string image, int controlDepth)
      : mHost(host), mImage(std::move(image)), mControlDepth(controlDepth) {}

  void createSilenceEffect(float seconds, engine::Point place = {});
  /// The last second keeps showing 1.
  void refreshSilenceTime(float seconds);
  void endSilenceTime();
  void createControlEffect(engine::Point place = {});
  void endControlTime();

 private:
  engine::Node& mHost;
  std::string mImage;
  int mControlDepth;
  engine::Weak<engine::Node> mSilence;
  engine::Weak<engine::Label> mSeconds;
  engine::Weak<engine::Node> mControl;
};

/// A skill's icon with its two cool-downs: its own, and the common one that casting another skill puts on it. It takes
/// no touches itself.
class CDButton : public engine::Node {
 public:
  static CDButton* createCDButton(float cooldown, const std::string& mask, const std::string& icon);
  CDButton(float cooldown, const std::string& mask, const std::string& icon);

  /// Starts the cool-down of the first of `buttons` with that skill, and the common one of the idle others.
  static void playSkillCoolingEffect(std::span<CDButton* const> buttons, int skillId);

  /// Takes the id and the two cool-down times.
  void takeSkill(const SkillCfgDef& skill);
  ZORQ_PROPERTY(float, CDTime)
  ZORQ_PROPERTY(float, ComCDTime)
  ZORQ_PROPERTY(int, Skillid)
  ZORQ_PROPERTY(bool, Colding)
  ZORQ_PROPERTY(bool, ComCding)
  bool isReady() const { return !mColding && !mComCding; }

  /// Asks the creature that listens to the nearest poster above to cast the skill.
  void skillClickCallBack();

  void setSkillCoolingEffect(float seconds);
  void setComSkillCoolingEffect(float seconds);
  void reset();
  /// These two halt and continue its own cool-down.
  void stopAction();
  void restoreAction();

  StateMasks& masks() { return mMasks; }

  /// Shows another picture, and sweeps its own cool-down over it from now on; the common sweep keeps its picture.
  void showIcon(const std::string& icon);

 private:
  /// The dark mask, and the icon that grows back over it.
  struct Sweep {
    engine::Sprite* mask = nullptr;
    engine::ProgressBar* icon = nullptr;

    void start(float seconds, std::function<void()> done) const;
    void stop() const;
  };

  Sweep addSweep(const std::string& mask, const std::string& icon);
  void skillCoolDownCallBack();
  void ComCoolDownCallBack();

  engine::Sprite* mIcon = nullptr;
  std::string mMaskImage;
  Sweep mOwnSweep;
  Sweep mCommonSweep;
  StateMasks mMasks;
};

/// The flash of a button that is ready again; looping, it draws the player's eye to a new skill.
class SpecialSkillEffect : public engine::Node {
 public:
  /// A single flash removes itself.
  static void startEffect(engine::Node& host, engine::Point place, bool loop);
  explicit SpecialSkillEffect(bool loop);

 private:
  static bool isScaleMaxMultiple();
  void startRunActoin();
  void effectCallBack1();
  void effectCallBack2();

  engine::Sprite& mBig;
  engine::Sprite& mSmall;
  bool mLoops;
  float mPeak;
  float mBurst;
};
