/*
 * Draws the two screens that follow a treasure fight: the score tables, and the manors with their
 * awards. Both read their data from the managers when they build their content and keep only the
 * view state, such as the page or the town chosen. The score screen has a page of guilds and a
 * page of players, filled by callbacks from its scroll view. Closing it asks for the manors, whose
 * answer opens the manor screen; there a chosen town sets the look, the award lines and the claim
 * button together.
 */
#include "features/guildactivity/TreasureResultUIs.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/RoleTpltCfg.h"
#include "config/world/SceneType.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "features/copy/Copy.h"
#include "features/guildactivity/GuildActivity.h"
#include "features/guildactivity/TreasureFightMgr.h"
#include "features/guildactivity/TreasureResultMgrs.h"
#include "features/social/Social.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// The manors

enum ManorTag {
  kTownsNode = 1000,
  kTownMenu = 1100,
  kFirstTown = 1101,
  kAwards = 2000,
  kHouse = 2100,
  kHousePicture = 2130,
  kAwardMenu = 2600,
  kAward = 2601,
  kNone = 4000,
  kNoneMark = 4100,
};
enum ManorText { kTextNoAward = 66290 };

struct TownLook {
  const char* house;
  const char* numberBackground;
  const char* nameBackground;
};
// One look for each town, by town index. selectTown clamps to kTowns - 1, so this table needs at
// least kTowns entries or the lookup would run past its end.
constexpr TownLook kTownLooks[] = {
    {"GuildWar_chargeUI_House5_1.png", "GuildWar_chargeUI_green.png", "GuildWar_chargeUI_nameBG_green.png"},
    {"GuildWar_chargeUI_House5_2.png", "GuildWar_chargeUI_blue.png", "GuildWar_chargeUI_nameBG_blue.png"},
    {"GuildWar_chargeUI_House5_3.png", "GuildWar_chargeUI_purple.png", "GuildWar_chargeUI_nameBG_purple.png"},
    {"GuildWar_chargeUI_House5_4.png", "GuildWar_chargeUI_pink.png", "GuildWar_chargeUI_nameBG_pink.png"},
    {"GuildWar_chargeUI_House5_5.png", "GuildWar_chargeUI_red.png", "GuildWar_chargeUI_nameBG_red.png"},
};

/// Row r of the awards hangs from 2100 + 100 r; its line is 2101 + 101 r, its backgrounds 2111 and 2121 + 100 r.
int rowTag(int row) { return kHouse + 100 * row; }

// Needs a game under way: mCurrent is null without one, and it is dereferenced here unchecked for
// the callers.
TreasureManorsMgr& manors() { return *TreasureManorsMgr::mCurrent; }

// The score tables

enum ScoreTag {
  kHeader = 100,
  kPlayer = 1000,
  kName = 1001,
  kGuild = 1002,
  kTotal = 1003,
  kPortrait = 1004,
  kPages = 5000,
  kTitle = 6000,
};
enum ScoreText {
  kTextGuildsTotal = 66318,
  kTextPlayersTotal = 68303,
  kTextPlace = 11705,
  kTextGuild = 68305,
  kTextGuildPoints = 68177,
  kTextPlayer = 68304,
  kTextPlayerPoints = 68306,
  kTextPlayersTitle = 68301,
  kTextGuildsTitle = 68302,
};
constexpr Size kPageSize{418, 470};
/// The header and the rows' bands fill the page inside its gilt, and the columns keep inside them.
constexpr float kBandWidth = 400;
constexpr Color kHeadColor{255, 127, 0};
constexpr Color kOwnColor{255, 0, 0};
// Centres of the place, name and points columns. The two lines below stand in the gaps between
// them: -128 lies between -165 and -8, and 106 between -8 and 152.
constexpr float kColumnX[] = {-165, -8, 152};
constexpr float kColumnLinesX[] = {-128, 106};
constexpr int kListedPlaces = 10;

// Gives a copy, so a new notice cannot change the data while a page is being drawn. Without a
// result it gives zeros and empty rankings, and the screen draws empty tables.
TreasureScoreData lastResult() {
  const std::vector<TreasureScoreData> results = TreasureScoreMgr::mCurrent->getTreasureScoreVec();
  return results.empty() ? TreasureScoreData{} : results.back();
}

std::string ownName() { return World::mMainRole ? World::mMainRole->getName() : std::string(); }
std::string ownGuild() { return World::mMainRole ? World::mMainRole->mGuildName : std::string(); }

void addRow(engine::Node& cell, float y, const std::string& place, const std::string& name, const std::string& points,
            float fontSize, Color color) {
  const std::string texts[] = {place, name, points};
  for (int column = 0; column < 3; ++column) {
    Label& label = outline(addLabel(cell, texts[column], fontSize, {kColumnX[column], y}));
    label.setColor(color);
    // The name column is the wide one; the limits keep a long name from running into the columns
    // beside it.
    label.setMaxWidth(column == 1 ? 150 : 90);
  }
}

}  // namespace

ZORQ_SCREEN(TreasureManorsUI, .layout = "GuildWarChargeUI.layout", .depth = 170, .mode = ScreenMode::Full);
ZORQ_SCREEN(TreasureScoreUI, .layout = "GuildWarAcounts.layout", .depth = 180);

void showTreasureManorsUI() { uiMgr().show<TreasureManorsUI>(); }
void showTreasureScoreUI() { uiMgr().show<TreasureScoreUI>(); }
void closeTreasureScoreUI() { uiMgr().close<TreasureScoreUI>(); }
bool isTreasureScoreUIOpen() { return uiMgr().find<TreasureScoreUI>() != nullptr; }

// The manors

TreasureManorsUI::TreasureManorsUI() {
  on("onMenuItemCloseClicked", &TreasureManorsUI::onMenuItemCloseClick);
  for (int town = 0; town < kTowns; ++town) {
    // The layout's callback names count towns from 1 and the code from 0, so
    // "onMenuItemTown1Clicked" selects town 0. The town is captured by value because the loop
    // variable is gone when the click comes.
    on(Utils::makeStr("onMenuItemTown%dClicked", town + 1), [this, town] { selectTown(town); });
  }
  on("onMenuItemAwardManorClicked", &TreasureManorsUI::onMenuItemAwardClicked);
  blockTouchesBehind();
  takeAllTouches(1);
}

void TreasureManorsUI::onEnter() {
  UILayer::onEnter();
  initManorsData();
}

void TreasureManorsUI::setTownSpr(const std::string& frame) { sprite(kAwards, kHouse, kHousePicture).setImage(frame); }

void TreasureManorsUI::setNumBGColor(const std::string& frame) {
  for (int row = 0; row < kRows; ++row) {
    // Each row's background is two halves of the same picture, the second flipped. For row 2 they
    // are tags 2321 and 2322 under node 2300; the name backgrounds follow the same pattern with
    // 2311 and 2312.
    sprite(kAwards, rowTag(row), rowTag(row) + 21).setImage(frame);
    Sprite& mirrored = sprite(kAwards, rowTag(row), rowTag(row) + 22);
    mirrored.setImage(frame);
    mirrored.setFlipX(true);
  }
}

void TreasureManorsUI::setNameBGColor(const std::string& frame) {
  for (int row = 0; row < kRows; ++row) {
    sprite(kAwards, rowTag(row), rowTag(row) + 11).setImage(frame);
    Sprite& mirrored = sprite(kAwards, rowTag(row), rowTag(row) + 12);
    mirrored.setImage(frame);
    mirrored.setFlipX(true);
  }
}

void TreasureManorsUI::setManorsDataByTownIndex(int town) {
  const auto line = [this](int row) -> Label& { return label(kAwards, rowTag(row), kHouse + 1 + 101 * row); };
  for (int row = 0; row < kRows; ++row) line(row).setString(" ");
  const std::vector<std::string> lines = manors().findManorDataByOpenDays(town);
  setNoManorsDataRightNow(lines.empty());
  for (int row = 0; row < kRows; ++row) {
    // Rows past the award's lines show the "no award" text, so two lines fill rows 0 and 1 and
    // leave that text in the rest. Lines beyond kRows are not shown.
    line(row).setString(row < static_cast<int>(lines.size()) ? lines[row] : localText(kTextNoAward));
  }
}

void TreasureManorsUI::setNoManorsDataRightNow(bool none) { node(kNone, kNoneMark).setVisible(none); }

void TreasureManorsUI::setCanAwardState(int state) {
  // A state other than 0 or 1 leaves the button as the last town or click set it.
  if (state == 0 || state == 1) menuItem(kAwards, kAwardMenu, kAward).setEnabled(state == 1);
}

void TreasureManorsUI::selectTown(int town) {
  const TownLook& look = kTownLooks[std::clamp(town, 0, kTowns - 1)];
  setTownSpr(look.house);
  setNumBGColor(look.numberBackground);
  setNameBGColor(look.nameBackground);
  setManorsDataByTownIndex(town);
  // The chosen town's button is off and the others on, which marks the choice and keeps it from
  // being chosen twice. To read a town's claim state again, the player has to pick another town
  // and come back.
  for (int other = 0; other < kTowns; ++other)
    menuItem(kTownsNode, kTownMenu, kFirstTown + other).setEnabled(other != town);
  // Despite its name, mTownIndex holds the town's day number, which is the manor id that a claim
  // sends; it is -1 for a town past the activity table's list.
  mTownIndex = manors().findManorDataIndex(town);
  setCanAwardState(manors().findManorCanAwardByIndex(town));
}

void TreasureManorsUI::onMenuItemAwardClicked() {
  if (mTownIndex == -1) return failTip(std::string("award index erro"));
  TreasureManorsMgr::reqTreasureAwardComfort(mTownIndex);
  // Turned off until a town is selected again, so that repeated clicks do not send the same claim
  // while its answer is on the way.
  menuItem(kAwards, kAwardMenu, kAward).setEnabled(false);
}

void TreasureManorsUI::onMenuItemCloseClick() {
  close();
  uiMgr().moveTownHud({});
}

// The score tables

TreasureScoreUI::TreasureScoreUI() {
  on("onMenuItemCloseClicked", &TreasureScoreUI::onMenuItemCloseClick);
  takeAllTouches(1);
}

void TreasureScoreUI::onEnter() {
  UILayer::onEnter();
  closeChatingDialog();
  closeFail();
  initPlayData();
  // A second entry keeps the view made by the first instead of stacking another on top of it; the
  // head of the screen is refreshed by initPlayData each time.
  if (mScoreView) return;
  auto* view = HorizontalScrollView::create(&node(kHeader, kPages), kPageSize, kPageSize, 2, 1, 1, "Activity_Arrow.png",
                                            "Activity_Arrow.png", 45);
  view->setDelegate(this);
  view->setArrowScale(1.5f);
  view->setArrowShift(160);
  // Known before it enters, as its entry fills the pages.
  mScoreView = view;
  addChild(view);
}

void TreasureScoreUI::onExit() {
  // The guild ranking kept by the fight manager is dropped with this screen. The manager can be
  // gone by then, hence the test.
  if (TreasureFightMgr* fights = TreasureFightMgr::mCurrent) fights->mGuildRanking.clear();
  UILayer::onExit();
}

void TreasureScoreUI::initPlayData() {
  const TreasureScoreData result = lastResult();
  label(kHeader, kPlayer, kName).setString(ownName());
  label(kHeader, kPlayer, kGuild).setString(ownGuild());
  label(kHeader, kPlayer, kTotal).setString(localText(kTextGuildsTotal, result.values[0]));
  engine::Node& portrait = node(kHeader, kPlayer, kPortrait);
  // Emptied first, since this runs at every entry and the portraits would pile up otherwise.
  portrait.removeAllChildren();
  const RoleTpltCfg* role = World::mMainRole ? RoleTpltCfg::getCfg(World::mMainRole->getTpltID()) : nullptr;
  addSprite(portrait, role ? role->headimage : "Transparent.png");
}

void TreasureScoreUI::switchRank(int page) {
  // A page change can be reported by an arrow and by the view's own adjusting, so a report of the
  // page already shown does nothing.
  if (page == mCurrentRank) return;
  const TreasureScoreData result = lastResult();
  // Pages count from 1 here but cells from 0 in initRankData2: page 1 is cell 0, the guilds, and
  // page 2 is cell 1, the players. The title and the total must follow the same pairing.
  if (page == 1) {
    label(kHeader, kTitle).setString(localText(kTextGuildsTitle));
    label(kHeader, kPlayer, kTotal).setString(localText(kTextGuildsTotal, result.values[0]));
  } else {
    label(kHeader, kTitle).setString(localText(kTextPlayersTitle));
    label(kHeader, kPlayer, kTotal).setString(localText(kTextPlayersTotal, result.values[1]));
  }
  mCurrentRank = page;
}

void TreasureScoreUI::createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) {
  // Relies on mScoreView being set before the view is added; with the member still null, the pages
  // asked for during the view's entry would stay blank.
  if (view != mScoreView || !cell) return;
  addSlice(*cell, "GuildWarAcounts_BG.png", kPageSize);
  initRankData2(cell, index);
}

void TreasureScoreUI::initRankData2(engine::Node* cell, int index) {
  const TreasureScoreData result = lastResult();
  addSlice(*cell, "RankUI_RedFrame.png", {kBandWidth, 42}, {0, 205});
  const int heads[] = {kTextPlace, index == 0 ? kTextGuild : kTextPlayer,
                       index == 0 ? kTextGuildPoints : kTextPlayerPoints};
  for (int column = 0; column < 3; ++column) {
    Label& head = outline(addLabel(*cell, localText(heads[column]), 24, {kColumnX[column], 205}));
    head.setColor(kHeadColor);
  }
  for (const float x : kColumnLinesX) addSprite(*cell, "RankUI_RedCutOffLine.png", {x, 205});
  const auto stripe = [cell](int row, float y) {
    // Only odd rows get a band, which gives the stripes; depth -1 puts it behind the row's text.
    if (row % 2 == 1) addSlice(*cell, "GuildWarAcounts_list1.png", {kBandWidth, 40}, {0, y}).setDepth(-1);
  };
  if (index == 0) {
    for (std::size_t row = 0; row < result.guilds.size(); ++row) {
      const TreasureGuildResult& guild = result.guilds[row];
      // Rows step down by 35 from 160: row 0 is at 160 and row 9 at -155, still above the line at
      // -180. An eleventh row would fall at -190, into the space of the extra row below, so the
      // layout counts on at most ten.
      const float y = 160 - 35.0f * static_cast<float>(row);
      stripe(static_cast<int>(row), y);
      // The hero's own guild is found by its name and drawn in red; the players' page does the
      // same with the hero's name.
      addRow(*cell, y, Utils::makeStr("%d", guild.place), guild.guildName, Utils::makeStr("%d", guild.points), 22,
             guild.guildName == ownGuild() ? kOwnColor : color::kWhite);
    }
  } else if (index == 1) {
    for (std::size_t row = 0; row < result.players.size(); ++row) {
      const TreasureRoleInfo& player = result.players[row];
      const float y = 160 - 35.0f * static_cast<float>(row);
      stripe(static_cast<int>(row), y);
      addRow(*cell, y, Utils::makeStr("%d", player.place), player.name, Utils::makeStr("%d", player.points), 22,
             player.name == ownName() ? kOwnColor : color::kWhite);
    }
  }
  addSprite(*cell, "Attri_CutoffLine.png", {0, -180});
  // Positions in the stored result: values[7] and values[6] are the guild's place and points,
  // values[2] and values[1] the hero's.
  const int guildPlace = result.values[7];
  const int ownPlace = result.values[2];
  // An extra row is added only for a place outside the ten listed. Place 14 gets one at the foot,
  // place 3 is already red in the table, and place 0, as in an empty result, gets none.
  if (index == 0 && guildPlace > kListedPlaces) {
    addSlice(*cell, "GuildWarAcounts_list1.png", {kBandWidth, 40}, {0, -210});
    addRow(*cell, -210, Utils::makeStr("%d", guildPlace), ownGuild(), Utils::makeStr("%d", result.values[6]), 24,
           kOwnColor);
  } else if (index == 1 && ownPlace > kListedPlaces) {
    addSlice(*cell, "GuildWarAcounts_list1.png", {kBandWidth, 40}, {0, -210});
    addRow(*cell, -210, Utils::makeStr("%d", ownPlace), ownName(), Utils::makeStr("%d", result.values[1]), 24,
           kOwnColor);
  }
}

void TreasureScoreUI::onMenuItemLeftClickedCallBack(ScrollViewBase* view, engine::Node*) {
  switchRank(view->getCurrentPage());
}

void TreasureScoreUI::onMenuItemRightClickedCallBack(ScrollViewBase* view, engine::Node*) {
  switchRank(view->getCurrentPage());
}

void TreasureScoreUI::adjustAndSetCurrentpageCallBack(ScrollViewBase*, int page) { switchRank(page); }

void TreasureScoreUI::onMenuItemCloseClick() {
  const SceneType type = World::getMainRoleSceneType();
  if (type == SceneType::GuildTreasureFight) {
    // In a treasure room the screen is not closed here, only the leave is requested. The manors
    // asked for below may arrive before the town is reached; the manager then holds the screen
    // back until townEntered.
    if (World::mSyncFightingMgr) World::mSyncFightingMgr->reqLeaveSyncScene();
  } else if (type == SceneType::Town) {
    close();
  } else {
    // In any other scene the button does nothing at all: the screen stays and no manors are
    // requested.
    return;
  }
  closeFail();
  TreasureManorsMgr::reqTreasureManorData();
}
