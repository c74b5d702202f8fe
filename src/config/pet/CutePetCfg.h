#pragma once

#include <string>
#include <vector>

#include "config/GeneratedTable.h"
#include "config/RowStore.h"

/// One mode of the cute pets, the companions that follow a player through town.
struct CutePetmodeCfgDef {
  int index = 0;  ///< its place on the screens
  int modid = 0;
  int lvl = 0;
  int resid = 0;  ///< the model at stage 0
  std::string name;

  // What activating it takes.
  int friendshipVal = 0;
  int alianceCounts = 0;
  std::vector<DataItemDef> itmes;
  int rmb = 0;

  // Battle properties: item L - 1 is the value at level L.
  std::vector<int> hp, def, atk;
  std::vector<float> cri, hit, dodge;
  std::vector<int> beatCri, criHurt, tenacity, holyHurt, holyDef;

  int initMaxLvl = 0;  ///< the level cap at stage 0
  std::string headRes;
  std::vector<int> addLvl;       ///< item s - 1: what stage s adds to `initMaxLvl`
  std::vector<int> evolveResid;  ///< item s - 1: the model at stage s
  int bubbleResid = 0;
  std::vector<float> evolveSuccessRate;
  std::vector<float> evolveAddRate;
  std::vector<DataItemDef> expMat;
  int expCost = 0;                     ///< gold for one feeding
  std::vector<DataItemDef> evolveMat;  ///< item s: to leave stage s
  std::vector<int> evolveCost;         ///< likewise, in gold
};

class CutePetmodeCfg : public GeneratedTable<CutePetmodeCfgDef> {
 public:
  static void load(const std::string& path);

  static const CutePetmodeCfgDef* getCutePetmodeCfgDefBy_modid(int modid);
  /// By ascending `index`.
  static std::vector<const CutePetmodeCfgDef*> getAllCutePetmodeCfgDef();

  static inline int _common_pageCount = 0;
  static inline int _common_bubbleInterval = 0;  ///< seconds between two draws for a speech bubble
  static inline int _common_bubblePro = 0;       ///< the chance of each draw, in percent
  static inline float _common_commonExpCriRate = 0;
  static inline float _common_commonExpCri = 0;
  static inline float _common_superExpCriRate = 0;
  static inline float _common_superExpCri = 0;
  static inline std::vector<int> _common_needExp;  ///< item L - 1: the experience needed at level L
  static inline std::vector<float> _common_addPro;
};

/// The stages and level caps of cute pets. An unknown mode gives 0.
class CutepetModCfgMgr {
 public:
  static void load(const std::string& path) { CutePetmodeCfg::load(path); }

  static int getCutepetMaxStage(int modid);
  /// A stage that the mode lacks counts as the nearest that it has.
  static int getCutepetMaxLvl(int modid, int stage);
  /// The first stage whose cap admits `level`; the last when none does.
  static int getCutepetStageByLvl(int modid, int level);
};

struct CutepetBubbleDesCfgDef {
  int index = 0;
  int cutepetmod = 0;  ///< 0 for a text that every mode says
  std::string content;
};

class CutepetBubbleDesCfg : public GeneratedTable<CutepetBubbleDesCfgDef> {
 public:
  static void load(const std::string& path);

  static std::vector<const CutepetBubbleDesCfgDef*> getAllCutepetBubbleDesCfgDef();
};

/// What the cute pets say, by mode. Loaded after the modes.
class CutepetBubbleDesCfgMgr {
 public:
  static void load(const std::string& path);

  /// The mode's own texts and the general ones, in table order.
  static std::vector<const CutepetBubbleDesCfgDef*> getCutepetBubbleDes(int modid);

 private:
  static inline RowStore<std::vector<CutepetBubbleDesCfgDef>> datas;
};
