#pragma once
// Turns the text of a scenario file into lines of words. The format, line by line:
//
//   # a comment: the first non-blank character is '#'
//   tap "Main Panel/Play"        words are separated by blanks; double quotes keep blanks inside
//   expect-text Title "Say \"hi\""   inside quotes \" is a quote and \\ a backslash
//
// A '#' that is not the first character of the line is ordinary text (colours are "#ff8800").
// Blank lines and comment lines produce no line. A line ending in CR (a file saved on Windows) is
// read as if the CR were not there.
//
// Bad input never throws: an unterminated quote, a quote glued to a bare word (ab"c) or a control
// character outside quotes makes that line an error with a message; the other lines still parse.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ScenarioWord {
  std::string text;
  bool quoted = false;  // written in double quotes: `set-key K "12"` stores the text "12"
};

struct ScenarioLine {
  int number = 0;                  // 1-based line number in the file
  std::string step;                // the first word, for example "tap"
  std::vector<ScenarioWord> args;  // the words after it
  std::string error;               // non-empty when the line does not parse

  const std::string& arg(size_t i) const { return args.at(i).text; }
};

class ScenarioParser {
 public:
  // Every non-blank, non-comment line of `text`, in order, each with its words or its error.
  static std::vector<ScenarioLine> parse(std::string_view text);
  // One line (without its line break); `number` is copied into the result.
  static ScenarioLine parseLine(std::string_view line, int number);
  // The words of `line` written back so that parse gives them again (quotes where needed).
  static std::string format(const ScenarioLine& line);
};

}  // namespace qv
