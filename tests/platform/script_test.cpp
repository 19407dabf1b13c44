/*
 * Checks ParseScript, which turns script text into a list of commands or fails with a message that
 * starts with the line number. The cases cover the accepted syntax, malformed lines and an empty
 * text.
 */
#include <gtest/gtest.h>

#include "platform/headless.h"

namespace {

using platform::headless::Command;
using platform::headless::ParseScript;

TEST(ScriptTest, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  std::vector<Command> commands;
  std::string error;
  // The CRLF after wait and the comment after down must both be dropped, while the space inside
  // the file name is kept.
  ASSERT_TRUE(ParseScript("# title\n\nwait 90\r\ndown 1 2 # pen\nmove -3 4\nup 5 6\ntap 7 8\nshot out/a b.png\nend\n",
                          &commands, &error))
      << error;
  ASSERT_EQ(commands.size(), 7u);
  EXPECT_EQ(commands[0].kind, Command::Kind::kWait);
  EXPECT_EQ(commands[0].a, 90);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[2].kind, Command::Kind::kMove);
  EXPECT_EQ(commands[2].a, -3);
  EXPECT_EQ(commands[4].kind, Command::Kind::kTap);
  EXPECT_EQ(commands[5].file, "out/a b.png");
  EXPECT_EQ(commands[6].kind, Command::Kind::kEnd);
}

TEST(ScriptTest, RefusesAMalformedLineNamingIt) {
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"wait 10\njump 1 2\n", "line 2: unknown command 'jump'"},
      {"wait\n", "line 1: wait needs milliseconds"},
      {"wait -5\n", "line 1: wait needs milliseconds"},
      {"wait 10ms\n", "line 1: wait needs milliseconds"},
      {"\n\ntap 1\n", "line 3: tap needs two whole numbers X Y"},
      {"down 1 2 3\n", "line 1: unexpected text after the command"},
      {"move 1 99999999999\n", "line 1: move needs two whole numbers X Y"},
      {"shot\n", "line 1: shot needs a file name"},
      {"end now\n", "line 1: unexpected text after the command"},
  };
  for (const auto& c : cases) {
    std::vector<Command> commands;
    std::string error;
    EXPECT_FALSE(ParseScript(c.script, &commands, &error)) << c.script;
    // rfind from position 0 is a prefix test, so a message may go on after the expected words.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.script << " gave " << error;
    // A refusal leaves no partial list: the valid wait before the unknown jump must be gone as
    // well.
    EXPECT_TRUE(commands.empty());
  }
}

TEST(ScriptTest, AnEmptyScriptIsFine) {
  std::vector<Command> commands;
  std::string error;
  EXPECT_TRUE(ParseScript("", &commands, &error));
  EXPECT_TRUE(commands.empty());
}

}  // namespace
