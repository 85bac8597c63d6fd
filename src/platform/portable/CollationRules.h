// The tailoring rules and script order the portable backend gives ICU's collators, so
// that they weigh characters as the national-language services do.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/portable/LocaleNames.h"

namespace orbel::platform::portable {

// The rules of the locale's collators for word sort or string sort: the backend's
// rules for every locale (the order of the diacritics, the expansions, the dotless i
// outside Turkish and Azerbaijani, the supplementary symbols), then localeRules (the
// rules of the locale's ICU collator, which take precedence), then the backend's rules
// for the locale's language and sort variant, for word or string sort, and for the
// width and kana forms.
std::u16string TailoringRules(const LocaleEntry& locale, std::u16string_view localeRules,
                              bool wordSort);

// The order of the scripts, as ICU reorder codes: the same for every locale (the
// national-language services do not put the locale's own script first, as ICU's
// locales do), Latin first, then Greek, Cyrillic, ..., kana before Hebrew, ..., the
// scripts outside the BMP, Hangul and the ideographs last.
std::span<const int32_t> ScriptOrder();

// The part of that order that matters most, for collators that cannot take the whole:
// Hangul and the ideographs after every other script.
std::span<const int32_t> ShortScriptOrder();

}  // namespace orbel::platform::portable
