#pragma once

namespace test {

class Journey;

/// A tap puts away each announcement of what a level opened.
void putAwayAnnouncements(Journey& journey);

/// The server tells of a level reached in town; the announcements of what it opens are put away.
void reachLevel(Journey& journey, int level);

}  // namespace test
