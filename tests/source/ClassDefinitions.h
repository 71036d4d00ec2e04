#pragma once
// The classes, structs and unions that C++ source files define, by fully qualified name, read from
// the text itself (no compiler, so it runs in a moment over the whole tree). A definition is a
// class head followed by its body ("struct X {", "class X final : public Y {"); declarations
// ("class X;", "friend class X;"), template parameters, elaborated types and enums are not.
//
// Left out, because they are no name two files can share: classes in an anonymous namespace,
// classes inside a function body, and explicit or partial specialisations ("struct hash<X> {").
// Comments, string and character literals (raw ones included) are skipped. Preprocessor branches
// are kept apart: two definitions in one file, in the "#if" and the "#else" of one conditional,
// are one definition each way the file compiles.
//
//   ClassDefinitions defs;
//   defs.scanTree("src");
//   for (const auto& [name, places] : defs.duplicates()) ...
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::test {

class ClassDefinitions {
 public:
  struct Place {
    std::string file;
    int line = 0;
    // The enclosing preprocessor conditionals: (which conditional of the file, which branch).
    std::vector<std::pair<int, int>> branches;
  };

  // Adds the definitions in one file's text; `file` names it in the places.
  void scan(const std::string& file, std::string_view text);
  // Adds every .h, .hpp and .cpp file under `root`, named by its path relative to `root`.
  void scanTree(const std::filesystem::path& root);

  // Every definition found, by fully qualified name ("qv::ui::Button").
  const std::map<std::string, std::vector<Place>>& definitions() const { return definitions_; }
  // The names defined more than once: in two files, or twice in one file where both can compile.
  std::map<std::string, std::vector<Place>> duplicates() const;

 private:
  std::map<std::string, std::vector<Place>> definitions_;
};

}  // namespace qv::test
