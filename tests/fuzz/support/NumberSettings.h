// Number settings that the number fuzz targets choose from: the invariant culture's,
// a culture with multi-unit symbols and separators, one whose symbols are empty or
// clash with each other, and one with native digits.
#pragma once

#include <cstdint>
#include <memory>

#include "orbel/system/globalization/CultureInfo.h"
#include "orbel/system/globalization/NumberFormatInfo.h"

namespace orbel::fuzz {

inline system::Ref<system::globalization::NumberFormatInfo> FuzzNumberSettings(uint8_t choice) {
  using system::globalization::DigitShapes;
  using system::globalization::NumberFormatInfo;
  auto info = std::static_pointer_cast<NumberFormatInfo>(NumberFormatInfo::InvariantInfo()->Clone());
  switch (choice % 4) {
    case 1:
      info->NegativeSign(u"\u2212\u2212");
      info->PositiveSign(u"plus");
      info->NumberDecimalSeparator(u"<.>");
      info->NumberGroupSeparator(u"\u00A0");
      info->NumberGroupSizes({3, 2, 0});
      info->CurrencySymbol(u"EUR");
      info->CurrencyDecimalSeparator(u",");
      info->CurrencyGroupSeparator(u".");
      info->CurrencyNegativePattern(choice % 16);
      info->NanSymbol(u"--");
      break;
    case 2:
      // Empty and clashing symbols: the same text as sign, separator and symbol.
      info->NegativeSign(u"");
      info->PositiveSign(u"-");
      info->NumberDecimalSeparator(u"-");
      info->NumberGroupSeparator(u"-");
      info->NumberGroupSizes({});
      info->CurrencySymbol(u"");
      info->PercentSymbol(u"");
      info->PositiveInfinitySymbol(u"");
      break;
    case 3:
      info->NativeDigits({u"\u0660", u"\u0661", u"\u0662", u"\u0663", u"\u0664", u"\u0665", u"\u0666",
                          u"\u0667", u"\u0668", u"\U0001D7D7"});
      info->DigitSubstitution(static_cast<DigitShapes>(choice / 4 % 3));
      info->NumberGroupSizes({1});
      break;
    default:
      break;
  }
  return info;
}

}  // namespace orbel::fuzz
