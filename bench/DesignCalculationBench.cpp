// THullplan::Calculate runs on every keystroke of the designer; it must allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "model/Ship.h"
#include "model/Tables.h"
#include "platform/Messages.h"

namespace {
// The replaced operator new below raises this count throughout the program, so only the difference
// between two readings says anything about one stretch of code. Relaxed order is enough because
// the count guards no other data.
std::atomic<long> allocations{0};
}

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for a size of 0, so such a request asks for one byte and null can only
  // mean failure.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so the plain and the sized delete must
// both hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
const std::string kData = SD_PROGRAM_DIR "Data/";

void LoadTables() {
  LoadSpeedHPTable(kData);
  LoadOrdnanceTable(kData);
}

void BM_Calculate(benchmark::State& state) {
  LoadTables();
  ScopedMessageRecorder messages;
  THullplan ship;
  ship.ClearSpecials();
  ship.SetDisplacementAndSpeed(27500, 21);
  ship.SetArmor(12, 3, 6, 2, 11, 6, 11, 4);
  ship.SetDesignOptions(0, 2, 0, 0, false);
  ship.SetSecondaryArmament(16, 12, 0, 1);
  ship.SetFireControl(3);
  ship.SetTPS(2);
  ship.Calibre = {0, 15, 6, 3};
  ship.TorpedoCalibre = 21;
  const char positions[] = "A12BCDEFGHIJKLQRSTVWX34Y";
  for (int i = 0; i < 24; ++i) {
    auto t = std::make_unique<TTurret>();
    // Gun counts run 1, 2, 3, 4 and start again, so the 24 turrets hold six of each size.
    t->Guns = 1 + i % 4;
    t->Pos = positions[i];
    ship.AddTurret(std::move(t));
  }
  for (char pos : {'F', 'G', 'L', 'M'}) {
    auto m = std::make_unique<TTorpedomount>();
    m->Tubes = 2;
    m->Pos = pos;
    ship.AddTorpedomount(std::move(m));
  }
  for (int i = 1; i <= 10; ++i) ship.Specials[i] = {"Special", i, 0, i};
  // Read once the design is complete, so that the tables, turrets and mounts built above do not
  // count towards the loop.
  const long before = allocations.load();
  for (auto _ : state) {
    ship.Calculate();
    benchmark::DoNotOptimize(ship.Weights.TotalWeight);
  }
  state.counters["allocations_per_run"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
  if (!messages.Log.empty()) state.SkipWithError("the design raised a message");
}
BENCHMARK(BM_Calculate);

void BM_LoadTables(benchmark::State& state) {
  for (auto _ : state) LoadTables();
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
