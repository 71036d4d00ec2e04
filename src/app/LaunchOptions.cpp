#include "app/LaunchOptions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace qv {

LaunchOptions LaunchOptions::parse(std::span<const std::string_view> args) {
  LaunchOptions o;
  for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> inlineValue;
    if (arg.starts_with("--")) {
      if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
        inlineValue = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
    }
    auto value = [&](std::string_view& out) {
      if (inlineValue) {
        out = *inlineValue;
      } else if (i + 1 < args.size()) {
        out = args[++i];
      } else {
        o.error = std::string(arg) + " needs a value";
        return false;
      }
      if (out.empty()) o.error = std::string(arg) + " needs a non-empty value";
      return o.error.empty();
    };
    auto flag = [&](bool& out) {
      if (inlineValue) o.error = std::string(arg) + " takes no value";
      out = true;
    };
    std::string_view v;
    if (arg == "--headless") {
      flag(o.headless);
    } else if (arg == "--fresh") {
      flag(o.fresh);
    } else if (arg == "--demo") {
      flag(o.demo);
    } else if (arg == "--sandbox") {
      flag(o.sandbox);
    } else if (arg == "--measure-startup") {
      flag(o.measureStartup);
    } else if (arg == "--verbose") {
      flag(o.verbose);
    } else if (arg == "--help" || arg == "-h") {
      flag(o.help);
    } else if (arg == "--scenario") {
      if (value(v)) o.scenario = v;
    } else if (arg == "--data-dir") {
      if (value(v)) o.dataDir = v;
    } else if (arg == "--ad-profile") {
      if (value(v)) o.adProfile = v;
    } else if (arg == "--files-dir") {
      if (value(v)) o.filesDir = v;
    } else if (arg == "--screenshot") {
      if (value(v)) o.screenshot = v;
    } else if (arg == "--seed") {
      if (!value(v)) break;
      uint32_t seed = 0;
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (ec != std::errc() || end != v.data() + v.size()) {
        o.error = "--seed needs a whole number from 0 to 4294967295, got \"" + std::string(v) + "\"";
      } else {
        o.seed = seed;
        o.seedGiven = true;
      }
    } else if (arg == "--fps") {
      if (!value(v)) break;
      float fps = 0;
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), fps);
      if (ec != std::errc() || end != v.data() + v.size() || !(fps >= 1 && fps <= 1000)) {
        o.error = "--fps needs a number from 1 to 1000, got \"" + std::string(v) + "\"";
      } else {
        o.fps = fps;
      }
    } else if (arg.starts_with("-")) {
      o.error = "unknown option \"" + std::string(arg) + "\"";
    } else {
      o.error = "unexpected argument \"" + std::string(arg) + "\"";
    }
  }
  return o;
}

LaunchOptions LaunchOptions::parse(int argc, const char* const* argv) {
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parse(args);
}

std::string LaunchOptions::usage() {
  return "usage: princess [options]\n"
         "  --headless         run without a window, on the stepped clock\n"
         "  --scenario FILE    run a scenario file and exit with its result (0 passed)\n"
         "  --data-dir DIR     the folder of saved settings and files\n"
         "  --fresh            empty the data folder first\n"
         "  --files-dir DIR    the game's art and data from DIR/assets and DIR/data instead of\n"
         "                     the installed or built ones (also $PRINCESS_FILES_DIR)\n"
         "  --seed N           seed of every random draw (default 12345)\n"
         "  --fps N            frames per second of the stepped clock (default 60)\n"
         "  --demo             the headless autoplay demo\n"
         "  --screenshot FILE  write a PNG at the end of the demo\n"
         "  --ad-profile FILE  what the ad SDK stand-ins do (fill, failures, revenue), instead of\n"
         "                     data/AdSdkProfiles.json\n"
         "  --sandbox          the engine sandbox scene instead of the game\n"
         "  --measure-startup  print the milliseconds from the process's start to the first frame\n"
         "                     on screen, then quit (the window only)\n"
         "  --verbose          echo every log line and scenario step\n"
         "  --help             this text\n";
}

}  // namespace qv
