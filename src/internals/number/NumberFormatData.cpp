#include "internals/number/NumberFormatData.h"


namespace orbel::internals::number {

using system::String;
using locale::LocaleData;

namespace {
constexpr std::u16string_view kAsciiDigits = u"0123456789";

// The white space of the parsing front end.
bool IsWhite(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u' '; }
}  // namespace

const String& NumberFormatData::ReadString(String& slot, StringItem item) const {
  if (slot.IsNull()) slot = ((*data_).*item)();
  return slot;
}

int32_t NumberFormatData::ReadInt(int32_t& slot, IntItem item) const {
  if (slot < 0) slot = ((*data_).*item)();
  return slot;
}

const NumberFormatData::GroupSizes& NumberFormatData::ReadGroups(std::optional<GroupSizes>& slot,
                                                                 StringItem item) const {
  if (!slot) slot = GroupSizesOf(((*data_).*item)().View());
  return *slot;
}

int32_t NumberFormatData::CurrencyDecimalDigits() const {
  return ReadInt(currencyDecimalDigits_, &LocaleData::CurrencyDecimalDigits);
}
const String& NumberFormatData::CurrencyDecimalSeparator() const {
  return ReadString(currencyDecimalSeparator_, &LocaleData::CurrencyDecimalSeparator);
}
const String& NumberFormatData::CurrencyGroupSeparator() const {
  return ReadString(currencyGroupSeparator_, &LocaleData::CurrencyGroupSeparator);
}
const NumberFormatData::GroupSizes& NumberFormatData::CurrencyGroupSizes() const {
  return ReadGroups(currencyGroupSizes_, &LocaleData::CurrencyGrouping);
}
int32_t NumberFormatData::CurrencyNegativePattern() const {
  return ReadInt(currencyNegativePattern_, &LocaleData::NegativeCurrencyPattern);
}
int32_t NumberFormatData::CurrencyPositivePattern() const {
  return ReadInt(currencyPositivePattern_, &LocaleData::PositiveCurrencyPattern);
}
const String& NumberFormatData::CurrencySymbol() const {
  return ReadString(currencySymbol_, &LocaleData::CurrencySymbol);
}
int32_t NumberFormatData::NumberDecimalDigits() const {
  return ReadInt(numberDecimalDigits_, &LocaleData::NumberDecimalDigits);
}
const String& NumberFormatData::NumberDecimalSeparator() const {
  return ReadString(numberDecimalSeparator_, &LocaleData::DecimalSeparator);
}
const String& NumberFormatData::NumberGroupSeparator() const {
  return ReadString(numberGroupSeparator_, &LocaleData::GroupSeparator);
}
const NumberFormatData::GroupSizes& NumberFormatData::NumberGroupSizes() const {
  return ReadGroups(numberGroupSizes_, &LocaleData::NumberGrouping);
}
int32_t NumberFormatData::NumberNegativePattern() const {
  return ReadInt(numberNegativePattern_, &LocaleData::NegativeNumberPattern);
}
int32_t NumberFormatData::PercentDecimalDigits() const {
  // The same locale item as the number digits.
  return ReadInt(percentDecimalDigits_, &LocaleData::NumberDecimalDigits);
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
  return ReadInt(percentNegativePattern_, &LocaleData::NegativePercentPattern);
}
int32_t NumberFormatData::PercentPositivePattern() const {
  return ReadInt(percentPositivePattern_, &LocaleData::PositivePercentPattern);
}
const String& NumberFormatData::PercentSymbol() const {
  return ReadString(percentSymbol_, &LocaleData::PercentSymbol);
}
const String& NumberFormatData::PermilleSymbol() const {
  return ReadString(permilleSymbol_, &LocaleData::PerMilleSymbol);
}
int32_t NumberFormatData::DigitSubstitution() const {
  return ReadInt(digitSubstitution_, &LocaleData::DigitSubstitution);
}
const NumberFormatData::Digits& NumberFormatData::NativeDigits() const {
  if (!nativeDigits_) {
    const Digits digits = NativeDigitsOf(data_->NativeDigits().View());
    StoreNativeDigits(digits);
  }
  return *nativeDigits_;
}
void NumberFormatData::NativeDigits(const Digits& value) { StoreNativeDigits(value); }
void NumberFormatData::StoreNativeDigits(const Digits& value) const {
  plain_.ready = false;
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
void NumberFormatData::FillPlain() const {
  PlainSettings plain;
  try {
    // As GetDigitStrings decides: the native digits are written under NativeNational
    // (2), and under Context (0) when the caller asks for the context's digits.
    const int32_t substitution = DigitSubstitution();
    plain.asciiNativeDigits = NativeDigitsAreAscii();
    plain.contextSubstitution = substitution == 0;
    plain.asciiDigits = substitution != 2 || plain.asciiNativeDigits;
    plain.asciiContextDigits = (substitution != 2 && substitution != 0) || plain.asciiNativeDigits;
    const GroupSizes& groups = NumberGroupSizes();
    plain.groupsOfThree = groups.size() == 1 && groups[0] == 3;
    plain.numberNegativePattern = NumberNegativePattern();
    plain.negativeSign = NegativeSign().View();
    plain.positiveSign = PositiveSign().View();
    plain.decimalSeparator = NumberDecimalSeparator().View();
    plain.pointSeparator = plain.decimalSeparator == u".";
    plain.groupSeparator = NumberGroupSeparator().View();
    plain.nanSymbol = NanSymbol().View();
    plain.positiveInfinitySymbol = PositiveInfinitySymbol().View();
    plain.negativeInfinitySymbol = NegativeInfinitySymbol().View();
    auto hasDigit = [](std::u16string_view text) {
      return text.find_first_of(kAsciiDigits) != std::u16string_view::npos;
    };
    plain.signsWithoutDigits = !hasDigit(plain.negativeSign) && !hasDigit(plain.positiveSign);
    plain.symbolsWithDigits = hasDigit(plain.nanSymbol) || hasDigit(plain.positiveInfinitySymbol) ||
                              hasDigit(plain.negativeInfinitySymbol);
    auto readsPlainly = [](std::u16string_view text) {
      if (text.empty() || IsWhite(text[0])) return false;
      for (const char16_t c : text)
        if ((c >= u'0' && c <= u'9') || c == u'e' || c == u'E' || c == u'+') return false;
      return true;
    };
    const std::u16string_view negative = plain.negativeSign;
    const std::u16string_view separator = plain.decimalSeparator;
    plain.generalTextReadsPlainly = readsPlainly(negative) && readsPlainly(separator) &&
                                    !separator.starts_with(negative) && !negative.starts_with(separator) &&
                                    !plain.positiveSign.starts_with(negative);
  } catch (...) {
    // A setting that cannot be read leaves every fast path closed: the general
    // routes read the settings they need themselves and fail as they do.
    plain = PlainSettings();
  }
  plain.ready = true;
  plain_ = plain;
}

const String& NumberFormatData::NanSymbol() const { return ReadString(nanSymbol_, &LocaleData::NaNSymbol); }
const String& NumberFormatData::NegativeSign() const {
  return ReadString(negativeSign_, &LocaleData::NegativeSign);
}
const String& NumberFormatData::PositiveSign() const {
  return ReadString(positiveSign_, &LocaleData::PositiveSign);
}
const String& NumberFormatData::NegativeInfinitySymbol() const {
  return ReadString(negativeInfinitySymbol_, &LocaleData::NegativeInfinitySymbol);
}
const String& NumberFormatData::PositiveInfinitySymbol() const {
  return ReadString(positiveInfinitySymbol_, &LocaleData::PositiveInfinitySymbol);
}

NumberFormatData::GroupSizes NumberFormatData::GroupSizesOf(std::u16string_view grouping) {
  if (grouping.empty()) return {3};
  if (grouping[0] == u'0') return {0};
  // A final ";0" makes the size before it repeat: "3;2;0" is [3, 2] (India's
  // grouping), "3;0" is [3].
  if (grouping.size() >= 3 && grouping.substr(grouping.size() - 2) == u";0") {
    GroupSizes sizes;
    const std::u16string_view body = grouping.substr(0, grouping.size() - 2);
    for (std::size_t i = 0; i < body.size(); i += 2) {
      const char16_t c = body[i];
      if (c < u'1' || c > u'9') return {3};
      sizes.push_back(c - u'0');
    }
    return sizes;
  }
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
