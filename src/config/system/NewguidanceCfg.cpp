/*
 * Holds the guidance steps in a map by row number and answers queries by scanning it with
 * predicates. The small templates stack up: rowsWhere scans everything, featuresWhere drops the
 * equipment prompts, and openedByLevel also demands the exact level and no quest. The queries
 * share one piece of changing state, arrowPending: getArrowsPrompt sets it on steps below a root,
 * and the queries by depth and parent then select on it, so they find nothing until it has run.
 */
#include "config/system/NewguidanceCfg.h"

#include <algorithm>

#include "config/Table.h"

namespace {

using Steps = NewguidanceCfg::Steps;

// The pointers lead into the map's own nodes, which later insertions do not move, so a change made
// through them is seen by the next query.
template <typename Predicate>
Steps rowsWhere(Predicate matches) {
  Steps rows;
  for (auto& [key, step] : NewguidanceCfg::cfg) {
    if (matches(step)) rows.push_back(&step);
  }
  return rows;
}

template <typename Predicate>
Steps featuresWhere(Predicate matches) {
  return rowsWhere([&](const Newguidance& step) { return step.type != "person" && matches(step); });
}

// The level must be equal, not merely reached: a step of level 12 is reported at 12 and not at 13.
// A caller that skips levels has to ask for each one.
template <typename Predicate>
Steps openedByLevel(int level, Predicate matches) {
  return featuresWhere(
      [&](const Newguidance& step) { return step.level == level && step.taskID == 0 && matches(step); });
}

Newguidance* firstOf(const Steps& steps) { return steps.empty() ? nullptr : steps.front(); }

}  // namespace

void NewguidanceCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) {
    // Assigns the whole row, so arrowPending, which is not named here, falls back to false and a
    // reload drops pending arrows. A repeated key overwrites the earlier row.
    cfg[row.name().atoi()] = {
        .level = row.integer("level"),
        .type = row.text("type"),
        .image = row.text("image"),
        .content = row.localised("content"),
        .sub_content = row.localised("sub_content"),
        .prompt = row.integer("prompt"),
        .direction = row.integer("direction"),
        .taskID = row.integer("taskID"),
        .parentType = row.text("parentType"),
        .guidenLevel = row.integer("guidenLevel"),
        .activityID = row.integer("activityID"),
        .isCompel = row.integer("isCompel"),
        .copyId = row.integer("copyId"),
        .isSpread = row.integer("isSpread"),
    };
  }
}

Newguidance* NewguidanceCfg::getCfg(int key) {
  const auto found = cfg.find(key);
  return found == cfg.end() ? nullptr : &found->second;
}

Newguidance* NewguidanceCfg::getCfgByName(const std::string& name) {
  return firstOf(rowsWhere([&](const Newguidance& step) { return step.type == name; }));
}

int NewguidanceCfg::getLevelByName(const std::string& name) {
  const Newguidance* step = getCfgByName(name);
  return step ? step->level : 0;
}

Newguidance* NewguidanceCfg::getCfgByTypeAndImg(const std::string& type, const std::string& image) {
  return firstOf(rowsWhere([&](const Newguidance& step) { return step.type == type && step.image == image; }));
}

// Climbs by name, taking the first row whose type equals the current parentType. The given step is
// not tested itself. If C names B and B names the root A, the first round moves on to B and the
// second returns A. A missing parent makes step null, which ends the loop.
Newguidance* NewguidanceCfg::getParentGuidance(const Newguidance* step) {
  // A chain longer than the table is a circle.
  for (std::size_t links = 0; step && links < cfg.size(); ++links) {
    Newguidance* parent = getCfgByName(step->parentType);
    if (parent && parent->guidenLevel == Newguidance::kRoot) return parent;
    step = parent;
  }
  return nullptr;
}

Steps NewguidanceCfg::getCfgByParentType(const std::string& parentType) {
  return rowsWhere([&](const Newguidance& step) { return step.parentType == parentType; });
}

Steps NewguidanceCfg::getNewDateFromTask() {
  return featuresWhere([](const Newguidance& step) { return step.taskID != 0; });
}

Steps NewguidanceCfg::getNewguidanceData(int level) {
  return openedByLevel(level, [](const Newguidance&) { return true; });
}

Steps NewguidanceCfg::getAllNewguildanceData(int level) {
  return featuresWhere([&](const Newguidance& step) { return step.level == level; });
}

Steps NewguidanceCfg::getSystemPrompt(int level) {
  return openedByLevel(
      level, [](const Newguidance& step) { return step.prompt == Newguidance::kDialog && step.isCompel == 0; });
}

Steps NewguidanceCfg::getArrowsPrompt(int level) {
  const auto isFreeArrow = [](const Newguidance& step) {
    return step.prompt == Newguidance::kArrow && step.isCompel == 0;
  };
  Steps roots;
  for (Newguidance* step : openedByLevel(level, isFreeArrow)) {
    if (step->guidenLevel == Newguidance::kRoot) {
      roots.push_back(step);
      continue;
    }
    // The mark is set even if no root is found. The root added below is taken whatever its own
    // level or prompt, since it only leads the player to the child.
    step->arrowPending = true;
    Newguidance* root = getParentGuidance(step);
    if (root && std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
  }
  return roots;
}

// Takes forced steps only, which getArrowsPrompt leaves out, so these children do not depend on
// arrowPending.
Steps NewguidanceCfg::getChildArrowsPrompt(int level) {
  return openedByLevel(level, [](const Newguidance& step) {
    return step.prompt == Newguidance::kArrow && step.guidenLevel == Newguidance::kChild && step.isCompel == 1 &&
           step.copyId == 0;
  });
}

Steps NewguidanceCfg::getNewguidanceData(int level, int depth, const std::string& parentType) {
  return openedByLevel(level, [&](const Newguidance& step) {
    return step.guidenLevel == depth && step.arrowPending && step.parentType == parentType;
  });
}

// Runs the pending query afresh, so a step stops being found as soon as its mark is cleared. The
// lowest key wins if two steps share a tag.
Newguidance* NewguidanceCfg::getNewguidanceDataByTag(int level, int depth, const std::string& parentType, int tag) {
  for (Newguidance* step : getNewguidanceData(level, depth, parentType)) {
    if (step->activityID == tag) return step;
  }
  return nullptr;
}
