#include "config/LoadSteps.h"
#include "config/role/ItemToGoldCfg.h"

namespace {

const LoadSteps kSteps{
    {LoadStep::kNotAtStartUp, ItemToGoldCfg::load, "itemToGold.ini"},
};

}  // namespace
