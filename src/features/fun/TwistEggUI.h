#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "graph/Graph.h"
#include "hooks/Events.h"
#include "protocol/records/Shop.h"
#include "uilogic/UILayer.h"

struct TwistEggCommonDef;

/// A display object that says when its animation has played to its end.
class TwistEggEffect : public Graph {
 public:
  static TwistEggEffect* createEffect(ObjType kind, int resId, int arg, bool complete);

  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;
  void setIsComplete(bool complete) { mIsComplete = complete; }
  bool getIsComplete() const { return mIsComplete; }

 private:
  using Graph::Graph;
  bool mIsComplete = false;
};

/// The twist eggs: up to four machines, what the one chosen can give, what one draw and a batch cost, when the next
/// free draw comes, and the draws themselves, whose results the result layer reveals one by one. The machines' state
/// is TwistEggMgr's. Main thread.
class TwistEggUI : public UILayer {
 public:
  TwistEggUI();
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;

  void initControl();
  void showCostNumInfo(int egg);
  void showCostNumInfoForGovernment(int egg);
  void showOnceTwistEffect(const obj_twistegg_result& result);
  void showTenTwistEffect(const std::vector<obj_twistegg_result>& results);
  void setTwistMenuEnable(bool enable);
  void setTwistMenuState(bool enable);
  void setAllMenuEnable(bool enable);
  void freshGoldAndRmb();
  void ComOnceTwistEggExitClicked();

  int getClickedIndex() const { return mClickedIndex; }
  void setClickedIndex(int egg) { mClickedIndex = egg; }
  /// Whether the egg can be drawn for free now, by the screen's rule.
  static bool isFreeNow(int egg);
  /// Called by the effects when their animation ends.
  void effectEnded(const TwistEggEffect& effect);

  const std::vector<obj_twistegg_result>& results() const { return mResults; }
  unsigned resultIndex() const { return mResultIndex; }
  unsigned showPetIndex() const { return mShowPetIndex; }

 private:
  /// After a draw: the costs of the machine chosen.
  void redrawCosts();
  void selectEgg(int egg);
  void initTwistEggInfo(int egg);
  void initTwistEggInfoForGovernment(int egg);
  void showStateLabels(int egg, bool everySecond);
  void showCostIcons(int egg);
  void setCostNumEnable(bool on);
  void setDropPetDesc(int egg);
  void setEvenTwistDesc(int egg);
  void showTwistEggReawardInfo();
  void callChangeDisplayInfo();
  void callBackOrderIncrease();
  void updateTime();
  void updateTimeByIndex(int egg);
  void showActivityEffect(bool show);
  void showOnceCost(int egg, const TwistEggCommonDef& row);
  /// Red when fewer are held than needed: selector 4 the single draw's number, 2 and 3 the batch's.
  void setLabelColor(int selector, std::int64_t held, int needed);
  void setTwistEggTipsIsShow(bool enableOnce, bool showTips);
  void commonEffectCallBack();
  void specialEffectCallBack();
  /// The result after a rare one, once its animation has played: by a touch, or by itself after a moment.
  void revealAfterRareEgg();
  /// Asks for the draw chosen, one egg or ten.
  void askForTheDraw();
  /// The result panel's buttons, once the draw's eggs have all come up.
  void showTheButtons();
  /// The room that the result panel keeps for its notices, in the window: over the one egg, or between the ten eggs'
  /// names and the bonus line, where their buttons come. None while the panel is not up.
  std::optional<engine::Rect> noticeRoom();
  /// Tells the panel's next notice in its room, one at a time, each for its seconds: the activity points' tips held,
  /// then that the prize went by mail; the buttons after them.
  void tellTheNotices();
  /// A notice that comes after the draw's eggs are up: told over the one egg once those before it have been read;
  /// else it waits for the next panel, or the screen's close.
  void tellALateNotice();
  void setActivityTwistIsShow(bool show);
  void highlight(int egg);
  void onMenuItemCloseClicked();
  void onMenuItemOnceTwistEggClicked();
  void onMenuItemTenTwistEggClicked();
  void onMenuItemOnceAgainClicked();
  void onMenuItemTenAgainClicked();
  void onMenuItemOnceCloseClicked();
  /// The checks before a draw; false, after a tip, when it is refused.
  bool mayDrawOnce(bool fromAgain);
  bool mayDrawTen();
  /// The government edition's refusal, after its tip: a gold egg, or one of counted draws with none free now.
  bool governmentRefuses(int kind, bool spentCountedEgg);

  // The tutorials' steps.
  void startTutorials();
  void continueTutorials(int egg);
  void showPinkEggCloseStep();
  /// The egg lessons' step on the result's close, once the egg's buttons show.
  void showTheLessonsCloseWithTheButtons();
  /// The single result's close, which both tutorials lead to.
  void pointAtResultClose(int direction, engine::Point offset);
  void showExitStep();
  /// The frame of the chosen machine's panel in the window; none before the layout gives it one.
  std::optional<engine::Rect> machineFrame();
  /// After the screen has gone: the free egg's tutorial goes on in the bag.
  static void leadOnFromTheClose();

  void twistEggEffect(bool ten);
  void callTwistEggEffect();
  /// The line of what the draw gives besides its eggs, or that it gives nothing more.
  void showTheBonus();
  void commonEffect();
  void specialEffect(const std::string& resource);
  void moveAndScaleAction(unsigned slot, bool noChain);
  void showPetHeadImg();
  /// Plays the resource once in `holder`; null, with nothing to wait for, when it cannot play.
  TwistEggEffect* playEffect(engine::Node& holder, int resId);
  void setMaskButPos(bool parked);
  void closeResults();
  /// A tip that still rises over the result panel moves to a clear way over what the screen shows now, or goes.
  static void resultPanelGoes();

  int mClickedIndex = 0;
  unsigned mShowPetIndex = 0;
  std::vector<obj_twistegg_result> mResults;
  unsigned mResultIndex = 0;
  bool mIsTenTwist = false;
  engine::Weak<TwistEggEffect> mCapsuleEffect;
  engine::Weak<TwistEggEffect> mSpecialEffect;
  bool mSpecialShown = false;
  bool mDrawShowing = false;  ///< from a draw's request until its eggs have come up (or it is refused)
  bool mPrizeMailed = false;  ///< told when they have, after the notices before it
  /// The activity points' tips that the draws raise, held from the first draw's request while the screen is open, and
  /// the notice of a prize mailed with them: the machines leave no room for them, so they are told inside the result
  /// panel once its eggs are up, one after another, whichever order the server's notices come in.
  bool mHoldPointsTips = false;
  std::vector<std::string> mHeldPointsTips;
  bool mTellingNotices = false;    ///< a notice of the panel is on show, and the next waits for its seconds
  std::string mNoticeOnShow;       ///< of those, the points' tip on show; empty for the mail's notice
  bool mLessonAtTheClose = false;  ///< a lesson's copy of the result's close stands over the panel
  bool mLessonCloseDue = false;    ///< a lesson points at the result's close once its buttons show
  events::Listening mHeard;        ///< TwistEggMgr's answers, while the screen is on the stage
};
