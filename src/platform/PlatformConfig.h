#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class AndroidPlatFormInterface;

/// A distribution channel: the Java side knows it by its tag, the game server by its number.
struct ChannelTag {
  std::string_view tag;
  int number;
  /// What the channel makes of AndroidPlatFormManage::isUsePlatformLogin; nothing leaves it as it is.
  std::optional<bool> usePlatformLogin = std::nullopt;
};

class PlatformConfig {
 public:
  PlatformConfig() = delete;

  static std::span<const ChannelTag> tags();

  /// The number of a tag, in which spaces do not count. An unknown tag gives 0, the number of "raw".
  static int getPlatformTag(const std::string& tag);

  /// Removes every space, wherever it stands.
  static std::string trim(std::string text);
};

/// Names the adapter of a tag, from a static initialiser: `const ChannelAdapter raw("raw", ChannelAdapter::of<Raw>);`
class ChannelAdapter {
 public:
  using Factory = std::function<std::unique_ptr<AndroidPlatFormInterface>()>;

  ChannelAdapter(const std::string& tag, Factory factory);

  template <typename Adapter>
  static std::unique_ptr<AndroidPlatFormInterface> of() {
    return std::make_unique<Adapter>();
  }

  /// Null for a tag without an adapter.
  static std::unique_ptr<AndroidPlatFormInterface> create(std::string_view tag);
};
