// Runs a fuzz target's entry point over saved inputs without libFuzzer, so
// the seed corpora also run as ordinary tests in the g++ sanitizer build.
// Arguments are files or folders (every regular file inside, sorted).
//
// `--mutate N` then runs N more inputs made from those by blind mutation
// (bytes flipped, inserted, removed, repeated; two inputs spliced), from a
// fixed seed (`--seed S`, default 1), so a run is the same every time. It
// is a fuzzer without coverage guidance, for targets the libFuzzer build
// cannot link (the ones that drive the whole engine on Qt).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void RunBytes(const std::vector<uint8_t>& bytes) {
  // A heap block of exactly the input's size lets AddressSanitizer see reads
  // past the end, as it does under libFuzzer.
  auto exact = std::make_unique<uint8_t[]>(bytes.size() + (bytes.empty() ? 1 : 0));
  std::copy(bytes.begin(), bytes.end(), exact.get());
  LLVMFuzzerTestOneInput(exact.get(), bytes.size());
}

std::vector<std::vector<uint8_t>> seeds;

bool RunOne(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  RunBytes(bytes);
  seeds.push_back(std::move(bytes));
  return true;
}

std::vector<uint8_t> Mutate(std::mt19937_64& random) {
  auto below = [&random](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(random() % n); };
  std::vector<uint8_t> bytes = seeds[below(seeds.size())];
  const int steps = 1 + static_cast<int>(below(8));
  for (int i = 0; i < steps; ++i) {
    switch (below(6)) {
      case 0:
        if (!bytes.empty()) bytes[below(bytes.size())] ^= static_cast<uint8_t>(1u << below(8));
        break;
      case 1:
        if (!bytes.empty()) bytes[below(bytes.size())] = static_cast<uint8_t>(random());
        break;
      case 2:
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(below(bytes.size() + 1)),
                     static_cast<uint8_t>(random()));
        break;
      case 3:
        if (!bytes.empty()) {
          const size_t at = below(bytes.size());
          const size_t n = std::min(bytes.size() - at, 1 + below(16));
          bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        break;
      case 4:
        if (!bytes.empty() && bytes.size() < 4096) {
          const size_t at = below(bytes.size());
          const size_t n = std::min(bytes.size() - at, 1 + below(32));
          const std::vector<uint8_t> piece(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(below(bytes.size() + 1)),
                       piece.begin(), piece.end());
        }
        break;
      default: {
        const std::vector<uint8_t>& other = seeds[below(seeds.size())];
        const size_t keep = below(bytes.size() + 1);
        bytes.resize(keep);
        const size_t from = below(other.size() + 1);
        bytes.insert(bytes.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
      }
    }
  }
  if (bytes.size() > 4096) bytes.resize(4096);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
  size_t count = 0;
  size_t mutations = 0;
  uint64_t seed = 1;
  bool ok = true;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if ((option == "--mutate" || option == "--seed") && i + 1 < argc) {
      (option == "--mutate" ? mutations : seed) = std::stoull(argv[++i]);
      continue;
    }
    // Every name is found before any input runs: a target may change the
    // current folder.
    std::error_code ec;
    const fs::path arg = fs::absolute(argv[i], ec);
    if (fs::is_directory(arg, ec)) {
      std::vector<fs::path> found;
      for (const auto& entry : fs::directory_iterator(arg, ec))
        if (entry.is_regular_file()) found.push_back(entry.path());
      std::sort(found.begin(), found.end());
      inputs.insert(inputs.end(), found.begin(), found.end());
    } else {
      inputs.push_back(arg);
    }
  }
  for (const auto& f : inputs) ok = RunOne(f) && ok, ++count;
  std::mt19937_64 random(seed);
  for (size_t i = 0; i < mutations && !seeds.empty(); ++i) RunBytes(Mutate(random));
  std::printf("replayed %zu input(s), ran %zu mutated one(s)\n", count,
              seeds.empty() ? size_t{0} : mutations);
  if (count == 0) {
    std::fprintf(stderr, "no inputs given\n");
    return 1;
  }
  return ok ? 0 : 1;
}
