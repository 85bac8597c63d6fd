// Zones found, converted with and forgotten from many threads at once: every thread
// sees the same answers, and the zones' offset tables, built on first use by
// whichever thread comes first, are whole.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "orbel/system/TimeZoneInfo.h"

namespace orbel::system {
namespace {

TEST(TimeZoneThreadsTest, LookupsConversionsAndClearingAtOnce) {
  const char16_t* ids[] = {u"W. Europe Standard Time", u"Europe/Berlin", u"Pacific Standard Time",
                           u"America/Los_Angeles", u"Tokyo Standard Time", u"UTC"};
  const int64_t offsets[] = {2, 2, -7, -7, 9, 0};  // hours on 2024-07-01
  const DateTime noon(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 200; ++round) {
        const size_t which = static_cast<size_t>(t + round) % std::size(ids);
        const Ref<TimeZoneInfo> zone = TimeZoneInfo::FindSystemTimeZoneById(String(ids[which]));
        const DateTime local = TimeZoneInfo::ConvertTimeFromUtc(noon, zone);
        if (local.Hour() != 12 + offsets[which] || zone->IsAmbiguousTime(local)) ++wrong;
        if (TimeZoneInfo::ConvertTimeToUtc(local, zone).Ticks() != noon.Ticks()) ++wrong;
        if (DateTime::UtcNow().ToLocalTime().Kind() != DateTimeKind::Local &&
            TimeZoneInfo::Local() != TimeZoneInfo::Utc()) {
          ++wrong;
        }
        if (t == 0 && round % 50 == 0) TimeZoneInfo::ClearCachedData();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
}  // namespace orbel::system
