// The language variants of the Gregorian calendar, numbered as the platform's
// calendar identifiers.
#pragma once

#include <cstdint>

namespace orbel::system::globalization {

enum class GregorianCalendarTypes : int32_t {
  // Names and patterns in the culture's own language.
  Localized = 1,
  // Names and patterns in English (United States).
  USEnglish = 2,
  // French names, as used in the Middle East.
  MiddleEastFrench = 9,
  // Arabic names.
  Arabic = 10,
  // English names transliterated into the culture's script.
  TransliteratedEnglish = 11,
  // French names transliterated into the culture's script.
  TransliteratedFrench = 12,
};

}  // namespace orbel::system::globalization
