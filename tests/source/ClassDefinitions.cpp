#include "source/ClassDefinitions.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

using Branches = std::vector<std::pair<int, int>>;

struct Token {
  std::string text;
  int line;
  size_t branches;  // an index into the lexer's snapshots of the conditionals
};

bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdent(const std::string& t) { return !t.empty() && identStart(t[0]); }

// Splits a file into identifiers, "::" and single punctuation characters; comments, literals and
// preprocessor lines leave no token, the conditionals they open and close are followed.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : s_(text) { snapshots_.push_back({}); }

  std::vector<Token> run() {
    std::vector<Token> out;
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if (c == '\n') {
        ++line_;
        ++i_;
        lineStart_ = true;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++i_;
      } else if (lineStart_ && c == '#') {
        directive();
      } else if (starts("//")) {
        while (i_ < s_.size() && s_[i_] != '\n') ++i_;
      } else if (starts("/*")) {
        skipBlockComment();
      } else if (c == '"') {
        lineStart_ = false;
        skipQuoted('"');
      } else if (c == '\'') {
        lineStart_ = false;
        skipQuoted('\'');
      } else if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && i_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_ + 1])))) {
        lineStart_ = false;
        skipNumber();
      } else if (identStart(c)) {
        lineStart_ = false;
        const size_t from = i_;
        while (i_ < s_.size() && identChar(s_[i_])) ++i_;
        const std::string word(s_.substr(from, i_ - from));
        const bool rawPrefix = word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
        if (rawPrefix && i_ < s_.size() && s_[i_] == '"') {
          skipRawString();
        } else {
          out.push_back({word, line_, current_});
        }
      } else {
        lineStart_ = false;
        if (starts("::")) {
          out.push_back({"::", line_, current_});
          i_ += 2;
        } else {
          out.push_back({std::string(1, c), line_, current_});
          ++i_;
        }
      }
    }
    return out;
  }

  const std::vector<Branches>& snapshots() const { return snapshots_; }

 private:
  bool starts(std::string_view what) const { return s_.substr(i_, what.size()) == what; }

  void directive() {
    std::string line;
    while (i_ < s_.size() && s_[i_] != '\n') {
      if (s_[i_] == '\\' && i_ + 1 < s_.size() && s_[i_ + 1] == '\n') {
        i_ += 2;
        ++line_;
        continue;
      }
      if (starts("/*")) {
        skipBlockComment();
        continue;
      }
      if (starts("//")) break;
      line += s_[i_++];
    }
    size_t p = 1;
    while (p < line.size() && std::isspace(static_cast<unsigned char>(line[p]))) ++p;
    size_t e = p;
    while (e < line.size() && identChar(line[e])) ++e;
    const std::string word = line.substr(p, e - p);
    if (word == "if" || word == "ifdef" || word == "ifndef") {
      open_.push_back({nextConditional_++, 0});
    } else if ((word == "elif" || word == "else" || word == "elifdef" || word == "elifndef") && !open_.empty()) {
      open_.back().second += 1;
    } else if (word == "endif" && !open_.empty()) {
      open_.pop_back();
    } else {
      return;
    }
    snapshots_.push_back(open_);
    current_ = snapshots_.size() - 1;
  }

  void skipBlockComment() {
    i_ += 2;
    while (i_ < s_.size() && !starts("*/")) {
      if (s_[i_] == '\n') ++line_;
      ++i_;
    }
    i_ = std::min(s_.size(), i_ + 2);
  }

  void skipQuoted(char quote) {
    ++i_;
    while (i_ < s_.size() && s_[i_] != quote && s_[i_] != '\n') i_ += s_[i_] == '\\' ? 2 : 1;
    if (i_ < s_.size() && s_[i_] == quote) ++i_;
  }

  void skipRawString() {
    const size_t open = s_.find('(', i_);
    if (open == std::string_view::npos) {
      i_ = s_.size();
      return;
    }
    const std::string close = ")" + std::string(s_.substr(i_ + 1, open - i_ - 1)) + "\"";
    const size_t end = s_.find(close, open);
    const size_t stop = end == std::string_view::npos ? s_.size() : end + close.size();
    line_ += static_cast<int>(std::count(s_.begin() + static_cast<long>(i_), s_.begin() + static_cast<long>(stop), '\n'));
    i_ = stop;
  }

  // A number with its digit separators (1'000), suffixes and exponents.
  void skipNumber() {
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if ((c == '+' || c == '-') && i_ > 0 && std::string_view("eEpP").find(s_[i_ - 1]) != std::string_view::npos) {
        ++i_;
      } else if (identChar(c) || c == '.' || (c == '\'' && i_ + 1 < s_.size() && identChar(s_[i_ + 1]))) {
        ++i_;
      } else {
        break;
      }
    }
  }

  std::string_view s_;
  size_t i_ = 0;
  int line_ = 1;
  bool lineStart_ = true;
  Branches open_;
  int nextConditional_ = 0;
  std::vector<Branches> snapshots_;
  size_t current_ = 0;
};

struct Scope {
  enum Kind { Namespace, Class, Block, Transparent } kind;
  std::string name;  // "" for an anonymous namespace
};

// Two places of one file that no single compilation of it holds both of.
bool exclusive(const Branches& a, const Branches& b) {
  for (const auto& [conditional, branch] : a) {
    for (const auto& [other, otherBranch] : b) {
      if (conditional == other && branch != otherBranch) return true;
    }
  }
  return false;
}

}  // namespace

void ClassDefinitions::scan(const std::string& file, std::string_view text) {
  Lexer lexer(text);
  const std::vector<Token> tokens = lexer.run();
  const auto at = [&](size_t k) -> const std::string& {
    static const std::string none;
    return k < tokens.size() ? tokens[k].text : none;
  };
  std::vector<Scope> scopes;
  for (size_t k = 0; k < tokens.size(); ++k) {
    const std::string& t = tokens[k].text;
    if (t == "namespace") {
      size_t j = k + 1;
      std::string name;
      while (isIdent(at(j)) || at(j) == "::") {
        if (at(j) != "inline") name += at(j);
        ++j;
      }
      if (at(j) == "{") {
        scopes.push_back({Scope::Namespace, name});
        k = j;
      }
      continue;
    }
    if (t == "class" || t == "struct" || t == "union") {
      const std::string& before = k > 0 ? at(k - 1) : at(tokens.size());
      if (before == "enum" || before == "<" || before == "," || before == "(" || before == "friend") continue;
      size_t j = k + 1;
      for (;;) {  // attributes and alignment before the name
        if (at(j) == "[" && at(j + 1) == "[") {
          while (j < tokens.size() && !(at(j) == "]" && at(j + 1) == "]")) ++j;
          j += 2;
        } else if (at(j) == "alignas" && at(j + 1) == "(") {
          int depth = 0;
          do {
            depth += at(j) == "(" ? 1 : at(j) == ")" ? -1 : 0;
            ++j;
          } while (j < tokens.size() && depth > 0);
        } else {
          break;
        }
      }
      if (!isIdent(at(j))) continue;  // an unnamed class: nothing to clash
      std::string name = at(j++);
      while (at(j) == "::" && isIdent(at(j + 1))) {
        name += "::" + at(j + 1);
        j += 2;
      }
      const bool specialisation = at(j) == "<";
      if (specialisation) {
        int depth = 0;
        while (j < tokens.size() && at(j) != "{" && at(j) != ";") {
          depth += at(j) == "<" ? 1 : at(j) == ">" ? -1 : 0;
          ++j;
          if (depth == 0) break;
        }
      }
      if (at(j) == "final") ++j;
      if (at(j) == ":") {
        while (j < tokens.size() && at(j) != "{" && at(j) != ";") ++j;
      }
      if (at(j) != "{") continue;  // a declaration, or a variable of an elaborated type
      bool named = !specialisation;
      std::string qualified;
      for (const Scope& s : scopes) {
        if (s.kind == Scope::Block || (s.kind == Scope::Namespace && s.name.empty())) named = false;
        if (s.kind == Scope::Namespace || s.kind == Scope::Class) qualified += s.name + "::";
      }
      if (named) definitions_[qualified + name].push_back({file, tokens[k].line, lexer.snapshots()[tokens[k].branches]});
      scopes.push_back({Scope::Class, name});
      k = j;
      continue;
    }
    if (t == "{") {
      scopes.push_back({k > 0 && at(k - 1) == "extern" ? Scope::Transparent : Scope::Block, ""});
    } else if (t == "}" && !scopes.empty()) {
      scopes.pop_back();
    }
  }
}

void ClassDefinitions::scanTree(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp")) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    scan(fs::relative(path, root).generic_string(), text);
  }
}

std::map<std::string, std::vector<ClassDefinitions::Place>> ClassDefinitions::duplicates() const {
  std::map<std::string, std::vector<Place>> out;
  for (const auto& [name, places] : definitions_) {
    bool clash = false;
    for (size_t a = 0; a < places.size() && !clash; ++a) {
      for (size_t b = a + 1; b < places.size() && !clash; ++b) {
        clash = places[a].file != places[b].file || !exclusive(places[a].branches, places[b].branches);
      }
    }
    if (clash) out.emplace(name, places);
  }
  return out;
}

}  // namespace qv::test
