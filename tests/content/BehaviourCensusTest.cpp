// Every behaviour class of the game (each `Script<T>` of src/game, read from its headers) is added
// by at least one scene of the build's scene table, as it stands once the scene has loaded and run
// its first frames, or stands in the list below with the reason it is not. A class on the list
// that a scene does add fails the test too, so the list only ever names what is really missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "content/GameAssets.h"
#include "content/GameScenes.h"
#include "engine/core/Component.h"
#include "engine/harness/Harness.h"
#include "engine/resource/FileLocations.h"
#include "support/SceneObjects.h"

namespace {

using namespace qv;

// Classes no scene adds, and why.
const std::map<std::string, std::string>& unplaced() {
  static const std::map<std::string, std::string> list = {
      // Placement would do harm.
      {"popNet", "it stops the game (time scale 0) while shown: the runtime's internet panel already pauses the game itself, and the game's own no-internet notice must let play go on offline"},
      {"AnimOnComplete", "the one page-snapping view, the hub's carousel, is switched on by its slide-in; an animation on its content would fight the carousel over the content's position"},
      // No scene of the game has a place for it.
      {"bgchanger", "no picture of the scenes takes its look from its parent's picture"},
      {"CountryCheckDefault", "the hub builds one set of event cards, so there are no old and new cards to swap"},
      {"Dont_Destroy", "every canvas of the scenes draws over the screen, none through a camera"},
      {"LoadNewPanle", "no scene has an old and a new canvas to swap"},
      {"SelectionAb_Test", "nothing writes \"GameScenario\", so it would always pick the default layout, the only one the selection scenes build"},
      {"ParticlesOff", "no object of the scenes is hidden by another one's showing"},
      {"destroySelf", "no object of the scenes removes itself after a delay"},
      {"DesciptionPanelOpen", "its pop-in runs at a game speed of 0.01, which would stretch the free rounds' self-closing tip cards to minutes"},
      {"ContentMoveButton", "moving the hub carousel's content outside its pager skips the event choice each page change makes, so a tap on the card shown would start another event"},
  };
  return list;
}

// The behaviour classes declared in the game's headers: `class X : public Script<X>` and the
// like (a CRTP base naming the class itself).
std::set<std::string> declaredBehaviours() {
  const std::filesystem::path root = FileLocations::current().root / "src" / "game";
  const std::regex declaration(R"(class\s+(\w+)(?:\s+final)?\s*:\s*public\s+(?:qv::)?(\w+)<(\w+)>)");
  std::set<std::string> out;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (auto it = std::sregex_iterator(s.begin(), s.end(), declaration); it != std::sregex_iterator(); ++it) {
      const std::smatch& m = *it;
      if (m[1] == m[3] && m[2] != "ComponentOf") out.insert(m[1]);
    }
  }
  return out;
}

// The class names of every component on every object of every scene of the table, shown or
// not, right after the scene loads and again after its first frames.
std::set<std::string> placedBehaviours() {
  Harness harness({.onLaunch = [](Harness& h) {
    registerGameAssets();
    registerGameScenes(h.scenes());
  }});
  std::set<std::string> out;
  auto collect = [&] {
    for (GameObject* o : test::everyObject(harness))
      for (const auto& c : o->components()) out.insert(c->typeName());
  };
  for (const GameScene& scene : gameScenes()) {
    if (!harness.loadScene(scene.name)) {
      ADD_FAILURE() << "cannot load " << scene.name;
      continue;
    }
    collect();
    harness.stepFrames(2);
    collect();
  }
  return out;
}

TEST(BehaviourCensus, EveryBehaviourIsPlacedOrListedWithItsReason) {
  const std::set<std::string> declared = declaredBehaviours();
  ASSERT_FALSE(declared.empty()) << "no behaviour classes found under src/game";
  ASSERT_TRUE(declared.count("MainMenu")) << "the header scan misses plain Script classes";
  ASSERT_TRUE(declared.count("Claimed_Controller")) << "the header scan misses classes on a countdown base";
  const std::set<std::string> placed = placedBehaviours();
  for (const std::string& name : declared) {
    const auto listed = unplaced().find(name);
    if (listed == unplaced().end()) {
      EXPECT_TRUE(placed.count(name)) << name << " is added by no scene of the table";
    } else {
      EXPECT_FALSE(placed.count(name)) << name << " is placed now: take it off the list (" << listed->second << ")";
    }
  }
  for (const auto& [name, reason] : unplaced()) {
    EXPECT_TRUE(declared.count(name)) << name << " on the list is no behaviour class of the game";
    EXPECT_FALSE(reason.empty()) << name << " is listed without a reason";
  }
}

}  // namespace
