#pragma once

namespace practice {

/// Whether the timed activity of that id of the activities' table is open now, by the server's local clock. One whose
/// row's opening text names days of the week ("Saturday and Sunday", "Mon, Wed, Fri") is open on those days only, and
/// one whose text gives "hh:mm-hh:mm" windows inside them; the others of the practice world's few are open all day and
/// every day, and any other id never.
bool isActivityOpen(int activityId);

}  // namespace practice
