// A table line of ten million tab-separated fields (10 MB) must not take memory out of all
// proportion to the file: the loaders keep only the fields they read. Reports the bytes
// allocated per byte of the file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "model/Tables.h"

namespace {
std::atomic<long long> allocatedBytes{0};
}

void* operator new(std::size_t n) {
  allocatedBytes.fetch_add(static_cast<long long>(n), std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
void BM_LoadTableWithLongLine(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sdbench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string body = "header\r\n3000\t10\t11" + std::string(10'000'000, '\t') + "\r\n";
  std::ofstream(folder / "SpeedHPTable.dat", std::ios::binary) << body;
  std::ofstream(folder / "OrdnanceTable.dat", std::ios::binary) << body;
  const std::string path = folder.string() + "/";
  long long bytes = 0;
  for (auto _ : state) {
    const long long before = allocatedBytes.load();
    LoadSpeedHPTable(path);
    LoadOrdnanceTable(path);
    bytes += allocatedBytes.load() - before;
  }
  state.counters["allocated_per_file_byte"] =
      static_cast<double>(bytes) / static_cast<double>(state.iterations()) / (2.0 * static_cast<double>(body.size()));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadTableWithLongLine)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
