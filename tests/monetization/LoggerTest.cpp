/*
 * Checks the text that the logging front end produces, by clearing the engine log's history,
 * writing through Message and comparing whole lines. The last test routes the same call through an
 * editor logger and expects the same format. The history and the installed logger are shared by
 * the process, so each test that reads the history clears it first.
 */
#include "engine/core/Log.h"
#include "monetization/logger/Message.h"
#include "monetization/logger/MonetizationLoggerEditor.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string_view>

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
  // The trace stays empty because a standard exception carries none.
  EXPECT_EQ(lines[3], "[SDK] Exception > Message : boom, StackTrace : ");
}

// A copied case in the name table would file one subsystem's lines under another's tag.
TEST(Message, EveryTagHasANameOfItsOwn) {
  std::set<std::string_view> names;
  for (int i = 0; i <= static_cast<int>(Tag::AppCycle); ++i) {  // AppCycle is the last tag
    const std::string_view name = TagName(static_cast<Tag>(i));
    EXPECT_FALSE(name.empty()) << i;
    // insert returns false in second when the name is already in the set.
    EXPECT_TRUE(names.insert(name).second) << i << " repeats \"" << name << '"';
  }
}

TEST(Message, EditorLoggerWritesTheSameLinesToTheEngineConsole) {
  MonetizationLoggerEditor editor;
  Message::SetLogger(&editor);
  Log::clearHistory();
  Message::Log(Tag::Firebase, "Initializing...");
  // The editor is a local, so it is uninstalled before it goes out of scope.
  Message::SetLogger(nullptr);
  EXPECT_EQ(Log::history(), std::vector<std::string>{"[Firebase] Initializing..."});
}

}  // namespace
