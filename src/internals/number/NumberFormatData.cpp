#include "internals/number/NumberFormatData.h"

#include "platform/Locale.h"

namespace orbel::internals::number {

using system::String;
namespace lc = platform;

namespace {
constexpr std::u16string_view kAsciiDigits = u"0123456789";
}  // namespace

const String& NumberFormatData::ReadString(String& slot, uint32_t lctype) const {
  if (slot.IsNull()) slot = source_->GetLocaleString(lctype);
  return slot;
}

int32_t NumberFormatData::ReadInt(int32_t& slot, uint32_t lctype) const {
  if (slot < 0) slot = source_->GetLocaleInt(lctype);
  return slot;
}

const NumberFormatData::GroupSizes& NumberFormatData::ReadGroups(std::optional<GroupSizes>& slot,
                                                                 uint32_t lctype) const {
  if (!slot) slot = GroupSizesOf(source_->GetLocaleString(lctype).View());
  return *slot;
}

int32_t NumberFormatData::CurrencyDecimalDigits() const {
  return ReadInt(currencyDecimalDigits_, lc::LOCALE_ICURRDIGITS);
}
const String& NumberFormatData::CurrencyDecimalSeparator() const {
  return ReadString(currencyDecimalSeparator_, lc::LOCALE_SMONDECIMALSEP);
}
const String& NumberFormatData::CurrencyGroupSeparator() const {
  return ReadString(currencyGroupSeparator_, lc::LOCALE_SMONTHOUSANDSEP);
}
const NumberFormatData::GroupSizes& NumberFormatData::CurrencyGroupSizes() const {
  return ReadGroups(currencyGroupSizes_, lc::LOCALE_SMONGROUPING);
}
int32_t NumberFormatData::CurrencyNegativePattern() const {
  return ReadInt(currencyNegativePattern_, lc::LOCALE_INEGCURR);
}
int32_t NumberFormatData::CurrencyPositivePattern() const {
  return ReadInt(currencyPositivePattern_, lc::LOCALE_ICURRENCY);
}
const String& NumberFormatData::CurrencySymbol() const {
  return ReadString(currencySymbol_, lc::LOCALE_SCURRENCY);
}
int32_t NumberFormatData::NumberDecimalDigits() const {
  return ReadInt(numberDecimalDigits_, lc::LOCALE_IDIGITS);
}
const String& NumberFormatData::NumberDecimalSeparator() const {
  return ReadString(numberDecimalSeparator_, lc::LOCALE_SDECIMAL);
}
const String& NumberFormatData::NumberGroupSeparator() const {
  return ReadString(numberGroupSeparator_, lc::LOCALE_STHOUSAND);
}
const NumberFormatData::GroupSizes& NumberFormatData::NumberGroupSizes() const {
  return ReadGroups(numberGroupSizes_, lc::LOCALE_SGROUPING);
}
int32_t NumberFormatData::NumberNegativePattern() const {
  return ReadInt(numberNegativePattern_, lc::LOCALE_INEGNUMBER);
}
int32_t NumberFormatData::PercentDecimalDigits() const {
  // The same locale item as the number digits.
  return ReadInt(percentDecimalDigits_, lc::LOCALE_IDIGITS);
}
const String& NumberFormatData::PercentDecimalSeparator() const {
  if (percentDecimalSeparator_.IsNull()) percentDecimalSeparator_ = NumberDecimalSeparator();
  return percentDecimalSeparator_;
}
const String& NumberFormatData::PercentGroupSeparator() const {
  if (percentGroupSeparator_.IsNull()) percentGroupSeparator_ = NumberGroupSeparator();
  return percentGroupSeparator_;
}
const NumberFormatData::GroupSizes& NumberFormatData::PercentGroupSizes() const {
  if (!percentGroupSizes_) percentGroupSizes_ = NumberGroupSizes();
  return *percentGroupSizes_;
}
int32_t NumberFormatData::PercentNegativePattern() const {
  return ReadInt(percentNegativePattern_, lc::LOCALE_INEGATIVEPERCENT);
}
int32_t NumberFormatData::PercentPositivePattern() const {
  return ReadInt(percentPositivePattern_, lc::LOCALE_IPOSITIVEPERCENT);
}
const String& NumberFormatData::PercentSymbol() const {
  return ReadString(percentSymbol_, lc::LOCALE_SPERCENT);
}
const String& NumberFormatData::PermilleSymbol() const {
  return ReadString(permilleSymbol_, lc::LOCALE_SPERMILLE);
}
int32_t NumberFormatData::DigitSubstitution() const {
  return ReadInt(digitSubstitution_, lc::LOCALE_IDIGITSUBSTITUTION);
}
const NumberFormatData::Digits& NumberFormatData::NativeDigits() const {
  if (!nativeDigits_) {
    const Digits digits = NativeDigitsOf(source_->GetLocaleString(lc::LOCALE_SNATIVEDIGITS).View());
    StoreNativeDigits(digits);
  }
  return *nativeDigits_;
}
void NumberFormatData::NativeDigits(const Digits& value) { StoreNativeDigits(value); }
void NumberFormatData::StoreNativeDigits(const Digits& value) const {
  nativeDigits_ = value;
  nativeDigitsAreAscii_ = true;
  for (int i = 0; i < 10; ++i)
    if (value[static_cast<std::size_t>(i)].View() != kAsciiDigits.substr(static_cast<std::size_t>(i), 1))
      nativeDigitsAreAscii_ = false;
}
bool NumberFormatData::NativeDigitsAreAscii() const {
  NativeDigits();
  return nativeDigitsAreAscii_;
}
const String& NumberFormatData::NanSymbol() const { return ReadString(nanSymbol_, lc::LOCALE_SNAN); }
const String& NumberFormatData::NegativeSign() const {
  return ReadString(negativeSign_, lc::LOCALE_SNEGATIVESIGN);
}
const String& NumberFormatData::PositiveSign() const {
  return ReadString(positiveSign_, lc::LOCALE_SPOSITIVESIGN);
}
const String& NumberFormatData::NegativeInfinitySymbol() const {
  return ReadString(negativeInfinitySymbol_, lc::LOCALE_SNEGINFINITY);
}
const String& NumberFormatData::PositiveInfinitySymbol() const {
  return ReadString(positiveInfinitySymbol_, lc::LOCALE_SPOSINFINITY);
}

NumberFormatData::GroupSizes NumberFormatData::GroupSizesOf(std::u16string_view grouping) {
  if (grouping.empty()) return {3};
  if (grouping[0] == u'0') return {0};
  GroupSizes sizes(2 * grouping.size() + 2, 0);
  for (std::size_t i = 0; i < grouping.size(); i += 2) {
    const char16_t c = grouping[i];
    if (c < u'1' || c > u'9') return {3};
    sizes[i / 2] = c - u'0';
  }
  return sizes;
}

NumberFormatData::Digits NumberFormatData::NativeDigitsOf(std::u16string_view digits) {
  Digits result;
  for (std::size_t i = 0; i < 10; ++i)
    result[i] = digits.size() == 10 ? String(digits.substr(i, 1))
                                    : String(kAsciiDigits.substr(i, 1));
  return result;
}

}  // namespace orbel::internals::number
