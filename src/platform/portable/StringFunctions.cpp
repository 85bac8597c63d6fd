// lstrlenW and lstrcmpiW over the portable comparison.
#include "platform/StringFunctions.h"

#include <string_view>

#include "platform/Collation.h"
#include "platform/Locale.h"

namespace orbel::platform {

int lstrlenW(LPCWSTR text) {
  return text == nullptr ? 0 : static_cast<int>(std::u16string_view(text).size());
}

int lstrcmpiW(LPCWSTR text1, LPCWSTR text2) {
  // Null sorts before any string and equals another null: null against "a" gives 0 - 1 = -1.
  if (text1 == nullptr || text2 == nullptr) return (text1 != nullptr) - (text2 != nullptr);
  const int result = CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, text1, -1, text2, -1,
                                     nullptr, nullptr, 0);
  // CompareStringEx returns 1, 2 or 3, so subtracting CSTR_EQUAL (2) gives -1, 0 or 1. A failure,
  // 0, stays 0.
  return result == 0 ? 0 : result - CSTR_EQUAL;
}

}  // namespace orbel::platform
