#include "engine/device/DataFolderNames.h"

#include "engine/core/SlashPath.h"

namespace qv {
namespace {

// Whether the first parts of `name` match all of `parts`.
bool leadingPartsMatch(const std::vector<std::string_view>& name, const std::vector<std::string_view>& parts) {
  if (name.size() < parts.size()) return false;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!DataFolderNames::partMatches(name[i], parts[i])) return false;
  }
  return true;
}

}  // namespace

bool DataFolderNames::add(std::string name) {
  names_.push_back(std::move(name));
  return true;
}

void DataFolderNames::addAll(const DataFolderNames& other) {
  names_.insert(names_.end(), other.names_.begin(), other.names_.end());
}

bool DataFolderNames::partMatches(std::string_view pattern, std::string_view part) {
  // Greedy matching with one point to come back to: the last '*' seen.
  size_t p = 0, s = 0, star = std::string_view::npos, resume = 0;
  while (s < part.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = s;
    } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == part[s])) {
      ++p;
      ++s;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      s = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool DataFolderNames::ownsFile(std::string_view relative) const {
  const auto parts = slashParts(relative);
  for (const std::string& name : names_) {
    if (name.empty() || name.back() == '/') continue;
    const auto nameParts = slashParts(name);
    if (nameParts.size() == parts.size() && leadingPartsMatch(nameParts, parts)) return true;
  }
  return false;
}

bool DataFolderNames::ownsFolder(std::string_view relative) const {
  const auto parts = slashParts(relative);
  for (std::string_view name : names_) {
    const bool folder = !name.empty() && name.back() == '/';
    if (folder) name.remove_suffix(1);
    const auto nameParts = slashParts(name);
    // The folder itself, or one on the way to a named file or folder.
    if ((nameParts.size() > parts.size() || (folder && nameParts.size() == parts.size())) &&
        leadingPartsMatch(nameParts, parts)) {
      return true;
    }
  }
  return false;
}

DataFolderNames& DataFolderNames::game() {
  static DataFolderNames names;
  return names;
}

}  // namespace qv
