#pragma once

namespace test {

class Journey;

/// From the town's activity hub: the hired allies' card, then its Go, and the team copies open.
void openTeamCopies(Journey& journey);

}  // namespace test
