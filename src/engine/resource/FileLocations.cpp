/*
 * Chooses the root folder for the program's art and data and remembers the choice. current() works
 * it out on first use by giving resolve() the stored override, the executable's folder and the two
 * build-time paths. setOverride() drops the remembered result, so the next current() decides
 * again.
 */
#include "engine/resource/FileLocations.h"

#include <optional>
#include <system_error>

#include "engine/core/Log.h"

// Set by the build for this one file: the bin-to-data path of an install and the build's root.
#ifndef QV_INSTALLED_FILES_FROM_EXE
#define QV_INSTALLED_FILES_FROM_EXE ""
#endif
#ifndef QV_BUILD_FILES_ROOT
#define QV_BUILD_FILES_ROOT ""
#endif

namespace qv {
namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

bool holdsSvg(const fs::path& folder) {
  std::error_code ec;
  if (!isFolder(folder)) return false;
  // An error ends the walk without throwing, and the folder then counts as having no art unless a
  // file was found before it. The extension must match exactly, so "a.SVG" is not enough.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".svg") return true;
  }
  return false;
}

fs::path executableFolder() {
  std::error_code ec;
  // Where this link can't be read, the empty path makes resolve() skip the installed case.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

struct State {
  fs::path overrideRoot{};
  std::optional<FileLocations> current{};
};

State& state() {
  static State s;
  return s;
}

}  // namespace

FileLocations FileLocations::resolve(const fs::path& overrideRoot, const fs::path& exeFolder,
                                     const fs::path& installedFromExe, const fs::path& buildRoot) {
  if (!overrideRoot.empty()) return {overrideRoot, Source::Override};
  if (!exeFolder.empty() && !installedFromExe.empty()) {
    // The path is tidied as text only: /usr/bin with ../share/x becomes /usr/share/x. It is used
    // only if it has a data folder.
    const fs::path installed = (exeFolder / installedFromExe).lexically_normal();
    if (isFolder(installed / "data")) return {installed, Source::Installed};
  }
  return {buildRoot, Source::Build};
}

std::string FileLocations::missingParts(const fs::path& root) {
  if (!isFolder(root)) return "the folder does not exist";
  const bool art = holdsSvg(root / "assets" / "svg");
  const bool data = isFolder(root / "data");
  if (art && data) return "";
  if (!art && !data) return "no art (assets/svg/*.svg) and no data folder (data/)";
  return art ? "no data folder (data/)" : "no art (assets/svg/*.svg)";
}

const FileLocations& FileLocations::current() {
  State& s = state();
  if (!s.current) {
    s.current = resolve(s.overrideRoot, executableFolder(), QV_INSTALLED_FILES_FROM_EXE, QV_BUILD_FILES_ROOT);
  }
  return *s.current;
}

void FileLocations::setOverride(const fs::path& root) {
  State& s = state();
  s.overrideRoot = root;
  // Destroys the value that current() returned by reference, so callers must not hold on to that
  // reference across this call.
  s.current.reset();
  if (root.empty()) return;
  if (const std::string missing = missingParts(root); !missing.empty()) {
    Log::warning(LogTag::Resources, "files folder " + root.string() + ": " + missing + "; running with what it has");
  }
}

}  // namespace qv
