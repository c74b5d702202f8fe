#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Protects secrets at rest with AES-256-GCM. The key is made on first use and kept in the writable folder, in a file
/// that only the user can read. Main thread.
namespace SecureStorage {

/// `secret` as a printable text that only `reveal` can read; nothing when no key can be kept.
std::optional<std::string> protect(std::string_view secret);

/// The secret of a protected text; empty when the text was altered or its key is lost. A text that was never
/// protected comes back as it is.
std::string reveal(std::string_view stored);

}  // namespace SecureStorage
