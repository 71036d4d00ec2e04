/*
 * Checks when the Firebase start helper runs its dependency check and switches analytics
 * collection on. Each test launches the helper beside the monetization runner in a harness, steps
 * time and then reads the check count and the collection flag. Both are reached through static
 * calls and outlive a harness, so they are put back around each test.
 */
#include "engine/resource/FileLocations.h"
#include "engine/harness/Harness.h"
#include "engine/core/Log.h"
#include "engine/device/Reachability.h"
#include "engine/resource/Resources.h"
#include "game/flow/InitializeFirebase_ZK.h"
#include "monetization/core/MonetizationInitializeOnLoad.h"
#include "monetization/core/MonetizationRunner.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// The analytics start helper beside the runtime's runner, whose dispatcher brings the check's
// completion from Firebase's thread to the main one.
class FirebaseStart : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::setDataRoots({qv::FileLocations::current().data().string()});
    MonetizationInitializeOnLoad::ResetForLaunch();
    firebase::FirebaseApp::Reset();
    // Starts with collection off, so that finding it on later can only be the work of the launch.
    firebase::FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
    Log::clearHistory();
  }
  void TearDown() override {
    Resources::reset();
    firebase::FirebaseApp::Reset();
    firebase::FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
    // The override is shared by the whole process and would otherwise reach into the next test.
    Reachability::clearOverride();
  }
  static void launch(Harness& h) {
    h.world().create("MonetizationObject").addComponent<MonetizationRunner>();
    h.world().create("Firebase").addComponent<InitializeFirebase_ZK>();
  }
  // Runs the frames in which the pending check answers on its thread and its completion runs.
  static void finishChecks(Harness& h) { h.stepSeconds(0.1); }
};

TEST_F(FirebaseStart, CollectionIsSwitchedOnWhateverTheCheckReports) {
  for (auto status : {firebase::DependencyStatus::Available, firebase::DependencyStatus::UnavilableMissing}) {
    // Both passes share the static state. Without the reset the second would start with the first
    // one's check counted and could not expect exactly 1.
    firebase::FirebaseApp::Reset();
    firebase::FirebaseApp::SetDependencyResult(status, 0);
    firebase::FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
    Log::clearHistory();
    Harness h;
    launch(h);
    // The first frame lets the helper start its check; the completion needs the further frames of
    // finishChecks.
    h.stepFrames(1);
    finishChecks(h);
    EXPECT_EQ(firebase::FirebaseApp::CheckCount(), 1) << firebase::dependencyStatusName(status);
    EXPECT_TRUE(firebase::FirebaseAnalytics::IsAnalyticsCollectionEnabled()) << firebase::dependencyStatusName(status);
    EXPECT_TRUE(Log::contains("Enabling firebase Analytics"));
  }
}

TEST_F(FirebaseStart, WithoutInternetItLooksAgainEvery60RealSeconds) {
  Reachability::setOverride(NetworkReachability::NotReachable);
  Harness h;
  launch(h);
  h.stepSeconds(30);
  // The network is back halfway through the wait, which must not cut the wait short.
  Reachability::setOverride(NetworkReachability::ViaLocalAreaNetwork);
  h.stepSeconds(29.9);
  finishChecks(h);
  // About 60 s have been stepped by now, 30 + 29.9 + 0.1, and the second look has not yet come.
  // The next 0.2 s carries the run past it.
  EXPECT_EQ(firebase::FirebaseApp::CheckCount(), 0);
  EXPECT_FALSE(firebase::FirebaseAnalytics::IsAnalyticsCollectionEnabled());
  h.stepSeconds(0.2);
  finishChecks(h);
  EXPECT_EQ(firebase::FirebaseApp::CheckCount(), 1);
  EXPECT_TRUE(firebase::FirebaseAnalytics::IsAnalyticsCollectionEnabled());
}

}  // namespace
