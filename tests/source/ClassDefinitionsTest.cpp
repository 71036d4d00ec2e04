// One class per name: no fully qualified class name is defined twice in the libraries' sources
// (two definitions of one name are an ODR violation the linker does not report for static
// libraries), and the scanner that checks it finds a second definition wherever it hides.
#include "source/ClassDefinitions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/resource/FileLocations.h"

namespace class_definitions_test {

using qv::test::ClassDefinitions;

std::string describe(const std::map<std::string, std::vector<ClassDefinitions::Place>>& duplicates) {
  std::ostringstream out;
  for (const auto& [name, places] : duplicates) {
    out << name << " is defined " << places.size() << " times:";
    for (const auto& p : places) out << " " << p.file << ":" << p.line;
    out << "\n";
  }
  return out.str();
}

TEST(ClassDefinitions, EveryClassOfTheLibrariesIsDefinedOnce) {
  ClassDefinitions defs;
  defs.scanTree(qv::FileLocations::current().root / "src");
  EXPECT_TRUE(defs.duplicates().empty()) << describe(defs.duplicates());
  // The scan reads the tree it should: classes of every layer, each found once.
  for (const char* name : {"qv::ScrollerMove", "qv::ui::Button", "qv::DressUp", "qv::AdsManager", "qv::PngCodec"}) {
    const auto found = defs.definitions().find(name);
    ASSERT_NE(found, defs.definitions().end()) << name;
    EXPECT_EQ(found->second.size(), 1u) << name;
  }
}

struct File {
  const char* name;
  const char* text;
};

std::map<std::string, std::vector<ClassDefinitions::Place>> duplicatesIn(const std::vector<File>& files) {
  ClassDefinitions defs;
  for (const File& f : files) defs.scan(f.name, f.text);
  return defs.duplicates();
}

TEST(ClassDefinitions, ASecondDefinitionIsFoundWhereverItHides) {
  struct Case {
    const char* what;
    std::vector<File> files;
    const char* name;
  };
  const Case cases[] = {
      {"two headers",
       {{"game/flow/ScrollerMove.h", "namespace qv {\nclass ScrollerMove : public Script<ScrollerMove> {\n public:\n  void onEnable() override;\n};\n}"},
        {"game/studio/ScrollerMove.h", "namespace qv {\nclass ScrollerMove : public Script<ScrollerMove> {};\n}  // namespace qv"}},
       "qv::ScrollerMove"},
      {"one inside another file's source, after functions and lambdas",
       {{"a.h", "namespace qv { struct Mover { int x; }; }"},
        {"b.cpp", "#include \"a.h\"\nnamespace qv {\nvoid f() { auto g = [] { return 1; }; }\nstruct Mover final {\n  float y;\n};\n}"}},
       "qv::Mover"},
      {"nested namespaces written two ways",
       {{"a.h", "namespace qv::ui { class Knob {}; }"}, {"b.h", "namespace qv {\nnamespace ui {\nclass Knob { };\n}\n}"}},
       "qv::ui::Knob"},
      {"a class inside a class",
       {{"a.h", "namespace qv { class Outer { struct Inner { int a; }; }; }"},
        {"b.h", "namespace qv { struct Outer::Inner { int b; }; }"}},
       "qv::Outer::Inner"},
      {"twice in one file", {{"a.h", "namespace qv {\nstruct Twice {};\nstruct Twice {};\n}"}}, "qv::Twice"},
      {"outside every namespace, with an attribute", {{"a.h", "struct [[nodiscard]] Plain {};"}, {"b.h", "struct Plain { int x; };"}}, "Plain"},
  };
  for (const Case& c : cases) {
    const auto found = duplicatesIn(c.files);
    ASSERT_EQ(found.size(), 1u) << c.what << "\n" << describe(found);
    EXPECT_EQ(found.begin()->first, c.name) << c.what;
  }
}

TEST(ClassDefinitions, WhatIsNoSecondDefinitionOfTheSameName) {
  struct Case {
    const char* what;
    std::vector<File> files;
  };
  const Case cases[] = {
      {"declarations, friends, template parameters, elaborated types and enums",
       {{"a.h", "namespace qv {\nclass Once;\nstruct Once { friend class Once; template <class T, class U> void f(class Other* o);\n"
                "  struct Once* self; };\nenum class Once2 : int { A };\ntemplate <template <class> class T> struct Holder {};\n}"},
        {"b.h", "namespace qv { class Once; enum class Once2 { B }; struct stat st; }"}}},
      {"anonymous namespaces and function bodies",
       {{"a.cpp", "namespace qv { namespace { struct Case { int a; }; } void f() { struct Step { int s; }; } }"},
        {"b.cpp", "namespace qv { namespace { struct Case { int b; }; } void g() { struct Step { int t; }; } }"}}},
      {"comments, strings and raw strings",
       {{"a.h", "namespace qv { struct Real {}; }"},
        {"b.h", "// struct Real {};\n/* namespace qv { struct Real {}; } */\nnamespace qv {\nconst char* s = \"struct Real {};\";\n"
                "const char* r = R\"x(namespace qv { struct Real {}; })x\";\nchar c = '{';\nint n = 1'000;\n}"}}},
      {"the two branches of one conditional",
       {{"a.cpp", "namespace qv {\n#if defined(HAVE_PNG)\nstruct Sink { int a; };\n#elif defined(HAVE_SDL)\nstruct Sink { int b; };\n#else\n"
                  "struct Sink { int c; };\n#endif\n}"}}},
      {"specialisations and the same name in other namespaces",
       {{"a.h", "namespace std { template <> struct hash<qv::Key> { size_t operator()(qv::Key) const; }; }\nnamespace qv { struct Key {}; }"},
        {"b.h", "namespace std { template <> struct hash<qv::Other> {}; }\nnamespace qv::ui { struct Key {}; }\nnamespace other { struct Key {}; }"}}},
  };
  for (const Case& c : cases) {
    const auto found = duplicatesIn(c.files);
    EXPECT_TRUE(found.empty()) << c.what << "\n" << describe(found);
  }
}

}  // namespace class_definitions_test
