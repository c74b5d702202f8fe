/*
 * Reads three colour tables into static maps and looks colours up with a default, so a missing
 * entry never fails. The quality and weapon tables add to what an earlier load left, with later
 * rows replacing earlier ones, while the tag table is cleared first.
 */
#include "config/role/ColorTables.h"

#include "config/Table.h"

namespace {

constexpr const char* kWhite = "255,255,255";

/// Reads "0,sword;1,staff".
std::map<ObjJob, std::string> readJobTexts(Field list) {
  std::map<ObjJob, std::string> texts;
  for (const Field item : list.split(";")) {
    const FieldList pair = item.split(",");
    // An item without exactly two parts is skipped, and a job that appears twice keeps its first
    // text.
    if (pair.size() == 2) texts.try_emplace(static_cast<ObjJob>(pair[0].atoi()), pair[1].text());
  }
  return texts;
}

}  // namespace

bool QualityColorCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) colorCfg[row.name().text()] = row.text("colour");
  return true;
}

std::string QualityColorCfg::getColor(const std::string& name) { return valueAt(colorCfg, name, kWhite); }

void EquipmodeCorrespondedColor::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    const EquipmodeCorrespondedData def{
        .color = row.text("color"),
        .animationPath = readJobTexts(row["animationPath"]),
        .animationName = readJobTexts(row["animationName"]),
    };
    datas.keepLast(row.name().atoi(), def);
  }
}

bool EquipmodeCorrespondedColor::equipmodeCorrespondedIsFind(int model) { return datas.contains(model); }

std::string EquipmodeCorrespondedColor::getColorStrByEquipmode(int model) {
  const EquipmodeCorrespondedData* row = datas.find(model);
  return row ? row->color : "";
}

std::string EquipmodeCorrespondedColor::getAnimationPathByEquipmode(int model, ObjJob job) {
  const EquipmodeCorrespondedData* row = datas.find(model);
  // Two things can be missing, the model's row or the job within it, and both give an empty text.
  return row ? valueAt(row->animationPath, job) : "";
}

std::string EquipmodeCorrespondedColor::getAnimationNameByEquipmode(int model, ObjJob job) {
  const EquipmodeCorrespondedData* row = datas.find(model);
  return row ? valueAt(row->animationName, job) : "";
}

const std::string ColorCfg::sDefaultColor = kWhite;

void ColorCfg::load(const std::string& path) {
  sColors.clear();
  for (const Section& row : Table(path)) {
    const int tag = row.integer("tag");
    // Rows after a tag of 0 are not read, so new tags must go above it.
    if (tag == 0) return;  // ends the list
    // A tag without a colour is stored as white, the same answer getColor gives for an unknown
    // tag.
    sColors[tag] = row.text("color", sDefaultColor);
  }
}

std::string ColorCfg::getColor(int tag) { return valueAt(sColors, tag, sDefaultColor); }
