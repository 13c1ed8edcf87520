// Reading the keys of one section in the order in which they stand must cost one header search
// and then one line test per key, so a run over a long section grows linearly with its length.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "battle/ListReader.h"
#include "platform/StringList.h"

namespace {

constexpr int kKeys = 16000;

std::string Key(int i) { return "Key" + std::to_string(i); }

// A section before and after the one read, so the reader has to keep inside its bounds.
TStringList SectionList(int keys) {
  TStringList list;
  list.Add("[Before]");
  list.Add("Key0=before");
  list.Add("[Read]");
  for (int i = 0; i < keys; ++i) list.Add(Key(i) + "=" + std::to_string(i));
  list.Add("[After]");
  list.Add("Key0=after");
  return list;
}

void BM_ReadSectionInOrder(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const TStringList list = SectionList(keys);
  std::vector<std::string> names;
  for (int i = 0; i < keys; ++i) names.push_back(Key(i));
  const std::string section = "Read";
  for (auto _ : state) {
    ResetListCache();
    int64_t sum = 0;
    for (const std::string& name : names) sum += ReadListInteger(list, section, name, -1);
    benchmark::DoNotOptimize(sum);
  }
  state.SetComplexityN(keys);
}
BENCHMARK(BM_ReadSectionInOrder)->Arg(1000)->Arg(4000)->Arg(kKeys)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
