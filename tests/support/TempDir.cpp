/*
 * Creates an empty directory whose name includes the process id, so parallel test processes do not
 * collide, and deletes it on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <unistd.h>

namespace qv::test {

TempDir::TempDir(const std::string& name) {
  const char* root = std::getenv("QV_TEST_TMP");
  std::filesystem::path base = root ? root : std::filesystem::temp_directory_path() / "qv-tests";
  path_ = base / (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // Passing an error code stops a failed delete from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace qv::test
