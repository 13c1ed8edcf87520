// Linked into every fuzz target in front of its own entry point (renamed SdFuzzTestOneInput):
// each input is first written to the file SD_FUZZ_LAST_INPUT names, so that an input that kills
// the target by a signal libFuzzer cannot catch (the kernel's out-of-memory killer, say) is still
// there afterwards; scripts/fuzz.sh keeps it.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

extern "C" int SdFuzzTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int fd = [] {
    const char* path = getenv("SD_FUZZ_LAST_INPUT");
    return path && *path ? ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
  }();
  if (fd >= 0) {
    size_t done = 0;
    while (done < size) {
      const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    // A failed truncation leaves a longer file whose first `size` bytes are the input.
    (void)!::ftruncate(fd, static_cast<off_t>(size));
  }
  return SdFuzzTestOneInput(data, size);
}
