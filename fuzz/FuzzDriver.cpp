// Runs a fuzz target without libFuzzer: every file of the seed corpus folder given as the only
// argument, then kMutations inputs made from them by seeded random edits (byte flips, inserts,
// deletes, splices of two seeds). Deterministic, so a failure repeats; the sanitizers do the
// checking.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Defined by the fuzz target linked with this driver, so each program runs one target.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kMutations = 20000;
constexpr std::size_t kMaxSize = 4096;

// The size is passed along because inputs may hold zero bytes.
void run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Applies one to four edits to a copy of a random seed. The seed list must not be empty, or the
// modulo divides by zero; main checks this first.
std::string mutate(std::mt19937& rng, const std::vector<std::string>& seeds) {
  std::string s = seeds[rng() % seeds.size()];
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits; ++e) {
    // The position may equal the size, which lets inserts append. Flips and deletes need a byte
    // there, so at the end they do nothing.
    const std::size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
    switch (rng() % 5) {
      case 0:
        if (!s.empty() && at < s.size()) s[at] = static_cast<char>(s[at] ^ (1u << (rng() % 8)));
        break;
      case 1: s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(rng() % 256)); break;
      case 2:
        // Removes one to four bytes; erase stops at the end of the string if fewer remain.
        if (at < s.size()) s.erase(at, 1 + rng() % 4);
        break;
      case 3: {
        const std::string& other = seeds[rng() % seeds.size()];
        const std::size_t from = other.empty() ? 0 : rng() % other.size();
        // Splices in 0 to 15 bytes, fewer when the other seed ends sooner.
        s.insert(at, other.substr(from, rng() % 16));
        break;
      }
      default: {
        // Whole JSON tokens reach parser states that random bytes seldom would.
        static const char* tokens[] = {"{", "}", "[", "]", "\"", ":", ",", "1", "0", "-", "e", ".", "null", "1e308"};
        s.insert(at, tokens[rng() % std::size(tokens)]);
        break;
      }
    }
  }
  // The cap comes after the edits and applies to mutated inputs; the seeds themselves run at full
  // length.
  if (s.size() > kMaxSize) s.resize(kMaxSize);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  std::vector<std::string> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "no seed inputs in %s\n", argv[1]);
    return 2;
  }
  for (const auto& seed : seeds) run(seed);
  // One generator serves the whole run, so each mutation depends on the draws before it.
  std::mt19937 rng(20251006);
  for (int i = 0; i < kMutations; ++i) run(mutate(rng, seeds));
  std::printf("%zu seeds and %d mutations passed\n", seeds.size(), kMutations);
  return 0;
}
