#include "internals/locale/SystemLocales.h"

#include "internals/locale/LocaleNames.h"
#include "internals/locale/OsVersion.h"
#include "internals/locale/PlatformFailure.h"
#include "platform/Locale.h"

namespace orbel::internals::locale {
namespace {

using namespace platform;

struct NameEnumeration {
  bool neutral;
  bool specific;
  std::vector<system::String>* names;
};

BOOL ORBEL_WINAPI CollectName(LPWSTR name, DWORD kind, LPARAM param) {
  const auto& enumeration = *reinterpret_cast<const NameEnumeration*>(param);
  if ((kind & LOCALE_ALTERNATE_SORTS) != 0) return 1;
  if (((kind & LOCALE_NEUTRALDATA) != 0 && enumeration.neutral) ||
      ((kind & LOCALE_SPECIFICDATA) != 0 && enumeration.specific)) {
    enumeration.names->emplace_back(name);
  }
  return 1;
}

// The list the LCID enumeration's callback, which has no context, appends to: set
// for the length of one enumeration on the calling thread. (A plain pointer, so that
// the thread's end runs no destructor for it.)
thread_local std::vector<uint32_t>* collectedLcids = nullptr;

BOOL ORBEL_WINAPI CollectLcid(LPWSTR lcidText) {
  collectedLcids->push_back(ParseHexLcid(lcidText));
  return 1;
}

}  // namespace

SystemLocaleList EnumerateSystemLocales(bool neutral, bool specific) {
  SystemLocaleList list;
  if (IsOsAtLeast60()) {
    const DWORD flags = LOCALE_WINDOWS | LOCALE_SUPPLEMENTAL | (neutral ? LOCALE_NEUTRALDATA : 0) |
                        (specific ? LOCALE_SPECIFICDATA : 0);
    NameEnumeration enumeration{neutral, specific, &list.names};
    if (!EnumSystemLocalesEx(CollectName, flags, reinterpret_cast<LPARAM>(&enumeration), nullptr)) {
      ThrowLastPlatformError();
    }
    return list;
  }
  if (!specific) return list;
  std::vector<uint32_t>* const outer = collectedLcids;
  collectedLcids = &list.lcids;
  const BOOL ok = EnumSystemLocalesW(CollectLcid, LCID_SUPPORTED);
  collectedLcids = outer;
  if (!ok) ThrowLastPlatformError();
  return list;
}

}  // namespace orbel::internals::locale
