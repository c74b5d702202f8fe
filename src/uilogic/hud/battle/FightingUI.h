#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/Property.h"
#include "config/world/SceneType.h"
#include "graph/ObjType.h"
#include "hooks/Events.h"
#include "uilogic/Huds.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/hud/battle/CDButton.h"

class AttackButton;
struct obj_hurts;
struct obj_wake_boss_role;
class ForceGuidanceTips;
class HitsShow;
class LivingObject;
class PetMonster;
class PetEliteSkillMgr;
class RoleEquipSkill;
class SpecialSkill;
struct MonsterCfgDef;

/// Fills the bar to `value` of `max`. Without a bar, or for a maximum of 0, nothing happens.
void showShare(engine::ProgressBar* bar, std::int64_t value, std::int64_t max);

/// The HUD of every scene but the towns. It is built anew for each scene, and suits itself to that scene's type.
class FightingUI : public BattleHud {
 public:
  /// Null in towns.
  static FightingUI* current();

  FightingUI();

  Joystick* GetJoyStickPointer() override { return mJoystick; }
  void setChatButtonToggle(bool opens) override { mChatButtonOpens = opens; }
  bool isShowingWatchTip() const override { return mIsWatchingOthers; }
  const engine::Node* autoBattleButton() const override;
  const engine::Node* leaveButton() const override;
  /// The node of the fight's state holds another tip, such as the wait for a boss.
  void setShowingWatchTip(bool shown) { mIsWatchingOthers = shown; }
  HitsShow* getHitsShow() const { return mHitsShow; }

  // The panels

  void setPlayHP();
  /// The level shown beside the player's portrait, where a mode lends the player a character of another level.
  void setPlayerLevel(int level);
  void setPetHP(std::int64_t hp, std::int64_t max);
  /// Shows that pet on the pet's bar, for a mode whose pet is not the character's battle pet.
  void showPetProgress(const PetMonster& pet);
  void setFriendHP(std::int64_t hp, std::int64_t max);
  /// A screen of the mode that stands over the HUD, such as a board of kills: the names over heads keep clear of its
  /// texts, as of the HUD's own, while it is on the stage. Null for none.
  void setNamesBoard(engine::Node* board) { mNamesBoard = board; }
  engine::Node* namesBoard() const { return mNamesBoard.get(); }
  /// A timer of the mode that this HUD shows over the fight, with the words that stand with it, such as a copy's
  /// countdown under its wave: the fight's rising numbers keep below it, as below the HUD's panels, while it shows. The
  /// HUD's own timers are kept so too.
  void keepNumbersBelow(engine::Node& timer) { mTimers.emplace_back(&timer); }
  /// A counter of the mode in the middle of the window's height, such as the limit copy's kills: a number lowered
  /// under it would stand on the fighters, so the fight's rising numbers rise beside it instead, while it shows.
  void keepNumbersBeside(engine::Node& counter) { mCounters.emplace_back(&counter); }
  /// Hides the partner's panel, for a copy entered without a partner; the chat moves up to what still shows.
  void hidePartnerPanel();

  /// Shows the target's panel; unless `keep`, only for a few seconds.
  void setBlameHP(std::int64_t hp, std::int64_t max, bool keep);
  /// For a second after an opposing player's hit points, those of a pet do not take their place.
  void setBlameHP4PVP(std::int64_t hp, std::int64_t max, bool keep, ObjType type);
  /// The target's portrait, level and name. `id` is a monster's, in the modes that do not know their opponent.
  void setBlameFixedAttribute(int id, SceneType type);
  void setBlameFixedAttribute(const LivingObject* target);
  void setBlameFixedAttribute4PVP(const LivingObject* target);

  /// An empty name is that of the scene's row.
  void setSceneName(const std::string& name);
  void showPing(float milliseconds);
  void refreshPing(float milliseconds);
  void showWatchOthersFightTips();
  void starPopupVictoryBoxSchedule();

  /// The seconds that a timed mode gives, against which its timer counts its ticks.
  ZORQ_PROPERTY(int, AllTime)

  /// The hand that shows a new player the joystick.
  void showHandMove();
  void stopHandShow();
  bool handIsShow() const { return mHand && mHand->getParent(); }

  // The modes' timer (FightingUIModes.cpp). One runs at a time; it counts whole seconds against AllTime, and when
  // they are up it does what the scene's type does at the end (see ModeTimerRanOut in hooks/BattleHudEvents.h).

  /// Sets AllTime and makes the timer after `delay` seconds, once. A timer that exists already stays.
  void startModeTimer(int seconds, float delay);
  void createRemainingTimer();
  /// Lowers a timer made over the window's middle under the target's panel where its words would run across the
  /// panel's frame, as in a narrow window, where the panel reaches past the middle. The panel is measured whether it
  /// shows or not, so in such a window the timer stands low for the whole fight, also before the first blow and in the
  /// seconds after the last: the panel comes with a blow and goes a few seconds after, and a timer that followed it
  /// would jump up and down under the player's eyes. There its `title` and its `count`, its two words, stand on one
  /// line.
  void keepTimerClearOfTarget(Node& timer, engine::Label& title, engine::Label& count);
  /// Moves such a timer left of where the combo counter shows, a count of two digits at the height of its pop: the
  /// counter stands from the window's right and the timer over its middle, so in a narrow window the pop would reach
  /// across the timer's count.
  void keepTimerLeftOfTheCombo(Node& timer);
  void refreshRemainingTime(float dt);
  bool hasModeTimer() const { return mTimer != nullptr; }
  /// What the timer's label shows; empty without a timer.
  std::string modeTimerText() const;
  /// These remove the timer and stop its tick; without a timer they do nothing. The last also ends the fight (Won).
  void closeShowPvpTimer();
  void closeShowCSTimer();
  void closeShowLimitTimer();
  /// The starters of the modes whose time comes with their start: from the next frame on.
  void showSynPvpTimer();
  void showZodiacCopyTimer();
  void showTreasureFightTimer(int seconds);
  void showDailyPvpTimer(int seconds);

  // The modes' panels (FightingUIPanels.cpp). Each rebuilds its own lines in the info node.

  /// The rank button of the modes that fold their panel away.
  void showTreasureFightRankBtn();
  /// Stands the rank button, and its arrow beside it, above where the fighters on the floor reach: see the definition.
  void standRankButtonAboveTheFighters();
  /// The treasure fight's panel that the rank button has come to: its points, or one of its two rankings.
  enum class TreasurePanel { Points, KillRank, GuildRank };
  TreasurePanel treasurePanel() const { return mTreasurePanel; }
  /// While a ranking is on show, it is asked for every few seconds.
  bool isAskingForTreasureRanking() const;
  /// Where the lines of the mode's panel (a ranking, the points) lie in the window while they show; nothing while the
  /// panel is folded away or empty.
  std::optional<engine::Rect> infoInWindow() const;
  /// Puts away the panel's buttons, the rank button and its arrow, once its figures are final and a pop-up over the
  /// fight stands beside them, so that none is left half under the pop-up's border.
  void putAwayTheInfosButtons();
  /// Hands the mode's panel, its lines as they stand, to a pop-up over the fight that shows them above its shade once
  /// they are final. Its position and scale are then its place and size in the window. While the pop-up holds it, the
  /// HUD still writes a late figure into it, where the player reads it; once it is gone, the HUD starts an empty panel.
  /// Null while the panel is folded away or empty, or already handed over.
  engine::Handle<engine::Node> handOverInfo();
  /// The damage ranking of a world or guild boss, with the player's own damage; `second` only for a world boss.
  void showWorldBossSort(const std::vector<obj_hurts>& rows, std::int64_t own, std::int64_t second, bool worldBoss);
  void showWakeBossSortInFightUI(const std::vector<obj_wake_boss_role>& rows, const obj_wake_boss_role& own);
  /// The wake boss's fight has lost its server: the player leaves the copy.
  void wakeBossCenterServerDisconnect();
  /// What the daily PvP copy's manager holds of the day: the kills of each kind and the summons made.
  struct DailyPvpFigures {
    int commonKills = 0;
    int specialKills = 0;
    int summons = 0;
  };
  void setDailyPvpFigures(const DailyPvpFigures& figures) { mDailyPvp = figures; }
  /// The players of the synchronised scene, and the two monsters of the level's band with the day's kills of each.
  void showDailyPvpSort();
  /// The summon dialog asks before each summon until the player confirms it with its check mark shown.
  bool asksBeforeSummon() const { return mAsksBeforeSummon; }
  bool summonTipShown() const { return mSummonTipShown; }
  void toggleSummonTip() { mSummonTipShown = !mSummonTipShown; }
  void confirmSummon();
  /// The price of the next summon, and the summons that the character's VIP level leaves today; -1 for each without
  /// its row.
  int nextSummonCost() const;
  int summonsLeft() const;
  void showTreasureFightPoint(int points, int guildPoints, int rank, int fourth);
  void showTreasureKillRank(const std::vector<std::pair<std::string, int>>& rows);
  void showTreasureGuildRank(const std::vector<std::pair<std::string, int>>& rows, const std::string& ownGuild);
  /// Shown only when both lists have the same length; equal scores share a rank.
  void showTreasureFightRank(const std::vector<std::string>& names, const std::vector<int>& scores);
  void showzodiacCopyInfor(int percent, int count);
  /// Runs `settle` once, 1.5 s later.
  void showZodiacCopyResult(std::function<void()> settle);
  void showDragonTrialDamageInfo(int damage);
  /// The death of the treasure fight: five seconds on, its details close and the player leaves the scene.
  void showDeadDetail();

  // The counters of single modes (FightingUICounters.cpp).

  /// The time-limited kill's kill line and award lines; the awards are those of the copy's row.
  void createStartLimitActivity();
  void readScoreAward(int copyId);
  bool hasScoreAwards() const { return !mAwards.empty(); }
  /// The first argument is not shown: the line tells the kills.
  void showDeadCountAndIntegral(int first, int kills);
  /// The award that `score` earned and the next one.
  void showLimitActAward(int score);
  /// A description's texts, one to a line.
  static std::string spiltAwardStr(const std::string& description);
  void startLimitTimeEffect(engine::Point point, float scale);
  void showRemainingMonster(int count);
  void createCatchGiftPoint();
  void showCatchGiftPoint(int points);
  void createCatcherGiftCountdown(int seconds);
  void refreshCatcherGiftCountdown(int seconds);
  /// "hp/max" of all the player's pets, or of the opponent's, on the two panels.
  void setAllMyPetsHP(std::int64_t hp, std::int64_t max);
  void setEnemyPetsHP(std::int64_t hp, std::int64_t max);
  void setPetHPInEliteCopy(std::int64_t hp, std::int64_t max);

  // The controls (FightingUIControls.cpp)

  void loadEquipSkillsValue(const std::vector<RoleEquipSkill>& skills);
  /// Whether the list holds that skill, at any level.
  static bool skillIsExits(int skillId, const std::vector<int>& list);
  /// Whether the zodiac copy that the main role is in takes that skill off its buttons.
  static bool isWornByZodiacCopy(int skillId);
  /// Null for a pet without a panel.
  PetEliteSkillMgr* getPetEliteSkillMgr(int petId) const;

  void setAngerValue(int anger);
  void castAnger();
  /// The tutorial: fills the gauge, and holds the fight until the player casts.
  void showReleaseAnger();

  /// These cover the anger button and the skills.
  void createSilenceEffect(float seconds);
  void refreshSilenceTime(float seconds);
  void endSilenceTime();
  void createControlEffect(float seconds);
  void endControlTime();

  /// The defend-statue waves that the test tool's next one-key pass reports cleared: 10 at first, one fewer each pass,
  /// and 10 again after a pass of 1. It lasts from one copy to the next.
  static inline int mMaxWave = 10;

  void setAutobattleLabelStata(bool on);
  void setAutoFightingImageIsFlicker(bool on);
  void resetHanging();

  void keyMenuDownClicked(int key) override;
  void keyMenuUpClicked(int key) override;
  void handleTouchBegin(float x, float y) override;
  void handleTouchEnd(float x, float y) override;

 private:
  void onLoaded() override;
  void onEnter() override;
  void onExit() override;
  void Init();
  void listenToTheFighters();
  void InitJoyStick(bool attack);
  void createRoleInfor();
  void setRoleInforIsShow(bool show);
  void createPetProgress();
  void createFriendsProgress();
  void placeChat();
  void showTarget(int level, const std::string& name, const std::string& portrait, engine::Point scale);
  void showMonsterAsTarget(const MonsterCfgDef* row, int level, const std::string& name);
  bool holdsRoleBar() const;
  /// `format` is the id of the text that shows the milliseconds.
  void showNetworkState(int format, float milliseconds);
  void showMainRoleVictoryBox();
  void onMenuItemGotoCityClicked();
  /// Opens or closes the chat, in the copies that show its button.
  void onMenuItemChartClicked();

  void setUpMode();
  void endOfModeTime();
  void pulseTimer(float scale);
  /// The mode's panel, on the board or handed over; infoNode() makes it when there is none.
  const engine::Node* shownInfo() const;
  engine::Node& infoNode();
  void clearInfo();
  /// A line of the mode's panel, no wider than `widest` where that is given, on the panel's plate.
  engine::Label& addInfoLine(const std::string& text, engine::Point place, engine::Color color, float size = 20,
                             engine::Point anchor = {0, 0.5f}, float widest = 0);
  void onMenuItemTreasureFightRankClicked();
  void nextTreasurePanel();
  void onMenuItemShowRankClicked();
  void onMenuItemShowLitmitKillNodeClicked();
  void onMenuItemWakeUpMonstersClicked();
  void flipArrow(int group, int arrow);

  void checkIsShowSkillGuideEffect(int index, int skillId);
  void createAngerFuntion();
  void checkIsShowAngerGuideEffect(engine::Point place);
  void blinkAnger();
  void isVipToOutboarmotor();
  void onMenuIteMoutboarmotorClicked();
  /// The test tool's: passes the copy at once, as its mode does (TestToolOneKeyPassed), once a scene.
  void onMenuItemOneKeyPassClicked();
  bool KeyboardIsEnable() const;

  SceneType mSceneType = SceneType::Unknown;
  bool mChatButtonOpens = true;
  Joystick* mJoystick = nullptr;
  AttackButton* mAttackButton = nullptr;
  SpecialSkill* mSkillBar = nullptr;
  HitsShow* mHitsShow = nullptr;
  /// What the main character and its pet tell of themselves, from the loading to the exit.
  events::Listening mHeard;
  engine::ProgressBar* mPlayerBar = nullptr;
  engine::ProgressBar* mTargetBar = nullptr;
  engine::ProgressBar* mAngerBar = nullptr;
  engine::ProgressBar* mPetBar = nullptr;
  engine::ProgressBar* mPartnerBar = nullptr;
  engine::Weak<Node> mTargetPortrait;
  engine::Weak<Node> mHand;
  engine::Weak<Node> mAngerGuide;
  engine::Weak<ForceGuidanceTips> mAngerLesson;  ///< while the anger lesson shows
  std::optional<StateMasks> mAngerMasks;         // only with an anger button
  bool mIsAngerTutorial = false;
  bool mIsWatchingOthers = false;

  // The modes
  engine::Node* mTimer = nullptr;
  engine::Label* mTimerLabel = nullptr;
  bool mTimerShowsClock = true;
  int mTicks = 0;
  float mElapsed = 0;
  bool mInfoShown = true;
  bool mRankListShown = true;
  engine::Weak<Node> mHandedInfo;  ///< the panel while a pop-up over the fight shows it
  bool mLimitListShown = true;
  int mWorldBossRows = 0;
  engine::Node* mLimitAwards = nullptr;  // 555
  engine::Node* mLimitKills = nullptr;   // 777
  struct ScoreAward {
    int score = 0;
    std::string description;
  };
  std::vector<ScoreAward> mAwards;  // by score, rising
  int mFirstAwardScore = 0;
  int mLastAwardScore = 0;
  int mGoBackCountdown = 0;
  engine::Label* mCatchPoints = nullptr;
  engine::Label* mCatchCountdown = nullptr;
  int mLastCountdown = -1;
  TreasurePanel mTreasurePanel = TreasurePanel::Points;
  DailyPvpFigures mDailyPvp;
  bool mAsksBeforeSummon = true;
  bool mSummonTipShown = false;
  HudCaptions mCaptions;
  NameLifts mNameLifts;
  engine::Weak<engine::Node> mNamesBoard;
  std::vector<engine::Weak<engine::Node>> mTimers;    ///< those that keepNumbersBelow was given, gone or not
  std::vector<engine::Weak<engine::Node>> mCounters;  ///< those that keepNumbersBeside was given, gone or not
  HudCaptions mBoardCaptions;
};
