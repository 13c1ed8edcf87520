// A target for the check of scripts/fuzz.sh: it crashes on the input "crash" and takes every
// other input, so the run fails on the seed of that name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 5 && std::memcmp(data, "crash", 5) == 0) std::abort();
  return 0;
}
