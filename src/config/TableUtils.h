#pragma once

#include <string>
#include <vector>

/// Replaces every `what` in `text`, left to right; inserted text is not searched again.
void string_replace(std::string& text, const std::string& what, const std::string& with);

/// The one place where service addresses could be upgraded to HTTPS. It leaves them as the settings give them.
void httpTransToHttps(std::string& address);

/// `address` after httpTransToHttps.
inline std::string serviceAddress(std::string address) {
  httpTransToHttps(address);
  return address;
}

/// `numbers` becomes the strict reading of each text, 0 for one that is no number.
void strvec2Numvec(const std::vector<std::string>& texts, std::vector<int>& numbers);

/// The string member `name` of a JSON object; empty for any other text or member. Never throws.
std::string getJsonValue(const std::string& json, const std::string& name);
