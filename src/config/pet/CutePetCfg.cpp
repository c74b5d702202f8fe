#include "config/pet/CutePetCfg.h"

#include <algorithm>

#include "common/Saturating.h"

namespace {

CutePetmodeCfgDef readMode(const Section& row) {
  return {
      .index = row.integer("index"),
      .modid = row.integer("modid"),
      .lvl = row.integer("lvl"),
      .resid = row.integer("resid"),
      .name = row.text("name"),
      .friendshipVal = row.integer("friendshipVal"),
      .alianceCounts = row.integer("alianceCounts"),
      .itmes = readDataItems(row["itmes"]),
      .rmb = row.integer("rmb"),
      .hp = readIntegers(row["hp"]),
      .def = readIntegers(row["def"]),
      .atk = readIntegers(row["atk"]),
      .cri = readReals(row["cri"]),
      .hit = readReals(row["hit"]),
      .dodge = readReals(row["dodge"]),
      .beatCri = readIntegers(row["beatCri"]),
      .criHurt = readIntegers(row["criHurt"]),
      .tenacity = readIntegers(row["tenacity"]),
      .holyHurt = readIntegers(row["holyHurt"]),
      .holyDef = readIntegers(row["holyDef"]),
      .initMaxLvl = row.integer("initMaxLvl"),
      .headRes = row.text("headRes"),
      .addLvl = readIntegers(row["addLvl"]),
      .evolveResid = readIntegers(row["evolveResid"]),
      .bubbleResid = row.integer("bubbleResid"),
      .evolveSuccessRate = readReals(row["evolveSuccessRate"]),
      .evolveAddRate = readReals(row["evolveAddRate"]),
      .expMat = readDataItems(row["expMat"]),
      .expCost = row.integer("expCost"),
      .evolveMat = readDataItems(row["evolveMat"]),
      .evolveCost = readIntegers(row["evolveCost"]),
  };
}

CutepetBubbleDesCfgDef readBubble(const Section& row) {
  return {.index = row.integer("index"), .cutepetmod = row.integer("cutepetmod"), .content = row.text("content")};
}

}  // namespace

void CutePetmodeCfg::load(const std::string& path) {
  const Table table(path);
  readRows(table, readMode);
  sortRows([](const CutePetmodeCfgDef& a, const CutePetmodeCfgDef& b) { return a.index < b.index; });

  const Section common = table["common"];
  _common_pageCount = common.integer("pageCount");
  _common_bubbleInterval = common.integer("bubbleInterval");
  _common_bubblePro = common.integer("bubblePro");
  _common_commonExpCriRate = common.real("commonExpCriRate");
  _common_commonExpCri = common.real("commonExpCri");
  _common_superExpCriRate = common.real("superExpCriRate");
  _common_superExpCri = common.real("superExpCri");
  _common_needExp = readIntegers(common["needExp"]);
  _common_addPro = readReals(common["addPro"]);
}

const CutePetmodeCfgDef* CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(int modid) {
  return findBy(&CutePetmodeCfgDef::modid, modid);
}

std::vector<const CutePetmodeCfgDef*> CutePetmodeCfg::getAllCutePetmodeCfgDef() { return allRows(); }

int CutepetModCfgMgr::getCutepetMaxStage(int modid) {
  const CutePetmodeCfgDef* mode = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(modid);
  return mode ? static_cast<int>(mode->addLvl.size()) : 0;
}

int CutepetModCfgMgr::getCutepetMaxLvl(int modid, int stage) {
  const CutePetmodeCfgDef* mode = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(modid);
  if (!mode) return 0;
  stage = std::clamp(stage, 0, getCutepetMaxStage(modid));
  return saturatedSum(mode->initMaxLvl, itemAt(mode->addLvl, stage - 1));
}

int CutepetModCfgMgr::getCutepetStageByLvl(int modid, int level) {
  const int lastStage = getCutepetMaxStage(modid);
  int stage = 0;
  while (stage < lastStage && level > getCutepetMaxLvl(modid, stage)) ++stage;
  return stage;
}

void CutepetBubbleDesCfg::load(const std::string& path) { readRows(Table(path), readBubble); }

std::vector<const CutepetBubbleDesCfgDef*> CutepetBubbleDesCfg::getAllCutepetBubbleDesCfgDef() { return allRows(); }

void CutepetBubbleDesCfgMgr::load(const std::string& path) {
  CutepetBubbleDesCfg::load(path);
  datas.clear();
  for (const CutepetBubbleDesCfgDef& bubble : CutepetBubbleDesCfg::mData) {
    if (bubble.cutepetmod != 0) {
      datas.edit(bubble.cutepetmod).push_back(bubble);
      continue;
    }
    for (const CutePetmodeCfgDef& mode : CutePetmodeCfg::mData) datas.edit(mode.modid).push_back(bubble);
  }
}

std::vector<const CutepetBubbleDesCfgDef*> CutepetBubbleDesCfgMgr::getCutepetBubbleDes(int modid) {
  const std::vector<CutepetBubbleDesCfgDef>* bubbles = datas.find(modid);
  return bubbles ? pointersTo(*bubbles) : std::vector<const CutepetBubbleDesCfgDef*>();
}
