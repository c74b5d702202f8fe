// The flop cards' table joins the game's loading, and tells the scene table which items its cards may give.

#include "common/Singleton.h"
#include "config/LoadSteps.h"
#include "config/pve/FlopCardCfg.h"
#include "config/world/SceneCfg.h"

namespace {

std::vector<std::string> itemsOnCards(int id) {
  const flopcard* cards = Singleton<flopcardMgr>::Instance().Find(id);
  return cards ? std::vector(cards->itemIds.begin(), cards->itemIds.end()) : std::vector<std::string>();
}

void loadCards(const std::string& path) {
  Singleton<flopcardMgr>::Instance().LoadFile(path);
  SceneCfg::sFlopCardItems = itemsOnCards;
}

const LoadSteps kSteps{{2, loadCards, "flopcard.ini"}};

}  // namespace
