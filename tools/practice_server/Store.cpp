/*
 * Keeps all accounts and characters in memory, reads them once from a JSON file and writes the
 * whole file back on each save that finds a change. Passwords are stored only as a random salt and
 * a slow hash of the client's digest. The lock at the end of the file keeps two servers from
 * working on the same world. Nothing here locks between threads: callers share a store under the
 * server's lock.
 */
#include "practice_server/Store.h"

#include <fcntl.h>
#include <mbedtls/pkcs5.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "common/Json.h"
#include "common/Log.h"
#include "engine/files/FileUtils.h"

namespace practice {
namespace {

// Derives 32 bytes with PBKDF2 over HMAC-SHA256 and returns them as 64 hexadecimal digits.
// Changing the iterations or the length would make every stored hash fail to match, as the file
// records neither.
std::string hashPassword(const std::string& digest, const std::string& salt) {
  constexpr unsigned kIterations = 20'000;
  const auto bytes = [](const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); };
  std::array<unsigned char, 32> hash{};
  mbedtls_md_context_t hmac;
  mbedtls_md_init(&hmac);
  // The last argument, 1, asks for the HMAC buffers that the derivation needs.
  int error = mbedtls_md_setup(&hmac, mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), 1);
  if (error == 0) {
    error = mbedtls_pkcs5_pbkdf2_hmac(&hmac, bytes(digest), digest.size(), bytes(salt), salt.size(), kIterations,
                                      hash.size(), hash.data());
  }
  mbedtls_md_free(&hmac);
  if (error != 0) throw std::runtime_error("cannot hash a password");
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

/// All but what the features remember, which is the larger part.
Json::Value toJson(const Character& character) {
  Json::Value json;
  json["id"] = character.id;
  json["account"] = character.account;
  json["name"] = character.name;
  json["roleType"] = character.roleType;
  json["level"] = character.level;
  json["sceneId"] = character.sceneId;
  json["exp"] = character.exp;
  json["gold"] = character.gold;
  json["rmb"] = character.rmb;
  json["energy"] = character.energy;
  json["deleteAt"] = character.deleteAt;
  return json;
}

// The counterpart of toJson: a new field must be added to both, or it is lost at the next start. A
// missing member reads as 0 or empty, not as the default in Character, so a record without `level`
// gives level 0 rather than 1.
Character characterFrom(const Json::Value& json) {
  return {
      .id = json["id"].asInt(),
      .account = json["account"].asString(),
      .name = json["name"].asString(),
      .roleType = json["roleType"].asInt(),
      .level = json["level"].asInt(),
      .sceneId = json["sceneId"].asInt(),
      .exp = json["exp"].asInt64(),
      .gold = json["gold"].asInt64(),
      .rmb = json["rmb"].asInt(),
      .energy = json["energy"].asInt(),
      .deleteAt = json["deleteAt"].asInt64(),
      .saved = json["saved"],
  };
}

}  // namespace

std::string makeToken() {
  std::random_device random;
  // Four draws of 32 bits, each padded to eight digits, always give 32.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

// The path is made absolute so that saves reach the same file even if the working directory
// changes later.
Store::Store(const std::string& path) : mPath(std::filesystem::absolute(path)) {
  if (!std::filesystem::exists(mPath)) return;
  Json::Value root;
  if (!qzJsonSafeParse(engine::FileUtils::read(mPath).value_or(""), root)) {
    throw std::runtime_error(mPath + " is damaged; mend or remove it");
  }
  const Json::Value& format = root.get("format", 1);
  if (!format.isInt() || format.asInt() < 1 || format.asInt() > kFormat) {
    // Saved back, such a file would lose what its newer form holds and claim this form.
    throw std::runtime_error(mPath + " is of a form that this server does not know; mend or remove it");
  }
  mReadFormat = format.asInt();
  // A file without this member keeps the starting value, so the next character gets 10001.
  mLastCharacterId = root.get("lastCharacterId", mLastCharacterId).asInt();
  for (const Json::Value& account : root["accounts"]) {
    mAccounts[account["name"].asString()] = {account["salt"].asString(), account["hash"].asString()};
  }
  for (const Json::Value& character : root["characters"])
    characters[character["id"].asInt()] = characterFrom(character);
}

void Store::save() {
  Json::Value root;
  root["format"] = kFormat;
  root["lastCharacterId"] = mLastCharacterId;
  for (const auto& [name, password] : mAccounts) {
    Json::Value& account = root["accounts"].append({});
    account["name"] = name;
    account["salt"] = password.salt;
    account["hash"] = password.hash;
  }
  // What the features remember is lent to the tree for the writing, not copied into it: a save follows each request,
  // and the copy was most of its cost.
  const auto lend = [&] {
    Json::ArrayIndex index = 0;
    // Swapping makes one function serve both ways: the first call moves the data into the tree,
    // the second brings it back. The index fits because the records were appended in the map's own
    // order, so the characters must not change between the calls.
    for (auto& [id, character] : characters) root["characters"][index++]["saved"].swap(character.saved);
  };
  for (const auto& [id, character] : characters) root["characters"].append(toJson(character));
  lend();
  std::string text;
  try {
    text = qzJsonWrite(root);
  } catch (...) {
    // Without this, a failed write would leave every character without its features' data.
    lend();
    throw;
  }
  lend();

  // Compares the whole text with the last one written. The first save after a start has nothing to
  // match and so writes.
  if (text == mSavedText) return;
  using engine::FileUtils;
  // The text is remembered only after it was written, so the next save tries again after a
  // failure, even if nothing has changed since.
  if (FileUtils::writeAtomically(mPath, text, FileUtils::Access::OwnerOnly,
                                 mFlushed ? FileUtils::Flush::ToDisk : FileUtils::Flush::None)) {
    mSavedText = std::move(text);
  } else {
    Log::error("practice server: cannot write {}", mPath);
  }
}

bool Store::addAccount(const std::string& name, const std::string& digest) {
  if (hasAccount(name)) return false;
  const std::string salt = makeToken();
  mAccounts[name] = {salt, hashPassword(digest, salt)};
  return true;
}

bool Store::checkPassword(const std::string& name, const std::string& digest) const {
  const auto account = mAccounts.find(name);
  // An unknown name stops at the first test, before the end iterator could be read.
  return account != mAccounts.end() && hashPassword(digest, account->second.salt) == account->second.hash;
}

// Any id in the argument is overwritten. The counter only grows and is saved with the file, so the
// id of an erased character is not given out again.
Character& Store::addCharacter(Character character) {
  character.id = ++mLastCharacterId;
  return characters[mLastCharacterId] = std::move(character);
}

Character* Store::findCharacter(int id) {
  const auto found = characters.find(id);
  return found == characters.end() ? nullptr : &found->second;
}

// Walks all characters by rising id and compares names exactly. The pointer stays valid until that
// character is erased, as map entries do not move.
Character* Store::findCharacter(const std::string& name) {
  for (auto& [id, character] : characters) {
    if (character.name == name) return &character;
  }
  return nullptr;
}

StoreHold::StoreHold(const std::string& path) {
  const std::string lockPath = path + ".lock";
  // The lock sits on a separate file because save replaces the store's own. O_CLOEXEC keeps a
  // program started by this process from inheriting the descriptor and holding the lock after the
  // server has ended.
  mFile = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (mFile < 0) throw std::runtime_error("cannot make the lock " + lockPath);
  // LOCK_NB makes a taken lock fail at once instead of waiting. The descriptor is closed by hand
  // here because the destructor does not run for an object whose constructor throws.
  if (::flock(mFile, LOCK_EX | LOCK_NB) != 0) {
    ::close(mFile);
    throw std::runtime_error("another practice server keeps its world in " + path +
                             "; stop it first, or give this one a file of its own with --state FILE (from run.sh: "
                             "SERVER_STATE=FILE ./run.sh)");
  }
}

StoreHold::~StoreHold() { ::close(mFile); }

}  // namespace practice
