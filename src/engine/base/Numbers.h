#pragma once

#include <array>
#include <string_view>

namespace engine {

/// The first four numbers of a text such as "{{1,2},{30,40}}", whatever stands between them; 0 for those it lacks.
std::array<float, 4> numbersIn(std::string_view text);

}  // namespace engine
