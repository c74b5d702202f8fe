/*
 * Merges the steps of separately constructed LoadSteps objects into one shared list, kept sorted
 * at each insertion.
 */
#include "config/LoadSteps.h"

#include <algorithm>

#include "config/Cfgable.h"

namespace {

std::vector<LoadStep>& registered() {
  // Built on first use, so it exists for whichever namespace-scope LoadSteps object is initialised
  // first.
  static std::vector<LoadStep> steps;
  return steps;
}

}  // namespace

LoadStep LoadStep::onlyIf(bool (*test)()) const {
  LoadStep step = *this;
  step.condition = test;
  return step;
}

std::string LoadStep::pathOf(const char* name) { return Cfgable::getFullFilePath(name); }

LoadSteps::LoadSteps(std::initializer_list<LoadStep> steps) {
  std::vector<LoadStep>& list = registered();
  for (const LoadStep& step : steps) {
    // Equal positions keep their order of insertion: a second 5 goes after the first 5 and before
    // a 7.
    const auto later =
        std::find_if(list.begin(), list.end(), [&](const LoadStep& other) { return other.position > step.position; });
    list.insert(later, step);
  }
}

const std::vector<LoadStep>& LoadSteps::all() { return registered(); }
