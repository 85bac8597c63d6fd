// The two conversions and their choice of level.
#include "internals/locale/LocaleNames.h"

#include <string>

#include "internals/interop/DownlevelLocaleNames.h"
#include "internals/locale/OsVersion.h"
#include "orbel/system/Exceptions.h"
#include "platform/Locale.h"

namespace orbel::internals::locale {
namespace {

using system::String;

uint32_t NeutralNamesFlag() {
  return IsOsAtLeast61() ? platform::LOCALE_ALLOW_NEUTRAL_NAMES : 0;
}

// A zero-terminated copy for the platform; nothing when the name holds a U+0000,
// which no locale name has and which the platform would take as the name's end.
bool ZeroTerminated(const String& name, std::u16string& out) {
  if (name.View().find(u'\0') != std::u16string_view::npos) return false;
  out.assign(name.View());
  return true;
}

}  // namespace

// The levels report a count that includes the terminator, so 1 means the empty name and becomes
// the absent string, like a failure.
String LcidToName(uint32_t lcid) {
  if (lcid == 0) return String(u"");
  char16_t buffer[platform::LOCALE_NAME_MAX_LENGTH];
  int32_t count = 0;
  if (IsOsAtLeast60()) {
    count = platform::LCIDToLocaleName(lcid, buffer, platform::LOCALE_NAME_MAX_LENGTH,
                                       NeutralNamesFlag());
  } else {
    // A missing library or entry point counts as a failed conversion and leads on to the library's
    // own converter; other exceptions pass through.
    try {
      count = interop::DownlevelLCIDToLocaleName(lcid, buffer, platform::LOCALE_NAME_MAX_LENGTH, 0);
    } catch (const system::DLLNotFoundException&) {
      count = 0;
    } catch (const system::EntryPointNotFoundException&) {
      count = 0;
    }
  }
  // Flags of 0 refuse neutral LCIDs, so 0x0009 ends as the absent string if it gets this far
  // unconverted.
  if (count <= 0) count = BuildNameFromLcid(lcid, buffer, platform::LOCALE_NAME_MAX_LENGTH, 0);
  if (count <= 1 || count > platform::LOCALE_NAME_MAX_LENGTH) return String();
  return String(buffer, static_cast<size_t>(count - 1));
}

uint32_t NameToLcid(const String& name) {
  if (name.empty()) return platform::LOCALE_INVARIANT;
  std::u16string nameZ;
  // Such a name gets 0 at once, without reaching FindLcidForName.
  if (!ZeroTerminated(name, nameZ)) return 0;
  uint32_t lcid = 0;
  if (IsOsAtLeast60()) {
    lcid = platform::LocaleNameToLCID(nameZ.c_str(), NeutralNamesFlag());
  } else {
    try {
      lcid = interop::DownlevelLocaleNameToLCID(nameZ.c_str(), 0);
    } catch (const system::DLLNotFoundException&) {
      lcid = 0;
    } catch (const system::EntryPointNotFoundException&) {
      lcid = 0;
    }
  }
  // The empty name has returned 0x7F by now, so a 0 here means that the chosen converter failed.
  if (lcid == 0) lcid = FindLcidForName(name);
  return lcid;
}

}  // namespace orbel::internals::locale
