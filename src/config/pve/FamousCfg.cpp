/*
 * Loads the hall of fame: fighting roles and waves from one file, settings and base heroes from
 * another. Both relative lookups count from pass_layers in the settings, so FamousDataCfg must be
 * loaded before they are used. They build their ids differently, one by arithmetic and one by
 * joining digits.
 */
#include "config/pve/FamousCfg.h"

#include "common/Saturating.h"
#include "config/Table.h"
#include "config/world/SkillCfg.h"

namespace {

// Roles and waves share one file, and their ids tell them apart.
constexpr int kLastRoleId = 2999;
// Id 10012 is wave 12. Ids from 3000 to 10000 belong to neither kind and are passed over.
constexpr int kWaveIdBase = 10000;

constexpr int kPositionsPerWave = 10;
constexpr int kSkillSlots = 4;

FamousCfgDef readRole(const Section& row) {
  FamousCfgDef role{
      .id = row.integer("id"),
      .default_name = row.text("default_name"),
      .default_lvl = row.integer("default_lvl"),
      .default_roletplt = row.integer("default_roletplt"),
      .weaponQua = row.integer("weaponQua"),
      .hp = row.integer("hp"),
      .atk = row.integer("atk"),
      .def = row.integer("def"),
      .hit = saturatedInt(row.precise("hit")),
      .dodge = saturatedInt(row.precise("dodge")),
      .cri = saturatedInt(row.precise("cri")),
      .beatCri = row.integer("beatCri"),
      .criHurt = row.integer("criHurt"),
      .tenacity = row.integer("tenacity"),
      .holyHurt = row.integer("holyHurt"),
      .holyDef = row.integer("holyDef"),
  };
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    // A slot with 0 is left out, so the list has no gaps and a skill's place in it may differ from
    // its slot. Slots 7, 0, 9, 0 give two skills.
    if (const int id = row[numbered("skill", slot)].strict()) role.skills.push_back(SkillCfg::getFactorSkillID(id));
  }
  return role;
}

}  // namespace

void FamousCfg::load(const std::string& path) {
  cfg.clear();
  famousdungecfg.clear();
  for (const Section& row : Table(path)) {
    const int id = row.integer("id");
    if (id <= kLastRoleId) {
      cfg.keepLast(id, readRole(row));
    } else if (id > kWaveIdBase) {
      const FamousDungeCfgDef def{
          .wave = id - kWaveIdBase,
          .dunge_name = row.text("dunge_name"),
          .limit_time = row.integer("limit_time"),
          .award = row.text("award"),
      };
      famousdungecfg.keepLast(def.wave, def);
    }
  }
}

const FamousCfgDef* FamousCfg::getFamousCfgNew(int position, int add, int sub) {
  // Widened before adding, so the sum and the product below cannot overflow an int; the id is then
  // saturated. With pass_layers 5, add 2 and sub 1, the wave is 6, and position 3 gives id 63.
  const std::int64_t wave = std::int64_t{FamousDataCfg::mData.pass_layers} + add - sub;
  return getFamousCfg(saturatedInt(wave * kPositionsPerWave + position));
}

void FamousDataCfg::load(const std::string& path) {
  const Table table(path);
  const Section global = table["global"];
  mData = {
      .famesHall_list = global.text("famesHall_list"),
      .famesHall_layers = global.integer("famesHall_layers"),
      .challenge_layers = global.integer("challenge_layers"),
      .pass_layers = global.integer("pass_layers"),
      .add_layers = global.integer("add_layers"),
  };

  mFamousHeroBaseDefs.clear();
  for (const Section& row : table) {
    if (row.name() == "global") continue;
    const FamousHeroBaseDef def{
        .id = row.integer("id"),
        .default_name = row.text("default_name"),
        .default_roletplt = row.integer("default_roletplt"),
        .weaponQua = row.integer("weaponQua"),
    };
    // The first row with an id stays, unlike the roles and waves above, where the last one wins.
    mFamousHeroBaseDefs.keepFirst(def.id, def);
  }
}

const FamousHeroBaseDef* FamousDataCfg::getFamousHeroBaseDef(int position, int back) {
  const std::int64_t wave = std::int64_t{mData.pass_layers} - back + 1;
  // Joins digits: pass_layers 5, back 1 and position 3 give "53". Position 10 gives "510", where
  // the arithmetic of getFamousCfgNew would carry into the wave.
  return getFamousHeroBaseDef(Field(std::to_string(wave) + std::to_string(position)).strict());
}
