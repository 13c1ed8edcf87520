// A target for the check of scripts/fuzz.sh: it is killed by SIGKILL, which libFuzzer cannot
// catch, on the first input shorter than the one before it (the seeds run in rising length, so
// that is an input after the longest seed). Before dying it writes the input to the file
// SD_FUZZ_CHECK_KILLED_BY names, for the check to compare with what the script kept.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static size_t previous = 0;
  if (size < previous) {
    if (const char* path = getenv("SD_FUZZ_CHECK_KILLED_BY")) {
      const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) {
        size_t done = 0;
        while (done < size) {
          const ssize_t n = ::write(fd, data + done, size - done);
          if (n <= 0) break;
          done += static_cast<size_t>(n);
        }
        ::close(fd);
      }
    }
    ::kill(::getpid(), SIGKILL);
  }
  previous = size;
  return 0;
}
