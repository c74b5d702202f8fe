/*
 * Turns each section of the constellation table into a page with its totals and a list of steps,
 * and keeps the pages by id. The largest index and star step are gathered in the same pass, so
 * they always belong to the table loaded last. Look-ups other than by id search the pages one by
 * one and give null when none fits.
 */
#include "config/role/ConstellationCfg.h"

#include <algorithm>

#include "common/Log.h"
#include "config/Table.h"

namespace {

/// A property list holds the stars' own values, then their running totals.
std::vector<ConstellStepDef> readSteps(const Section& row, int count) {
  const std::string hpWord = row["hp"].word();
  const FieldList hp = Field(hpWord).split(",");
  const FieldList atk = row.list("atk", ",");
  const FieldList def = row.list("def", ",");
  const FieldList cri = row.list("crit", ",");
  const FieldList hit = row.list("hit", ",");
  const FieldList dodge = row.list("dodge", ",");
  const FieldList cons = row.list("constellval", ",");
  const FieldList pro = row.list("con_pro", ",");
  const FieldList proAdd = row.list("con_pro_add", ",");
  const FieldList maxFail = row.list("con_pro_maxfail", ",");

  std::vector<ConstellStepDef> steps;
  for (int own = 0; own < count; ++own) {
    // With three steps, a list "5,6,7,5,11,18" has own values at 0 to 2 and totals at 3 to 5, so
    // the second step reads 6 and 11. The lists without a running total are read by the own index
    // alone.
    const int total = count + own;
    ConstellStepDef& step = steps.emplace_back();
    step.setHp(hp[own].atoi());
    step.setAccHp(hp[total].atoi());
    step.setAtk(atk[own].atoi());
    step.setAccAtk(atk[total].atoi());
    step.setDef(def[own].atoi());
    step.setAccDef(def[total].atoi());
    step.setCri(cri[own].atof());
    step.setAccCri(cri[total].atof());
    step.setHit(hit[own].atof());
    step.setAccHit(hit[total].atof());
    step.setDodge(dodge[own].atof());
    step.setAccDodge(dodge[total].atof());
    step.setCons(cons[own].atoi());
    step.setConPro(pro[own].atof());
    step.setConProAdd(proAdd[own].atof());
    step.setConProMaxFail(maxFail[own].atof());
  }
  return steps;
}

ConstellCfgDef readPage(const Section& row) {
  ConstellCfgDef page;
  page.id = row.name().atoi();
  page.name = row.text("name");
  page.index = row.count("index");
  page.step = row.count("step");
  page.star_step = row.count("star_step");
  // page.step must be set first, since it tells readSteps both how many steps to build and where
  // the running totals begin.
  page.steps = readSteps(row, page.step);
  page.setPageHp(row.integer("hp_all"));
  page.setPageDef(row.integer("def_all"));
  page.setPageAtk(row.integer("atk_all"));
  page.setPageHit(row.real("hit_all"));
  page.setPageDodge(row.real("dodge_all"));
  page.setPageCri(row.real("crit_all"));
  return page;
}

}  // namespace

void ConstellationCfg::load(const std::string& path) {
  cfg.clear();
  // Without these resets, a smaller table loaded later would keep the old maxima.
  indexMax = 0;
  star_stepMax = 0;
  for (const Section& row : Table(path)) {
    const ConstellCfgDef page = readPage(row);
    // Skipping here, before the page is stored, also keeps a rejected page from raising either
    // maximum.
    if (row.integer("step") < 0) {
      Log::error("{} [{}]: step is negative", path, row.name().view());
      continue;
    }
    cfg.keepFirst(page.id, page);
    indexMax = std::max(indexMax, page.index);
    star_stepMax = std::max(star_stepMax, page.star_step);
  }
}

const ConstellCfgDef* ConstellationCfg::getCfg(int id) { return cfg.find(id); }

const ConstellCfgDef* ConstellationCfg::getCfg(const std::string& name) {
  // Names are compared exactly, case included, and the first page that matches is returned.
  return cfg.findIf([&](const ConstellCfgDef& page) { return page.name == name; });
}

const ConstellCfgDef* ConstellationCfg::getCfgByIndex(int index, int star_step) {
  // Both numbers must match, because pages may share an index and differ in their star step.
  return cfg.findIf([&](const ConstellCfgDef& page) { return page.index == index && page.star_step == star_step; });
}

// Gives the sign's position in the list, counted from 1, so "gemini" at index 2 gives 3 and
// "pisces" gives 12. Reordering the list would change these numbers. The match is exact, in lower
// case, and 0 stands for an unknown name.
int StringToConstellationName(const std::string& name) {
  constexpr const char* kSigns[] = {"aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
                                    "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces"};
  for (int i = 0; i < std::ssize(kSigns); ++i) {
    if (name == kSigns[i]) return i + 1;
  }
  return 0;
}
