#include "StoreSnapshot.h"

#include <filesystem>
#include <limits>

#include "engine/store/SettingsStore.h"

namespace qv::kill {
namespace {

// A set-aside copy beside the store: the store found the file damaged.
std::string setAsideCopy(const std::string& storePath) {
  namespace fs = std::filesystem;
  const fs::path file(storePath);
  std::error_code ec;
  const std::string prefix = file.filename().string() + ".corrupt-";
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().starts_with(prefix)) return it->path().filename().string();
  }
  return "";
}

}  // namespace

bool StoreSnapshot::read(const std::string& storePath, StoreValues& out, std::string& problem) {
  out.clear();
  SettingsStore store;
  const bool opened = store.open(storePath);
  for (const std::string& key : store.keys()) {
    // A key of another type reads as the fallback whatever it is; a whole number reads the same under both.
    const std::int32_t a = store.getInt(key, std::numeric_limits<std::int32_t>::min());
    const std::int32_t b = store.getInt(key, std::numeric_limits<std::int32_t>::max());
    if (a == b) out[key] = a;
  }
  store.close();
  if (!opened) return problem = "the store " + storePath + " did not open (see the [Store] line)", false;
  if (const std::string copy = setAsideCopy(storePath); !copy.empty()) {
    return problem = "the store was set aside as " + copy, false;
  }
  return true;
}

bool StoreSnapshot::write(const std::string& storePath, const std::vector<std::pair<std::string, std::int64_t>>& set,
                          const std::vector<std::string>& remove, std::string& problem) {
  SettingsStore store;
  if (!store.open(storePath)) return problem = "the store " + storePath + " did not open", false;
  for (const auto& [key, value] : set) store.setInt(key, static_cast<std::int32_t>(value));
  for (const std::string& key : remove) store.deleteKey(key);
  if (!store.flush()) return problem = "the store " + storePath + " did not take the run's preparation", false;
  store.close();
  return true;
}

}  // namespace qv::kill
