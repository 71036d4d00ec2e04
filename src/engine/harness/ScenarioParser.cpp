/*
 * Splits scenario text into ScenarioLine records and writes them back as text. parse cuts the text
 * at each '\n', drops blank and comment lines, and hands every other line to parseLine, which
 * collects the words and then moves the first into step and the rest into args. A syntax error is
 * stored in the line's error field, so parsing goes on with the next line. format rebuilds a line
 * through quoteIfNeeded, which has to mirror the quoting rules of parseLine.
 */
#include "engine/harness/ScenarioParser.h"

namespace qv {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }

// A word written in quotes keeps them, because the quoted flag is part of the parsed result, and
// an empty word could not be written without them. A backslash alone does not force quotes, since
// parseLine takes it literally in a bare word.
std::string quoteIfNeeded(const std::string& word, bool quoted) {
  bool plain = !quoted && !word.empty();
  for (char c : word) if (isBlank(c) || c == '"' || isControl(c)) plain = false;
  if (plain) return word;
  std::string out = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace

ScenarioLine ScenarioParser::parseLine(std::string_view line, int number) {
  ScenarioLine out;
  out.number = number;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<ScenarioWord> words;
  size_t i = 0;
  // Clears step and args so that a failed line carries only its number and its error.
  auto fail = [&](std::string message) {
    out.error = std::move(message);
    out.step.clear();
    out.args.clear();
    return out;
  };
  while (i < line.size()) {
    if (isBlank(line[i])) {
      ++i;
      continue;
    }
    ScenarioWord w;
    if (line[i] == '"') {
      w.quoted = true;
      const size_t start = i++;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i];
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          w.text += line[i + 1];
          i += 2;
        } else if (c == '"') {
          ++i;
          closed = true;
          break;
        } else {
          w.text += c;
          ++i;
        }
      }
      if (!closed) return fail("unterminated quote starting at column " + std::to_string(start + 1));
      if (i < line.size() && !isBlank(line[i])) {
        return fail("text right after a closing quote at column " + std::to_string(i + 1));
      }
    } else {
      while (i < line.size() && !isBlank(line[i])) {
        const char c = line[i];
        if (c == '"') return fail("quote inside a word at column " + std::to_string(i + 1));
        if (isControl(c)) return fail("control character at column " + std::to_string(i + 1));
        w.text += c;
        ++i;
      }
    }
    words.push_back(std::move(w));
  }
  if (words.empty()) return out;
  if (words.front().quoted) return fail("the step name must not be quoted");
  out.step = std::move(words.front().text);
  out.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
  return out;
}

std::vector<ScenarioLine> ScenarioParser::parse(std::string_view text) {
  std::vector<ScenarioLine> lines;
  int number = 0;
  size_t pos = 0;
  // The loop also runs with pos equal to the size, which reads the empty piece after a final '\n';
  // the npos test then ends it.
  while (pos <= text.size()) {
    const size_t end = text.find('\n', pos);
    const std::string_view raw =
        text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    ++number;
    size_t first = 0;
    while (first < raw.size() && (isBlank(raw[first]) || raw[first] == '\r')) ++first;
    if (first < raw.size() && raw[first] != '#') {
      ScenarioLine line = parseLine(raw, number);
      if (!line.step.empty() || !line.error.empty()) lines.push_back(std::move(line));
    }
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return lines;
}

std::string ScenarioParser::format(const ScenarioLine& line) {
  std::string out = line.step;
  for (const auto& a : line.args) out += ' ' + quoteIfNeeded(a.text, a.quoted);
  return out;
}

}  // namespace qv
