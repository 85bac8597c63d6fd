// The zones TimeZoneInfo keeps: Utc(), Local() and the zones found by id, with
// FindSystemTimeZoneById (by Windows or IANA id), GetSystemTimeZones and
// ClearCachedData.
#include "TimeZoneInfoCache.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "internals/datetime/RegistryTimeZones.h"
#include "internals/datetime/WindowsZoneIds.h"
#include "internals/registry/RegistryKey.h"
#include "internals/registry/RegistryKeyEnumerator.h"
#include "internals/registry/RegistryValues.h"
#include "internals/generics/ArrayAsList.h"
#include "orbel/system/Exceptions.h"
#include "platform/SystemTime.h"

namespace orbel::system {

namespace dt = internals::datetime;
namespace reg = internals::registry;

namespace {

// Ids are looked up without regard to ASCII letter case, without copying the id.
// The hash sets bit 0x20 of every unit, which makes the two cases of a letter alike
// (and some punctuation too, which equality then tells apart); four units go in
// at a time.
struct IdHash {
  using is_transparent = void;
  std::size_t operator()(std::u16string_view id) const noexcept {
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ id.size();
    size_t i = 0;
    auto mix = [&hash](uint64_t chunk) {
      hash = (hash ^ (chunk | 0x0020'0020'0020'0020ull)) * 0xFF51AFD7ED558CCDull;
      hash ^= hash >> 32;
    };
    for (; i + 4 <= id.size(); i += 4) {
      uint64_t chunk = 0;
      std::memcpy(&chunk, id.data() + i, sizeof chunk);
      mix(chunk);
    }
    uint64_t rest = 0;
    if (i < id.size()) std::memcpy(&rest, id.data() + i, (id.size() - i) * sizeof(char16_t));
    mix(rest);
    return static_cast<std::size_t>(hash);
  }
};

struct IdEqual {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const noexcept {
    return a == b || dt::EqualsIgnoringAsciiCase(a, b);
  }
};

struct ZoneCache {
  std::mutex mutex;
  std::unordered_map<std::u16string, Ref<TimeZoneInfo>, IdHash, IdEqual> byId;
  Ref<TimeZoneInfo> local;
  std::atomic<const TimeZoneInfo*> localZone{nullptr};
};

ZoneCache& Cache() {
  static ZoneCache cache;
  return cache;
}

Ref<TimeZoneInfo> Cached(std::u16string_view id) {
  ZoneCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  const auto found = cache.byId.find(id);
  return found == cache.byId.end() ? nullptr : found->second;
}

// Keeps zone under id unless another thread kept one first; returns the kept one.
Ref<TimeZoneInfo> Keep(std::u16string_view id, Ref<TimeZoneInfo> zone) {
  ZoneCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  return cache.byId.try_emplace(std::u16string(id), std::move(zone)).first->second;
}

// The zone under another id, with the same data.
Ref<TimeZoneInfo> Renamed(const TimeZoneInfo& zone, const String& id) {
  return std::make_shared<TimeZoneInfo>(id, zone.BaseUtcOffset(), zone.DisplayName(),
                                        zone.StandardName(), zone.DaylightName(),
                                        zone.GetAdjustmentRules(), false);
}

// The zone of id, read from the registry or through the IANA mapping; throws as
// FindSystemTimeZoneById does.
Ref<TimeZoneInfo> Load(const String& id) {
  if (dt::EqualsIgnoringAsciiCase(id.View(), u"UTC")) return TimeZoneInfo::Utc();
  // No key has an empty name, and a 0 would cut the key path short.
  if (id.empty() || id.View().find(u'\0') != std::u16string_view::npos) {
    throw TimeZoneNotFoundException();
  }
  Ref<TimeZoneInfo> zone;
  const Ref<Exception> failure = dt::TryGetTimeZoneByRegistryKey(id, zone);
  if (failure == nullptr) return zone;
  if (dynamic_cast<const TimeZoneNotFoundException*>(failure.get()) != nullptr) {
    if (const std::optional<dt::IanaMatch> match = dt::WindowsIdOfIanaId(id.View())) {
      return Renamed(*TimeZoneInfo::FindSystemTimeZoneById(String(match->windowsId)),
                     String(match->ianaId));
    }
    failure->Rethrow();
  }
  if (dynamic_cast<const InvalidTimeZoneException*>(failure.get()) != nullptr) failure->Rethrow();
  // A validation error of the zone's data.
  throw InvalidTimeZoneException(failure);
}

// A name field up to its first 0.
template <std::size_t N>
String NameOf(const char16_t (&name)[N]) {
  std::size_t length = 0;
  while (length < N && name[length] != u'\0') ++length;
  return String(std::u16string_view(name, length));
}

SYSTEMTIME AsSystemTime(const platform::SYSTEMTIME& time) {
  return {time.wYear, time.wMonth,  time.wDayOfWeek, time.wDay,
          time.wHour, time.wMinute, time.wSecond,    time.wMilliseconds};
}

// The zone the system says is current, or Utc().
Ref<TimeZoneInfo> FindLocal() {
  platform::DYNAMIC_TIME_ZONE_INFORMATION info{};
  if (platform::GetDynamicTimeZoneInformation(&info) == platform::TIME_ZONE_ID_INVALID) {
    return TimeZoneInfo::Utc();
  }
  try {
    String id = NameOf(info.TimeZoneKeyName);
    if (id.empty()) {
      // Systems before 6.0 give no key name: find the key of the record.
      TIME_ZONE_INFORMATION record;
      record.Bias = info.Bias;
      std::copy(std::begin(info.StandardName), std::end(info.StandardName), record.StandardName);
      record.StandardDate = AsSystemTime(info.StandardDate);
      record.StandardBias = info.StandardBias;
      std::copy(std::begin(info.DaylightName), std::end(info.DaylightName), record.DaylightName);
      record.DaylightDate = AsSystemTime(info.DaylightDate);
      record.DaylightBias = info.DaylightBias;
      id = TimeZoneInfo::FindIdFromTimeZoneInformation(record, false);
      if (id.IsNull()) return TimeZoneInfo::Utc();
    }
    const Ref<TimeZoneInfo> zone = TimeZoneInfo::FindSystemTimeZoneById(id);
    if (info.DynamicDaylightTimeDisabled != 0 && zone->SupportsDaylightSavingTime()) {
      return std::make_shared<TimeZoneInfo>(zone->Id(), zone->BaseUtcOffset(), zone->DisplayName(),
                                            zone->StandardName(), zone->DaylightName(),
                                            zone->GetAdjustmentRules(), true);
    }
    return zone;
  } catch (const TimeZoneNotFoundException&) {
  } catch (const InvalidTimeZoneException&) {
  }
  return TimeZoneInfo::Utc();
}

}  // namespace

namespace zone_cache {

const TimeZoneInfo* UtcZone() {
  static const TimeZoneInfo* const utc = TimeZoneInfo::Utc().get();
  return utc;
}

const TimeZoneInfo* LocalZone() {
  const TimeZoneInfo* local = Cache().localZone.load(std::memory_order_acquire);
  return local != nullptr ? local : TimeZoneInfo::Local().get();
}

}  // namespace zone_cache

Ref<TimeZoneInfo> TimeZoneInfo::Utc() {
  static const Ref<TimeZoneInfo> utc =
      CreateCustomTimeZone(String(u"UTC"), TimeSpan(), String(u"(UTC) Coordinated Universal Time"),
                           String(u"Coordinated Universal Time"));
  return utc;
}

Ref<TimeZoneInfo> TimeZoneInfo::Local() {
  ZoneCache& cache = Cache();
  {
    std::lock_guard lock(cache.mutex);
    if (cache.local != nullptr) return cache.local;
  }
  // Found outside the lock: finding it looks zones up by id.
  Ref<TimeZoneInfo> local = FindLocal();
  std::lock_guard lock(cache.mutex);
  if (cache.local == nullptr) {
    cache.local = std::move(local);
    cache.localZone.store(cache.local.get(), std::memory_order_release);
  }
  return cache.local;
}

void TimeZoneInfo::ClearCachedData() {
  ZoneCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  cache.byId.clear();
  cache.local = nullptr;
  cache.localZone.store(nullptr, std::memory_order_release);
}

Ref<TimeZoneInfo> TimeZoneInfo::FindSystemTimeZoneById(const String& id) {
  if (id.IsNull()) [[unlikely]] {
    detail::ThrowArgumentNull(String(u"id"));
  }
  if (Ref<TimeZoneInfo> zone = Cached(id.View())) return zone;
  return Keep(id.View(), Load(id));
}

Ref<TimeZoneInfo::SystemTimeZones> TimeZoneInfo::GetSystemTimeZones() {
  std::vector<Ref<TimeZoneInfo>> zones;
  reg::RegistryKey key;
  if (reg::OpenSubKey(platform::HKEY_LOCAL_MACHINE, dt::kTimeZonesKey, key)) {
    reg::RegistryKeyEnumerator(key.get()).Visit([&](std::u16string_view name) {
      Ref<TimeZoneInfo> zone = Cached(name);
      if (zone == nullptr && dt::EqualsIgnoringAsciiCase(name, u"UTC")) {
        zone = Keep(name, Utc());
      } else if (zone == nullptr &&
                 dt::TryGetTimeZoneByRegistryKey(String(name), zone) == nullptr) {
        zone = Keep(name, std::move(zone));
      }
      if (zone != nullptr) zones.push_back(std::move(zone));
      return 0;
    });
  }
  return std::make_shared<SystemTimeZones>(
      std::make_shared<internals::generics::ArrayAsList<Ref<TimeZoneInfo>>>(std::move(zones)));
}

bool TimeZoneInfo::TryConvertIanaIdToWindowsId(const String& ianaId, String& windowsId) {
  windowsId = String();
  if (ianaId.IsNull()) return false;
  const std::optional<dt::IanaMatch> match = dt::WindowsIdOfIanaId(ianaId.View());
  if (!match) return false;
  windowsId = String(match->windowsId);
  return true;
}

bool TimeZoneInfo::TryConvertWindowsIdToIanaId(const String& windowsId, String& ianaId) {
  return TryConvertWindowsIdToIanaId(windowsId, String(u""), ianaId);
}

bool TimeZoneInfo::TryConvertWindowsIdToIanaId(const String& windowsId, const String& region,
                                               String& ianaId) {
  ianaId = String();
  if (windowsId.IsNull()) return false;
  const std::optional<std::u16string_view> id =
      dt::IanaIdOfWindowsId(windowsId.View(), region.IsNull() ? std::u16string_view() : region.View());
  if (!id) return false;
  ianaId = String(*id);
  return true;
}

}  // namespace orbel::system
