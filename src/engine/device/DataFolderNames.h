#pragma once
// The names of the files and folders the game writes into its data folder, relative to that
// folder, so that emptying it (`--fresh`) removes nothing the game did not write. Each writer adds
// its names beside the code that writes them, to the process's list:
//
//   const bool kOutboxNamed = DataFolderNames::game().add("outbox/*.jsonl");
//
// A name is a path of '/'-separated parts; within a part '*' stands for any run of characters
// and '?' for any one character. A name that ends in '/' is a folder the game makes, which may
// stay empty. The folders on the way to a named file are the game's too; nothing else in them is:
//
//   add("logs/system.log")   ownsFile("logs/system.log"), ownsFolder("logs")
//                            but not ownsFile("logs/notes.txt") nor ownsFolder("logs/old")
//
// Names are added while the program starts (static initialisation) and on the main thread.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class DataFolderNames {
 public:
  // Adds a name as above; true, so that a writer can add its names as it is initialised.
  bool add(std::string name);
  void addAll(const DataFolderNames& other);
  // `relative`: a path inside the data folder with '/' between its parts.
  bool ownsFile(std::string_view relative) const;
  bool ownsFolder(std::string_view relative) const;
  const std::vector<std::string>& names() const { return names_; }

  // Whether `part` (one part of a path) is matched by the pattern part `pattern`.
  static bool partMatches(std::string_view pattern, std::string_view part);
  // The list of everything this program's writers add.
  static DataFolderNames& game();

 private:
  std::vector<std::string> names_;
};

}  // namespace qv
