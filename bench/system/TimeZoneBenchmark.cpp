// Time-zone conversions and zone lookups against their peers: converting UTC times
// of "W. Europe Standard Time" against Abseil's absl::ToCivilSecond with the loaded
// zone "Europe/Berlin" (the same instants, 1970 to 2037); the offset of local times
// against the same; and the cached lookup of a zone by id against a lookup of the id
// in a std::unordered_map<std::u16string, Ref<TimeZoneInfo>>. Each returns what a
// caller gets (a DateTime, a TimeSpan, a civil time, a Ref). After the runs the
// program prints the three time ratios.
#include <benchmark/benchmark.h>

#include <absl/time/civil_time.h>
#include <absl/time/time.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "orbel/system/TimeZoneInfo.h"
#include "support/RatioReporter.h"

namespace {

using orbel::system::DateTime;
using orbel::system::DateTimeKind;
using orbel::system::Ref;
using orbel::system::String;
using orbel::system::TimeZoneInfo;

constexpr int64_t kUnixEpochTicks = 62'135'596'800'000'000;
constexpr char16_t kZoneId[] = u"W. Europe Standard Time";

// UTC instants spread over 1970 to 2037 (a linear congruential sequence), as
// microseconds since 1970; the same for every benchmark.
const std::vector<int64_t>& Instants() {
  static const std::vector<int64_t> instants = [] {
    std::vector<int64_t> values(4096);
    uint64_t state = 0x9E3779B97F4A7C15ull;
    const uint64_t span = uint64_t{68} * 365 * 86'400'000'000;
    for (int64_t& value : values) {
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      value = static_cast<int64_t>((state >> 11) % span);
    }
    return values;
  }();
  return instants;
}

Ref<TimeZoneInfo> Zone() { return TimeZoneInfo::FindSystemTimeZoneById(String(kZoneId)); }

void BM_ConvertTimeFromUtc(benchmark::State& state) {
  const Ref<TimeZoneInfo> zone = Zone();
  std::vector<DateTime> times;
  for (int64_t us : Instants()) times.emplace_back(us + kUnixEpochTicks, DateTimeKind::Utc);
  TimeZoneInfo::ConvertTimeFromUtc(times[0], zone);  // builds the zone's offsets
  for (auto _ : state) {
    for (const DateTime& time : times) {
      benchmark::DoNotOptimize(TimeZoneInfo::ConvertTimeFromUtc(time, zone));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(times.size()));
}
BENCHMARK(BM_ConvertTimeFromUtc);

void BM_GetUtcOffsetOfLocalTime(benchmark::State& state) {
  const Ref<TimeZoneInfo> zone = Zone();
  std::vector<DateTime> times;
  for (int64_t us : Instants()) times.emplace_back(us + kUnixEpochTicks);  // Unspecified: local
  zone->GetUtcOffset(times[0]);
  for (auto _ : state) {
    for (const DateTime& time : times) benchmark::DoNotOptimize(zone->GetUtcOffset(time));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(times.size()));
}
BENCHMARK(BM_GetUtcOffsetOfLocalTime);

void BM_AbslToCivilSecond(benchmark::State& state) {
  absl::TimeZone zone;
  if (!absl::LoadTimeZone("Europe/Berlin", &zone)) {
    state.SkipWithError("no zone Europe/Berlin");
    return;
  }
  std::vector<absl::Time> times;
  for (int64_t us : Instants()) times.push_back(absl::FromUnixMicros(us));
  for (auto _ : state) {
    for (const absl::Time& time : times) benchmark::DoNotOptimize(absl::ToCivilSecond(time, zone));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(times.size()));
}
BENCHMARK(BM_AbslToCivilSecond);

void BM_FindSystemTimeZoneByIdCached(benchmark::State& state) {
  const String id(kZoneId);
  Zone();  // cached from now on
  for (auto _ : state) benchmark::DoNotOptimize(TimeZoneInfo::FindSystemTimeZoneById(id));
}
BENCHMARK(BM_FindSystemTimeZoneByIdCached);

void BM_UnorderedMapLookup(benchmark::State& state) {
  std::unordered_map<std::u16string, Ref<TimeZoneInfo>> zones;
  const Ref<TimeZoneInfo::SystemTimeZones> all = TimeZoneInfo::GetSystemTimeZones();
  for (const Ref<TimeZoneInfo>& zone : *all) zones.emplace(std::u16string(zone->Id().View()), zone);
  const std::u16string id(kZoneId);
  for (auto _ : state) {
    const auto found = zones.find(id);
    Ref<TimeZoneInfo> zone = found->second;
    benchmark::DoNotOptimize(zone);
  }
}
BENCHMARK(BM_UnorderedMapLookup);

// The two must give the same local times before their times mean anything.
bool PeerAgrees() {
  absl::TimeZone berlin;
  if (!absl::LoadTimeZone("Europe/Berlin", &berlin)) return true;  // the benchmark reports it
  const Ref<TimeZoneInfo> zone = Zone();
  for (int64_t us : Instants()) {
    const DateTime local =
        TimeZoneInfo::ConvertTimeFromUtc(DateTime(us + kUnixEpochTicks, DateTimeKind::Utc), zone);
    const absl::CivilSecond civil = absl::ToCivilSecond(absl::FromUnixMicros(us), berlin);
    if (local.Year() != civil.year() || local.Month() != civil.month() || local.Day() != civil.day() ||
        local.Hour() != civil.hour() || local.Minute() != civil.minute() ||
        local.Second() != civil.second()) {
      std::fprintf(stderr, "the peer disagrees at %lld microseconds since 1970\n",
                   static_cast<long long>(us));
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!PeerAgrees()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orbel::bench::RatioReporter reporter({
      {"BM_ConvertTimeFromUtc", "BM_AbslToCivilSecond", "ConvertTimeFromUtc / absl::ToCivilSecond"},
      {"BM_GetUtcOffsetOfLocalTime", "BM_AbslToCivilSecond", "GetUtcOffset(local) / absl::ToCivilSecond"},
      {"BM_FindSystemTimeZoneByIdCached", "BM_UnorderedMapLookup",
       "FindSystemTimeZoneById (cached) / unordered_map lookup"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
