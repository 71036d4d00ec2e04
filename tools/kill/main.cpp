// princess-kill: kills the headless game with SIGKILL at random moments of the flows that move
// coins, purchases and pictures, thousands of times, and audits what every kill left behind (see
// KillCampaign.h, README.md beside this file).
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "KillCampaign.h"
#include "engine/core/Log.h"

namespace {

const char* kUsage =
    "usage: princess-kill --game EXE --work DIR [options]\n"
    "  --game EXE        the game's executable\n"
    "  --work DIR        the folder of the workers' data folders and the violations' logs\n"
    "  --moments DIR     the moments' scenario files (default: the ones kept with the tool)\n"
    "  --only A,B        only these moments (file stems)\n"
    "  --kills N         kills to make in all (default 2000)\n"
    "  -j N              games run side by side (default 4)\n"
    "  --seed N          seed of the tool's random draws (default 1)\n"
    "  --fresh-every N   a fresh data folder about once in N rounds (default 40)\n";

bool number(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  qv::kill::CampaignOptions o;
  std::string momentsDir = QV_KILL_MOMENTS_DIR, only;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    const std::string_view value = hasValue ? argv[i + 1] : "";
    int n = 0;
    bool ok = hasValue;
    if (arg == "--game") o.game = value;
    else if (arg == "--work") o.workDir = value;
    else if (arg == "--moments") momentsDir = value;
    else if (arg == "--only") only = value;
    else if (arg == "--kills" && (ok = ok && number(value, n))) o.kills = n;
    else if (arg == "-j" && (ok = ok && number(value, n) && n > 0)) o.jobs = n;
    else if (arg == "--seed" && (ok = ok && number(value, n))) o.seed = std::uint32_t(n);
    else if (arg == "--fresh-every" && (ok = ok && number(value, n) && n > 0)) o.freshEvery = n;
    else ok = false;
    if (!ok) {
      std::fprintf(stderr, "princess-kill: bad option \"%s\"\n\n%s", argv[i], kUsage);
      return 2;
    }
    ++i;
  }
  if (o.game.empty() || o.workDir.empty()) {
    std::fprintf(stderr, "princess-kill: --game and --work are needed\n\n%s", kUsage);
    return 2;
  }
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(momentsDir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".scn") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string stem = file.stem().string();
    if (stem == "fresh-start") o.freshScript = file.string();
    else if (stem == "check") o.checkScript = file.string();
    if (stem == "fresh-start" || stem == "check") continue;
    if (!only.empty() && ("," + only + ",").find("," + stem + ",") == std::string::npos) continue;
    qv::kill::MomentScript m;
    std::string problem;
    if (!qv::kill::MomentScript::load(file.string(), m, problem)) {
      std::fprintf(stderr, "princess-kill: %s\n", problem.c_str());
      return 2;
    }
    o.moments.push_back(std::move(m));
  }
  if (o.moments.empty() || o.freshScript.empty() || o.checkScript.empty()) {
    std::fprintf(stderr, "princess-kill: %s needs moment files, fresh-start.scn and check.scn\n", momentsDir.c_str());
    return 2;
  }
  // The store's own lines ("[Store] ...") say why a snapshot failed; the report says the rest.
  qv::Log::setEcho(false);
  return qv::kill::KillCampaign(std::move(o)).run();
}
