#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace test {

/// The steps of a set notice, each its goal and the bonus that it gives, as they read.
using SetNoticeSteps = std::vector<std::pair<std::string, std::string>>;

/// Expects a set notice laid out to be read: its two frames off its title, and each step's bonus a space after its
/// goal. Returns the goal and bonus labels of each step, in order, for checks of their own (none where one is missing).
std::vector<std::pair<engine::Node*, engine::Node*>> expectASetNoticeReads(engine::Node& panel,
                                                                           const std::string& title,
                                                                           const SetNoticeSteps& steps);

}  // namespace test
