// Locale names and identifiers that no locale has: malformed, over-long, with
// unpaired surrogates, or with reserved bits set.
#pragma once

#include <string>
#include <vector>

#include "platform/Locale.h"

namespace orbel::tests {

struct BadLocaleName {
  const char* what;
  std::u16string name;
};

// Returned by value, so a test can append names of its own, as the collation tests do.
inline std::vector<BadLocaleName> BadLocaleNames() {
  const auto repeated = [](size_t count, char16_t unit) { return std::u16string(count, unit); };
  // As in Windows, the maximum counts the terminating zero: maxLength - 1 letters are the longest
  // name that fits, and maxLength letters leave no room for the zero.
  const size_t maxLength = platform::LOCALE_NAME_MAX_LENGTH;
  return {
      {"unknown language", u"qq-QQ"},
      {"unknown region", u"en-QQ"},
      {"doubled separator", u"en--US"},
      {"separator only", u"-"},
      {"leading space", u" en-US"},
      {"unpaired high surrogate", u"\xD800"},
      {"unpaired low surrogate inside", u"en-\xDC00S"},
      {"high surrogate at the end", u"en-U\xD83D"},
      {"letters of the maximum length", repeated(maxLength - 1, u'a')},
      {"letters filling the maximum", repeated(maxLength, u'a')},
      {"valid name padded past the maximum", u"en-US" + repeated(maxLength, u'x')},
      {"ten thousand units", repeated(10000, u'e')},
  };
}

struct BadLcid {
  const char* what;
  platform::LCID lcid;
};

// The low 10 bits of an LCID hold the language and the next 6 the sublanguage: 0xFC09 is language
// 9 with sublanguage 63.
inline constexpr BadLcid kBadLcids[] = {
    {"unassigned language", 0x000000FF},
    {"unassigned sublanguage", 0x0000FC09},
    {"reserved bits", 0x12345678},
    {"all bits", 0xFFFFFFFF},
    {"all but the sign bit", 0x7FFFFFFF},
};

}  // namespace orbel::tests
