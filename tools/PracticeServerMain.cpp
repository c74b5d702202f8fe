/*
 * Runs the practice server as a command line program: options are read into a map of defaults, the
 * clock, key and tables are prepared, and then the server ticks until a signal stops it. The order
 * matters, since signals are blocked before threads start, the clock is moved before the tables
 * load, and the client's settings are written once the ports are known. A failure in the setup is
 * thrown as an exception, which `main` prints and turns into a failing exit code.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "common/Clock.h"
#include "config/Cfgable.h"
#include "config/CryptUtils.h"
#include "config/IniFile.h"
#include "engine/files/FileUtils.h"
#include "practice_server/ClientSettings.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/HeroLevel.h"
#include "practice_server/features/TestTools.h"

namespace {

constexpr char kUsage[] =
    R"(Usage: practice_server [--content DIR] [--data-key-file FILE] [--state FILE] [--client-settings DIR]
                       [--hero-level LEVEL] [--tester ACCOUNT] [--clock HH:MM] [--day-offset DAYS]

Answers the zorq client on the loopback address until it is interrupted.

  --content DIR          the built content (default: the build's)
  --data-key-file FILE   the key of its tables (default: the build's)
  --state FILE           where accounts and characters are kept (default: in the user's data folder)
  --client-settings DIR  gets settings tables that lead a client here, whichever port was free; a server
                         started again with the same DIR keeps the ports where they are still free
  --hero-level LEVEL     heroes made from now on start at that level
  --tester ACCOUNT       switches the game's test tool on for that account
  --clock HH:MM          starts the server's clock at that time of today (local time), from which it runs on: its
                         days, the activities' hours and its timers follow it
  --day-offset DAYS      moves the server's clock that many days on (1: tomorrow) or back (-1)
)";

using Options = std::map<std::string, std::string>;

/// False for an unknown option or a missing value.
bool readArguments(int argc, char** argv, Options& options) {
  // Options come in pairs, so `--clock` alone fails with i + 1 == argc. A value is taken as it
  // stands, which lets `--day-offset -1` through, and a repeated option keeps its last value.
  for (int i = 1; i < argc; i += 2) {
    if (!options.contains(argv[i]) || i + 1 == argc) return false;
    options[argv[i]] = argv[i + 1];
  }
  return true;
}

void serve(Options& options) {
  // Blocked before any thread starts, so that only the wait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a connection that the client has closed then returns an error instead of ending the
  // process.
  std::signal(SIGPIPE, SIG_IGN);

  // Before the tables, whose loading may read the time.
  if (!practice::moveClock(options["--clock"], options["--day-offset"]))
    throw std::runtime_error("--clock takes a time such as 20:05, and --day-offset a whole number of days");
  const std::string content = std::filesystem::absolute(options["--content"]);
  const std::string keyFile = std::filesystem::absolute(options["--data-key-file"]);
  if (!CryptUtils::loadKey(keyFile)) throw std::runtime_error("no data key in " + keyFile);
  engine::FileUtils::setResourceRoot(content);
  IniFile::setEnciphered(true);
  // The short circuit skips loading when even this table is missing; any entry in the list that
  // `loadAll` returns counts as a failure.
  if (!Cfgable::exists("game.ini") || !Cfgable::loadAll().empty())
    throw std::runtime_error("cannot load the tables in " + content);

  if (options["--state"].empty()) options["--state"] = engine::FileUtils::writablePath() + "practice-server.json";
  // Declared before the server, so it is released only after the server is destroyed.
  const practice::StoreHold hold(options["--state"]);
  // A server started again with the same settings folder keeps its ports where they are free, so that a client that
  // is still running finds it again.
  const std::string settings = options["--client-settings"];
  // A web port of 0 means that none was kept, and the usual one is tried instead; the game port is
  // passed on as it is.
  const practice::Ports kept = settings.empty() ? practice::Ports{} : practice::keptPorts(settings);
  practice::PracticeServer server(options["--state"],
                                  kept.web != 0 ? kept.web : practice::PracticeServer::kUsualWebPort, kept.game);
  if (!settings.empty()) {
    practice::writeClientSettings(content, settings, server.webPort());
    practice::keepPorts(settings, {server.webPort(), server.gamePort()});
  }
  // Text that is no number gives 0, so it changes nothing, just like the default of 1.
  if (const int level = std::atoi(options["--hero-level"].c_str()); level > 1) {
    const auto held = server.lock();
    practice::startNewHeroesAt(server, level);
  }
  if (!options["--tester"].empty()) {
    const auto held = server.lock();
    practice::markTester(server, options["--tester"]);
  }
  std::string clock;
  if (!options["--clock"].empty() || !options["--day-offset"].empty()) {
    const std::time_t now = Clock::now();
    std::tm local{};
    char text[32];
    std::strftime(text, sizeof text, ", its clock at %a %d %b %H:%M", localtime_r(&now, &local));
    clock = text;
  }
  fmt::print("practice server: listening on http://127.0.0.1:{}/{}\n", server.webPort(), clock);
  // Shows the address at once even when the output goes to a pipe or a file.
  std::fflush(stdout);

  // Each wait lasts up to 50 ms. A timeout returns -1 and leads to a tick; a stop signal returns
  // its positive number, which ends the loop and lets the server and the hold be destroyed in
  // turn.
  constexpr timespec kTick{.tv_sec = 0, .tv_nsec = 50'000'000};
  while (sigtimedwait(&stopSignals, nullptr, &kTick) < 0) server.tick();
}

}  // namespace

int main(int argc, char** argv) {
  // Two steps up from the program's real path, so /x/build/bin/practice_server gives /x/build,
  // whatever the current directory is.
  const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  // The keys are also the list of known options, so a new option needs an entry here or it is
  // refused.
  Options options{{"--content", build / "content"},
                  {"--data-key-file", build / "data.key"},
                  {"--state", ""},
                  {"--client-settings", ""},
                  {"--hero-level", "1"},
                  {"--tester", ""},
                  {"--clock", ""},
                  {"--day-offset", ""}};
  if (!readArguments(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return EXIT_FAILURE;
  }
  try {
    serve(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "practice server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
