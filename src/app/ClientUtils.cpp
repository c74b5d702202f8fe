/*
 * Serves the client with small jobs on files, the platform, the node tree and labels. The file
 * jobs centre on the download directory, which getDownloadPath() makes on demand and
 * deleteStoragePathFiles() empties. The network type is state shared between threads:
 * syncCheckNetType() starts a thread that writes it, and deviceNetType() and hasDeviceNetType()
 * read it under the same mutex. Trouble while emptying a directory is logged and passed over,
 * while a skeleton file that fails its digest brings up an alert.
 */
#include "app/ClientUtils.h"

#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

#include "app/AlertDialog.h"
#include "common/Hashes.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/world/Md5VerifyCfg.h"
#include "engine/files/FileUtils.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/text/Label.h"
#include "platform/AndroidPlatFormManage.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kTextDamagedTitle = 31051;
constexpr int kTextWrongDigest = 66669;
constexpr int kTextUnlistedFile = 66670;
constexpr int kStrokeCopies = 12;

constexpr const char* kUnknownNetType = "unknown";

struct NetType {
  std::mutex mutex;
  std::string name = kUnknownNetType;
  bool isAnswered = false;
};

NetType& netType() {
  static NetType instance;
  return instance;
}

}  // namespace

std::string ClientUtils::getDownloadPath() {
  const fs::path path = fs::path(FileUtils::writablePath()) / "tmpdir";
  std::error_code error;
  fs::create_directories(path, error);
  if (!error) fs::permissions(path, fs::perms::owner_all, error);  // what is downloaded is the user's alone
  if (error) Log::warn("cannot make {}: {}", path.string(), error.message());
  return path;
}

void ClientUtils::deleteDirectoryFiles(const std::string& path) {
  std::error_code error;
  if (!path.ends_with('/')) {
    fs::remove(path, error);
    return;
  }
  // An entry that cannot be deleted is logged and the loop goes on. A directory that cannot be
  // opened yields the end iterator, so nothing happens.
  for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error)) {
    fs::remove_all(entry->path(), error);
    if (error) Log::warn("cannot delete {}: {}", entry->path().string(), error.message());
  }
}

void ClientUtils::deleteStoragePathFiles() { deleteDirectoryFiles(getDownloadPath() + '/'); }

bool ClientUtils::verifyConfigFileMd5(const std::string& file) {
  const std::string expected = Md5VerifyCfg::getCfgFileMd5(file);
  if (!expected.empty() && md5file(FileUtils::fullPath(file)) == expected) return true;

  // An unlisted file is refused just like an altered one, without being hashed; the two cases
  // differ in the text shown.
  const int reason = expected.empty() ? kTextUnlistedFile : kTextWrongDigest;
  AlertDialog::createOneButtonAlert(localText(kTextDamagedTitle), localText(reason, file), true);
  return false;
}

std::string ClientUtils::checkDeviceNetType() { return platformManager().getNetworkType(); }

void ClientUtils::syncCheckNetType() {
  NetType& type = netType();  // made before the thread's holder, so that it outlives the thread
  static std::jthread thread;
  if (thread.joinable()) thread.join();  // the question of an earlier start, which must not answer this one's
  {
    const std::lock_guard lock(type.mutex);
    type.name = kUnknownNetType;
    type.isAnswered = false;
  }
  thread = std::jthread([&type] {
    // The platform is asked before the lock is taken, so that readers get "unknown" meanwhile
    // instead of waiting for the answer.
    std::string name = checkDeviceNetType();
    const std::lock_guard lock(type.mutex);
    type.name = std::move(name);
    type.isAnswered = true;
  });
}

std::string ClientUtils::deviceNetType() {
  const std::lock_guard lock(netType().mutex);
  return netType().name;
}

bool ClientUtils::hasDeviceNetType() {
  const std::lock_guard lock(netType().mutex);
  return netType().isAnswered;
}

Node* ClientUtils::findTreeChildByTag(const Node* node, int tag) {
  if (!node) return nullptr;
  for (Node* child : node->getChildren()) {
    if (child->getTag() == tag) return child;
    // In a search for 5, a child tagged 7 is passed over with all that lies below it, while a
    // child tagged 3 or without a tag is searched.
    if (child->getTag() != kNoTag && child->getTag() > tag) continue;
    if (Node* found = findTreeChildByTag(child, tag)) return found;
  }
  return nullptr;
}

RenderTexture* ClientUtils::createStroke(Label* label, float size, Color color) {
  if (!label) return nullptr;
  // The label itself keeps this space afterwards.
  if (label->getString().empty()) label->setString(" ");

  const Size letters = label->getContentSize();
  const Size padded(std::floor(letters.width + 2 * size), std::floor(letters.height + 2 * size));
  auto* stroke = make<RenderTexture>(padded);
  auto* stamp = make<Sprite>(label->getFrame());
  stamp->setColor(color);
  for (int copy = 0; copy < kStrokeCopies; ++copy) {
    // The twelve stamps stand 30 degrees apart on a circle with the radius `size`: copy 0 is moved
    // by (0, size), copy 3 by (size, 0).
    const float angle = 2 * kPi * copy / kStrokeCopies;
    stamp->setPosition(padded.center() + Point(std::sin(angle), std::cos(angle)) * size);
    stroke->paint(*stamp);
  }
  stroke->setScale(label->getScaleX(), label->getScaleY());
  stroke->setPosition(label->getBoundingBox().center());
  return stroke;
}
