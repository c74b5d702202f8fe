// Every refusal by the server tells the player why: with the answer's own text where there is one, with the text that
// the game gives the code wherever it comes, and else with a plain one.

#include <algorithm>
#include <functional>
#include <string>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/pve/WaveCfg.h"
#include "config/role/ItemCfg.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "features/activity/ActivityUI.h"
#include "features/arena/ArenaActivityUI.h"
#include "features/arena/ArenaUI.h"
#include "features/bag/BagUI.h"
#include "features/charge/MonthCardUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/guild/GuildList.h"
#include "features/guild/GuildListMgr.h"
#include "features/guild/GuildUI.h"
#include "features/sweep/SweepUI.h"
#include "features/welfare/LoginAwardUI.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Guilds.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Charge.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/CrossServerWar.h"
#include "protocol/messages/DailyPvp.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Fashion.h"
#include "protocol/messages/Growth.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Honor.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/Mount.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Quest.h"
#include "protocol/messages/Quiz.h"
#include "protocol/messages/Retinue.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Skill.h"
#include "protocol/messages/SoulStar.h"
#include "protocol/messages/TreasureFight.h"
#include "protocol/messages/Wing.h"
#include "protocol/messages/WorldBoss.h"
#include "support/Finders.h"
#include "support/game/Guilds.h"
#include "support/game/Journey.h"
#include "tcp/RequestLock.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"

using test::Journey;

namespace {

constexpr int kRefused = 1;
constexpr int kNoGold = 15;        ///< a code that means the same whatever was asked
constexpr int kUnknown = 4242;     ///< a code that nothing lists
constexpr int kNotOwnedTitle = 1;  ///< the title answer's own code

template <typename Answer>
std::function<void(test::TestServer&)> refusal(int errorCode) {
  return [errorCode](test::TestServer& server) {
    Answer answer;
    answer.errorCode = errorCode;
    server.push(answer);
  };
}

struct Refusal {
  const char* what;
  std::function<void(test::TestServer&)> push;
  const char* tip;
};

TEST_F(Journey, RefusalsEveryRefusalOfTheServerShowsThePlayerWhy) {
  enterTown();
  const Refusal refusals[] = {
      {"wearing a title", refusal<ack_honor_use>(kUnknown), "The title could not be worn."},
      {"wearing a title not owned", refusal<ack_honor_use>(kNotOwnedTitle), "Not owned"},
      {"taking a title off", refusal<ack_honor_cancel>(kRefused), "The title could not be taken off."},
      {"promoting a piece", refusal<ack_promoteEquip>(kRefused), "The piece could not be promoted."},
      {"putting a piece on", refusal<ack_loadEquip>(kRefused), "The piece could not be put on."},
      {"dropping a piece", refusal<ack_dropBagEquip>(kRefused), "The piece could not be dropped."},
      {"setting a skill on its button", refusal<ack_equip_skill>(kRefused),
       "The skill could not be set on its button."},
      {"taking a skill off", refusal<ack_unequip_skill>(kRefused), "The skill could not be taken off its button."},
      {"locking a pet", refusal<ack_set_petswallowlock>(kRefused), "The pet's lock could not be changed."},
      {"recycling materials", refusal<ack_fashionCollect_recycle_material>(kRefused),
       "The materials could not be recycled."},
      {"recycling one material", refusal<ack_fashionCollect_recycle_single_material>(kRefused),
       "The materials could not be recycled."},
      {"refreshing the daily quests", refusal<ack_refresh_daily_quest>(kRefused),
       "The daily quests could not be refreshed."},
      {"opening a mail", refusal<ack_get_mail>(kRefused), "The mail could not be opened."},
      {"deleting a mail", refusal<ack_delete_mail>(kRefused), "The mail could not be deleted."},
      {"resetting a print copy", refusal<ack_printcopy_reset>(kRefused), "The copy could not be reset."},
      {"resetting the pet camp", refusal<ack_petcamp_reset>(kRefused), "The copy could not be reset."},
      {"sorting the mount bag", refusal<ack_mountsBag_sort>(kRefused), "The bag could not be sorted."},
      {"sorting the retinue bag", refusal<ack_sort_retinuebag>(kRefused), "The bag could not be sorted."},
      {"giving a trial up", refusal<ack_cancel_torturecopy>(kRefused), "That cannot be done now."},
      {"entering a synchronised scene", refusal<ack_enter_world_scene>(kRefused), "That cannot be done now."},
      {"entering one, without the gold", refusal<ack_enter_world_scene>(kNoGold), "You do not have enough gold."},
      {"leaving a synchronised scene", refusal<ack_leave_world_scene>(kRefused), "That cannot be done now."},
      {"composing, without the gold", refusal<ack_composeItem>(kNoGold), "You do not have enough gold."},
      {"composing, for a reason unknown", refusal<ack_composeItem>(kUnknown), "That cannot be done now."},
      {"promoting, without the gold", refusal<ack_promoteEquip>(kNoGold), "You do not have enough gold."},
      {"waking a soul star", refusal<ack_active_soulstar_skill>(kRefused), "That cannot be done now."},
      {"raising a soul star", refusal<ack_uplvl_soulstar_skill>(kNoGold), "You do not have enough gold."},
      {"raising a soul star's stage", refusal<ack_upstage_soulstar_skill>(kUnknown), "That cannot be done now."},
      {"setting a soul star", refusal<ack_equip_soulstar_skill>(kRefused), "That cannot be done now."},
      {"taking a soul star off", refusal<ack_unequip_soulstar_skill>(kRefused), "That cannot be done now."},
      {"raising a mount's stage", refusal<ack_mounts_stage_up>(kRefused), "That cannot be done now."},
      {"changing the mount", refusal<ack_mounts_change_mountsid>(kRefused), "That cannot be done now."},
      {"raising a guild skill", refusal<ack_upgrade_guild_skill>(kNoGold), "You do not have enough gold."},
      {"searching for a guild", refusal<ack_search_guild>(kUnknown), "That cannot be done now."},
      {"entering a print copy", refusal<ack_begin_printcopy>(kRefused), "That cannot be done now."},
      {"entering the pet camp", refusal<ack_begin_petcamp>(kRefused), "That cannot be done now."},
      {"going on a friend dungeon", refusal<ack_begin_friend_dunge>(kRefused), "That cannot be done now."},
      {"going on a pet dungeon", refusal<ack_begin_pet_dunge>(kRefused), "That cannot be done now."},
      {"raising a wing's star", refusal<ack_wings_starup>(kRefused), "That cannot be done now."},
      {"setting a wing to guard", refusal<ack_wings_guard_setwing>(kRefused), "That cannot be done now."},
      {"taking a guarding wing off", refusal<ack_wings_guard_removewing>(kRefused), "That cannot be done now."},
      {"dyeing a wing", refusal<ack_wings_dyeing>(kNoGold), "You do not have enough gold."},
      {"raising a wing's refinement stage", refusal<ack_wingsRefinement_stageLvlUp>(kRefused),
       "That cannot be done now."},
      {"refining a part of a wing", refusal<ack_wingsRefinement_partLvlUp>(kUnknown), "That cannot be done now."},
      {"baptising a wing", refusal<ack_wingBaptize>(kRefused), "That cannot be done now."},
      {"keeping a baptism", refusal<ack_wingBaptize_replace>(kRefused), "That cannot be done now."},
      {"giving a baptism up", refusal<ack_wingBaptize_giveUp>(kRefused), "That cannot be done now."},
      {"answering the quiz", refusal<ack_answer_select>(kRefused), "That cannot be done now."},
      {"entering a treasure room", refusal<ack_enter_guild_treasurecopy>(kUnknown), "That cannot be done now."},
      {"founding a guild", refusal<ack_create_guild>(kUnknown), "That cannot be done now."},
      {"applying to a guild", refusal<ack_apply_guild>(kUnknown), "That cannot be done now."},
      {"dissolving the guild", refusal<ack_dismiss_guild>(kUnknown), "That cannot be done now."},
      {"handing the guild on", refusal<ack_transfer_guild_master>(kUnknown), "That cannot be done now."},
      {"giving to the guild", refusal<ack_guild_donate>(kUnknown), "That cannot be done now."},
      {"blessing a guild fellow", refusal<ack_guild_bless>(kNoGold), "You do not have enough gold."},
      {"feeding the guild's boss", refusal<ack_train_guild_boss>(kUnknown), "That cannot be done now."},
      {"taking a level award", refusal<ack_KrLvAward>(kUnknown), "That cannot be done now."},
      {"taking the day's meal", refusal<ack_daily_get_fat>(kUnknown), "That cannot be done now."},
      {"taking an invitation's award", refusal<ack_invite_get_award>(kUnknown), "That cannot be done now."},
      {"giving a friend's invitation code", refusal<ack_invite_input_code>(kUnknown), "That cannot be done now."},
      {"ending a cross-server wait", refusal<ack_fresh_cspvp_immediately>(kUnknown), "That cannot be done now."},
      {"entering the daily duel", refusal<ack_enter_dailyPvp_copy>(kUnknown), "That cannot be done now."},
      {"calling a daily duel's monster", refusal<ack_summon_dailyPvp_monster>(kUnknown), "That cannot be done now."},
      {"taking a daily duel's award", refusal<ack_get_dailyPvp_award>(kUnknown), "That cannot be done now."},
      {"offering to a totem", refusal<ack_totem_immolation>(kUnknown), "That cannot be done now."},
      {"entering a boss's hall", refusal<ack_enter_boss_scene>(kUnknown), "That cannot be done now."},
  };
  for (const Refusal& refused : refusals) {
    refused.push(server());
    waitForAnswers();
    EXPECT_TRUE(shows(refused.tip)) << refused.what << ": " << testing::PrintToString(texts());
    stage().run(2.5f);  // the fail tip goes, so that the next is seen alone
  }
}

// The client's own refusals: a grey button takes the tap and says why it does nothing, before anything is sent.

constexpr int kPrintCopies = 4;       ///< the hub's activity
constexpr int kForgeRuins = 506921;   ///< the first print copy
constexpr int kGuildChallenge = 42;   ///< the hall's activity
constexpr int kFullGuildRow = 1;      ///< the directory's row of the town's full guild
constexpr int kFirstGoods = 9001;     ///< the arena shop's first card
constexpr int kMonthCardDay2 = 1002;  ///< the month card's second day
constexpr int kTextCancel = 10003;
constexpr int kActivityPanel = 20000;    ///< the hall's activity tab
constexpr int kInspirationsUsed = 3013;  ///< its mark of the day's inspirations used

struct GreyButton {
  const char* what;
  std::function<void(Journey&)> reach;
  const char* handler;  ///< what the tap reaches; only the picture's name where `tap` taps
  const char* tip;
  std::function<void(Journey&)> leave = nullptr;  ///< back to the town as `reach` found it
  std::function<void(Journey&)> tap = nullptr;    ///< in place of a tap on the handler's button
};

void openBagOnAwakening(Journey& journey) {
  journey.tapHandler("onMenuItemPeopleClicked");
  journey.waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag");
  test::press(journey, "onMenuItemRoleAwakeClicked");
}

void openPromotionOn(Journey& journey, bool promotable) {
  if (!uiMgr().find<EquipTransformationUI>()) {
    journey.tapHandler("onMenuItemTransformClicked");
    journey.waitUntil([] { return uiMgr().find<EquipTransformationUI>() != nullptr; }, "the equipment screen");
    test::press(journey, "onMenuItemPropertyClicked");
  }
  for (int pos = 1; pos <= 9; ++pos) {
    const EquipInfo piece = Game::mMainRole->mPlayerEquip->GetEquipInfo(pos - 1);
    const ItemCfgDef* row = ItemCfg::getCfg(piece.itemId);
    if (piece.itemId <= 0 || !row || (row->ReadInt("upgprint") > 0) != promotable) continue;
    test::tapTags(journey.stage(), *uiMgr().find<EquipTransformationUI>(), {1300, pos, pos});
    journey.waitForAnswers();
    return;
  }
  ADD_FAILURE() << "The hero wears no piece that " << (promotable ? "can" : "cannot") << " be promoted";
}

/// The pets' stage-up page with its main pet chosen, and none to eat yet.
void openStageUpOnAMainPet(Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
  test::press(journey, "onMenuItemPetClicked");
  journey.waitUntil([] { return uiMgr().isOpen("PetMonsterUI"); }, "the pets");
  test::press(journey, "OnMenuItemEatOwnClicked");
  test::press(journey, "onMenuItemChooseMainPet4UpStepClicked");
  for (const char* choice : {"Ember Fox", "OK"}) {
    journey.tapText(choice);
    journey.waitForAnswers();
  }
}

/// Closes the pets, and folds the town's sliding lists that led there.
void closeThePets(Journey& journey) {
  test::press(journey, "onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().isOpen("PetMonsterUI"); }, "the town");
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
}

/// Taps the close button of the open screen `T`, that of `handler`, if one is open.
template <typename T>
void closeByHandler(Journey& journey, const char* handler) {
  T* screen = uiMgr().find<T>();
  if (!screen) return;
  journey.stage().tap(*test::findByHandler(*screen, handler));
  journey.waitUntil([] { return uiMgr().find<T>() == nullptr; }, "the screen closed");
}

template <typename T>
void closeIfOpen(Journey& journey) {
  closeByHandler<T>(journey, "onMenuItemCloseClicked");
}

/// The sweep dialog of the passed print copy, from the activity hub and the copy's cell.
void openPrintCopySweep(Journey& journey) {
  if (uiMgr().find<SweepUI>()) return;
  closeIfOpen<EquipTransformationUI>(journey);
  journey.tapHandler("onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  test::press(journey, "onDescAwardTouchUpInsideClicked", kPrintCopies);
  test::press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the print copies");
  test::press(journey, "onGoLevelItemTouchUpInsideClicked", kForgeRuins);
  test::press(journey, "onMenuItemWipeoutClicked");
  journey.waitUntil([] { return uiMgr().find<SweepUI>() != nullptr; }, "the sweep dialog");
}

/// The strengthening of the first piece that the hero wears, from the equipment screen's first tab.
void openStrengthening(Journey& journey) {
  closeIfOpen<SweepUI>(journey);
  if (!uiMgr().find<EquipTransformationUI>()) {
    journey.tapHandler("onMenuItemTransformClicked");
    journey.waitUntil([] { return uiMgr().find<EquipTransformationUI>() != nullptr; }, "the equipment screen");
  }
  test::press(journey, "onMenuItemEquipmentClicked");
  for (int pos = 1; pos <= 9; ++pos) {
    if (Game::mMainRole->mPlayerEquip->GetEquipInfo(pos - 1).itemId <= 0) continue;
    test::tapTags(journey.stage(), *uiMgr().find<EquipTransformationUI>(), {1300, pos, pos});
    journey.waitForAnswers();
    return;
  }
  ADD_FAILURE() << "The hero wears nothing";
}

/// What the strengthening says of the chosen piece when the whetstones are wanting.
std::string whetstonesWanted() {
  const EquipTransformationUI* screen = uiMgr().find<EquipTransformationUI>();
  if (!screen) return {};
  return Game::mMainRole->mPlayerEquip->GetEquipInfo(screen->mEquipPos - 1).name + " needs more whetstones.";
}

/// The month card, whose second day is still to come.
void openMonthCard(Journey& journey) {
  closeIfOpen<EquipTransformationUI>(journey);
  test::press(journey, "onMenuItemMonthCardClicked");
  journey.waitUntil([] { return uiMgr().find<MonthCardUI>() != nullptr; }, "the month card");
}

void closeMonthCard(Journey& journey) { closeByHandler<MonthCardUI>(journey, "onMenuCloseClicked"); }

/// The arena's ladder, from the PvP hub of the town.
void openArena(Journey& journey) {
  test::press(journey, "onMenuItemTreasureClicked");
  journey.waitUntil([] { return uiMgr().find<ArenaActivityUI>() != nullptr; }, "the PvP hub");
  test::press(journey, "onMenuItemArenaPKClicked");
  journey.waitUntil([] { return uiMgr().find<ArenaUI>() != nullptr; }, "the arena");
}

/// The login days of the award centre, from the town.
void openLoginDays(Journey& journey) {
  closeMonthCard(journey);
  test::press(journey, "onMenuItemAwardClicked");
  journey.waitUntil([] { return uiMgr().find<LoginAwardUI>() != nullptr; }, "the award centre");
  journey.waitForAnswers();
}

/// Taps the take button of a login day, grey or not.
void tapLoginDay(Journey& journey, int day) {
  const int slot = 1200 + 10 * day;
  auto* screen = uiMgr().find<LoginAwardUI>();
  ASSERT_NE(screen, nullptr) << "the award centre";
  test::tapTags(journey.stage(), *screen, {1200, slot, slot + 1, slot + 2});
}

void tapArenaClaim(Journey& journey) {
  auto* screen = uiMgr().find<ArenaUI>();
  ASSERT_NE(screen, nullptr) << "the arena";
  test::tapTags(journey.stage(), *screen, {1400, 1423, 1424});
}

/// The arena's ladder, whose award has just been claimed.
void openArenaClaimed(Journey& journey) {
  openArena(journey);
  tapArenaClaim(journey);
  journey.waitForAnswers();
}

/// The arena's shop, with no points, on the dialog of its first goods.
void openArenaGoods(Journey& journey) {
  closeMonthCard(journey);
  // The rank award that an earlier case claimed paid points; they are spent.
  journey.server().withSession([](practice::Session& session) { session.character().saved["arena"]["points"] = 0; });
  openArena(journey);
  test::press(journey, "onMenuItemPvpExchange");
  test::press(journey, "onDescAwardTouchUpInsideClicked", kFirstGoods);
  journey.waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the purchase dialog");
}

/// The Apply of the town's full guild, in the second row of the directory.
engine::Node* fullGuildsApply() {
  for (engine::Node* node : test::allNodes(*uiMgr().find<GuildList>())) {
    const auto* item = dynamic_cast<engine::MenuItem*>(node);
    if (!item || item->getHandlerName() != "applyGuild") continue;
    for (const engine::Node* up = item; up; up = up->getParent()) {
      if (const auto* cell = dynamic_cast<const engine::TableViewCell*>(up)) {
        if (cell->getIndex() == kFullGuildRow) return node;
        break;
      }
    }
  }
  ADD_FAILURE() << "no Apply in the full guild's row";
  return nullptr;
}

/// The directory of guilds, where the full guild's Apply has refused once.
void openDirectoryRefusedOnce(Journey& journey) {
  if (uiMgr().find<BulkPurchaseDialogUI>()) {
    journey.tapText(localText(kTextCancel));
    journey.waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() == nullptr; }, "the purchase dialog closed");
  }
  closeIfOpen<ArenaUI>(journey);
  journey.tapHandler("onMenuItemHandClicked");  // the HUD's grid of feature buttons unfolds
  journey.stage().run(0.5f);
  test::press(journey, "onMenuItemGuildClicked");
  journey.waitUntil([] { return uiMgr().find<GuildList>() && GuildListMgr::mCurrent->getDataSize() > 0; },
                    "the directory");
  journey.waitForAnswers();
  engine::Node* apply = fullGuildsApply();
  ASSERT_NE(apply, nullptr);
  journey.stage().tap(*apply);
  journey.waitForAnswers();
  EXPECT_TRUE(journey.shows("That guild is full.")) << "the first tap";
}

/// The guild challenge in the hall of a guild founded today, whose inspirations the day has used up.
void openChallengeInspiredInFull(Journey& journey) {
  if (uiMgr().find<GuildList>()) {
    closeIfOpen<GuildList>(journey);
    journey.tapHandler("onMenuItemHandClicked");  // folds the grid that the directory was opened from
    journey.stage().run(0.5f);
  }
  test::foundGuild(journey, "Greyhall");
  closeIfOpen<GuildUI>(journey);
  journey.server().withSession([](practice::Session& session) {
    const ChallengeGuildCfg* row = ChallengeCfg::getGuildDef();
    practice::todays(session.character())["inspired"] = row ? row->inspiredNum : 0;
  });
  test::press(journey, "onMenuItemGuildClicked");
  journey.waitUntil([] { return uiMgr().find<GuildUI>() != nullptr; }, "the hall");
  test::press(journey, "onGuildActivityClicked");
  journey.stage().run(0.2f);
  test::press(journey, "onDescAwardTouchUpInsideClicked", kGuildChallenge);
}

TEST_F(Journey, RefusalsAGreyButtonSaysWhyOnATap) {
  addCharacter({.level = 12}, [](practice::Character& character) {
    character.saved["quests"]["finished"].append(101);  // promotion is open; the bag holds no ore, pelt or shard
    character.saved["makeprint"]["passed"].append(kForgeRuins);
    character.gold = 20000;  // for a guild of its own
  });
  enterTown();
  const char* const kPrintCopyOneRun = "A print copy is swept one run at a time.";
  const GreyButton buttons[] = {
      {"stage-up without a pet to eat", openStageUpOnAMainPet, "onMenuItemUpStepClicked",
       "Choose a pet of the same family to eat", closeThePets},
      {"awakening without its shards", openBagOnAwakening, "onMenuItemRoleAwakeUpClicked",
       "You have too few materials."},
      {"promoting without the ore and pelts", [](Journey& journey) { openPromotionOn(journey, true); },
       "onMenuItemMentiongoodsClicked", "You have too few materials."},
      {"promoting a piece that has no promotion", [](Journey& journey) { openPromotionOn(journey, false); },
       "onMenuItemMentiongoodsClicked", "This piece cannot be promoted."},
      {"a print copy's two runs", openPrintCopySweep, "onSweep2Clicked", kPrintCopyOneRun},
      {"a print copy's three runs", openPrintCopySweep, "onSweep3Clicked", kPrintCopyOneRun},
      {"strengthening with whetstones that the bag does not hold", openStrengthening, "whetstones", nullptr, nullptr,
       [](Journey& journey) {
         test::tapTags(journey.stage(), *uiMgr().find<EquipTransformationUI>(), {1500, 8001});
       }},
      {"taking the month card's second day before it comes", openMonthCard, "month-card-day-2",
       "That day has not come yet.", nullptr,
       [](Journey& journey) {
         test::tapTags(journey.stage(), *uiMgr().find<MonthCardUI>()->table()->tableView()->getContainer(),
                       {kMonthCardDay2, 2001});
       }},
      {"collecting a login day that is days away", openLoginDays, "login-day-3",
       "Log in on more days to reach this award.", nullptr, [](Journey& journey) { tapLoginDay(journey, 3); }},
      {"collecting today's login award again",
       [](Journey& journey) {
         tapLoginDay(journey, 1);
         journey.waitForAnswers();
       },
       "login-day-1", "You took this day's award: Iron Ore.", nullptr,
       [](Journey& journey) { tapLoginDay(journey, 1); }},
      {"collecting tomorrow's login award today", [](Journey&) {}, "login-day-2", "Come back tomorrow for this award.",
       closeIfOpen<LoginAwardUI>, [](Journey& journey) { tapLoginDay(journey, 2); }},
      {"claiming the arena's award again", openArenaClaimed, "arena-claim", "You have claimed this award already.",
       closeIfOpen<ArenaUI>, tapArenaClaim},
      {"buying in the arena's shop without a point", openArenaGoods, "arena-buy", "You have too few arena points.",
       nullptr, [](Journey& journey) { journey.tapText("Buy"); }},
      {"applying again to a full guild", openDirectoryRefusedOnce, "applyGuild", "That guild is full.", nullptr,
       [](Journey& journey) { journey.stage().tap(*fullGuildsApply()); }},
      {"inspiring a guild inspired in full today", openChallengeInspiredInFull, "onMenuItemEncourageClicked",
       "The guild is inspired as much as it may be today."},
  };
  for (const GreyButton& button : buttons) {
    button.reach(*this);
    stage().run(2.5f);  // the tips of the way there go
    // A page may say it already (a piece without a promotion does): the tap's own tip comes on top.
    const std::string tip = button.tip ? button.tip : whetstonesWanted();
    const auto shown = [&] { return std::ranges::count(texts(), tip); };
    const auto before = shown();
    if (button.tap) {
      button.tap(*this);
    } else {
      tapHandler(button.handler);
    }
    waitForAnswers();
    EXPECT_GT(shown(), before) << button.what << ": " << testing::PrintToString(texts());
    stage().savePng(std::string("refusal_grey/") + button.handler + ".png");
    if (button.leave) button.leave(*this);
    if (uiMgr().find<BagUI>()) test::press(*this, "onMenuItemCloseClicked");
  }
  // The hall, open from the last row, marks the inspirations used beside their figure, clear of its buttons.
  engine::Node* used = test::findByTags(*uiMgr().find<GuildUI>(), {kActivityPanel, kInspirationsUsed});
  ASSERT_NE(used, nullptr);
  EXPECT_TRUE(used->isVisibleInTree()) << "the mark of the inspirations used";
  for (engine::Node* node : test::allNodes(*uiMgr().find<GuildUI>())) {
    if (!dynamic_cast<engine::MenuItem*>(node) || !node->isVisibleInTree()) continue;
    const engine::Rect under = node->getWorldBoundingBox().intersection(used->getWorldBoundingBox());
    EXPECT_FALSE(under.size.width > 1 && under.size.height > 1)
        << "a button at " << testing::PrintToString(node->getWorldBoundingBox())
        << " over the mark of the inspirations used, at " << testing::PrintToString(used->getWorldBoundingBox());
  }
  EXPECT_THAT(server().received<req_role_awake_lvlup>(), testing::IsEmpty());
  EXPECT_THAT(server().received<req_promoteEquip>(), testing::IsEmpty());
  EXPECT_THAT(server().received<req_pet_merge>(), testing::IsEmpty());
  EXPECT_THAT(server().received<req_hang_up>(), testing::IsEmpty());
  EXPECT_THAT(server().received<req_guild_inspire>(), testing::IsEmpty());
}

// A promotion sent waits for its answer behind a grey button, which says nothing then: the materials are there. An
// answer that never comes, or a refusal, gives the button back; an answer, wherever the screen stands, ends the wait.
TEST_F(Journey, RefusalsAPromotionThatWaitsSaysNoFalseReasonAndComesBackWithoutAnAnswer) {
  constexpr int kWolfPelt = 102;
  addCharacter({.level = 10}, [](practice::Character& character) {
    practice::stockSampleBag(character);  // the ore
    Json::Value& grid = character.saved["bag"].append(Json::arrayValue);
    grid.append(kWolfPelt);
    grid.append(4);
    character.saved["quests"]["finished"].append(101);  // promotion is open
  });
  enterTown();
  openPromotionOn(*this, true);
  stage().run(2.5f);  // the tips of the way there go
  const auto promote = [] {
    return test::findByTags<engine::MenuItem>(*uiMgr().find<EquipTransformationUI>(), {1600, 1639, 1640});
  };
  ASSERT_TRUE(promote()->isEnabled());

  server().intercept<req_promoteEquip>([](practice::Session&, const req_promoteEquip&) {});  // no answer comes
  tapHandler("onMenuItemMentiongoodsClicked");
  waitForAnswers();
  EXPECT_FALSE(promote()->isEnabled());
  stage().tap(*promote());  // the player taps again while it waits
  waitForAnswers();
  EXPECT_FALSE(shows("You have too few materials.")) << testing::PrintToString(texts());
  EXPECT_THAT(server().received<req_promoteEquip>(), testing::SizeIs(1));

  waitForText("No answer came. Please try again.", Utils::kTcpMsgLockWait + 2);
  EXPECT_TRUE(promote()->isEnabled());
  stage().savePng("refusal_promotion_unanswered.png");

  server().intercept<req_promoteEquip>(
      [](practice::Session& session, const req_promoteEquip&) { session.answer<ack_promoteEquip>(kNoGold); });
  stage().run(2.5f);
  tapHandler("onMenuItemMentiongoodsClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("You do not have enough gold.")) << testing::PrintToString(texts());
  EXPECT_TRUE(promote()->isEnabled()) << "a refusal gives the button back";
  EXPECT_THAT(server().received<req_promoteEquip>(), testing::SizeIs(2));
  stage().run(Utils::kTcpMsgLockWait + 1);
  EXPECT_FALSE(shows("No answer came. Please try again.")) << "the refusal was the answer";

  // An answer that comes while another tab shows ends the wait as well.
  server().intercept<req_promoteEquip>(
      [](practice::Session& session, const req_promoteEquip&) { session.answer<ack_promoteEquip>(); });
  tapHandler("onMenuItemMentiongoodsClicked");
  tapHandler("onMenuItemEquipmentClicked");
  waitForAnswers();
  stage().run(Utils::kTcpMsgLockWait + 1);
  EXPECT_FALSE(shows("No answer came. Please try again.")) << "the answer came while the strengthening showed";
}

TEST_F(Journey, RefusalsTheGreyAwakeningNamesTheLevelItWaitsFor) {
  addCharacter({.level = 3});
  enterTown();
  openBagOnAwakening(*this);
  tapHandler("onMenuItemRoleAwakeUpClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("Reach level 10 to awaken.")) << testing::PrintToString(texts());
  stage().savePng("refusal_awakening.png");
}

}  // namespace
