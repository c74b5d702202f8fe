#pragma once

#include <string>

// What the mailbox's manager tells the open mailbox, which listens while it is open. Main thread.

/// Rows came and were added to the manager's list.
struct MailRowsAdded {};

/// The content of the selected mail came.
struct MailContentCame {};

/// A mail was deleted from the manager's list.
struct MailDeleted {};

/// The attachment of `mailId` was taken.
struct MailAttachTaken {
  std::string mailId;
};

/// The manager's list is about to be emptied.
struct MailsCleared {};
