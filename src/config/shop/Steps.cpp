/*
 * Lists the load functions of the shop settings with their step numbers and, where the function
 * takes a path, the file to read.
 */
#include "config/LoadSteps.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/ChargeCfg.h"
#include "config/shop/GroupBuyCfg.h"
#include "config/shop/LoginAwardCfg.h"
#include "config/shop/MysteriousCfg.h"
#include "config/shop/VipCfg.h"

namespace {

// Until the MassFatLimitCfg step has run, its limits are empty and its getters return the caller's
// default.
const LoadSteps kSteps{
    {14, BuyCfg::load, "buy.ini"},
    {19, LoginAwardCfg::load, "loginaward.ini"},
    {21, VipPrivilegeCfg::load, "vip.ini"},
    {22, MoneyTreeCfg::load, "moneytree.ini"},
    {23, ChargeCfg::load, "Charge.ini"},
    {46, MonthCardCfgMgr::load, "MonthCardActivity.ini"},
    {77, MysteriousCfgMgr::load},  // before the guild's shop: see RandGoodsCfgBase::readMerchant
    {138, GroupBuyCfgMgr::load, "groupBuy.ini"},
    {LoadStep::kNotAtStartUp, MassFatLimitCfg::load, "massFatLimit.ini"},
    {LoadStep::kNotAtStartUp, RepairRmbCfg::load, "RepairRmbCfg.ini"},
};

}  // namespace
