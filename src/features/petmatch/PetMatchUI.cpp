// The pet match screen: the bracket of eight, its captions and countdowns, the wager panel, the thief and the rules.

#include "features/petmatch/PetMatchUI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "common/Utf8.h"
#include "config/event/PetCasinoCfg.h"
#include "config/pet/PetCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/activity/Activity.h"
#include "features/petmatch/PetMatch.h"
#include "features/petmatch/PetMatchEvents.h"
#include "features/petmatch/PetMatchMgr.h"
#include "uilogic/Kit.h"
#include "uilogic/Screen.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// Tags by which children are found again: the icon menu inside a slot, the wager line under
// nodeAllPet and the prompt under nodePetMatchPledge. Icons and captions carry a pet's id as their
// tag instead.
enum Tag { kIconMenu = 1000, kWagerLine = 999, kPrompt = 99 };

enum Text {
  kTextOk = 10002,
  kTextCancel = 10003,
  kTextGold = 12551,
  kTextDiamonds = 12552,
  kTextWagering = 12553,
  kTextChampion = 12554,
  kTextWagerLineStart = 12555,
  kTextWagerLineMiddle = 12556,
  kTextWagerLineEnd = 12557,
  kTextFirstMatchesDone = 12558,
  kTextSecondMatchesDone = 12559,
  kTextNextMatch = 12561,
  kTextWagers = 12562,
  kTextWagered = 12563,
  // The first of a run of kWagerRefusals texts, indexed by the result of a wager; the run ends at
  // 12568, so no other text may take a number in between.
  kTextFirstRefusal = 12564,
  kTextThiefDone = 12569,
  kTextThiefRefused = 12570,
  kTextThiefUsed = 12571,
  kTextThiefQuestion = 12572,
  kTextThiefTitle = 12573,
  kTextPromptStart = 12574,
  kTextPromptEnd = 12575,
  kTextUnknownPet = 12576,
  kTextNotStarted = 12577,
};

// These are also the positions in mTimes: the status sends one countdown for each stage, in this
// order.
enum Stage { kStartPledge = 0, kFirstMatches = 1, kSecondMatches = 2, kFinal = 3, kNextMatch = 4 };
// The frames and labels by name: the start of wagering, the first matches (two), the second (two), the final.
enum StageFrame { kStartFrame = 0, kFirstOne = 1, kFirstTwo = 2, kSecondOne = 3, kSecondTwo = 4, kFinalFrame = 5 };

constexpr int kPetMatchActivity = 5;  // its row of the activities' table
constexpr int kSecondTier = 8;        // the first slot of the second tier
// The first of the two finalists' slots. Slots 0 to 7 hold the entrants, 8 to 11 the winners of
// the first matches, 12 and 13 the finalists.
constexpr int kFinalists = 12;
constexpr float kCloseDelay = 1.2f;
constexpr float kRearmDelay = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kIconScale = 1.3f;
constexpr float kCaptionWidth = 130;        // as the layout fits the captions under the pets
constexpr float kSmallestLegibleType = 13;  // the smallest type that the screens set
constexpr int kLongestNameInALine = 16;     // characters of a pet's name in the wager prompt and line
constexpr Color kGreyTint{39, 39, 39};
constexpr Point kPromptPlace{-259.2f, 112.8f};
constexpr float kWagerLineShift = 180;
constexpr int kWagerRefusals = 5;
constexpr int kLevelsPerLock = 10;
constexpr const char* kGreen = "0,244,0";

// The order is the bracket's: neighbours 2j and 2j + 1 meet in the first matches, and their winner
// goes to slot 8 + j. The round methods calculate with these positions, so reordering the names
// breaks the lines and the greying.
constexpr const char* kSlotNames[PetMatchUI::kSlots] = {
    "OneRankFirstPet", "OneRankEightPet",  "OneRankSecondPet", "OneRankSeventhPet", "OneRankThirdPet",
    "OneRankSixthPet", "OneRankFourthPet", "OneRankFifthPet",  "TwoRankFirstPet",   "TwoRankSecondPet",
    "TwoRankThirdPet", "TwoRankFourthPet", "ThrRankFirstPet",  "ThrRankSecondPet"};
constexpr const char* kStageNames[PetMatchUI::kStages] = {"StartPledgeTime",     "FourthFinalsTimeOne",
                                                          "FourthFinalsTimeTwo", "SecondFinalsTimeOne",
                                                          "SecondFinalsTimeTwo", "FinalsTime"};
constexpr const char* kOrdinals[] = {"One", "Two", "Thr", "Four", "Five", "Six"};
constexpr const char* kOptions[] = {"One", "Two", "Thr"};

// The red lines: left One to Six are 0 to 5, right One to Six 6 to 11.
enum Line { kLeftOne = 0, kLeftFive = 4, kLeftSix = 5, kRightOne = 6, kRightFive = 10, kRightSix = 11 };

PetMatchMgr& match() { return *PetMatchMgr::mCurrent; }

/// A piece in green between two spaces, which the texts around it do not keep.
std::string green(const std::string& text) {
  // The separators make the text a piece of its own with its colour, and the last one lets the
  // following text start a new piece.
  return Utils::sLabelSplitStr + (" " + text + " ") + Utils::sContentColorSplitStr + kGreen + Utils::sLabelSplitStr;
}

const ActivityPetCosinoWagerLevel* wagerRow(int level) {
  // Null when the table is not there or gives no row for the level; callers have to check.
  const tagActivityPetCosinoCfg* table = ActivityPetCosinoCfgMgr::getcfg();
  return table ? table->getWager(level) : nullptr;
}

int roleLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

/// The match's status tells the amount of the player's wager, not its currency: an amount that only the diamond
/// options of the player's row offer was wagered in diamonds, any other in gold.
int currencyOfAmount(int amount) {
  const ActivityPetCosinoWagerLevel* row = wagerRow(roleLevel());
  if (!row) return PetMatchMgr::kGold;
  const auto offers = [amount](const std::vector<int>& amounts) {
    return std::find(amounts.begin(), amounts.end(), amount) != amounts.end();
  };
  // If gold offers 100 and 200 and diamonds offer 200 and 500, then 500 is taken for diamonds, but
  // 200, which both offer, and 300, which neither offers, for gold.
  return offers(row->rmb) && !offers(row->gold) ? PetMatchMgr::kDiamonds : PetMatchMgr::kGold;
}

/// A caption of the server's that is wider than its place allows, even in the smallest type that still reads, is cut
/// and ends in "...".
void setCaption(Label& caption, const std::string& text) {
  // Measured in that type, without the fit that would set it smaller still.
  const float size = caption.getFontSize();
  const float fit = caption.getMaxWidth();
  caption.setFontSize(std::min(size, kSmallestLegibleType));
  caption.setMaxWidth(0);
  // Measuring writes the candidate into the label itself, so the label holds whichever text was
  // tried last until the final setString.
  const auto fits = [&caption](const std::string& shown) {
    caption.setString(shown);
    return caption.getContentSize().width <= kCaptionWidth;
  };
  std::string shown = text;
  if (!fits(text)) {
    int kept = 0;  // the most characters that fit with the dots, found by halving
    // The whole text has already failed, so the search starts one character below its length. With
    // 10 characters of which 6 fit, it tries 4, 7, 5 and 6 and keeps 6. If not even one character
    // fits, only the dots remain.
    for (int low = 0, high = Utils::Utf8StringSize(text) - 1; low <= high;) {
      const int middle = (low + high) / 2;
      if (fits(Utils::Utf8SubStr(text, 0, static_cast<size_t>(middle)) + "...")) {
        kept = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    shown = Utils::Utf8SubStr(text, 0, static_cast<size_t>(kept)) + "...";
  }
  // The label's own size and fit come back before the final text is set, so that the text is laid
  // out with them and the next call reads the true values.
  caption.setFontSize(size);
  caption.setMaxWidth(fit);
  caption.setString(shown);
}

/// A pet's name as a line of the wager panel names it: a long one is cut and ends in "...".
std::string nameInALine(const std::string& name) {
  // A name of 16 characters stays whole; one of 17 shows its first 15 and the dots. Characters are
  // counted, not bytes, so a multibyte character is not split.
  if (Utils::Utf8StringSize(name) <= kLongestNameInALine) return name;
  return Utils::Utf8SubStr(name, 0, kLongestNameInALine - 1) + "...";
}

}  // namespace

ZORQ_SCREEN(PetMatchUI, .layout = "Petmatch.layout", .depth = 161, .mode = ScreenMode::Full);

void showPetMatchUI() {
  // Without permission to enter the activity, no screen is created and no request goes out.
  if (!activityentry::mayEnter(kPetMatchActivity)) return;
  uiMgr().show<PetMatchUI>([](PetMatchUI& screen) { screen.initData(); });
}

PetMatchUI::PetMatchUI() {
  on("onMenuItemCloseClicked", &PetMatchUI::onMenuItemCloseClicked);
  // The rules panel is not created or destroyed: opening moves it into the window, and closing
  // moves it one window height below the origin, keeping its x.
  on("onMenuItemMatchRuleClicked", [this] {
    const Size window = winSize();
    nodePetMatchInfo->setPosition({std::trunc(window.width / 2), std::trunc(window.height)});
  });
  on("onMenuItemInfoCloseClicked", [this] {
    nodePetMatchInfo->setPosition({nodePetMatchInfo->getPositionX(), -winSize().height});
  });
  // Closing the wager panel parks it out of view and removes the prompt, which names the pet
  // chosen last.
  on("onMenuItemPledgeCloseClicked", [this] {
    nodePetMatchPledge->setPositionY(kParkingPlace.y);
    removePrompt();
  });
  // k is the option's position in the gold and rmb lists of the player's row. The handlers capture
  // it by value because they run long after the loop has ended.
  for (int k = 0; k < 3; ++k) {
    on(std::string("onMenuItemPledgeGold") + kOptions[k], [this, k] { wager(k, PetMatchMgr::kGold); });
    on(std::string("onMenuItemPledgeDiamond") + kOptions[k], [this, k] { wager(k, PetMatchMgr::kDiamonds); });
    bind(std::string("menuPledgeGold") + kOptions[k], mGoldOptions[k]);
    bind(std::string("menuPledgeDiamond") + kOptions[k], mDiamondOptions[k]);
    bind(std::string("lblPledgeGold") + kOptions[k], mGoldAmounts[k]);
    bind(std::string("lblPledgeDiamond") + kOptions[k], mDiamondAmounts[k]);
  }
  on("onMenuItemThiefHandClicked", &PetMatchUI::onMenuItemThiefHandClicked);
  // Names are built from the same tables that give the indices, so slot i's sprite and caption
  // share one index, as do the frame and label of a stage below.
  for (int i = 0; i < kSlots; ++i) {
    bind(std::string("spr") + kSlotNames[i], mSlots[i]);
    bind(std::string("lbl") + kSlotNames[i], mCaptions[i]);
  }
  for (int i = 0; i < kStages; ++i) {
    bind(std::string("node") + kStageNames[i], mStageFrames[i]);
    bind(std::string("lbl") + kStageNames[i], mStageLabels[i]);
  }
  for (int i = 0; i < 6; ++i) {
    bind(std::string("nodeRedLeft") + kOrdinals[i], mRedLines[i]);
    // The right-hand lines follow the six left-hand ones, as the Line enum expects.
    bind(std::string("nodeRedRight") + kOrdinals[i], mRedLines[6 + i]);
  }
  bind("nodePetMatchPledge", nodePetMatchPledge);
  bind("nodePetMatchInfo", nodePetMatchInfo);
  bind("nodeAllPet", nodeAllPet);
  bind("sprIconSelected", sprIconSelected);
  bind("lblThiefValue", lblThiefValue);
  bind("nodeThiefMenu", nodeThiefMenu);
  bind("lblPledgeStatus", lblPledgeStatus);
  bind("lblUnLockOne", lblUnLockOne);
  bind("lblUnLockTwo", lblUnLockTwo);
  bind("lblPetMatchInfo", lblPetMatchInfo);
  takeAllTouches(1);
  // The subscriptions stand before initData sends the status request, so its answer finds them in
  // place. The pointers in the event are followed at once; initPetMatchData copies the times and
  // reads the tiers only during the call.
  mHeard.on<PetMatchRuns>([this](const PetMatchRuns& match) {
    initPetMatchData(*match.tiers, *match.times, match.wageredPet, match.wageredAmount, match.thiefOffered);
  });
  mHeard.on<PetMatchNotStarted>([this](const PetMatchNotStarted&) { activityNoStart(); });
  mHeard.on<PetMatchNone>([this](const PetMatchNone&) { noActivity(); });
  mHeard.on<PetMatchWagered>(
      [this](const PetMatchWagered& wager) { petCasinoWager(wager.result, wager.petId, wager.amount); });
  mHeard.on<PetMatchThieved>([this](const PetMatchThieved& theft) { petCasinoThief(theft.result); });
  closesPopUps({"onMenuItemInfoCloseClicked", "onMenuItemPledgeCloseClicked"});
}

void PetMatchUI::onEnter() {
  UILayer::onEnter();
  // The town's HUD is moved away while this screen is open; both ways of closing move it back.
  uiMgr().moveTownHud(kParkingPlace);
}

// Opening

void PetMatchUI::initData() {
  const int level = roleLevel();
  const ActivityPetCosinoWagerLevel* row = wagerRow(level);
  const size_t thieves = row ? row->thief.size() : 0;
  // Starts with the thief value of the highest option in the row; setThiefValue replaces it when a
  // gold option is clicked. A list that is empty or longer than three leaves the text blank.
  lblThiefValue->setString(thieves >= 1 && thieves <= 3 ? Utils::makeStr("%d", row->thief.back()) : std::string());
  const size_t options = row ? row->gold.size() : 0;
  const ActivityPetCosinoWagerLevel* shown = nullptr;
  // The number of gold amounts in the player's row tells how many options are open, and the
  // diamond options are locked along with the gold ones.
  if (options == 1) {
    for (MenuItem* item : {mGoldOptions[1], mGoldOptions[2], mDiamondOptions[1], mDiamondOptions[2]})
      item->setEnabled(false);
    // The amounts come from the row that opens all the options, one step of ten levels for each
    // lock: a player of level 25 with one option open sees the row of level 45, and with two open
    // that of level 35.
    shown = wagerRow(level + 2 * kLevelsPerLock);
  } else if (options == 2) {
    lblUnLockOne->removeFromParent();
    mGoldOptions[2]->setEnabled(false);
    mDiamondOptions[2]->setEnabled(false);
    shown = wagerRow(level + kLevelsPerLock);
  } else if (options == 3) {
    lblUnLockOne->removeFromParent();
    lblUnLockTwo->removeFromParent();
    shown = row;
  }
  // The locked options show what they will wager once open; without that row they keep the layout's amounts.
  if (shown) initPetMatchPledge(*shown);
  std::string rules;
  if (const tagActivityPetCosinoCfg* table = ActivityPetCosinoCfgMgr::getcfg()) {
    // The table keeps the rules in one string, with "|" where a line ends.
    for (const std::string& piece : StringTokenizer(table->getInfo(), "|")) rules += piece + "\n";
  }
  lblPetMatchInfo->setString(rules);
  // Sent last, once the panel and the rules are filled; the rest of the screen waits for the
  // answer.
  PetMatchMgr::reqPetMatchDatas();
}

void PetMatchUI::initPetMatchPledge(const ActivityPetCosinoWagerLevel& row) {
  // A row with fewer than three amounts leaves the remaining labels as they are.
  for (size_t k = 0; k < 3; ++k) {
    if (k < row.gold.size()) mGoldAmounts[k]->setString(localText(kTextGold) + " " + UIMgr::setShowNum(row.gold[k]));
    if (k < row.rmb.size())
      mDiamondAmounts[k]->setString(localText(kTextDiamonds) + " " + UIMgr::setShowNum(row.rmb[k]));
  }
}

// The match

void PetMatchUI::restoreStatusLine() {
  // The status text and the wager line replace each other: createSomeLaberTTF hides the one to
  // show the other, and this undoes both steps. A visible status text means that there is no wager
  // line to remove.
  if (lblPledgeStatus->isVisible()) return;
  lblPledgeStatus->setVisible(true);
  if (Node* line = nodeAllPet->getChildByTag(kWagerLine)) line->removeFromParent();
}

// Lays out the whole match from one status answer. It runs again whenever a countdown reaches zero
// and asks for a new status, so each step has to work on a screen that is already filled.
void PetMatchUI::initPetMatchData(const std::vector<std::string>& tiers, const std::vector<int>& times, int wageredPet,
                                  int wageredAmount, bool thiefOffered) {
  restoreStatusLine();
  // The marker is put away first; placeIn brings it back if the wagered pet stands in one of the
  // tiers.
  park(*sprIconSelected);
  mTimes = times;
  // A wagered pet of 0 means that the player has no wager in this match.
  if (wageredPet != 0) {
    if (const CasinoPet* pet = match().getPetMatchDataByPetId(wageredPet))
      createSomeLaberTTF(*pet, wageredAmount, currencyOfAmount(wageredAmount));
  }
  // The number of tiers tells how far the match is: 1 means that only the entrants are known, 2
  // that the first matches are decided, 3 that the finalists stand, 4 or more that there is a
  // champion.
  const int count = static_cast<int>(tiers.size());
  if (count >= 2) {
    mStageFrames[kStartFrame]->setVisible(false);
    nodeThiefMenu->setVisible(thiefOffered);
  }
  if (times.empty()) {
    for (Node* frame : mStageFrames) frame->setVisible(false);
  }
  if (count == 1) {
    mStageFrames[kFirstOne]->setVisible(true);
    mStageFrames[kFirstTwo]->setVisible(true);
  } else if (count == 2) {
    mStageFrames[kSecondOne]->setVisible(true);
    mStageFrames[kSecondTwo]->setVisible(true);
  } else if (count == 3) {
    mStageFrames[kFinalFrame]->setVisible(true);
  }
  // Fills the clocks at once instead of a second later. It comes after the frames are shown, so
  // that it can hide those whose time has already run out.
  setTime();
  if (count >= 1) lblPledgeStatus->setString(localText(count >= 4 ? kTextChampion : kTextWagering));

  // Tiers must be read in order: the first stores each pet's mEntrantSlot, from which the later
  // ones work out which line to show and whom to grey.
  for (int tier = 0; tier < count; ++tier) {
    int j = 0;
    for (const std::string& entry : StringTokenizer(tiers[tier], ";")) {
      const StringTokenizer parts(entry, ":");
      CasinoPet* pet = parts.count() >= 2 ? match().getPetMatchDataByPetId(std::atoi(parts[0].c_str())) : nullptr;
      if (!pet) {
        Log::error("the pet match names a pet that its list lacks: \"{}\"", entry);
        // The position advances for a faulty entry too, so that the pets after it still land in
        // their own slots.
        ++j;
        continue;
      }
      pet->mWagerCount = std::atoi(parts[1].c_str());
      if (tier == 0) {
        pet->mEntrantSlot = j;
        firstFinal(j, *pet, count, wageredPet);
      } else if (tier == 1) {
        secondFinal(j, *pet, count, wageredPet);
      } else if (tier == 2) {
        thirdFinal(j, *pet, count, wageredPet);
      } else if (tier == 3) {
        forthFinal(j, *pet, wageredPet);
      }
      if (tier <= 3) {
        // Restarts the caption cycle. The call replaces the pending timer, so one timer remains
        // however many pets are placed, and the phase then returns to 1, which stands for the
        // caption that placeIn writes.
        setCurrentActionType();
        mCaptionPhase = 1;
      }
      ++j;
    }
  }
  // Later status answers come through here as well; the flag keeps the countdown and the history
  // request from being scheduled a second time. Closing the screen clears it.
  if (!mTimersRunning) {
    schedule("countdown", 1.0f, [this] { changePetStartTime(); });
    schedule("history", 5.0f, [] { PetMatchMgr::reqCurrentHistory(); });
    mTimersRunning = true;
  }
}

MenuItem* PetMatchUI::buildIcon(const CasinoPet& pet) {
  const PetCfgDef* row = PetCfg::getCfg(pet.mTemplateId);
  const MonsterCfgDef* monster = row ? MonsterCfg::getCfg(row->getMonsterTpltID()) : nullptr;
  if (!monster) Log::error("the pet match's pet {} has no pet or monster row {}", pet.mPetId, pet.mTemplateId);
  // A pet without a table row or a picture still gets an icon, a transparent one, so its slot can
  // be clicked and greyed like the others.
  const std::string head = monster && !monster->monsterHead.empty() ? monster->monsterHead : "Transparent.png";
  auto* icon = make<MenuItem>(head, head, head);
  icon->setHandler({this, &PetMatchUI::onItemTouchUpInsideClicked}, "onItemTouchUpInsideClicked");
  icon->setScale(kIconScale);
  // The tag is how the click handler learns which pet was chosen.
  icon->setTag(pet.mPetId);
  return icon;
}

void PetMatchUI::placeIn(int slot, MenuItem* icon, const CasinoPet& pet, bool newest, int wageredPet) {
  Sprite& place = *mSlots[slot];
  // Drops the "?" or the icon of an earlier status, so that a slot holds one menu at a time.
  place.removeAllChildren();
  auto* menu = make<Menu>(icon);
  menu->setTag(kIconMenu);
  menu->setTouchPriority(0);
  const Size size = mSlots[0]->getContentSize();
  menu->setPosition({size.width / 2, size.height / 2});
  place.addChild(menu);
  Label& caption = *mCaptions[slot];
  // setCurrentLabel finds the pet through this tag each time the caption changes.
  caption.setTag(pet.mPetId);
  setCaption(caption, pet.mCaption);
  // Captions cycle only in the newest tier. In older ones the loop is stopped, and since that can
  // happen in the middle of a fade, the opacity is set back to full.
  if (newest) {
    labelTTFAction(caption);
  } else {
    caption.stopAllActions();
    caption.setOpacity(255);
  }
  // Tiers are placed in order, so the marker ends on the furthest place that the wagered pet has
  // reached.
  if (pet.mPetId == wageredPet) sprIconSelected->setPosition(place.getPosition());
}

void PetMatchUI::firstFinal(int j, const CasinoPet& pet, int tiers, int wageredPet) {
  if (j < 0 || j >= kEntrants) return;
  // The icons stay clickable only while this is the sole tier; secondFinal switches them off.
  placeIn(j, buildIcon(pet), pet, tiers == 1, wageredPet);
}

void PetMatchUI::secondFinal(int j, const CasinoPet& pet, int tiers, int wageredPet) {
  // Comes before the range check, so the first round closes for choosing even if the position is
  // not a valid one.
  setPetLogoUnClick(0, kEntrants);
  if (j < 0 || j >= 4) return;
  placeIn(kSecondTier + j, buildIcon(pet), pet, tiers == 2, wageredPet);
  // Pair j is entrants 2j and 2j + 1; its lines are left One/Two, left Thr/Four, right One/Two, right Thr/Four.
  const int first = j < 2 ? kLeftOne + 2 * j : kRightOne + 2 * (j - 2);
  const bool fromFirst = pet.mEntrantSlot == 2 * j;
  mRedLines[first]->setVisible(fromFirst);
  mRedLines[first + 1]->setVisible(!fromFirst);
  greySlot(fromFirst ? 2 * j + 1 : 2 * j);
}

void PetMatchUI::thirdFinal(int j, const CasinoPet& pet, int tiers, int wageredPet) {
  setPetLogoUnClick(kSecondTier, 4);
  if (j < 0 || j >= 2) return;
  placeIn(kFinalists + j, buildIcon(pet), pet, tiers == 3, wageredPet);
  const int s = pet.mEntrantSlot;
  if (j == 0) {
    // The left finalist entered in slots 0 to 3, and 2 or 3 means the second pair. With slot 3 the
    // pet came through slot 9, so slot 8 and entrants 0 and 1 turn grey; entrant 2 is grey already
    // from secondFinal.
    const bool fromSecondPair = s > 1;
    mRedLines[kLeftSix]->setVisible(fromSecondPair);
    mRedLines[kLeftFive]->setVisible(!fromSecondPair);
    for (const int slot : fromSecondPair ? std::array{kSecondTier, 0, 1} : std::array{kSecondTier + 1, 2, 3})
      greySlot(slot);
  } else {
    // The same on the right half: entrants 4 and 5 reach the final through slot 10, entrants 6 and
    // 7 through slot 11, and the side that lost turns grey.
    const bool fromThirdPair = s == 4 || s == 5;
    mRedLines[kRightFive]->setVisible(fromThirdPair);
    mRedLines[kRightSix]->setVisible(!fromThirdPair);
    for (const int slot : fromThirdPair ? std::array{kSecondTier + 3, 6, 7} : std::array{kSecondTier + 2, 4, 5})
      greySlot(slot);
  }
}

void PetMatchUI::forthFinal(int j, const CasinoPet& pet, int /*wageredPet*/) {
  setPetLogoUnClick(kFinalists, 2);
  if (j != 0) return;
  // Entrants 0 to 3 can only reach the left finalist's slot, so a champion from there greys slot
  // 13, and one from the right half greys slot 12.
  greySlot(pet.mEntrantSlot <= 3 ? kFinalists + 1 : kFinalists);
  // The champion has no place of its own: the marker stays on the finalist's place, where the final put it.
}

// Takes a decided tier out of the choice without changing its colour; greySlot adds the tint for
// the losers. A slot without an icon menu, such as one that shows "?", is skipped.
void PetMatchUI::setPetLogoUnClick(int firstSlot, int count) {
  for (int slot = firstSlot; slot < firstSlot + count; ++slot) {
    auto* menu = dynamic_cast<Menu*>(mSlots[slot]->getChildByTag(kIconMenu));
    if (!menu) continue;
    for (Node* child : menu->getChildren()) {
      if (auto* item = dynamic_cast<MenuItem*>(child)) item->setEnabled(false);
    }
  }
}

void PetMatchUI::greySlot(int slot) {
  auto* menu = dynamic_cast<Menu*>(mSlots[slot]->getChildByTag(kIconMenu));
  if (!menu) return;
  for (Node* child : menu->getChildren()) {
    if (auto* item = dynamic_cast<MenuItem*>(child)) {
      item->setEnabled(false);
      item->setColor(kGreyTint);
    }
  }
}

void PetMatchUI::initPet() {
  for (int i = 0; i < kSlots; ++i) {
    mSlots[i]->removeAllChildren();
    addLabel(*mSlots[i], "?", 55, {57, 57});
    // The running loop has to stop before the "?" is written: the caption still carries a pet's
    // id, and the next turn of the loop would write that pet's text over it.
    mCaptions[i]->stopAllActions();
    mCaptions[i]->setOpacity(255);
    mCaptions[i]->setString("?");
  }
  for (Node* line : mRedLines) line->setVisible(false);
  nodeThiefMenu->setVisible(false);
}

// Captions

void PetMatchUI::labelTTFAction(Label& caption) {
  // Ends any earlier loop on this caption, since two at once would fight over its opacity.
  caption.stopAllActions();
  // The hold follows the phase: with the two half-second fades a turn lasts 2, 3 or 5 seconds, the
  // delays that setCurrentActionType uses.
  const float hold = mCaptionPhase == 1 ? 1.0f : mCaptionPhase == 2 ? 2.0f : mCaptionPhase == 3 ? 4.0f : 0.0f;
  Label* label = &caption;
  caption.runAction(
      act::sequence({act::fadeIn(kFadeSeconds), act::delay(hold), act::fadeOut(kFadeSeconds), act::call([this, label] {
                       // The text changes while the caption is faded out, and the loop then starts
                       // again with the hold of the current phase. It ends only when
                       // stopAllActions is called, which unSchedule does on closing.
                       setCurrentLabel(*label);
                       labelTTFAction(*label);
                     })}));
}

void PetMatchUI::setCurrentLabel(Label& caption) {
  const CasinoPet* pet = match().getPetMatchDataByPetId(caption.getTag());
  // Without a record, for instance after the list was cleared, the old text stays.
  if (!pet) return;
  if (mCaptionPhase == 1) {
    setCaption(caption, pet->mCaption);
  } else if (mCaptionPhase == 2) {
    setCaption(caption, pet->mName);
  } else {
    // The count is read anew on each turn, so the history answers show up here without any further
    // update.
    caption.setString(localText(kTextWagers, pet->mWagerCount));
  }
}

// Moves the captions to the next phase and sets a timer for as long as that phase lasts: 2 seconds
// for the caption, 3 for the name, 5 for the wagers. All captions share the phase, so they change
// together.
void PetMatchUI::setCurrentActionType() {
  unschedule("captionPhase");
  float next = 4;
  switch (mCaptionPhase) {
    case 1:
      mCaptionPhase = 2;
      next = 3;
      break;
    case 2:
      mCaptionPhase = 3;
      next = 5;
      break;
    case 3:
      mCaptionPhase = 1;
      next = 2;
      break;
    default: mCaptionPhase = 3; break;
  }
  scheduleOnce("captionPhase", next, [this] { setCurrentActionType(); });
}

// Time

std::string PetMatchUI::clockText(int seconds) {
  // 125 seconds give "02:05". There are no hours, so 3725 gives "62:05", and a negative time gives
  // "00:00".
  const int minutes = seconds > 59 ? seconds / 60 : 0;
  const int rest = seconds > 59 ? seconds % 60 : std::max(seconds, 0);
  auto twoDigits = [](int value) { return Utils::makeStr(value > 9 ? "%d" : "0%d", value); };
  return Utils::makeStr("%s:%s", twoDigits(minutes), twoDigits(rest));
}

void PetMatchUI::setTime() {
  for (int i = 0; i < std::ssize(mTimes); ++i) {
    const int t = mTimes[i];
    // A stage that reaches zero acts once: the flag is cleared here and set again half a second
    // later. Otherwise a new status that still says 0 would come through initPetMatchData, raise
    // the tip again and send another request.
    if (t == 0 && mAlreadyShown) {
      mAlreadyShown = false;
      switch (i) {
        case kFirstMatches: successTip(kTextFirstMatchesDone); break;
        case kSecondMatches: successTip(kTextSecondMatchesDone); break;
        case kFinal:
          successTip(kTextChampion);
          // The wager line would keep the status text hidden, so it has to go before the new text
          // can be seen.
          restoreStatusLine();
          lblPledgeStatus->setString(localText(kTextChampion));
          break;
        case kNextMatch:
          successTip(kTextNextMatch);
          restoreStatusLine();
          lblPledgeStatus->setString(localText(kTextNextMatch));
          mStageFrames[kStartFrame]->setVisible(true);
          // Clears the old bracket before the status of the next match is requested, so that no
          // pet of the finished one stays in a slot.
          initPet();
          break;
        default: break;
      }
      // Whichever stage has ended, the server's new status tells the result; the screen does not
      // work out winners itself.
      PetMatchMgr::reqPetMatchDatas();
      scheduleOnce("rearm", kRearmDelay, [this] { setIsAlreadyShow(); });
    } else if (t < 0) {
      // A negative time marks a stage that is over, so its frames are hidden, also when
      // initPetMatchData has just shown them.
      switch (i) {
        case kStartPledge: mStageFrames[kStartFrame]->setVisible(false); break;
        case kFirstMatches:
          mStageFrames[kFirstOne]->setVisible(false);
          mStageFrames[kFirstTwo]->setVisible(false);
          break;
        case kSecondMatches:
          mStageFrames[kSecondOne]->setVisible(false);
          mStageFrames[kSecondTwo]->setVisible(false);
          break;
        case kFinal: mStageFrames[kFinalFrame]->setVisible(false); break;
        default: break;
      }
    }
    const std::string text = clockText(t);
    switch (i) {
      case kStartPledge: mStageLabels[kStartFrame]->setString(text); break;
      case kFirstMatches:
        mStageLabels[kFirstOne]->setString(text);
        mStageLabels[kFirstTwo]->setString(text);
        break;
      case kSecondMatches:
        mStageLabels[kSecondOne]->setString(text);
        mStageLabels[kSecondTwo]->setString(text);
        break;
      case kFinal: mStageLabels[kFinalFrame]->setString(text); break;
      default: break;
    }
  }
}

void PetMatchUI::changePetStartTime() {
  // Times go on below zero, so a stage passes 0 for one tick and then counts as over. The lower
  // bound keeps the subtraction from overflowing: INT32_MIN stays INT32_MIN.
  for (int& t : mTimes) t = std::max(t, INT32_MIN + 1) - 1;
  setTime();
}

void PetMatchUI::unSchedule() {
  unschedule("countdown");
  unschedule("history");
  // The caption loops restart themselves and their callbacks use this screen, so they are stopped
  // along with the timers.
  for (Label* caption : mCaptions) caption->stopAllActions();
}

// Choosing and wagering

void PetMatchUI::onItemTouchUpInsideClicked(Node* sender) {
  if (!sender) return;
  // Remembered until the player picks an option; reqCasinoWager sends the wager for this pet.
  mSelectedPet = sender->getTag();
  // The icon's parent is its menu and the menu's parent is the slot's sprite, whose position the
  // marker takes.
  if (Node* place = sender->getParent() ? sender->getParent()->getParent() : nullptr)
    sprIconSelected->setPosition(place->getPosition());
  // Another pet can be chosen while the panel is open, so the previous prompt is removed before a
  // new one is added.
  removePrompt();
  Node* prompt = nullptr;
  if (const CasinoPet* pet = match().getPetMatchDataByPetId(mSelectedPet)) {
    prompt = UIMgr::createSomeColorLabel(
        localText(kTextPromptStart) + green(nameInALine(pet->mName)) + localText(kTextPromptEnd), color::kWhite);
    if (prompt) nodePetMatchPledge->addChild(prompt);
  } else {
    prompt = &addLabel(*nodePetMatchPledge, localText(kTextUnknownPet), 24);
  }
  if (prompt) {
    prompt->setAnchorPoint({0, 0});
    prompt->setPosition(kPromptPlace);
    prompt->setTag(kPrompt);
  }
  const Size window = winSize();
  // Moving the panel to the middle of the window is what opens it.
  nodePetMatchPledge->setPosition({std::trunc(window.width / 2), std::trunc(window.height / 2)});
}

void PetMatchUI::setThiefValue(int option) {
  const ActivityPetCosinoWagerLevel* row = wagerRow(roleLevel());
  // Options without a thief value leave the shown number unchanged.
  if (row && option >= 0 && option < std::ssize(row->thief))
    lblThiefValue->setString(Utils::makeStr("%d", row->thief[static_cast<size_t>(option)]));
}

void PetMatchUI::wager(int option, int currency) {
  // Only gold options change the thief's value; a diamond wager leaves it alone.
  if (currency == PetMatchMgr::kGold) setThiefValue(option);
  const ActivityPetCosinoWagerLevel* row = wagerRow(roleLevel());
  if (!row) return;
  const std::vector<int>& amounts = currency == PetMatchMgr::kGold ? row->gold : row->rmb;
  // An option beyond the end of the row's list sends nothing.
  if (option < std::ssize(amounts)) reqCasinoWager(amounts[static_cast<size_t>(option)], currency);
}

void PetMatchUI::reqCasinoWager(int amount, int currency) {
  // -1 means that no pet has been chosen yet.
  if (mSelectedPet == -1) return;
  // The answer brings only the pet and the amount, so the currency is kept here for the wager line
  // that petCasinoWager writes.
  mWagerCurrency = currency;
  PetMatchMgr::reqPetMatchCasinoWager(mSelectedPet, amount, currency);
}

void PetMatchUI::petCasinoWager(int result, int petId, int amount) {
  if (result == 0) {
    if (CasinoPet* pet = match().getPetMatchDataByPetId(petId)) {
      // Without a remembered currency, 0, it is worked out from the amount, as for a wager that
      // the status reports.
      createSomeLaberTTF(*pet, amount, mWagerCurrency != 0 ? mWagerCurrency : currencyOfAmount(amount));
      // Counts the player's own wager at once; the next history answer overwrites the number with
      // the server's. The check prevents overflow.
      if (pet->mWagerCount < INT32_MAX) ++pet->mWagerCount;
    }
    successTip(kTextWagered);
  } else if (result >= 1 && result <= kWagerRefusals) {
    // Results 1 to 5 map to consecutive texts: result 3 shows 12566.
    failTip(kTextFirstRefusal + result - 1);
  } else {
    tipIfError(result);
  }
  // The panel closes after any answer, a refusal included, so another try starts with choosing a
  // pet again.
  removePrompt();
  nodePetMatchPledge->setPositionY(kParkingPlace.y);
}

void PetMatchUI::createSomeLaberTTF(const CasinoPet& pet, int amount, int currency) {
  // A second wager replaces the line of the first, so at most one line carries the tag.
  if (Node* old = nodeAllPet->getChildByTag(kWagerLine)) old->removeFromParent();
  // The gold's name is the currencies' own text; the diamonds' is that of the diamond options.
  const int end = currency == PetMatchMgr::kDiamonds ? kTextDiamonds : kTextWagerLineEnd;
  Node* line = UIMgr::createSomeColorLabel(localText(kTextWagerLineStart) + green(nameInALine(pet.mName)) +
                                               localText(kTextWagerLineMiddle) + green(Utils::makeStr("%d", amount)) +
                                               localText(end),
                                           color::kWhite);
  // Without a line the status text stays visible, so the place is not left empty.
  if (!line) return;
  line->setAnchorPoint({0.5f, 0.5f});
  line->setPosition({lblPledgeStatus->getPositionX() - kWagerLineShift,
                     lblPledgeStatus->getPositionY() - line->getContentSize().height / 2});
  line->setTag(kWagerLine);
  nodeAllPet->addChild(line);
  lblPledgeStatus->setVisible(false);
}

void PetMatchUI::removePrompt() {
  if (Node* prompt = nodePetMatchPledge->getChildByTag(kPrompt)) prompt->removeFromParent();
}

// The thief

void PetMatchUI::onMenuItemThiefHandClicked() {
  // The question quotes the number now shown on the thief's label, and the request goes out only
  // on confirmation.
  uiMgr().showCommonDialog(
      localText(kTextThiefTitle), localText(kTextThiefQuestion, lblThiefValue->getString()),
      [] {
        PetMatchMgr::reqPetMatchCasinoThief();
        uiMgr().closeCommonDialog();
      },
      [] { uiMgr().closeCommonDialog(); }, localText(kTextOk), localText(kTextCancel));
}

void PetMatchUI::petCasinoThief(int result) {
  if (result == 0) {
    successTip(kTextThiefDone);
    // The thief's menu disappears only on success; after a refusal it stays until a new status
    // decides.
    nodeThiefMenu->setVisible(false);
  } else if (result == 1) {
    failTip(kTextThiefRefused);
  } else if (result == 2) {
    failTip(kTextThiefUsed);
  } else {
    tipIfError(result);
  }
}

// Closing

void PetMatchUI::activityNoStart() {
  successTip(kTextNotStarted);
  // The delay leaves the tip readable before the screen goes.
  scheduleOnce("close", kCloseDelay, [this] { distroyPetMatch(); });
}

void PetMatchUI::noActivity() {
  scheduleOnce("close", kCloseDelay, [this] { distroyPetMatch(); });
}

void PetMatchUI::onMenuItemCloseClicked() {
  // The timers and caption loops stop before the list is cleared, because their callbacks look
  // pets up in it. Clearing matters for the next opening: a status appends its pets, so old
  // records would otherwise remain in front of the new ones.
  mTimersRunning = false;
  unSchedule();
  match().clearData();
  uiMgr().moveTownHud({});
  uiMgr().removeLayer(this, true);
}

// The way out when the server reports no running match: the same steps in the same order as the
// close button, but removeLayer gets false. A change to one of the two belongs in the other as
// well.
void PetMatchUI::distroyPetMatch() {
  mTimersRunning = false;
  unSchedule();
  match().clearData();
  uiMgr().moveTownHud({});
  uiMgr().removeLayer(this, false);
}
