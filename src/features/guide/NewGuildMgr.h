#pragma once

/// The guidances under way, which outlast screens and HUDs but are not saved. Whoever starts one sets its flag; the
/// screens on its road test it, and clear it when their step is done or they close.
class NewGuildMgr {
 public:
  /// The guidances of the game under way; null while there is none.
  static inline NewGuildMgr* mCurrent = nullptr;

  // The capsule toy, step by step, and then its pet.
  bool mTwistEggGuide = false;
  bool mTwistEggEnteredGuide = false;
  bool mTwistEggFreeGuide = false;
  bool mTwistEggOnceGuide = false;
  bool mTwistEggExitGuide = false;
  bool mOpenPetGuide = false;  ///< the egg in the bag
  bool mOpenedPetGuide = false;

  bool mGuildGuide = false;
  bool mPetTotemGuide = false;
  bool mEquipPetGuide = false;
  bool mActivityGuide = false;
  bool mDungeonEntryGuide = false;
  bool mDungeonCellArrowShown = false;  ///< the trials point at the dungeon's cell: the selection stays on it
  bool mDungeonGoArrowShown = false;    ///< and then at their go button; the dungeons screen goes on from there
  bool mSweepGuide = false;
  bool mFriendCopyGuide = false;  ///< the HUD pointed at the trials for it
  bool mFriendCopyGuideShown = false;
  bool mDailyTaskGuide = false;
  bool mDailyTaskGuideShown = false;
  bool mPetCenterGuide = false;
  bool mPetCenterGuideShown = false;
  bool mMosaicGuide = false;
  bool mFashionCollectGuide = false;
  bool mSpareGuide = false;

  // The award of the adventure.
  bool mTreeGuide = false;
  int mEntertainmentGuideStep = 0;

  bool mAngerSkillGuide = false;
  bool mEquipUpgradeGuide = false;
  bool mSkillUpgradeGuide = false;
  bool mStarUpGuide = false;
  bool mTreasureGuide = false;  ///< the first fight in the arena, until the return to town
  /// The trials' lesson that a quest's step starts: the trials point at the activity of the elite copies and its go
  /// button, and the elite copies' chooser at its first copy and the way in, which ends it.
  bool mTrialCopyGuide = false;
  bool mMentionGoodsGuide = false;
  bool mPetEvolutionGuide = false;
  bool mPetArenaGuide = false;
  bool mBaptizeGuide = false;
  bool mPetEliteGuide = false;
  bool mPinkEggGuide = false;
  bool mPetAdventureGuide = false;
  bool mOpenGiftGuide = false;
  bool mPetAssistGuide = false;
  bool mPetFightGuide = false;  ///< the pet screen points at its battle button
};
