// GetUnicodeCategory over every BMP code unit, against ICU's u_charType (a trie lookup)
// as the yardstick. After the runs the program prints the ratio of the two times.
#include <benchmark/benchmark.h>
#include <unicode/uchar.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "orbel/system/globalization/CharUnicodeInfo.h"
#include "system/globalization/CharUnicodeInfoTable.h"
#include "support/RatioReporter.h"

namespace {

using orbel::system::globalization::CharUnicodeInfo;
using orbel::system::globalization::CharUnicodeInfoTable;

constexpr std::int64_t kUnits = 0x10000;

void BM_GetUnicodeCategory(benchmark::State& state) {
  for (auto _ : state) {
    for (std::uint32_t c = 0; c < kUnits; ++c) {
      benchmark::DoNotOptimize(CharUnicodeInfo::GetUnicodeCategory(static_cast<char16_t>(c)));
    }
  }
  state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(BM_GetUnicodeCategory);

void BM_IcuCharType(benchmark::State& state) {
  for (auto _ : state) {
    for (UChar32 c = 0; c < kUnits; ++c) benchmark::DoNotOptimize(u_charType(c));
  }
  state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(BM_IcuCharType);

// The other lookups over the BMP, for reference (no ICU counterpart measured).
void BM_UpperOf(benchmark::State& state) {
  for (auto _ : state) {
    for (char32_t c = 0; c < kUnits; ++c)
      benchmark::DoNotOptimize(CharUnicodeInfoTable::UpperOf(c));
  }
  state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(BM_UpperOf);

void BM_NumericValueOf(benchmark::State& state) {
  for (auto _ : state) {
    for (char32_t c = 0; c < kUnits; ++c) {
      benchmark::DoNotOptimize(CharUnicodeInfoTable::NumericValueOf(c));
    }
  }
  state.SetItemsProcessed(state.iterations() * kUnits);
}
BENCHMARK(BM_NumericValueOf);


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orbel::bench::RatioReporter reporter("BM_GetUnicodeCategory", "BM_IcuCharType", "GetUnicodeCategory / u_charType");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
