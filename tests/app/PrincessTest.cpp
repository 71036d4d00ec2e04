// The executable end to end: options, a scenario's result and its exit code.
#include <array>
#include <filesystem>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// exitCode holds the exit status of the command when it ended normally. It is -1 when popen failed
// or the command did not end by exiting, so -1 matches none of the codes the tests expect.
struct ExeRun {
  int exitCode;
  std::string output;  // standard output and error
};

// `env`: "NAME=value ..." words for the environment (run through env(1)).
ExeRun princess(const std::string& args, const std::string& env = "") {
  // popen with "r" captures standard output alone, so 2>&1 sends the error stream down the same
  // pipe. The words reach the shell unquoted: `args`, `env` and the paths in them must hold no
  // spaces or shell characters that are not meant as such.
  const std::string command =
      (env.empty() ? "" : "env " + env + " ") + std::string(QV_PRINCESS_EXE) + " " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {-1, "popen failed"};
  std::string out;
  // fread returns 0 at the end of the output, which ends the loop. Reading to the end before
  // pclose matters, because a child still writing to a closed pipe would be cut short.
  std::array<char, 4096> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  // pclose gives a wait status rather than an exit code, so it is unpacked with the wait macros.
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// The temporary stream closes at the end of the statement, so the text is on disk before a child
// process reads it. The parent folder must already exist.
void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Three codes are told apart: 0 when the script passes, 1 when one of its steps fails, 2 when the
// run is refused before the script plays.
TEST(Princess, ScenarioResultBecomesTheExitCode) {
  qv::test::TempDir dir("princess-scenario");
  const std::string data = " --headless --fresh --data-dir " + dir.file("data");
  write(dir.file("pass.scn"), "expect-scene Launch\nframes 2\n");
  write(dir.file("fail.scn"), "frames 1\nexpect-scene Hub\n");
  write(dir.file("bad.scn"), "frames 1\ntap \"Main Panel\n");

  ExeRun pass = princess("--scenario " + dir.file("pass.scn") + data);
  EXPECT_EQ(pass.exitCode, 0) << pass.output;

  ExeRun fail = princess("--scenario " + dir.file("fail.scn") + data);
  EXPECT_EQ(fail.exitCode, 1);
  EXPECT_NE(fail.output.find(dir.file("fail.scn") + ":2: no scene \"Hub\" in the build (scenes: \"Launch\""),
            std::string::npos)
      << fail.output;

  ExeRun bad = princess("--scenario " + dir.file("bad.scn") + data);
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("bad.scn:2: unterminated quote"), std::string::npos) << bad.output;

  // --fresh on a folder the game did not make refuses to start and deletes nothing.
  std::filesystem::create_directories(dir.file("checkout"));
  write(dir.file("checkout/README.md"), "keep me");
  // `data` is not reused here since it already carries a --data-dir of its own.
  ExeRun refused = princess("--scenario " + dir.file("pass.scn") + " --headless --fresh --data-dir " + dir.file("checkout"));
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.output.find("princess: --fresh: refusing to empty " + dir.file("checkout") + ": it holds \"README.md\""),
            std::string::npos)
      << refused.output;
  EXPECT_TRUE(std::filesystem::exists(dir.file("checkout/README.md")));

  ExeRun missing = princess("--scenario " + dir.file("none.scn") + data);
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.output.find("none.scn: cannot read the scenario file"), std::string::npos) << missing.output;
}

// --fresh removes what a run of the game wrote, and refuses, with exit code 2, one line and
// nothing removed, a folder that also holds anything the game does not write there.
TEST(Princess, FreshRemovesOnlyWhatTheGameWrote) {
  namespace fs = std::filesystem;
  qv::test::TempDir dir("princess-fresh");
  write(dir.file("play.scn"), "set-key Marker 1\nwait 9\nscreenshot shots/hub.png\ndump-screen menu.json\n");
  write(dir.file("check.scn"), "expect-no-key Marker\nframes 2\n");
  const struct {
    const char* name;
    const char* stray;  // "" for none
    const char* named;  // what the refusal names
  } cases[] = {
      {"the game's own files", "", ""},
      {"a photo folder of PNG files at depth", "Photos/2024/IMG_0001.png", "Photos"},
      {"a PNG file at the top", "IMG_0001.png", "IMG_0001.png"},
      {"a stray file under logs", "logs/notes.txt", "logs/notes.txt"},
      {"a stray file under outbox", "outbox/readme.md", "outbox/readme.md"},
      {"a stray file under device", "device/wallpaper.png", "device/wallpaper.png"},
      {"an unknown file at the top", "notes.txt", "notes.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string data = dir.file(c.name);
    ExeRun play = princess("--scenario " + dir.file("play.scn") + " --headless --data-dir \"" + data + "\"");
    ASSERT_EQ(play.exitCode, 0) << play.output;
    ASSERT_TRUE(fs::exists(data + "/logs/system.log"));
    ASSERT_TRUE(fs::exists(data + "/shots/hub.png"));
    if (*c.stray) {
      fs::create_directories(fs::path(data + "/" + c.stray).parent_path());
      write(data + "/" + c.stray, "keep me");
    }
    ExeRun fresh = princess("--scenario " + dir.file("check.scn") + " --headless --fresh --data-dir \"" + data + "\"");
    if (!*c.stray) {
      EXPECT_EQ(fresh.exitCode, 0) << fresh.output;
      continue;
    }
    EXPECT_EQ(fresh.exitCode, 2);
    EXPECT_EQ(fresh.output,
              "princess: --fresh: refusing to empty " + data + ": it holds \"" + c.named + "\", which the game does not write\n");
    EXPECT_TRUE(fs::exists(data + "/" + c.stray));
    EXPECT_TRUE(fs::exists(data + "/shots/hub.png"));
    EXPECT_TRUE(fs::exists(data + "/settings.db"));
  }
}

TEST(Princess, OptionsAndTheDemo) {
  qv::test::TempDir dir("princess-demo");
  ExeRun help = princess("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--scenario FILE"), std::string::npos);

  ExeRun bad = princess("--fps zero");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("--fps needs a number from 1 to 1000, got \"zero\""), std::string::npos) << bad.output;

  // The bot's play, then the finale: its last frame is the finished look (the finale fails, and
  // the demo with it, unless the look is on screen with no full-screen ad over it).
  ExeRun demo = princess("--headless --demo --data-dir " + dir.file("data") + " --screenshot " + dir.file("demo.png"));
  EXPECT_EQ(demo.exitCode, 0) << demo.output;
  EXPECT_NE(demo.output.find("[Demo] ran 1200 frames"), std::string::npos) << demo.output;
  EXPECT_NE(demo.output.find("[Demo] ended on the Indian princess's finished look"), std::string::npos) << demo.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("demo.png")));

  // The same seed plays the same demo.
  const std::string again = " --headless --demo --fresh --seed 5 --data-dir " + dir.file("seeded");
  ExeRun first = princess(again), second = princess(again);
  auto taps = [](const std::string& out) {
    std::string lines;
    for (size_t at = out.find("[Demo] tap"); at != std::string::npos; at = out.find("[Demo] tap", at + 1)) {
      lines += out.substr(at, out.find('\n', at) - at) + "\n";
    }
    return lines;
  };
  EXPECT_EQ(taps(first.output), taps(second.output));

  ExeRun sandbox = princess("--headless --sandbox --data-dir " + dir.file("data"));
  EXPECT_EQ(sandbox.exitCode, 0) << sandbox.output;
  EXPECT_NE(sandbox.output.find("[Demo] scene \"Sandbox\""), std::string::npos) << sandbox.output;
}

TEST(Princess, AHeadlessRunThatNamesNoFolderKeepsOutOfThePlayersGame) {
  namespace fs = std::filesystem;
  qv::test::TempDir dir("princess-scratch");
  fs::create_directories(dir.file("tmp"));
  // env(1) wants its -u options before the assignments. Every folder variable points inside the
  // test's own folder, where a stray write can be seen; "home" and "xdg" are not created, so
  // finding "home" later would mean that the run made it.
  const std::string env = "-u DISPLAY -u WAYLAND_DISPLAY HOME=" + dir.file("home") + " XDG_DATA_HOME=" +
                          dir.file("xdg") + " TMPDIR=" + dir.file("tmp");
  write(dir.file("accept.scn"),
        "frames 2\nexpect-active PrivacyPolicyPanel\ntap PrivacyPolicyPanel/Window/AcceptButton\n");

  struct Case {
    const char* what;
    std::string args;
  };
  const Case cases[] = {
      {"the demo", "--headless --demo"},
      {"a start without a display", ""},
      {"a scenario accepting the policy", "--scenario " + dir.file("accept.scn")},
      {"the same scenario again: the panel shows again", "--scenario " + dir.file("accept.scn")},
  };
  // The order of the cases counts: the last one repeats the scenario after the policy was
  // accepted, and passes only if that answer was not kept.
  for (const Case& c : cases) {
    const ExeRun run = princess(c.args + " --verbose", env);
    EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find("data folder " + dir.file("tmp") + "/princess-"), std::string::npos) << c.what;
    EXPECT_FALSE(fs::exists(dir.file("xdg") + "/princess-dressup")) << c.what;
    EXPECT_FALSE(fs::exists(dir.file("home"))) << c.what;
    EXPECT_TRUE(fs::is_empty(dir.file("tmp"))) << c.what << ": the scratch folder is removed at exit";
  }
}

}  // namespace
