/*
 * Loads the positions for cheering pets together with one shared section, and answers which
 * positions are open and what share of its properties a pet lends there. The getters for a single
 * position fall back on a blank one, while the test for being open checks for a missing row
 * itself. The shared section supplies the width of a stage band, which the ratio lookup divides
 * by.
 */
#include "config/pet/PetAssistCfg.h"

#include <algorithm>

#include "config/Table.h"

namespace {

PetAssistDef readPosition(const Section& row) {
  PetAssistDef def{
      .pos = row.name().strict(),
      .lvl = row.integer("lvl"),
      .awakelvl = row.integer("awakelvl"),
      .mountLvl = row.integer("mountLvl"),
      .castNum = row.integer("castNum"),
      .allianceNum = row.integer("allianceNum"),
      .openDesc = row.text("openDesc"),
      .openType = row.text("openType"),
  };
  const FieldList props = row.list("props");
  const FieldList names = row.list("names");
  // Item i of `names` labels item i of `props`. The length of `props` decides, so surplus names
  // are dropped.
  for (std::size_t i = 0; i < props.size(); ++i) def.addPropDefVec.push_back({props[i].text(), names[i].text()});
  // The lists are pushed from quality 1 upwards, which puts quality q at index q - 1, where
  // getStagePropRatio looks for it.
  for (int qua = 1, qualities = row.count("maxqua", 1); qua <= qualities; ++qua) {
    def.ratios.push_back(row.list(numbered("ratio", qua)).atofs());
  }
  return def;
}

// The blank is static because callers hand out references into it. Its requirements are all 0, so
// it looks like a position open to everyone; do not use it to decide whether one is open.
const PetAssistDef& positionOrBlank(int pos) {
  static const PetAssistDef blank;
  const PetAssistDef* def = PetAssistCfg::getPetAssistDefByPos(pos);
  return def ? *def : blank;
}

}  // namespace

void PetAssistCfg::load(const std::string& path) {
  const Table table(path);
  propDec = table["common"].text("desc");
  // At least 1, since getStagePropRatio divides by it.
  starinterval = std::max(table["common"].integer("star_interval", 1), 1);

  petAssistDefMap.clear();
  for (const Section& row : table) {
    // This section holds the shared settings and must not become a position, as getMaxPos counts
    // the stored rows.
    if (row.name() == "common") continue;
    const PetAssistDef def = readPosition(row);
    petAssistDefMap.keepLast(def.pos, def);
  }
}

int PetAssistCfg::getPetAssistDefLvlByPos(int pos) { return positionOrBlank(pos).lvl; }

int PetAssistCfg::getPetAssistDefAwakeLvlByPos(int pos) { return positionOrBlank(pos).awakelvl; }

const std::vector<PetAssistAddPropDef>& PetAssistCfg::getPetAssistAddPropDefVecByPos(int pos) {
  return positionOrBlank(pos).addPropDefVec;
}

// With bands of 5 stages, quality 3 and stage 7 read item 2 of `ratios` and then item 7 / 5 = 1.
// The subtraction is done in long long, so even the smallest int cannot overflow.
float PetAssistCfg::getStagePropRatio(int pos, int quality, int stageLvl) {
  const std::vector<float>* ratios = findItem(positionOrBlank(pos).ratios, quality - 1LL);
  return ratios ? itemAt(*ratios, stageLvl / starinterval) : 0;
}

bool PetAssistCfg::isPositionOpen(int level, int awakeLvl, int mountLvl, int castNum, int allianceNum, int pos) {
  const PetAssistDef* def = getPetAssistDefByPos(pos);
  return def && level >= def->lvl && awakeLvl >= def->awakelvl && mountLvl >= def->mountLvl &&
         castNum >= def->castNum && allianceNum >= def->allianceNum;
}

// Mount, cast and alliance requirements are not looked at, so isPositionOpen may still refuse a
// position listed here.
std::vector<const PetAssistDef*> PetAssistCfg::getOpenPetAssistDefVec(int level, int awakeLvl) {
  std::vector<const PetAssistDef*> open;
  for (const auto& [pos, def] : petAssistDefMap) {
    if (def.lvl <= level && def.awakelvl <= awakeLvl) open.push_back(&def);
  }
  return open;
}
