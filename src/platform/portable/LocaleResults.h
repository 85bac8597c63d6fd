// Shared pieces of the portable locale functions: how a locale argument is resolved
// and how results are handed back under the Windows contract.
#pragma once

#include <cstring>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/portable/LocaleNames.h"

namespace orbel::platform::portable {

inline constexpr BOOL kTrue = 1;
inline constexpr BOOL kFalse = 0;

// Sets the last error and returns 0 (FALSE), the failure result of every function.
inline int Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

// The locale of a name argument: null is the user default; nullptr when unknown.
inline const LocaleEntry* LocaleByName(LPCWSTR name) {
  if (name == nullptr) return &UserDefaultLocale();
  return FindLocaleByName(name);
}

// The locale of an LCID argument, the default pseudo-LCIDs resolved. Neutral LCIDs
// address their default specific locale (0x09 is en-US), as the LCID functions
// always have.
inline const LocaleEntry* LocaleByLcid(LCID lcid) {
  const LocaleEntry* entry = FindLocaleByLcid(ResolveDefaultLcid(lcid));
  return entry != nullptr ? &SpecificLocaleFor(*entry) : nullptr;
}

// Copies value and its terminator to data (capacity units); capacity 0 asks for the
// count. Writes nothing when the value does not fit.
inline int ReturnText(std::u16string_view value, LPWSTR data, int capacity) {
  const int count = static_cast<int>(value.size()) + 1;
  if (capacity == 0) return count;
  if (capacity < count) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(data, value.data(), value.size() * sizeof(char16_t));
  data[value.size()] = u'\0';
  return count;
}

// Writes a DWORD into the first two units of data (LOCALE_RETURN_NUMBER).
inline int ReturnNumber(DWORD value, LPWSTR data, int capacity) {
  constexpr int kCount = sizeof(DWORD) / sizeof(char16_t);
  if (capacity == 0) return kCount;
  if (capacity < kCount) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(data, &value, sizeof value);
  return kCount;
}

}  // namespace orbel::platform::portable
