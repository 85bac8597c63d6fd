// The clock and the current zone of the platform layer: the clock against the C++
// library's, and the zone record against the registry key it names.
#include "platform/SystemTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Errors.h"
#include "platform/registry/RegistryTestSupport.h"

namespace orbel::tests {
namespace {

using platform::DYNAMIC_TIME_ZONE_INFORMATION;

// 100-ns intervals from 1601-01-01 to 1970-01-01.
constexpr int64_t kUnixEpoch = 116'444'736'000'000'000;

// The key name is a fixed character array in the record, so the string ends at its first NUL;
// comparing strings then compares text, not array addresses.
std::u16string KeyName(const DYNAMIC_TIME_ZONE_INFORMATION& info) {
  return std::u16string(info.TimeZoneKeyName);
}

TEST(SystemTimeTest, ClockAgreesWithTheLibrarysClock) {
  using namespace std::chrono;
  // The platform's clock is read between two readings of the library's, so the test holds however
  // long the calls take.
  const int64_t before = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  platform::FILETIME now{};
  platform::GetSystemTimeAsFileTime(&now);
  const int64_t after = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // The high half is widened to 64 bits before the shift, which would otherwise lose it. One
  // second past 1970 gives 10,000,000 intervals, and dividing by 10 makes that 1,000,000
  // microseconds, the unit of `before` and `after`.
  const int64_t intervals =
      static_cast<int64_t>(uint64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime) - kUnixEpoch;
  // Windows' clock may lag by one of its ticks (about 16 ms).
  EXPECT_GE(intervals / 10, before - 20'000);
  EXPECT_LE(intervals / 10, after + 20'000);
}

TEST(SystemTimeTest, CurrentZoneIsARegistryKey) {
  EXPECT_EQ(platform::GetDynamicTimeZoneInformation(nullptr), platform::TIME_ZONE_ID_INVALID);
  // Read straight after the failing call, since a later platform call may replace the last error.
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_INVALID_PARAMETER);

  DYNAMIC_TIME_ZONE_INFORMATION info{};
  const platform::DWORD result = platform::GetDynamicTimeZoneInformation(&info);
  // TIME_ZONE_ID_INVALID is the largest DWORD, so this bound rules out failure as well as unknown
  // ids.
  EXPECT_LE(result, platform::TIME_ZONE_ID_DAYLIGHT);
  const std::u16string key = KeyName(info);
  // An empty name would leave only the parent path below, and opening that would prove nothing
  // about the zone.
  ASSERT_FALSE(key.empty());
  OpenKey zone(platform::HKEY_LOCAL_MACHINE, (std::u16string(kTimeZonesPath) + u"\\" + key).c_str());
  ASSERT_TRUE(zone);
  const std::optional<Tzi> tzi = ReadTzi(zone.get(), u"TZI");
  ASSERT_TRUE(tzi);
  EXPECT_EQ(info.Bias, tzi->bias);
  // Element 1 is the month of the date on which standard time begins. A zero month means the zone
  // has no daylight time, the case in which the call answers TIME_ZONE_ID_UNKNOWN.
  EXPECT_EQ(result == platform::TIME_ZONE_ID_UNKNOWN, tzi->standardDate[1] == 0);
}

#ifndef _WIN32
// The portable backend follows TZ.
class TzVariable {
 public:
  explicit TzVariable(const char* value) {
    // The value is copied because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", value, 1);
  }
  // A variable that was unset before is removed again, not left behind as an empty string.
  ~TzVariable() { old_ ? ::setenv("TZ", old_->c_str(), 1) : ::unsetenv("TZ"); }

 private:
  std::optional<std::string> old_;
};

TEST(SystemTimeTest, PortableZoneFollowsTz) {
  {
    // The inner block restores TZ before the loop below sets it anew.
    TzVariable tz("America/New_York");
    DYNAMIC_TIME_ZONE_INFORMATION info{};
    const platform::DWORD result = platform::GetDynamicTimeZoneInformation(&info);
    // Which of the two comes back depends on the day the test runs.
    EXPECT_TRUE(result == platform::TIME_ZONE_ID_STANDARD || result == platform::TIME_ZONE_ID_DAYLIGHT);
    EXPECT_EQ(KeyName(info), u"Eastern Standard Time");
    // Biases are minutes to add to local time to get UTC: 300 is UTC-5, and 300 - 60 = 240 is
    // UTC-4 in summer.
    EXPECT_EQ(info.Bias, 300);
    EXPECT_EQ(info.DaylightBias, -60);
    EXPECT_EQ(std::u16string(info.StandardName), u"Eastern Standard Time");
    EXPECT_EQ(std::u16string(info.DaylightName), u"Eastern Daylight Time");
    EXPECT_EQ(info.StandardDate.wMonth, 11);
    EXPECT_EQ(info.DaylightDate.wMonth, 3);
    EXPECT_EQ(info.DynamicDaylightTimeDisabled, 0);
  }
  // One is a name that does not exist, the other a POSIX rule string; both fall back to UTC with
  // no key name.
  for (const char* unknown : {"Nowhere/Else", "EST5EDT,M3.2.0,M11.1.0"}) {
    TzVariable tz(unknown);
    DYNAMIC_TIME_ZONE_INFORMATION info{};
    EXPECT_EQ(platform::GetDynamicTimeZoneInformation(&info), platform::TIME_ZONE_ID_UNKNOWN);
    EXPECT_EQ(KeyName(info), u"") << unknown;
    EXPECT_EQ(info.Bias, 0);
    EXPECT_EQ(std::u16string(info.StandardName), u"Coordinated Universal Time");
  }
}
#endif

}  // namespace
}  // namespace orbel::tests
