// DateTime text and week numbers against their usual C++ counterparts:
//   ToString(u"yyyy-MM-dd HH:mm:ss") (invariant culture) against {fmt}'s
//     fmt::format("{:%Y-%m-%d %H:%M:%S}", tm) into a std::string;
//   ParseExact of that text and pattern against std::get_time into a std::tm (one
//     std::istringstream, given each text in turn);
//   Calendar::GetWeekOfYear (FirstFourDayWeek, Monday) against an ISO week from
//     std::chrono::year_month_day and weekday.
// Each side gets the same instants (years 1970 to 2099) and starts from the same
// representation: DateTime for ours, the std::tm or the day count for theirs. After
// the runs the program prints the ratios of the times.
#include <benchmark/benchmark.h>
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "orbel/system/DateTime.h"
#include "orbel/system/globalization/DateTimeFormatInfo.h"
#include "orbel/system/globalization/GregorianCalendar.h"
#include "support/RatioReporter.h"

namespace {

using orbel::system::DateTime;
using orbel::system::IFormatProvider;
using orbel::system::Ref;
using orbel::system::String;
using orbel::system::globalization::CalendarWeekRule;
using orbel::system::globalization::DateTimeFormatInfo;

constexpr int64_t kTicksPerSecond = 1'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr int64_t kUnixEpochDays = 719'162;  // 0001-01-01 to 1970-01-01
constexpr char16_t kPattern[] = u"yyyy-MM-dd HH:mm:ss";

// Whole seconds from 1970 to 2099 (a linear congruential sequence), the same each run.
const std::vector<DateTime>& Samples() {
  static const std::vector<DateTime> samples = [] {
    std::vector<DateTime> times;
    const int64_t first = DateTime(1970, 1, 1).Ticks() / kTicksPerSecond;
    const int64_t count = DateTime(2100, 1, 1).Ticks() / kTicksPerSecond - first;
    uint64_t state = 0x2545F4914F6CDD1Dull;
    for (int i = 0; i < 1024; ++i) {
      state = state * 6364136223846793005ull + 1442695040888963407ull;
      const auto second = static_cast<int64_t>((state >> 11) % static_cast<uint64_t>(count));
      times.emplace_back((first + second) * kTicksPerSecond);
    }
    return times;
  }();
  return samples;
}

std::tm TmOf(DateTime t) {
  std::tm tm{};
  tm.tm_year = t.Year() - 1900;
  tm.tm_mon = t.Month() - 1;
  tm.tm_mday = t.Day();
  tm.tm_hour = t.Hour();
  tm.tm_min = t.Minute();
  tm.tm_sec = t.Second();
  tm.tm_wday = static_cast<int>(t.DayOfWeek());
  return tm;
}

const Ref<IFormatProvider>& Invariant() {
  static const Ref<IFormatProvider> provider = DateTimeFormatInfo::InvariantInfo();
  return provider;
}

void BM_ToString(benchmark::State& state) {
  const std::vector<DateTime>& times = Samples();
  const Ref<IFormatProvider>& provider = Invariant();
  size_t i = 0;
  for (auto _ : state) {
    String text = times[i++ & 1023].ToString(kPattern, provider);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ToString);

void BM_FmtFormat(benchmark::State& state) {
  std::vector<std::tm> tms;
  for (const DateTime& t : Samples()) tms.push_back(TmOf(t));
  size_t i = 0;
  for (auto _ : state) {
    std::string text = fmt::format("{:%Y-%m-%d %H:%M:%S}", tms[i++ & 1023]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FmtFormat);

void BM_ParseExact(benchmark::State& state) {
  std::vector<String> texts;
  for (const DateTime& t : Samples()) texts.push_back(t.ToString(kPattern, Invariant()));
  const Ref<IFormatProvider>& provider = Invariant();
  size_t i = 0;
  for (auto _ : state) {
    DateTime parsed = DateTime::ParseExact(texts[i++ & 1023], kPattern, provider);
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(BM_ParseExact);

void BM_GetTime(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const DateTime& t : Samples()) texts.push_back(fmt::format("{:%Y-%m-%d %H:%M:%S}", TmOf(t)));
  std::istringstream in;
  size_t i = 0;
  for (auto _ : state) {
    in.clear();
    in.str(texts[i++ & 1023]);
    std::tm tm{};
    in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
    benchmark::DoNotOptimize(tm);
  }
}
BENCHMARK(BM_GetTime);

void BM_GetWeekOfYear(benchmark::State& state) {
  const std::vector<DateTime>& times = Samples();
  const orbel::system::globalization::GregorianCalendar calendar;
  const orbel::system::globalization::Calendar& base = calendar;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(base.GetWeekOfYear(times[i++ & 1023], CalendarWeekRule::FirstFourDayWeek,
                                                orbel::system::DayOfWeek::Monday));
  }
}
BENCHMARK(BM_GetWeekOfYear);

// ISO 8601: the week of the Thursday of the day's week, counted in that Thursday's year.
unsigned ChronoIsoWeek(std::chrono::sys_days day) {
  using namespace std::chrono;
  const sys_days thursday = day + days(4 - static_cast<int>(weekday(day).iso_encoding()));
  const year_month_day date(thursday);
  return static_cast<unsigned>((thursday - sys_days(date.year() / January / 1)).count() / 7 + 1);
}

void BM_ChronoIsoWeek(benchmark::State& state) {
  std::vector<int64_t> days;
  for (const DateTime& t : Samples()) days.push_back(t.Ticks() / kTicksPerDay - kUnixEpochDays);
  size_t i = 0;
  for (auto _ : state) {
    const std::chrono::sys_days day{std::chrono::days(days[i++ & 1023])};
    benchmark::DoNotOptimize(ChronoIsoWeek(day));
  }
}
BENCHMARK(BM_ChronoIsoWeek);

// The counterparts must give the same answers before their times mean anything.
bool CounterpartsAgree() {
  for (const DateTime& t : Samples()) {
    const String ours = t.ToString(kPattern, Invariant());
    const std::string theirs = fmt::format("{:%Y-%m-%d %H:%M:%S}", TmOf(t));
    if (ours.ToUtf8() != theirs || DateTime::ParseExact(ours, kPattern, Invariant()) != t) {
      std::fprintf(stderr, "text disagrees: %s and %s\n", ours.ToUtf8().c_str(), theirs.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!CounterpartsAgree()) return 1;
  orbel::bench::RatioReporter reporter({
      {"BM_ToString", "BM_FmtFormat", "ToString / fmt::format"},
      {"BM_ParseExact", "BM_GetTime", "ParseExact / std::get_time"},
      {"BM_GetWeekOfYear", "BM_ChronoIsoWeek", "GetWeekOfYear / chrono ISO week"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
