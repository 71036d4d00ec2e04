#include "engine/core/Log.h"
#include "monetization/logger/Message.h"
#include "monetization/logger/MonetizationLoggerEditor.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace qv;

TEST(Message, WritesTheTagNameInBracketsThenTheMessage) {
  Log::clearHistory();
  Message::Log(Tag::Consent, "GatherConsent");
  Message::LogWarning(Tag::AppCycle, "OnApplicationPause : True");
  Message::LogError(Tag::Dispatcher, "failed");
  Message::LogException(Tag::SDK, std::runtime_error("boom"));
  const auto lines = Log::history();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "[Consent] GatherConsent");
  EXPECT_EQ(lines[1], "[AppCycle] OnApplicationPause : True");
  EXPECT_EQ(lines[2], "[Dispatcher] failed");
  EXPECT_EQ(lines[3], "[SDK] Exception > Message : boom, StackTrace : ");
}

TEST(Message, EveryTagCarriesItsName) {
  const std::pair<Tag, const char*> names[] = {
      {Tag::SDK, "SDK"},           {Tag::Admob, "Admob"},           {Tag::Applovin, "Applovin"},
      {Tag::Consent, "Consent"},   {Tag::Firebase, "Firebase"},     {Tag::Adjust, "Adjust"},
      {Tag::Appmetrica, "Appmetrica"}, {Tag::GameAnalytics, "GameAnalytics"}, {Tag::CustomEvent, "CustomEvent"},
      {Tag::InAppReview, "InAppReview"}, {Tag::Dispatcher, "Dispatcher"}, {Tag::AppCycle, "AppCycle"},
  };
  for (auto [tag, name] : names) EXPECT_EQ(TagName(tag), name);
}

TEST(Message, EditorLoggerWritesTheSameLinesToTheEngineConsole) {
  MonetizationLoggerEditor editor;
  Message::SetLogger(&editor);
  Log::clearHistory();
  Message::Log(Tag::Firebase, "Initializing...");
  Message::SetLogger(nullptr);
  EXPECT_EQ(Log::history(), std::vector<std::string>{"[Firebase] Initializing..."});
}

}  // namespace
