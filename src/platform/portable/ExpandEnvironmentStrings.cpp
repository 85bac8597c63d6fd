// ExpandEnvironmentStringsW over the process environment.
#include "platform/EnvironmentStrings.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Errors.h"

extern char** environ;

namespace orbel::platform {
namespace {

std::u16string FromUtf8(std::string_view text) {
  // One unit per input byte is always enough: sequences of one to three bytes become one unit, and
  // four bytes become two. A result that fills the string exactly only raises a warning, which
  // U_SUCCESS accepts.
  std::u16string result(text.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, text.data(),
                       static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
  result.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
  return result;
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  // The length check comes first, so names that are equal only after a folding that changes
  // length, such as "ß" and "ss", do not match.
  return a.size() == b.size() &&
         u_strCaseCompare(a.data(), static_cast<int32_t>(a.size()), b.data(),
                          static_cast<int32_t>(b.size()), U_FOLD_CASE_DEFAULT, &status) == 0 &&
         U_SUCCESS(status);
}

// The value of the environment variable name, matched without regard to case as on
// Windows (an exact match wins).
std::optional<std::u16string> Variable(std::u16string_view name) {
  // An empty name comes from "%%", which therefore stays as written. A name with '=' could not
  // match, since entry names end at the first '='.
  if (name.empty() || name.find(u'=') != std::u16string_view::npos) {
    return std::nullopt;
  }
  std::optional<std::u16string> caseless;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos || equals == 0) {
      continue;
    }
    const std::u16string entryName = FromUtf8(text.substr(0, equals));
    if (entryName == name) {
      return FromUtf8(text.substr(equals + 1));
    }
    // Only the first caseless match is kept, and the loop goes on because a later exact match must
    // win: for PATH, an entry Path is passed over if PATH follows.
    if (!caseless && EqualIgnoringCase(entryName, name)) {
      caseless = FromUtf8(text.substr(equals + 1));
    }
  }
  return caseless;
}

}  // namespace

// Returns the units needed including the terminator, whether or not anything was written, so a
// caller detects a short buffer by a result above size. Zero means failure.
DWORD ExpandEnvironmentStringsW(LPCWSTR source, LPWSTR destination, DWORD size) {
  if (source == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::u16string_view text(source);
  std::u16string result;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find(u'%', at);
    if (open == std::u16string_view::npos) {
      result.append(text.substr(at));
      break;
    }
    result.append(text.substr(at, open - at));
    const size_t close = text.find(u'%', open + 1);
    if (close == std::u16string_view::npos) {
      result.append(text.substr(open));  // a lone '%' stays
      break;
    }
    const std::optional<std::u16string> value = Variable(text.substr(open + 1, close - open - 1));
    // An unknown %NAME% stays as written, and scanning goes on after it.
    result.append(value ? std::u16string_view(*value) : text.substr(open, close - open + 1));
    // Resuming behind the closing '%' means inserted values are not expanded again. With A
    // unknown, "%A%B%" keeps "%A%", then B is plain text and the last '%' stands alone.
    at = close + 1;
  }
  const auto required = static_cast<DWORD>(result.size() + 1);
  if (destination != nullptr && required <= size) {
    std::copy(result.begin(), result.end(), destination);
    destination[result.size()] = u'\0';
  }
  return required;
}

}  // namespace orbel::platform
