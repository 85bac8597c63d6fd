// Number values of a locale: symbols from ICU's Latin-digit number formats, pattern
// indices found by formatting 1.5 and -1.5 and reading the shape of the result.
#include "platform/portable/LocaleNumbers.h"

#include <unicode/numsys.h>
#include <unicode/unum.h>

#include <memory>
#include <string_view>

#include "platform/Locale.h"
#include "platform/portable/LocalePatterns.h"

namespace orbel::platform::portable {
namespace {

// Fills a locale record with its number, currency and percent values. Three ICU formatters are
// opened for the locale with Latin digits; separators, symbols and grouping are read from them
// directly, then adapted where Windows writes them differently. The pattern indices have no ICU
// counterpart, so sample numbers are formatted and the shape of each result is matched to an
// index, with a default when nothing matches. Native digits are looked up separately, from the
// locale id without the Latin-digit keyword. Each formatter is closed by its owning pointer.
struct FormatCloser {
  void operator()(UNumberFormat* format) const { unum_close(format); }
};
using NumberFormat = std::unique_ptr<UNumberFormat, FormatCloser>;

NumberFormat Open(UNumberFormatStyle style, const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  NumberFormat format(unum_open(style, nullptr, 0, locale.c_str(), nullptr, &status));
  // Only errors count as failure: ICU's warnings, such as the one for falling back to default
  // data, still leave a usable formatter.
  if (U_FAILURE(status)) return nullptr;
  return format;
}

std::u16string Symbol(const UNumberFormat* format, UNumberFormatSymbol symbol) {
  UChar buffer[64];
  UErrorCode status = U_ZERO_ERROR;
  // A symbol longer than the buffer sets an overflow error and comes back as an empty string. One
  // of exactly 64 units is not terminated, which is why the string is built from the returned
  // length.
  const int32_t n = unum_getSymbol(format, symbol, buffer, 64, &status);
  if (U_FAILURE(status)) return {};
  return std::u16string(buffer, static_cast<size_t>(n));
}

std::u16string Format(const UNumberFormat* format, double value) {
  UChar buffer[128];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = unum_formatDouble(format, value, buffer, 128, nullptr, &status);
  if (U_FAILURE(status)) return {};
  return std::u16string(buffer, static_cast<size_t>(n));
}

// The left-to-right, right-to-left and Arabic letter marks, which ICU puts next to the signs of
// some right-to-left locales.
bool IsBidiMark(char16_t c) { return c == u'\u200E' || c == u'\u200F' || c == u'\u061C'; }

// Windows signs carry no bidirectional marks and use the ASCII hyphen-minus.
std::u16string WindowsSign(std::u16string_view sign) {
  std::u16string result;
  for (char16_t c : sign) {
    if (IsBidiMark(c)) continue;
    // U+200E followed by U+2212 thus becomes a plain "-".
    result += c == u'\u2212' ? u'-' : c;
  }
  return result;
}

// Windows separates groups with a no-break space where ICU has the narrow one.
std::u16string WindowsSeparator(std::u16string separator) {
  for (char16_t& c : separator) {
    if (c == u'\u202F') c = u'\u00A0';
  }
  return separator;
}

std::u16string Decimal(int value) {
  std::u16string s;
  for (char c : std::to_string(value)) s += static_cast<char16_t>(c);
  return s;
}

// Stores both forms, so that a query succeeds with or without LOCALE_RETURN_NUMBER.
// ApplyWindowsValues changes a number only where one is already present, so it has to run after
// these values are set.
void SetNumber(LocaleRecord& record, LCTYPE type, int value) {
  record.numbers[type] = static_cast<DWORD>(value);
  record.text[type] = Decimal(value);
}

std::u16string NativeDigits(const std::string& dataId) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale(dataId.c_str());
  // Asks ICU for the locale's own digits, which may differ from the ones it formats with by
  // default.
  locale.setKeywordValue("numbers", "native", status);
  std::unique_ptr<icu::NumberingSystem> system(icu::NumberingSystem::createInstance(locale, status));
  // Windows keeps Latin digits for Chinese, whose native system is the ideographs.
  if (U_FAILURE(status) || !system || system->isAlgorithmic() || system->getRadix() != 10 ||
      std::string_view(system->getName()) == "hanidec") {
    return u"0123456789";
  }
  // For a decimal system that is not algorithmic, the description is the string of its digits from
  // zero to nine. Its length counts UTF-16 units, so ten digits outside the BMP give 20 and fall
  // back to Latin.
  const icu::UnicodeString description = system->getDescription();
  std::u16string digits(description.getBuffer(), static_cast<size_t>(description.length()));
  // Digits outside the BMP (some scripts have them) do not fit Windows' ten units.
  return digits.size() == 10 ? digits : u"0123456789";
}

}  // namespace

void AddNumberValues(const std::string& dataId, bool rightToLeft, LocaleRecord& record) {
  // "de_DE" becomes "de_DE@numbers=latn"; an id that already has a keyword gets ";numbers=latn"
  // appended instead.
  const std::string latn = dataId + (dataId.find('@') == std::string::npos ? "@" : ";") + "numbers=latn";
  const NumberFormat decimal = Open(UNUM_DECIMAL, latn);
  // The accounting style can put negative amounts in parentheses, as in "($1.50)" for en_US, where
  // the standard currency style writes a minus sign.
  const NumberFormat currency = Open(UNUM_CURRENCY_ACCOUNTING, latn);
  const NumberFormat percent = Open(UNUM_PERCENT, latn);
  // Leaves before the first write, so a failed open adds nothing to the record.
  if (!decimal || !currency || !percent) return;

  // Kept exactly as ICU writes it, marks included, because it has to match the sign inside the
  // formatted samples below. WindowsSign is applied only to the stored copies.
  const std::u16string minus = Symbol(decimal.get(), UNUM_MINUS_SIGN_SYMBOL);
  record.text[LOCALE_SDECIMAL] = Symbol(decimal.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL);
  record.text[LOCALE_STHOUSAND] = WindowsSeparator(Symbol(decimal.get(), UNUM_GROUPING_SEPARATOR_SYMBOL));
  record.text[LOCALE_SMONDECIMALSEP] = Symbol(currency.get(), UNUM_MONETARY_SEPARATOR_SYMBOL);
  record.text[LOCALE_SMONTHOUSANDSEP] =
      WindowsSeparator(Symbol(currency.get(), UNUM_MONETARY_GROUPING_SEPARATOR_SYMBOL));
  // The secondary size matters for Indian grouping: sizes 3 and 2 write 1234567 as 12,34,567.
  record.text[LOCALE_SGROUPING] =
      GroupingText(unum_getAttribute(decimal.get(), UNUM_GROUPING_SIZE),
                   unum_getAttribute(decimal.get(), UNUM_SECONDARY_GROUPING_SIZE));
  record.text[LOCALE_SMONGROUPING] =
      GroupingText(unum_getAttribute(currency.get(), UNUM_GROUPING_SIZE),
                   unum_getAttribute(currency.get(), UNUM_SECONDARY_GROUPING_SIZE));
  const std::u16string currencySymbol = Symbol(currency.get(), UNUM_CURRENCY_SYMBOL);
  record.text[LOCALE_SCURRENCY] = currencySymbol;
  record.text[LOCALE_SNAN] = Symbol(decimal.get(), UNUM_NAN_SYMBOL);
  const std::u16string percentSymbol = Symbol(percent.get(), UNUM_PERCENT_SYMBOL);
  record.text[LOCALE_SPERCENT] = percentSymbol;
  record.text[LOCALE_SPERMILLE] = Symbol(percent.get(), UNUM_PERMILL_SYMBOL);
  // Windows leaves the positive sign empty: numbers carry no sign of their own.
  record.text[LOCALE_SPOSITIVESIGN] = u"";
  record.text[LOCALE_SNEGATIVESIGN] = WindowsSign(minus);
  const std::u16string infinity = Symbol(decimal.get(), UNUM_INFINITY_SYMBOL);
  record.text[LOCALE_SPOSINFINITY] = infinity;
  record.text[LOCALE_SNEGINFINITY] = WindowsSign(minus) + infinity;

  const std::u16string digits = NativeDigits(dataId);
  record.text[LOCALE_SNATIVEDIGITS] = digits;
  const bool nativeDigits = digits != u"0123456789";
  // 0 is contextual substitution, 1 is none. Hindi has native digits but runs left to right, so it
  // gets 1; Arabic with native digits gets 0.
  SetNumber(record, LOCALE_IDIGITSUBSTITUTION, nativeDigits && rightToLeft ? 0 : 1);

  // Windows shows two decimals in plain numbers whatever the locale.
  SetNumber(record, LOCALE_IDIGITS, 2);
  // Unlike the plain digits above, this follows the currency: 2 for the US dollar, 0 for the yen.
  SetNumber(record, LOCALE_ICURRDIGITS, unum_getAttribute(currency.get(), UNUM_MIN_FRACTION_DIGITS));

  // Plain numbers have no symbol, hence the empty one. An unrecognized shape falls back to 1, the
  // "-1.1" form.
  const int negativeNumber = NegativeNumberIndex(NumberShape(Format(decimal.get(), -1.5), u"", minus));
  SetNumber(record, LOCALE_INEGNUMBER, negativeNumber < 0 ? 1 : negativeNumber);
  const int positiveCurrency =
      PositiveCurrencyIndex(NumberShape(Format(currency.get(), 1.5), currencySymbol, minus));
  SetNumber(record, LOCALE_ICURRENCY, positiveCurrency < 0 ? 0 : positiveCurrency);
  const int negativeCurrency =
      NegativeCurrencyIndex(NumberShape(Format(currency.get(), -1.5), currencySymbol, minus));
  // The fallback 1 is "-$1.1", which goes with the positive fallback 0, "$1.1".
  SetNumber(record, LOCALE_INEGCURR, negativeCurrency < 0 ? 1 : negativeCurrency);
  // The percent style multiplies by 100 and by default shows no decimals, so 0.015 is 1.5 percent
  // and is written as "2%" in English. A much smaller sample would round to zero.
  const int positivePercent =
      PositivePercentIndex(NumberShape(Format(percent.get(), 0.015), percentSymbol, minus));
  SetNumber(record, LOCALE_IPOSITIVEPERCENT, positivePercent < 0 ? 0 : positivePercent);
  const int negativePercent =
      NegativePercentIndex(NumberShape(Format(percent.get(), -0.015), percentSymbol, minus));
  SetNumber(record, LOCALE_INEGATIVEPERCENT, negativePercent < 0 ? 0 : negativePercent);
}

}  // namespace orbel::platform::portable
