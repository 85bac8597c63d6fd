// Small helpers of the portable locale code over ICU's locale ids and codes.
#pragma once

#include <unicode/uloc.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace orbel::platform::portable {

// ASCII text (an ICU id, a language or region code) as UTF-16.
inline std::u16string Ascii16(std::string_view s) { return std::u16string(s.begin(), s.end()); }

// What one of ICU's id functions (uloc_getLanguage, uloc_addLikelySubtags, ...) makes
// of id; "" when it fails.
inline std::string Subtag(int32_t (*get)(const char*, char*, int32_t, UErrorCode*), const std::string& id) {
  char buffer[ULOC_FULLNAME_CAPACITY];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = get(id.c_str(), buffer, sizeof buffer, &status);
  if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return {};
  return std::string(buffer, static_cast<size_t>(n));
}

}  // namespace orbel::platform::portable
