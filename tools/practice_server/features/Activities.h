#pragma once

namespace practice {

/// Whether the timed activity of that id of the activities' table is open now. One whose row gives its hours as
/// "hh:mm-hh:mm" windows is open inside them, by the server's clock; the others of the practice world's few are open
/// all day, and any other id never.
bool isActivityOpen(int activityId);

}  // namespace practice
