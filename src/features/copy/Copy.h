#pragma once

// What the rest of the game may name of the copies' chooser and of the screens that end a fight; the other headers of
// this folder are their own. The kinds of copy above answer the chooser's events (hooks/CopyChooserEvents.h and those
// below) and the results' (hooks/CopyResultEvents.h).

#include <optional>
#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "common/Rewards.h"
#include "config/world/SceneType.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Timers.h"
#include "uilogic/DialogCallback.h"

namespace engine {
class Node;
}

/// The bag had no room for a run's award, so the server sent it by mail. Main thread. A screen that tells the player
/// itself, inside its own frame or when its prize shows, sets `*told`; else the notice stands over the fight where it
/// covers least, or in the window's middle. The modes whose fight ends in the pass screen hold it there
/// (holdAwardMailedForThePass):
/// - the copies' feature: NormalCopy, EliteCopy; FriendCopy: HireCopy.
/// - PetElite: PetEliteCopy; PetAdventure; DragonTrial; KingsWars: the four KingsWar types.
/// - MysticalCopy, however its boss stage ends.
/// - SyncTeamCopy: SyncTeamCopy and ZodiacCopy, however the fight ends.
struct AwardSentByMail {
  bool* told = nullptr;
};

/// Opens the copies' chooser for a kind of copy.
void showLevelChooseDialog(SceneType kind);

/// Whether the copies' chooser is open.
bool isCopyChooserOpen();

/// Opens the chooser for `kind`, or takes the one that is open, and fills it with every copy of that kind: no city's
/// name, `entriesLeft` as the runs left where given, and the energy of the first copy.
void showCopyChooserOnAll(SceneType kind, std::optional<int> entriesLeft);

/// Closes the copies' chooser, if it is open.
void closeCopyChooser();

/// The copy chosen in the open chooser; -1 while none is, or no chooser is open.
int chooserChosenCopy();

/// After a copy's reset, on the open chooser: takes the copy's cleared stamp away.
void clearChooserStamp(int copyId);

/// After the reset of a print copy or pet camp, on the open chooser: takes its refresh button and label away and
/// shows its fight points again.
void clearChooserRefresh(int copyId);

/// Takes the quest's marker off the open chooser.
void clearChooserQuestMarker();

/// Tells the player how a purchase of a copy's entries went (the elite copies', the pet copies'): a refusal by its own
/// tip, or by the server's error where it has none; a purchase by `boughtText` followed by what it cost. True when the
/// entries were bought.
bool tellEntryPurchase(int errorCode, int costType, int cost, int boughtText);

/// Opens the pass screen of a copy: its time, its best combo and the hits taken, with the battle values where asked.
void showPass(int sceneId, int passTime, int maxCombo, int hitsTaken, bool isCommonCopy, bool showsBattleValues);

/// The awards of the pass screen that is open, which its stages then count up; nothing while none is open.
void setPassAwards(std::vector<ItemGroup> items, const RewardStruct& currencies, int zodiacPoints = 0,
                   int dragonTrialNumber = 0);

/// What a mode whose fight ends in the pass screen answers to AwardSentByMail, for its own scene types: the screen
/// tells the notice inside its award panel, open or as it opens, and sets `*mailed.told`. It holds it once the fight is
/// won, or with `whateverTheEnd` however the fight ends, where every end leads there (a mystical copy's boss stage) or
/// the server's award comes before the last foe falls here (the team copies); a notice held for a screen that does not
/// come is told in the town. Nothing while the fight goes on: the notice stands over it.
void holdAwardMailedForThePass(const AwardSentByMail& mailed, bool whateverTheEnd = false);

/// Where a result panel tells that its award went by mail: inside `frame` less its gilt, under the lowest of the words
/// `above` that show and over the highest of the buttons and captions `below` that show.
struct MailNoticeBand {
  const engine::Node* frame = nullptr;
  std::vector<const engine::Node*> above;
  std::vector<const engine::Node*> below;
  /// The band's top where the words above leave it higher; the frame's top less its gilt by default.
  std::optional<float> ceiling;
};

/// Tells inside `panel` that its award went by mail, the bag being full: in the middle of `band`, as wide as the frame
/// less its gilt, for as long as a red tip stands; then `gone` runs on `panel`, to bring back what waited for it. A
/// notice told again in that time stands its whole time anew, and `gone` waits for it. Main thread. False, with nothing
/// told, without the tips layer or a frame.
bool tellAwardMailedInside(engine::Node& panel, const MailNoticeBand& band, engine::TimerCallback gone);

/// Whether a notice that `tellAwardMailedInside` told stands over `panel`: what it hides waits for it to go.
bool mailNoticeStandsOver(const engine::Node& panel);

/// Tells that a fight's award went by mail, the bag being full, as the hero comes back to the town from a fight that
/// ended with no result panel to tell it in: over the bare town, once the town has shown for a beat. Where a screen
/// opens on the town as he comes (a team's room, which the server brings back) or while it stands there, which would
/// end it, it stands over that screen for its whole time. Main thread.
void tellAwardMailedInTheTown();

/// Opens the defeat screen, with the text and count that the mode gives.
void showFail(const std::string& text, int count);

/// Closes the defeat screen, if it is open.
void closeFail();

/// Closes the pass screen and the defeat screen.
void closeBattleResults();

/// Opens the city award screen; with `backToTown`, its button goes back to the town.
void showCityAwardUI(bool backToTown);

/// The awards of the city award screen that is open; nothing while none is open. In a dungeon the amounts are
/// experience, gold, battle points and pet experience.
void setCityAwards(int result, std::vector<ItemGroup> items, int first, int second, int third, int fourth,
                   bool towerMode);

/// The open city award screen says inside its frame that its award went by mail, the bag being full, and brings its
/// items in once the notice has gone; false while none is open.
bool tellCityAwardMailed();

/// Opens the result of a synchronised duel.
void showSynPvpResult(bool won);

/// Opens the screen that tells who killed the hero in the treasure fight.
void showTreasureFightDeadDetailUI(const std::string& killer);

// What the chooser asks of the kinds of copy above it, which answer in their declarations.

/// Whether a copy shown in the chooser waits for its reset: a print copy or pet camp cleared, a team copy fought
/// today. `cleared` starts false.
/// - MakeprintMgr, PetCopyMgr: BlueprintCopy, PetCopy.
/// - TeamCopyMgr: HireCopy.
struct ChooserCopyCleared {
  SceneType kind = SceneType::Unknown;
  int copyId = 0;
  bool* cleared = nullptr;
};

/// The player asks from the chooser for another run of a copy that waits for its reset: the refresh button of a
/// print copy or pet camp, or a tap on a team copy fought today.
/// - printcopy::offerReset: BlueprintCopy, PetCopy.
/// - friendcopy::offerTeamCopyReset: HireCopy.
struct ChooserCopyResetWanted {
  SceneType kind = SceneType::Unknown;
  int copyId = 0;
};

/// The chooser fills its grid. The quest under way sets `questCopy` to the copy that it leads to, which the chooser
/// marks (0: none), and readies its sweep tip where it asks for a copy's sweep.
/// - the quest book (RoleQuestMgr).
struct ChooserFilling {
  int* questCopy = nullptr;
};

/// The chooser's popup opens on `copyId`. The quest under way sets `sweepHere` when it asks for a sweep of that copy,
/// and the popup points at its sweep button.
/// - the quest book (RoleQuestMgr).
struct ChooserSweepAsked {
  int copyId = 0;
  bool* sweepHere = nullptr;
};

// The chooser's panel of the pet elite copy, which that copy fills.

/// Draws the chosen pets again on the open chooser's pet elite panel.
void refreshChooserPets();

/// The guidance's step to the confirm button of the pets' list (at `confirm`, in the window), where the list lies over
/// the chooser (`over`).
void guideChooserToConfirmPets(engine::Node* over, engine::Point confirm, DialogCallback onConfirm);

/// The guidance's last step, to the panel's enter button, where the pets' list lay over the chooser (`over`).
void guideChooserToPetEliteEntry(engine::Node* over);

/// The panel asks for the pets chosen to fight: the head picture of each of the three places, in their order, where
/// an empty one is an empty place.
/// - PetEliteMgr: the chosen pets.
struct ChooserPetHeadsAsked {
  std::vector<std::string>* heads = nullptr;
};

/// The panel's pet icon: the pets to choose for `copyId` open over `chooser`. Their list gives where its first card
/// lies in the window and what a tap there does, for the guidance.
/// - OperatePetTableView::showOver.
struct ChooserPetsWanted {
  int copyId = 0;
  engine::Node* chooser = nullptr;
  engine::Rect* firstCard = nullptr;
  DialogCallback* chooseFirst = nullptr;
};

/// The panel's enter button: the player asks to go into the pet elite copy `copyId` with the pets chosen.
/// - PetEliteMgr::reqIntoPetEliteCopy, with room in the pet bag.
struct ChooserPetEliteEntered {
  int copyId = 0;
};
