// Number settings for the tests: writable copies of the invariant culture's, set
// to the values the cases name.
#pragma once

#include <memory>
#include <string>

#include "orbel/system/globalization/NumberFormatInfo.h"

namespace orbel::tests {

using system::Ref;
using system::String;
using system::globalization::NumberFormatInfo;

// A writable copy of the invariant settings.
inline Ref<NumberFormatInfo> WritableInvariant() {
  return std::static_pointer_cast<NumberFormatInfo>(NumberFormatInfo::InvariantInfo()->Clone());
}

// "-" and "+", "." and ",", groups of three, two decimals, "$", "%", "NaN",
// "-Infinity", "+Infinity", every pattern 0 except the number's negative pattern 1
// ("-n") and the currency's negative pattern 1 ("-$n").
inline Ref<NumberFormatInfo> PlainSettings() {
  auto info = WritableInvariant();
  info->NegativeSign(u"-");
  info->PositiveSign(u"+");
  info->NumberDecimalSeparator(u".");
  info->NumberGroupSeparator(u",");
  info->NumberGroupSizes({3});
  info->NumberDecimalDigits(2);
  info->NumberNegativePattern(1);
  info->CurrencyDecimalSeparator(u".");
  info->CurrencyGroupSeparator(u",");
  info->CurrencyGroupSizes({3});
  info->CurrencyDecimalDigits(2);
  info->CurrencySymbol(u"$");
  info->CurrencyPositivePattern(0);
  info->CurrencyNegativePattern(1);
  info->PercentDecimalSeparator(u".");
  info->PercentGroupSeparator(u",");
  info->PercentGroupSizes({3});
  info->PercentDecimalDigits(2);
  info->PercentPositivePattern(0);
  info->PercentNegativePattern(0);
  info->PercentSymbol(u"%");
  info->PermilleSymbol(u"\u2030");
  info->NanSymbol(u"NaN");
  info->NegativeInfinitySymbol(u"-Infinity");
  info->PositiveInfinitySymbol(u"+Infinity");
  info->DigitSubstitution(system::globalization::DigitShapes::None);
  return info;
}

// ASCII text as narrow text (for messages and comparisons with printf's output).
inline std::string Narrow(const String& s) {
  std::string out;
  for (char16_t c : s) out += static_cast<char>(c);
  return out;
}

}  // namespace orbel::tests
