// Every name the game's scenes bind (buttons, clips' events, rewarded videos' completions, the
// round's hand-overs) reaches an operation, spelt as the game's data spells it; a launch names the
// scene, the object and the name of any that does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/scene/BoundNamesCheck.h"
#include "engine/scene/SceneAuthoring.h"
#include "game/rewards/AddCoinsAsReward.h"

namespace {

using namespace qv;

TEST(BoundNames, EveryNameEverySceneBindsReachesAnOperation) {
  Harness harness({.onLaunch = [](Harness& h) {
    resetForLaunch();
    registerGameAssets();
    registerGameScenes(h.scenes());
  }});
  std::string faults;
  std::vector<BoundNamesCheck::Entry> checked;
  auto sweep = [&](const std::string& scene, const char* when) {
    for (auto& e : BoundNamesCheck::bindings(harness.world(), scene)) {
      if (!e.resolves) faults += e.line() + " (" + when + ")\n";
      checked.push_back(std::move(e));
    }
  };
  for (const GameScene& scene : gameScenes()) {
    ASSERT_TRUE(harness.loadScene(scene.name));
    sweep(scene.name, "at load");
    harness.stepFrames(2);  // bindings made as the scene starts (the snap scroll's arrows)
    sweep(scene.name, "started");
  }
  EXPECT_EQ(faults, "");

  // The sweep reaches the names the game's data spells its own way, and each binder's kind.
  const std::pair<const char*, const char*> fixed[] = {
      {"(AddCoinsAsReward)", "DoubleREward"},         {"(AddCoinsAsReward)", "Unlock_Avartar_VideoWatch"},
      {"(Claimed_Controller)", "OnChechCross"},       {"(CrossPromotionObj)", "CrossPromtionInvoke"},
      {"(CardsShuffle)", "Changebtnpresed"},          {"(RateUsCheckObj)", "CrossRAteUSClick"},
      {"(LoadingHandeler_ZK)", "LoadNextScene"},      {"(PanelCloseScenerio)", "CloseProfile"},
      {"OnRewardComplete on", "DoubleRewardFun"},     {"event of clip", "ShufflingComplete"},
      {"hand-over", "OtherCharacterGettingReady"},
  };
  for (const auto& [where, name] : fixed) {
    const bool seen = std::any_of(checked.begin(), checked.end(), [&](const BoundNamesCheck::Entry& e) {
      return e.resolves && e.operation == name && e.what.find(where) != std::string::npos;
    });
    EXPECT_TRUE(seen) << name << " " << where;
  }
}

TEST(BoundNames, ALaunchLogsABindingCorrectedOnOneSideOnly) {
  Harness harness({.onLaunch = [](Harness& h) {
    launchGame(h.scenes());
    h.scenes().registerScene("Misspelt", [](World& world) {
      GameObject& canvas = scenes::canvas(world, "Canvas");
      GameObject& rewards = world.create("Rewards");
      rewards.addComponent<AddCoinsAsReward>();
      scenes::button(world, canvas, {.name = "Twice"}).onClick.addBinding(rewards, "AddCoinsAsReward", "DoubleReward");
      scenes::button(world, canvas, {.name = "Once"}).onClick.addBinding(rewards, "AddCoinsAsReward", "AddCoinsReward");
    });
  }});
  Log::clearHistory();
  ASSERT_TRUE(harness.loadScene("Misspelt"));
  EXPECT_TRUE(Log::contains("[Scene] scene \"Misspelt\": \"Canvas/Twice\" binds \"DoubleReward\" (onClick on \"Rewards\" "
                            "(AddCoinsAsReward)), which reaches no operation"));
  EXPECT_FALSE(Log::contains("binds \"AddCoinsReward\"")) << "the data's own spellings pass";
}

}  // namespace
