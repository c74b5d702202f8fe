#pragma once

#include <array>
#include <string>
#include <vector>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

struct ActivityPetCosinoWagerLevel;
struct CasinoPet;

/// The pet match: eight pets run a knockout bracket on the server's clock, and the player follows it, watches the
/// stage countdowns, wagers gold or diamonds on one pet, sees the wagers that each pet has drawn, reads the rules and,
/// when the server offers it, uses the thief. Everything it shows comes from PetMatchMgr, which tells it of every
/// answer while it is open. Main thread only.
class PetMatchUI : public UILayer {
 public:
  static constexpr int kEntrants = 8;
  static constexpr int kSlots = 14;  ///< eight entrants, four of the second tier, two finalists
  static constexpr int kStages = 6;

  PetMatchUI();
  void onEnter() override;

  /// Fills the wager panel and the rules, then asks for the match.
  void initData();
  void initPetMatchData(const std::vector<std::string>& tiers, const std::vector<int>& times, int wageredPet,
                        int wageredAmount, bool thiefOffered);
  void activityNoStart();
  void noActivity();
  void petCasinoWager(int result, int petId, int amount);
  void petCasinoThief(int result);

  /// "mm:ss" of a stage countdown; a time below 0 reads 00:00.
  static std::string clockText(int seconds);
  int selectedPet() const { return mSelectedPet; }
  int captionPhase() const { return mCaptionPhase; }
  const std::vector<int>& stageTimes() const { return mTimes; }

 private:
  // The bracket
  engine::MenuItem* buildIcon(const CasinoPet& pet);
  void placeIn(int slot, engine::MenuItem* icon, const CasinoPet& pet, bool newest, int wageredPet);
  void firstFinal(int j, const CasinoPet& pet, int tiers, int wageredPet);
  void secondFinal(int j, const CasinoPet& pet, int tiers, int wageredPet);
  void thirdFinal(int j, const CasinoPet& pet, int tiers, int wageredPet);
  void forthFinal(int j, const CasinoPet& pet, int wageredPet);
  void setPetLogoUnClick(int firstSlot, int count);
  void greySlot(int slot);
  void initPet();
  void restoreStatusLine();
  /// The player's wager line; `currency` names what was wagered (`PetMatchMgr::Currency`).
  void createSomeLaberTTF(const CasinoPet& pet, int amount, int currency);
  void onItemTouchUpInsideClicked(engine::Node* sender);

  // Captions and time
  void labelTTFAction(engine::Label& caption);
  /// The end of a caption's sequence: its next text, and the next sequence.
  void setAllLabel(engine::Label& caption);
  void setCurrentLabel(engine::Label& caption);
  void setCurrentActionType();
  void setTime();
  void setIsAlreadyShow() { mAlreadyShown = true; }
  void changePetStartTime();
  void unSchedule();

  // Wagers, thief and panels
  void initPetMatchPledge(const ActivityPetCosinoWagerLevel& row);
  void setThiefValue(int option);
  void wager(int option, int currency);
  void reqCasinoWager(int amount, int currency);
  void onMenuItemThiefHandClicked();
  void onMenuItemCloseClicked();
  void distroyPetMatch();
  void removePrompt();

  std::array<engine::Sprite*, kSlots> mSlots{};
  std::array<engine::Label*, kSlots> mCaptions{};
  std::array<engine::Node*, kStages> mStageFrames{};
  std::array<engine::Label*, kStages> mStageLabels{};
  std::array<engine::MenuItem*, 3> mGoldOptions{};
  std::array<engine::MenuItem*, 3> mDiamondOptions{};
  std::array<engine::Label*, 3> mGoldAmounts{};
  std::array<engine::Label*, 3> mDiamondAmounts{};
  std::array<engine::Node*, 12> mRedLines{};  ///< left One to Six, then right One to Six
  engine::Node* nodePetMatchPledge = nullptr;
  engine::Node* nodePetMatchInfo = nullptr;
  engine::Node* nodeAllPet = nullptr;
  engine::Sprite* sprIconSelected = nullptr;
  engine::Label* lblThiefValue = nullptr;
  engine::Node* nodeThiefMenu = nullptr;
  engine::Label* lblPledgeStatus = nullptr;
  engine::Label* lblUnLockOne = nullptr;
  engine::Label* lblUnLockTwo = nullptr;
  engine::Label* lblPetMatchInfo = nullptr;

  bool mAlreadyShown = true;  ///< arms the tips of a stage that reaches zero
  bool mTimersRunning = false;
  std::vector<int> mTimes;
  int mCaptionPhase = 1;
  int mSelectedPet = -1;
  int mWagerCurrency = 0;  ///< of the wager last asked for, which its answer does not repeat
  events::Listening mHeard;
};
