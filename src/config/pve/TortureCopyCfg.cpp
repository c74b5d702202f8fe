/*
 * Loads the settings and copies of the torture mode, and the drops that belong to each range of
 * battle force. One list in the common section drives the copies: each entry is both a scene id
 * and the name of the section that describes it, so a section that is not listed is not read. The
 * award table is loaded separately and searched for a range that holds the battle force.
 */
#include "config/pve/TortureCopyCfg.h"

#include "config/Table.h"

void TortureCopyCfg::load(const std::string& path) {
  const Table table(path);
  const Section common = table["common"];
  limit_times = common.integer("limit_times");
  abandon_times = common.integer("abandon_times");
  abandon_rmb_cost = common.integer("abandon_rmb_cost");
  // Without its key, each of these three becomes 1; before the first load they are 0.
  battleForceDividedBy = common.real("battleForceDividedBy", 1);
  roleHpStrengthenFactor = common.real("roleHpStrengthenFactor", 1);
  roleOtherStrengthenFactor = common.real("roleOtherStrengthenFactor", 1);
  countdown = common.integer("countdown");
  copies = common.list("copies").stricts();
  role_strengthen_factors = common.list("role_strengthen_factor").atois();

  torturecopydefs.clear();
  for (const Field name : common.list("copies")) {
    const Section row = table[name.view()];
    // Companions may come along unless the row says 0.
    const TortureCopyCfgDef def{
        .withpet = row.integer("withpet", 1) != 0,
        .withretinue = row.integer("withretinue", 1) != 0,
        .withcutepet = row.integer("withcutepet", 1) != 0,
        .copyid = name.strict(),
        .showloadui = row.integer("showloadui") != 0,
        .withrole = row.integer("withrole") != 0,
        .boss_name = row.text("boss_name"),
        .special_skill = row.text("special_skill"),
        .special_copy_des = row.text("special_copy_des"),
        .damage_des = row.text("damage_des"),
        .pass_echnique = row.text("pass_echnique"),
    };
    torturecopydefs.keepLast(def.copyid, def);
  }
}

void TortureAwardCfg::load(const std::string& path) {
  tortureawardcfgdefs.clear();
  for (const Section& row : Table(path)) {
    // "100-200" gives the bounds 100 and 200. The dash is the separator, so a bound cannot carry a
    // minus sign.
    const FieldList bounds = row.list("battle_point_range", "-");
    TortureAwardCfgDef def{
        .index = row.integer("index"),
        .battle_point_range = {bounds[0].strict(), bounds[1].strict()},
    };
    for (int n = 1, drops = row.count("dropnum"); n <= drops; ++n) {
      def.drops.push_back(row.text(numbered("drop", n)));
      def.dropprops.push_back(row.precise(numbered("dropprop", n)));
    }
    tortureawardcfgdefs.keepLast(def.index, def);
  }
}

const TortureAwardCfgDef* TortureAwardCfg::getTortureAwardCfgDefByBattleForce(int battleForce) {
  return tortureawardcfgdefs.findIf(
      [battleForce](const TortureAwardCfgDef& def) { return def.battle_point_range.contains(battleForce); });
}
