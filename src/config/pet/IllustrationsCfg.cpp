#include "config/pet/IllustrationsCfg.h"

#include "config/Table.h"

namespace {

constexpr int kGrades = 3;

}  // namespace

void IllustrationsCfg::load(const std::string& path, const std::string& versionPath) {
  mVer = versionPath.empty() ? 0 : Table(versionPath)["config"].integer("config_id");
  mIllustrationsMap.clear();
  for (const Section& row : Table(path)) {
    IllustrationsDef def{
        .id = row.integer("id"),
        .type = static_cast<IllustrationsType>(row.integer("type")),
        .name = row.localised("name"),
        .rewards4 = row.text("rewards_4"),
        .rewardsInfo4 = row.localised("rewardsinfo_4"),
        .petInfo = row.localised("petinfo"),
    };
    for (int grade = 1; grade <= kGrades; ++grade) {
      def.rewards.push_back(row.text(numbered("rewards_", grade)));
      def.rewardsInfo.push_back(row.localised(numbered("rewardsinfo_", grade)));
      def.dropInfo.push_back(row.localised(numbered("dropinfo_", grade)));
    }
    mIllustrationsMap.keepFirst(def.id, def);
  }
}

std::vector<const IllustrationsDef*> IllustrationsCfg::getIllustrationsDefsbyType(IllustrationsType type) {
  std::vector<const IllustrationsDef*> defs;
  for (const auto& [id, def] : mIllustrationsMap) {
    if (def.type == type) defs.push_back(&def);
  }
  return defs;
}

std::string IllustrationsCfg::getIllQuaReward(int id, IllustrationsQuality quality) {
  const IllustrationsDef* def = getIllustrationsDef(id);
  if (!def) return {};
  return quality >= IllustrationsQuality::All ? def->rewards4 : itemAt(def->rewards, static_cast<int>(quality));
}
