/*
 * Lists the tables of this group as load steps, each tying a number or kNotAtStartUp to a loader
 * and the name of its file.
 */
#include "common/MultiLanguageAdapter.h"
#include "config/LoadSteps.h"
#include "config/system/ConnectionCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/GlobalCfg.h"
#include "config/system/HelperCfg.h"
#include "config/system/IconCfg.h"
#include "config/system/LocalNotificationCfg.h"
#include "config/system/MoneyCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/system/RegionalCfg.h"
#include "config/system/SeparateValues.h"
#include "config/system/TestDataMgr.h"
#include "config/system/TextTables.h"
#include "config/system/TipsCfg.h"
#include "config/system/WordStockCfg.h"

namespace {

// kSteps is built during static initialisation, so it is given this function itself and not an
// answer.
bool isTraditionalChinese() { return MultiLanguageAdapter::Instance().getLanguageType() == 1; }

// Gives GameCfg::load the form of a plain function that takes just a path, like the other loaders
// in the list.
void loadClientSettings(const std::string& path) { GameCfg::load(path); }

// The numbers have gaps and may repeat, as 33 does. AndroidFantiCfg::load uses
// GameCfg::clientChannel as a key, so the client settings have to be in place before step 1. That
// step is written as LoadStep(...) because onlyIf needs an object to be called on. "money.ini" is
// listed twice, at 40 and 109, since two classes keep their own store of it; dropping either step
// leaves that class empty.
const LoadSteps kSteps{
    {LoadStep::kNotAtStartUp, loadClientSettings, "game.ini"},
    {LoadStep::kNotAtStartUp, ClientPreloadCfg::load, "clientPreloads.ini"},
    {LoadStep::kNotAtStartUp, GlobalCfg::load, "global.ini"},
    {LoadStep::kNotAtStartUp, TestDataMgr::load, "test_data.ini"},
    // The text tables have no files of their own, and take any.
    {LoadStep::kNotAtStartUp, StrMapCfg::load, "global.ini"},
    {LoadStep::kNotAtStartUp, GameTextCfg::load, "global.ini"},
    {LoadStep::kNotAtStartUp, MailCfg::load, "global.ini"},
    LoadStep(1, AndroidFantiCfg::load, "fanti_config.ini").onlyIf(isTraditionalChinese),
    {4, GameFunctionCfg::load, "gameFunction.ini"},
    {24, sysTipCfg::load, "systemannouncement.ini"},
    {27, IconCfg::load, "UI_Icon.ini"},
    {28, NewguidanceCfg::load, "newguidance.ini"},
    {29, UiIconSortCfg::load, "newMainUI.ini"},
    {33, WordStockCfg::load, "Wordstock.ini"},
    {33, ReservedNameMgr::load, "reservedNames.ini"},
    {36, HelperCfg::load, "Helper.ini"},
    {40, moneyResCfg::load, "money.ini"},
    {41, KoreaPlatformJump::load, "KoreaPlatformJump.ini"},
    {50, LoadingTipsDefCfg::load, "loadingTips.ini"},
    {65, SeparateValues::load, "separate_values.ini"},
    {66, LocalNotificationCfg::load, "localNotification.ini"},
    {91, AntiClientCheatCfg::load, "anti_cheat.ini"},
    {95, NetWorkStateCfg::load, "network_status.ini"},
    {101, LinkStateCheckCfg::load, "link_check.ini"},
    {109, MoneyCfg::load, "money.ini"},
};

}  // namespace
