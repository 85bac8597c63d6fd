// Year, month and day from a tick count: the library's decomposition (400-, 100-, 4-
// and 1-year cycles, then a month search) against a civil-from-days conversion made of
// Euclidean affine functions (Neri and Schneider, 2021: multiplications and shifts,
// no search) as the yardstick. Both include the division of the ticks by the ticks
// of a day. After the runs the program prints the ratio of the times.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "internals/datetime/DateArithmetic.h"
#include "orbel/system/DateTime.h"
#include "support/RatioReporter.h"

namespace {

namespace dt = orbel::internals::datetime;
using orbel::system::DateTime;

// Days since 0001-01-01 to year, month and day with Euclidean affine functions (the
// library's FastDecomposeDate, which its date text uses).
dt::CivilDate EuclideanAffineCivil(uint32_t days) {
  return dt::FastDecomposeDate(int64_t{days} * dt::kTicksPerDay);
}

dt::CivilDate EuclideanAffineFromTicks(int64_t ticks) {
  return dt::FastDecomposeDate(ticks);
}

// Tick counts spread over the whole calendar (a linear congruential sequence), the
// same for every benchmark.
const std::vector<int64_t>& Samples() {
  static const std::vector<int64_t> samples = [] {
    std::vector<int64_t> ticks(4096);
    uint64_t state = 0x2545F4914F6CDD1Dull;
    for (int64_t& t : ticks) {
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      t = static_cast<int64_t>((state >> 4) % static_cast<uint64_t>(DateTime::kMaxTicks + 1));
    }
    return ticks;
  }();
  return samples;
}

void BM_DecomposeDate(benchmark::State& state) {
  const std::vector<int64_t>& ticks = Samples();
  for (auto _ : state) {
    for (int64_t t : ticks) {
      const dt::CivilDate date = dt::DecomposeDate(t);
      benchmark::DoNotOptimize(date);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ticks.size()));
}
BENCHMARK(BM_DecomposeDate);

void BM_EuclideanAffine(benchmark::State& state) {
  const std::vector<int64_t>& ticks = Samples();
  for (auto _ : state) {
    for (int64_t t : ticks) {
      const dt::CivilDate date = EuclideanAffineFromTicks(t);
      benchmark::DoNotOptimize(date);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ticks.size()));
}
BENCHMARK(BM_EuclideanAffine);

// The public accessors, each of which decomposes the date again (for reference).
void BM_DateTimeYearMonthDay(benchmark::State& state) {
  std::vector<DateTime> times;
  for (int64_t t : Samples()) times.emplace_back(t);
  for (auto _ : state) {
    for (const DateTime& time : times) {
      benchmark::DoNotOptimize(time.Year());
      benchmark::DoNotOptimize(time.Month());
      benchmark::DoNotOptimize(time.Day());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(times.size()));
}
BENCHMARK(BM_DateTimeYearMonthDay);

void BM_DateTimeYear(benchmark::State& state) {
  std::vector<DateTime> times;
  for (int64_t t : Samples()) times.emplace_back(t);
  for (auto _ : state) {
    for (const DateTime& time : times) benchmark::DoNotOptimize(time.Year());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(times.size()));
}
BENCHMARK(BM_DateTimeYear);

// The yardstick must agree with the library on every day before its time means anything.
bool YardstickAgrees() {
  for (uint32_t days = 0; days < static_cast<uint32_t>(dt::kDaysTo10000); ++days) {
    const dt::CivilDate a = EuclideanAffineCivil(days);
    const dt::CivilDate b = dt::DecomposeDate(days * dt::kTicksPerDay);
    if (a.year != b.year || a.month != b.month || a.day != b.day) {
      std::fprintf(stderr, "yardstick disagrees on day %u: %d-%d-%d, library %d-%d-%d\n", days,
                   a.year, a.month, a.day, b.year, b.month, b.day);
      return false;
    }
  }
  return true;
}


}  // namespace

int main(int argc, char** argv) {
  if (!YardstickAgrees()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orbel::bench::RatioReporter reporter("BM_DecomposeDate", "BM_EuclideanAffine", "DecomposeDate / Euclidean affine");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
