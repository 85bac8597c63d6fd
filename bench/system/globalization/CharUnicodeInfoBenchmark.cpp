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

// Console output plus, at the end, GetUnicodeCategory's time as a multiple of ICU's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // One time per benchmark: the mean when repetitions are aggregated (it is reported
    // after the single runs), else the run's own.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean") {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      } else if (run.run_type == Run::RT_Iteration &&
                 !times_.contains(run.run_name.function_name)) {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto ours = times_.find("BM_GetUnicodeCategory");
    const auto icu = times_.find("BM_IcuCharType");
    if (ours != times_.end() && icu != times_.end() && icu->second > 0) {
      std::printf("GetUnicodeCategory / u_charType time ratio: %.2f\n", ours->second / icu->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
