/*
 * Prepares what a client needs to find this server. The settings tables are deciphered, pointed at
 * the web port and enciphered again into the overlay folder, while the ports themselves are kept
 * there as plain text for the next start. A failed write throws in both cases, but a record of
 * ports that cannot be read only yields zeros, which the server takes as a wish for free ports.
 */
#include "practice_server/ClientSettings.h"

#include <mbedtls/aes.h>

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "common/Utils.h"
#include "config/CryptUtils.h"
#include "config/TableUtils.h"
#include "engine/files/FileUtils.h"
#include "practice_server/PracticeServer.h"

namespace practice {

void writeClientSettings(const std::filesystem::path& content, const std::filesystem::path& overlay, int webPort) {
  const auto address = [](int port) { return fmt::format("//127.0.0.1:{}/", port); };
  for (const char* name : {"gameCommon.ini", "separate_values.ini"}) {
    const std::vector<unsigned char> plain = CryptUtils::decryptFile(content / name);
    std::string text(plain.begin(), plain.end());
    string_replace(text, address(PracticeServer::kUsualWebPort), address(webPort));
    if (!engine::FileUtils::writeAtomically(overlay / name, encipher(text))) {
      throw std::runtime_error("cannot write into " + overlay.string());
    }
  }
}

namespace {

constexpr char kPortsFile[] = "practice-server-ports.txt";

}  // namespace

Ports keptPorts(const std::filesystem::path& overlay) {
  std::ifstream file(overlay / kPortsFile);
  Ports ports;
  if (!(file >> ports.web >> ports.game)) return {};
  const auto isPort = [](int port) { return port > 0 && port < 65536; };
  // Both ports or neither: a record of `18480 70000` gives 0 for both, since 70000 is above 65535.
  return isPort(ports.web) && isPort(ports.game) ? ports : Ports{};
}

void keepPorts(const std::filesystem::path& overlay, Ports ports) {
  if (!engine::FileUtils::writeAtomically(overlay / kPortsFile, fmt::format("{} {}\n", ports.web, ports.game))) {
    throw std::runtime_error("cannot write into " + overlay.string());
  }
}

std::string encipher(std::string text) {
  const std::string& key = CryptUtils::key();
  constexpr unsigned kBlock = CryptUtils::kCCBlockSizeAES128;
  // The cipher below takes whole blocks of 16 bytes, so the end is filled with zero bytes: 20
  // bytes of text become 32. The original length is not recorded.
  text.resize(Utils::alignNum(static_cast<int>(text.size()), kBlock));

  mbedtls_aes_context aes;
  mbedtls_aes_init(&aes);
  // The library wants the key's length in bits, hence the 8.
  mbedtls_aes_setkey_enc(&aes, reinterpret_cast<const unsigned char*>(key.data()), key.size() * 8);
  auto* const bytes = reinterpret_cast<unsigned char*>(text.data());
  // Each block is enciphered in place and independently of the others, so no state passes from one
  // to the next.
  for (std::size_t at = 0; at < text.size(); at += kBlock)
    mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_ENCRYPT, bytes + at, bytes + at);
  mbedtls_aes_free(&aes);
  return text;
}

}  // namespace practice
