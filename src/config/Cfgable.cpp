/*
 * Runs the loading steps in slices of their positions and moves the progress on after each slice.
 * A step that throws is reported and noted as a line in the result, and the loop goes on with the
 * next one.
 */
#include "config/Cfgable.h"

#include <array>
#include <exception>
#include <optional>

#include "config/LoadSteps.h"
#include "config/Table.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"

namespace {

/// The positions after which the loading bar moves.
constexpr std::array kReportAfter = {8, 13, 17, 18, 27, 61, 66, 71, 116};

/// Runs the step, and says where and why it failed, if it did.
std::optional<std::string> runGuarded(const LoadStep& step) {
  std::string reason = "unknown error";
  Table::takeFailurePlace();
  try {
    step.run();
    return std::nullopt;
  } catch (const std::exception& error) {
    reason = error.what();
  } catch (...) {  // the reason stays unknown
  }
  std::string place = Table::takeFailurePlace();
  // Without a recorded place, the step's first file names the failure, or its position when it
  // lists no files.
  if (place.empty()) place = step.files.empty() ? fmt::format("step {}", step.position) : step.files.front();
  return fmt::format("{}: {}", place, reason);
}

}  // namespace

std::string Cfgable::getFullFilePath(const std::string& name) { return engine::FileUtils::fullPath(name); }

// Relies on the lookup handing back the bare name when it finds nothing.
bool Cfgable::exists(const std::string& name) { return getFullFilePath(name) != name; }

std::vector<std::string> Cfgable::loadAll(const std::function<void(int)>& report, int from, int to) {
  std::vector<std::string> failures;
  const auto loadSteps = [&](int after, int last) {
    for (const LoadStep& step : LoadSteps::all()) {
      // The slice excludes `after` and includes `last`, so consecutive slices neither repeat nor
      // skip a position. A step without a condition runs unconditionally.
      if (step.position <= after || step.position > last || (step.condition && !step.condition())) continue;
      if (const std::optional<std::string> failure = runGuarded(step)) {
        engine::reportFault("load error mark: {}", *failure);
        failures.push_back(*failure);
      }
    }
  };

  // Whole-number division: from 0 to 100 the stride is 11, and the last report says 99.
  const int stride = (to - from) / static_cast<int>(kReportAfter.size());
  int done = LoadStep::kNotAtStartUp;
  int progress = from;
  for (const int position : kReportAfter) {
    loadSteps(done, position);
    done = position;
    progress += stride;
    if (report) report(progress);
  }
  // Runs what lies beyond the last reporting position, without a report. The last step in the list
  // must have the highest position, or later ones would be left out.
  loadSteps(done, LoadSteps::all().empty() ? done : LoadSteps::all().back().position);
  return failures;
}
