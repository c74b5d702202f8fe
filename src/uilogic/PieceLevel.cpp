/*
 * Builds the text of a piece's level from its item row and colours it against the hero's level.
 */
#include "uilogic/PieceLevel.h"

#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/role/ItemCfg.h"

namespace {

constexpr int kTextLevelPrefix = 12705;

}  // namespace

PieceLevel pieceLevelOf(int itemId, int heroLevel) {
  const ItemCfgDef* row = ItemCfg::getCfg(itemId);
  if (!row || !ItemCfg::IsEquip(itemId)) return {{}, engine::color::kWhite};
  const int level = row->ReadInt("lvl");
  // A piece of level 30 is red for a hero of level 29 and white from 30 on.
  return {Utils::makeStr("%s%d", localText(kTextLevelPrefix), level),
          level > heroLevel ? engine::color::kRed : engine::color::kWhite};
}
