#pragma once

#include <map>
#include <string>
#include "config/RowStore.h"

#include "config/role/ObjJob.h"

// A colour is a text of red, green and blue: "255,128,0".

/// "color.ini": the colour of each item quality, under the names "Qua1", "Qua2" and so on.
class QualityColorCfg {
 public:
  static bool load(const std::string& path);

  /// White for an unknown name.
  static std::string getColor(const std::string& name);

 private:
  static inline std::map<std::string, std::string> colorCfg;
};

struct EquipmodeCorrespondedData {
  std::string color;
  std::map<ObjJob, std::string> animationPath;  ///< The base name of a skeleton's files.
  std::map<ObjJob, std::string> animationName;
};

/// "equipmodeCorrespondedColor.ini": a weapon model is a recolouring, or a skeleton of its own for each job.
/// Whatever the table lacks is an empty text.
class EquipmodeCorrespondedColor {
 public:
  static void load(const std::string& path);

  static bool equipmodeCorrespondedIsFind(int model);
  static std::string getColorStrByEquipmode(int model);
  static std::string getAnimationPathByEquipmode(int model, ObjJob job);
  static std::string getAnimationNameByEquipmode(int model, ObjJob job);

 private:
  static inline RowStore<EquipmodeCorrespondedData> datas;
};

/// A colour for each tag number.
class ColorCfg {
 public:
  static void load(const std::string& path);
  static std::string getColor(int tag);

  static const std::string sDefaultColor;

 private:
  static inline std::map<int, std::string> sColors;
};
