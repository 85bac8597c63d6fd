// The clock (clock_gettime) and the current zone: its IANA name from TZ or
// /etc/localtime, mapped to the Windows key name by ICU's copy of CLDR's
// windowsZones table, and its record read from the registry.
#include "platform/SystemTime.h"

#include <unistd.h>
#include <unicode/timezone.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/portable/TimeZoneTree.h"
#include "platform/portable/TziRecord.h"

namespace orbel::platform {
namespace {

// 100-ns intervals from 1601-01-01 to 1970-01-01.
constexpr int64_t kFileTimeOfUnixEpoch = 116'444'736'000'000'000;

// The part of a path after its last "zoneinfo/" folder, or the path itself.
std::string_view AfterZoneinfo(std::string_view path) {
  constexpr std::string_view kFolder = "zoneinfo/";
  // The last occurrence is used, so "/usr/share/zoneinfo/Europe/Paris" gives "Europe/Paris"
  // whatever folders come before it.
  const size_t at = path.rfind(kFolder);
  return at == std::string_view::npos ? path : path.substr(at + kFolder.size());
}

// The IANA name of the current zone, or "" when none can be found. An empty TZ is
// UTC, as for the C library.
std::string CurrentIanaName() {
  // A TZ that is set decides the result even when it is empty; the files below are read only when
  // it is not set at all.
  if (const char* tz = std::getenv("TZ"); tz != nullptr) {
    std::string_view name = tz;
    // POSIX allows a leading colon, so ":Europe/Paris" and "Europe/Paris" name the same zone, and
    // ":" alone counts as empty.
    if (!name.empty() && name.front() == ':') name.remove_prefix(1);
    return name.empty() ? std::string("UTC") : std::string(AfterZoneinfo(name));
  }
  std::array<char, 4096> target{};
  const ssize_t length = ::readlink("/etc/localtime", target.data(), target.size() - 1);
  // readlink does not terminate the target, so its length bounds the view. It fails when
  // /etc/localtime is missing or is a regular file and not a link, and /etc/timezone is tried
  // next.
  if (length > 0) {
    return std::string(AfterZoneinfo(std::string_view(target.data(), static_cast<size_t>(length))));
  }
  std::ifstream file("/etc/timezone");
  std::string line;
  if (std::getline(file, line)) {
    // Trailing blanks and a carriage return would keep the name from matching; a line of nothing
    // else gives "".
    const size_t end = line.find_last_not_of(" \t\r");
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
  }
  return std::string();
}

// Returns "" for an empty name, for an ICU failure and for a zone that has no Windows equivalent,
// so the caller has a single case to test.
std::u16string WindowsIdOf(const std::string& ianaName) {
  if (ianaName.empty()) return std::u16string();
  const icu::UnicodeString id = icu::UnicodeString::fromUTF8(ianaName);
  icu::UnicodeString windowsId;
  UErrorCode status = U_ZERO_ERROR;
  icu::TimeZone::getWindowsID(id, windowsId, status);
  if (U_FAILURE(status)) return std::u16string();
  return std::u16string(windowsId.getBuffer(), static_cast<size_t>(windowsId.length()));
}

// True only when the value has exactly the expected type and size. readSize goes in as the
// buffer's capacity and comes back as the number of bytes stored, so a shorter value is refused
// too.
bool ReadValue(HKEY key, const char16_t* name, void* data, DWORD size, DWORD type) {
  DWORD readType = 0;
  DWORD readSize = size;
  return RegQueryValueExW(key, name, nullptr, &readType, static_cast<BYTE*>(data), &readSize) ==
             ERROR_SUCCESS &&
         readType == type && readSize == size;
}

// A REG_SZ value into a 32-unit name field, cut to 31 units and terminated.
void ReadName(HKEY key, const char16_t* name, WCHAR (&field)[32]) {
  std::array<char16_t, 256> text{};
  DWORD type = 0;
  // One unit less than the array is offered, so the last unit stays zero. A value longer than that
  // makes the query fail.
  auto size = static_cast<DWORD>(sizeof(char16_t) * (text.size() - 1));
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ) {
    // The field is left untouched here; the caller has zeroed it, so it reads as an empty name.
    return;
  }
  std::u16string_view value(text.data(), size / sizeof(char16_t));
  // The stored size normally counts the terminator, and registry data may also lack one. Cutting
  // at the first zero unit handles both, as find then gives npos and the whole value is kept.
  value = value.substr(0, value.find(u'\0'));
  value = value.substr(0, 31);
  std::memcpy(field, value.data(), value.size() * sizeof(char16_t));
  field[value.size()] = u'\0';
}

// The initialisers follow the member order of SYSTEMTIME, where the day of the week comes before
// the day.
SYSTEMTIME AsSystemTime(const portable::TziDate& date) {
  return {date.year, date.month, date.dayOfWeek, date.day,
          date.hour, date.minute, date.second,    date.milliseconds};
}

}  // namespace

void GetSystemTimeAsFileTime(FILETIME* time) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  // Seconds are scaled by 10,000,000 and nanoseconds divided by 100, which drops any remainder.
  // One second after the Unix epoch gives 116,444,736,010,000,000.
  const auto intervals = static_cast<uint64_t>(kFileTimeOfUnixEpoch + int64_t{now.tv_sec} * 10'000'000 +
                                               now.tv_nsec / 100);
  time->dwLowDateTime = static_cast<DWORD>(intervals);
  time->dwHighDateTime = static_cast<DWORD>(intervals >> 32);
}

// Finds the zone's IANA name, maps it to a registry key name, and fills info from that key's
// values. The result tells which half of the year is in force, or TIME_ZONE_ID_UNKNOWN when the
// zone has no daylight time or its data could not be read.
DWORD GetDynamicTimeZoneInformation(DYNAMIC_TIME_ZONE_INFORMATION* info) {
  if (info == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return TIME_ZONE_ID_INVALID;
  }
  // The later steps rely on this: the names copied with memcpy get their terminator from it, and
  // biases and dates not filled in stay zero.
  std::memset(info, 0, sizeof *info);
  std::u16string keyName = WindowsIdOf(CurrentIanaName());
  HKEY key = nullptr;
  const std::u16string path = std::u16string(portable::kTimeZonesPath) + u"\\" + keyName;
  // TimeZoneKeyName holds 128 units, so a name may have at most 127 to leave room for the
  // terminator. An empty name is caught before the open, since the path would then end in a bare
  // backslash.
  if (keyName.empty() || keyName.size() >= 128 ||
      RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    // Without a usable key the zone is reported as UTC: both names are set, the biases stay 0 and
    // TimeZoneKeyName stays empty.
    const std::u16string_view utc = u"Coordinated Universal Time";
    std::memcpy(info->StandardName, utc.data(), utc.size() * sizeof(char16_t));
    std::memcpy(info->DaylightName, utc.data(), utc.size() * sizeof(char16_t));
    return TIME_ZONE_ID_UNKNOWN;
  }
  // A TZI record is three 4-byte biases and two 16-byte dates: 12 + 32 = 44 bytes.
  std::array<uint8_t, 44> bytes{};
  const bool hasRecord = ReadValue(key, u"TZI", bytes.data(), 44, REG_BINARY);
  ReadName(key, u"Std", info->StandardName);
  ReadName(key, u"Dlt", info->DaylightName);
  RegCloseKey(key);
  std::memcpy(info->TimeZoneKeyName, keyName.data(), keyName.size() * sizeof(char16_t));
  // The names and the key name are already filled in at this point; only the biases and dates
  // remain zero.
  if (!hasRecord) return TIME_ZONE_ID_UNKNOWN;

  const portable::TziRecord record = portable::TziRecord::FromBytes(bytes);
  info->Bias = record.bias;
  info->StandardBias = record.standardBias;
  info->DaylightBias = record.daylightBias;
  info->StandardDate = AsSystemTime(record.standardDate);
  info->DaylightDate = AsSystemTime(record.daylightDate);
  if (!record.HasDaylightTime()) return TIME_ZONE_ID_UNKNOWN;
  using namespace std::chrono;
  const auto now = system_clock::now();
  const int year = static_cast<int>(year_month_day(floor<days>(now)).year());
  const int64_t utcMs = duration_cast<milliseconds>(now.time_since_epoch()).count();
  // Bias is what must be added to local time to get UTC, so its sign is opposite to the offset's.
  // With a bias of -60, an offset of 60 minutes means standard time, and 120 means daylight time.
  return portable::RecordOffsetMinutes(record, year, utcMs) == -record.bias ? TIME_ZONE_ID_STANDARD
                                                                           : TIME_ZONE_ID_DAYLIGHT;
}

}  // namespace orbel::platform
