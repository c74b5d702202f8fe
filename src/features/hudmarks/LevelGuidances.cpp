#include "features/hudmarks/LevelGuidances.h"

#include <utility>
#include <vector>

#include "config/system/GameFunctionCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "features/guide/Guide.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

struct LevelGuidance {
  const char* type;
  const char* image;  ///< null: any
  bool NewGuildMgr::*flag;
  void (MainUI::*show)();
  /// false: brought back by a new HUD only where several pieces of equipment drop, though the level that opens it
  /// shows it in every mode, and the pet screen goes on with it in every mode.
  bool inEveryMode;
  bool shownForAnyImage;  ///< the HUD points at the button even for a row of another image, which sets no flag
};

const LevelGuidance kGuidances[] = {
    {"guild", nullptr, &NewGuildMgr::mGuildGuide, &MainUI::openGuild, true},
    {"daily", nullptr, &NewGuildMgr::mDailyTaskGuide, &MainUI::guildDailyTask, true},
    {"petTotem", nullptr, &NewGuildMgr::mPetTotemGuide, &MainUI::openPetTotemGuidance, true},
    {"trialActivity", "petarena", &NewGuildMgr::mPetArenaGuide, &MainUI::openPetArenaGuidance, true},
    {"trialActivity", "peteliteCopy", &NewGuildMgr::mPetEliteGuide, &MainUI::openPetEliteCopyGuidance, true},
    {"twistPinkEgg", "happyAct", &NewGuildMgr::mPinkEggGuide, &MainUI::guidanceTwistPinkEgg, true, true},
    {"transformBaptize", "equipment", &NewGuildMgr::mBaptizeGuide, &MainUI::guidanceTransformBaptize, true, true},
    {"petAssist", nullptr, &NewGuildMgr::mPetAssistGuide, &MainUI::guildPetAssist, false},
};

bool setsFlag(const LevelGuidance& guidance, const Newguidance& row) {
  return row.type == guidance.type && (!guidance.image || row.image == guidance.image);
}

bool shows(const LevelGuidance& guidance, const Newguidance& row) {
  return setsFlag(guidance, row) || (row.type == guidance.type && guidance.shownForAnyImage);
}

bool severalDrop() { return GameFunctionCfg::functionData.equip == FunctionType::MultipleEquipDrop; }

template <typename Test, typename Each>
void forEachOpenedBy(int level, Test test, Each each) {
  for (const Newguidance* row : NewguidanceCfg::getNewguidanceData(level)) {
    for (const LevelGuidance& guidance : kGuidances) {
      if (test(guidance, *row)) each(guidance);
    }
  }
}

/// A HUD with levels waiting looks each frame whether the town shows again, so that the guidance comes as the screen
/// goes.
constexpr const char* kWatch = "levelGuidancesWait";

/// What a level opened, held while a screen of the player's stands over the town.
struct Waiting {
  int level;
  bool arrows;  ///< the function-open arrows, or else the guidances
};

/// The HUD that the levels wait on, and the levels in the order reached.
engine::Weak<MainUI> gWaitingOn;
std::vector<Waiting> gWaiting;
/// The levels reached while no town HUD was up, whose guidances the next HUD shows after the levels' cards.
std::vector<int> gReachedAway;

bool townShows(const MainUI& hud) { return !isParked(hud) && !uiMgr().hides(hud); }

void showNow(MainUI& hud, const Waiting& due) {
  if (due.arrows) {
    hud.showFunctionOpen(due.level);
    return;
  }
  forEachOpenedBy(due.level, shows, [&hud](const LevelGuidance& guidance) { (hud.*guidance.show)(); });
}

void showOnceTheTownShows(MainUI& hud, const Waiting& due) {
  if (gWaitingOn.get() != &hud) gWaiting.clear();
  if (gWaiting.empty() && townShows(hud)) return showNow(hud, due);
  gWaitingOn = &hud;
  gWaiting.push_back(due);
  hud.schedule(kWatch, 0, [&hud] {
    if (!townShows(hud)) return;
    hud.unschedule(kWatch);
    for (const Waiting& waited : std::exchange(gWaiting, {})) showNow(hud, waited);
  });
}

}  // namespace

void levelguidances::raiseFlags(int level) {
  NewGuildMgr* guides = NewGuildMgr::mCurrent;
  if (!guides) return;
  forEachOpenedBy(level, setsFlag, [guides](const LevelGuidance& guidance) { guides->*guidance.flag = true; });
  if (!MainUI::current()) gReachedAway.push_back(level);
}

void levelguidances::show(MainUI& hud, int level) { showOnceTheTownShows(hud, {level, false}); }

void levelguidances::showFunctionOpen(MainUI& hud, int level) { showOnceTheTownShows(hud, {level, true}); }

void levelguidances::replay(MainUI& hud) {
  gWaiting.clear();
  hud.unschedule(kWatch);
  const std::vector<int> reachedAway = std::exchange(gReachedAway, {});
  const NewGuildMgr* guides = NewGuildMgr::mCurrent;
  if (!guides) return;
  for (const LevelGuidance& guidance : kGuidances) {
    if (guides->*guidance.flag && (guidance.inEveryMode || severalDrop())) (hud.*guidance.show)();
  }
  // The rest of what a level reached away from town opened, as the level's own: the town then shows its cards.
  for (const int level : reachedAway) {
    forEachOpenedBy(level, setsFlag, [&hud, guides](const LevelGuidance& guidance) {
      if (!guidance.inEveryMode && !severalDrop() && guides->*guidance.flag) (hud.*guidance.show)();
    });
  }
}
