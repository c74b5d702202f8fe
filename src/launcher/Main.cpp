// The desktop's way into the game library.

#include <sys/prctl.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/AppDelegate.h"
#include "app/GameMgr.h"
#include "common/StringTokenizer.h"
#include "common/Utils.h"
#include "config/CryptUtils.h"
#include "config/IniFile.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "platform/desktop/Desktop.h"

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

// The sizes are repeated in Arguments and the option names in readArguments; a change to either
// belongs here too.
constexpr char kUsage[] = R"(Usage: zorq [OPTION]...

  --size WxH            the window's size in pixels, at least 960x640 (default: 1136x640)
  --content DIR         the game's files (default: the build's); of several, the earlier wins
  --data-dir DIR        for settings, logs and downloads (default: zorq in the user's data folder)
  --data-key-file FILE  the key of the tables and maps (default: the build's)
  --headless            no window, sound or input
  --frames N            quit after N frames, 40 to a second, and say where the game was
  --screenshot FILE     save the last frame as a PNG file
  --help                this text
)";

// An empty content list or key file means that the option was not given, and useFolders puts the
// build's own in its place.
struct Arguments {
  // Below 960x640 the screens would not fit their texts.
  engine::Application::Options run{.title = "zorq", .pixels = {1136, 640}, .leastPixels = {960, 640}};
  std::vector<std::string> content;
  std::string dataDir;
  std::string keyFile;
  bool wantsHelp = false;
};

// The exception ends in main, which prints the complaint and exits with a failure. Errors of
// std::filesystem derive from std::runtime_error and take the same way.
void require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

// Takes sides from 1 to Image::kMaxSide, so 800x600 passes here although it is under leastPixels.
// The count is tested first, so that a missing second side is not read.
engine::Size readSize(const std::string& text) {
  const StringTokenizer sides(text, "x");
  const auto fits = [](int side) { return side > 0 && side <= engine::Image::kMaxSide; };
  require(sides.size() == 2 && fits(sides.integer(0)) && fits(sides.integer(1)),
          "--size is not like 1136x640: " + text);
  return {sides.integer(0), sides.integer(1)};
}

Arguments readArguments(const std::vector<std::string>& words) {
  Arguments arguments;
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string& option = *word;
    // Moves the loop's iterator on to the value, so the loop does not read it as an option.
    // Afterwards `word` points at the value, which the complaint about --frames relies on, while
    // `option` still refers to the option itself.
    const auto value = [&] {
      require(++word != words.end() && !word->empty(), option + " needs a value");
      return *word;
    };

    if (option == "--help") {
      arguments.wantsHelp = true;
    } else if (option == "--size") {
      arguments.run.pixels = readSize(value());
    } else if (option == "--content") {
      // Repeated --content options add up in the order given, whereas for the other options with a
      // value the last one wins. Relative paths are resolved against the folder the program was
      // started in.
      arguments.content.push_back(fs::absolute(value()));
    } else if (option == "--data-dir") {
      arguments.dataDir = fs::absolute(value());
    } else if (option == "--data-key-file") {
      arguments.keyFile = fs::absolute(value());
    } else if (option == "--headless") {
      arguments.run.headless = true;
    } else if (option == "--frames") {
      arguments.run.frames = Utils::safe_atoi(value());
      require(arguments.run.frames > 0, "--frames is not a positive number: " + *word);
    } else if (option == "--screenshot") {
      arguments.run.screenshot = value();
    } else {
      throw std::runtime_error("unknown option " + option + "; try --help");
    }
  }
  return arguments;
}

// Takes a copy because it fills in the defaults; the caller's Arguments stay as they were read.
void useFolders(Arguments arguments) {
  // Two levels up from the executable: /opt/zorq/bin/zorq gives /opt/zorq, wherever the program
  // was started from.
  const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  if (arguments.content.empty()) arguments.content = {build / "content"};
  if (arguments.keyFile.empty()) arguments.keyFile = build / "data.key";

  for (const std::string& folder : arguments.content) require(fs::is_directory(folder), "no content folder " + folder);
  FileUtils::setResourceRoot(arguments.content.back());
  FileUtils::setSearchPaths(arguments.content);
  // The search paths must be set by now, since game.ini is looked up through them.
  require(FileUtils::exists("game.ini"), "no game.ini in " + arguments.content.back());
  require(CryptUtils::loadKey(arguments.keyFile), "no data key in " + arguments.keyFile);
  IniFile::setEnciphered(true);

  FileUtils::setWritablePath(arguments.dataDir);
  // Asks FileUtils for the folder, as dataDir is empty when the option was not given.
  require(fs::is_directory(FileUtils::writablePath()), "cannot make the data folder " + FileUtils::writablePath());
}

/// For runs that nobody watches.
class ReportingClient : public AppDelegate {
  // Prints the place before the base class handles the quit, while the scenes are still as the
  // last frame left them.
  void onQuit() override {
    fmt::print("zorq: stopped {}\n", whereabouts());
    AppDelegate::onQuit();
  }

  static const char* whereabouts() {
    if (GameMgr::isRunning(GameMgr::mGameScene)) return "in the game";
    if (GameMgr::isRunning(GameMgr::mCreationScene)) return "on the creation screen";
    return GameMgr::isRunning(GameMgr::mLoginScene) ? "on the login screen" : "during the start-up";
  }
};

/// The login and selection screens hold the password in memory: a crash leaves no core with it, and other programs of
/// the user may not read the client's memory.
void keepMemoryPrivate() {
  // The hard limit is 0 as well, so an unprivileged process cannot raise it again later.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  prctl(PR_SET_DUMPABLE, 0);
}

// The order matters: memory is closed off before a screen can hold a password, and the audio
// driver is chosen before the desktop starts. With SIGPIPE ignored, writing to a closed connection
// returns an error instead of ending the game.
int play(const engine::Application::Options& options) {
  keepMemoryPrivate();
  std::signal(SIGPIPE, SIG_IGN);
  if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 1);
  desktop::start();
  return options.frames > 0 ? ReportingClient().run(options) : AppDelegate().run(options);
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  try {
    arguments = readArguments({argv + 1, argv + argc});
    // Skipped for --help, so that the usage text can be had without content, key or data folder.
    if (!arguments.wantsHelp) useFolders(arguments);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "zorq: {}\n", error.what());
    return EXIT_FAILURE;
  }
  if (!arguments.wantsHelp) return play(arguments.run);
  std::fputs(kUsage, stdout);
  return EXIT_SUCCESS;
}
