#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Geometry.h"

namespace test {

/// A window's size as the launcher's --size and the tests' names write it: "960x640".
inline std::string sizeName(engine::Size window) {
  return fmt::format("{}x{}", static_cast<int>(window.width), static_cast<int>(window.height));
}

/// Names each test of a suite over window sizes by its window, "Suite.Case/960x640": the name generator of its
/// INSTANTIATE_TEST_SUITE_P.
inline std::string namedBySize(const testing::TestParamInfo<engine::Size>& window) { return sizeName(window.param); }

/// A name of two parts, what the case is and its window: "Tickets_960x640".
inline std::string sizeName(std::string_view what, engine::Size window) {
  return fmt::format("{}_{}", what, sizeName(window));
}

}  // namespace test
