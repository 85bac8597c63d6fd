/*
 * Supplies the settings for writing and reading numbers, each kept in a slot and fetched from the
 * locale data through Read. The getters pair a slot with the LocaleData member that fills it,
 * while the percent separators and sizes are filled from the number settings. Grouping text and
 * native digits are parsed during the fetch, so their slots hold finished values. FillPlain
 * gathers many of these settings into one record of views and flags, published once under the
 * mutex that also guards the copying of slots.
 */
#include "internals/number/NumberFormatData.h"


namespace orbel::internals::number {

using system::String;
using locale::LocaleData;

namespace {
constexpr std::u16string_view kAsciiDigits = u"0123456789";

// The white space of the parsing front end.
bool IsWhite(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u' '; }
}  // namespace

// Only the data pointer and the slots are taken over. The plain record is left out because its
// views point into strings held by the source's slots.
NumberFormatData::NumberFormatData(const NumberFormatData& other)
    : data_(other.data_), slots_(other.CopySlots()) {}

// The returned copy is complete before the lock is released, so no slot can be copied while
// another thread fills it under the mutex.
NumberFormatData::Slots NumberFormatData::CopySlots() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return slots_;
}

// The item is a pointer to a LocaleData member function. Wrapping its call in a lambda leaves it
// to Read when the locale is asked.
const String& NumberFormatData::ReadString(Slot<String>& slot, StringItem item) const {
  return Read(slot, [this, item] { return ((*data_).*item)(); });
}

int32_t NumberFormatData::ReadInt(Slot<int32_t>& slot, IntItem item) const {
  return Read(slot, [this, item] { return ((*data_).*item)(); });
}

// Parsing belongs to the fetch, so the slot keeps the list of sizes and not the locale's text.
const NumberFormatData::GroupSizes& NumberFormatData::ReadGroups(Slot<GroupSizes>& slot, StringItem item) const {
  return Read(slot, [this, item] { return GroupSizesOf(((*data_).*item)().View()); });
}

int32_t NumberFormatData::CurrencyDecimalDigits() const {
  return ReadInt(slots_.currencyDecimalDigits, &LocaleData::CurrencyDecimalDigits);
}
const String& NumberFormatData::CurrencyDecimalSeparator() const {
  return ReadString(slots_.currencyDecimalSeparator, &LocaleData::CurrencyDecimalSeparator);
}
const String& NumberFormatData::CurrencyGroupSeparator() const {
  return ReadString(slots_.currencyGroupSeparator, &LocaleData::CurrencyGroupSeparator);
}
const NumberFormatData::GroupSizes& NumberFormatData::CurrencyGroupSizes() const {
  return ReadGroups(slots_.currencyGroupSizes, &LocaleData::CurrencyGrouping);
}
int32_t NumberFormatData::CurrencyNegativePattern() const {
  return ReadInt(slots_.currencyNegativePattern, &LocaleData::NegativeCurrencyPattern);
}
int32_t NumberFormatData::CurrencyPositivePattern() const {
  return ReadInt(slots_.currencyPositivePattern, &LocaleData::PositiveCurrencyPattern);
}
const String& NumberFormatData::CurrencySymbol() const {
  return ReadString(slots_.currencySymbol, &LocaleData::CurrencySymbol);
}
int32_t NumberFormatData::NumberDecimalDigits() const {
  return ReadInt(slots_.numberDecimalDigits, &LocaleData::NumberDecimalDigits);
}
const String& NumberFormatData::NumberDecimalSeparator() const {
  return ReadString(slots_.numberDecimalSeparator, &LocaleData::DecimalSeparator);
}
const String& NumberFormatData::NumberGroupSeparator() const {
  return ReadString(slots_.numberGroupSeparator, &LocaleData::GroupSeparator);
}
const NumberFormatData::GroupSizes& NumberFormatData::NumberGroupSizes() const {
  return ReadGroups(slots_.numberGroupSizes, &LocaleData::NumberGrouping);
}
int32_t NumberFormatData::NumberNegativePattern() const {
  return ReadInt(slots_.numberNegativePattern, &LocaleData::NegativeNumberPattern);
}
int32_t NumberFormatData::PercentDecimalDigits() const {
  // The same locale item as the number digits.
  return ReadInt(slots_.percentDecimalDigits, &LocaleData::NumberDecimalDigits);
}
// The percent separators and sizes start as the number ones. Their fetch reads the
// number setting before the mutex is taken, as every read does.
const String& NumberFormatData::PercentDecimalSeparator() const {
  // The inner getter goes through Read and its mutex too, and a std::mutex cannot be locked twice
  // by one thread, so this fetch must run unlocked. The lambda returns a String by value, which
  // gives the percent slot a value of its own.
  return Read(slots_.percentDecimalSeparator, [this] { return NumberDecimalSeparator(); });
}
const String& NumberFormatData::PercentGroupSeparator() const {
  return Read(slots_.percentGroupSeparator, [this] { return NumberGroupSeparator(); });
}
const NumberFormatData::GroupSizes& NumberFormatData::PercentGroupSizes() const {
  return Read(slots_.percentGroupSizes, [this] { return NumberGroupSizes(); });
}
int32_t NumberFormatData::PercentNegativePattern() const {
  return ReadInt(slots_.percentNegativePattern, &LocaleData::NegativePercentPattern);
}
int32_t NumberFormatData::PercentPositivePattern() const {
  return ReadInt(slots_.percentPositivePattern, &LocaleData::PositivePercentPattern);
}
const String& NumberFormatData::PercentSymbol() const {
  return ReadString(slots_.percentSymbol, &LocaleData::PercentSymbol);
}
const String& NumberFormatData::PermilleSymbol() const {
  return ReadString(slots_.permilleSymbol, &LocaleData::PerMilleSymbol);
}
int32_t NumberFormatData::DigitSubstitution() const {
  return ReadInt(slots_.digitSubstitution, &LocaleData::DigitSubstitution);
}
const NumberFormatData::NativeDigitSet& NumberFormatData::DigitSet() const {
  // The ten digits and the flag telling whether they are ASCII are made together and share one
  // slot, so neither is seen without the other.
  return Read(slots_.nativeDigits, [this] { return DigitSetOf(NativeDigitsOf(data_->NativeDigits().View())); });
}
const NumberFormatData::Digits& NumberFormatData::NativeDigits() const { return DigitSet().digits; }
// Going through DigitSetOf works the flag out afresh from the new digits.
void NumberFormatData::NativeDigits(const Digits& value) { Store(slots_.nativeDigits, DigitSetOf(value)); }
// The flag starts true and one digit that differs from its ASCII counterpart clears it.
NumberFormatData::NativeDigitSet NumberFormatData::DigitSetOf(const Digits& digits) {
  NativeDigitSet set{digits, true};
  for (std::size_t i = 0; i < 10; ++i)
    if (digits[i].View() != kAsciiDigits.substr(i, 1)) set.ascii = false;
  return set;
}
bool NumberFormatData::NativeDigitsAreAscii() const { return DigitSet().ascii; }
// Builds the record in a local variable without holding the mutex, since the getters it calls take
// it themselves, and locks only to publish the result.
void NumberFormatData::FillPlain() const {
  PlainSettings plain;
  try {
    // As GetDigitStrings decides: the native digits are written under NativeNational
    // (2), and under Context (0) when the caller asks for the context's digits.
    const int32_t substitution = DigitSubstitution();
    plain.asciiNativeDigits = NativeDigitsAreAscii();
    plain.contextSubstitution = substitution == 0;
    // With non-ASCII native digits, substitution 0 gives true here and false for the context's
    // digits, 2 gives false for both, and 1 gives true for both.
    plain.asciiDigits = substitution != 2 || plain.asciiNativeDigits;
    plain.asciiContextDigits = (substitution != 2 && substitution != 0) || plain.asciiNativeDigits;
    const GroupSizes& groups = NumberGroupSizes();
    // The list must be exactly [3], as "3;0" or empty grouping text gives. The text "3" does not
    // qualify: it parses to a 3 followed by zeros, which groups only once.
    plain.groupsOfThree = groups.size() == 1 && groups[0] == 3;
    plain.numberNegativePattern = NumberNegativePattern();
    // These are views, not copies, so the strings in the slots must outlive the record and stay
    // unchanged.
    plain.negativeSign = NegativeSign().View();
    plain.positiveSign = PositiveSign().View();
    plain.decimalSeparator = NumberDecimalSeparator().View();
    plain.pointSeparator = plain.decimalSeparator == u".";
    plain.groupSeparator = NumberGroupSeparator().View();
    plain.nanSymbol = NanSymbol().View();
    plain.positiveInfinitySymbol = PositiveInfinitySymbol().View();
    plain.negativeInfinitySymbol = NegativeInfinitySymbol().View();
    // Only the ASCII digits 0 to 9 count here, not native ones.
    auto hasDigit = [](std::u16string_view text) {
      return text.find_first_of(kAsciiDigits) != std::u16string_view::npos;
    };
    plain.signsWithoutDigits = !hasDigit(plain.negativeSign) && !hasDigit(plain.positiveSign);
    plain.symbolsWithDigits = hasDigit(plain.nanSymbol) || hasDigit(plain.positiveInfinitySymbol) ||
                              hasDigit(plain.negativeInfinitySymbol);
    // Rejects a text that is empty, starts with white space, or holds a digit, an exponent letter
    // or a plus sign, all of which could be taken for another part of a number. "-" and "," both
    // pass.
    auto readsPlainly = [](std::u16string_view text) {
      if (text.empty() || IsWhite(text[0])) return false;
      for (const char16_t c : text)
        if ((c >= u'0' && c <= u'9') || c == u'e' || c == u'E' || c == u'+') return false;
      return true;
    };
    const std::u16string_view negative = plain.negativeSign;
    const std::u16string_view separator = plain.decimalSeparator;
    // The prefix tests make sure that the negative sign and the separator cannot both match at one
    // place, and that a positive sign does not begin like a negative one. The signs "-" and "+"
    // with "." pass.
    plain.generalTextReadsPlainly = readsPlainly(negative) && readsPlainly(separator) &&
                                    !separator.starts_with(negative) && !negative.starts_with(separator) &&
                                    !plain.positiveSign.starts_with(negative);
  } catch (...) {
    // A setting that cannot be read leaves every fast path closed: the general
    // routes read the settings they need themselves and fail as they do.
    plain = PlainSettings();
  }
  // Every view points into a setting that stays as it is once filled, so the
  // settings worked out here hold whichever thread publishes them first.
  const std::lock_guard<std::mutex> lock(mutex_);
  // Another thread may have published while this one was working. Its record stays, because a
  // reader that has seen the flag may be using plain_ without the lock. The mutex already orders
  // this check, so a relaxed load is enough.
  if (plainReady_.load(std::memory_order_relaxed)) return;
  plain_ = plain;
  // Set after plain_ is written, with release order, so a thread that sees true through an acquire
  // load also sees the whole record. A record reset by an exception is published in the same way.
  plainReady_.store(true, std::memory_order_release);
}

const String& NumberFormatData::NanSymbol() const { return ReadString(slots_.nanSymbol, &LocaleData::NaNSymbol); }
const String& NumberFormatData::NegativeSign() const {
  return ReadString(slots_.negativeSign, &LocaleData::NegativeSign);
}
const String& NumberFormatData::PositiveSign() const {
  return ReadString(slots_.positiveSign, &LocaleData::PositiveSign);
}
const String& NumberFormatData::NegativeInfinitySymbol() const {
  return ReadString(slots_.negativeInfinitySymbol, &LocaleData::NegativeInfinitySymbol);
}
const String& NumberFormatData::PositiveInfinitySymbol() const {
  return ReadString(slots_.positiveInfinitySymbol, &LocaleData::PositiveInfinitySymbol);
}

// Turns grouping text, single digits with a separator between them, into the list that
// FindGroupPositions understands: the last size repeats and a 0 ends the grouping. Empty text and
// any size outside 1 to 9 fall back to groups of three, while a leading 0 means no grouping.
NumberFormatData::GroupSizes NumberFormatData::GroupSizesOf(std::u16string_view grouping) {
  if (grouping.empty()) return {3};
  if (grouping[0] == u'0') return {0};
  // A final ";0" makes the size before it repeat: "3;2;0" is [3, 2] (India's
  // grouping), "3;0" is [3].
  if (grouping.size() >= 3 && grouping.substr(grouping.size() - 2) == u";0") {
    GroupSizes sizes;
    const std::u16string_view body = grouping.substr(0, grouping.size() - 2);
    // Steps over the separators at odd places without checking them.
    for (std::size_t i = 0; i < body.size(); i += 2) {
      const char16_t c = body[i];
      if (c < u'1' || c > u'9') return {3};
      sizes.push_back(c - u'0');
    }
    return sizes;
  }
  // Without a final ";0" the last size must not repeat, so the list is made longer than the text
  // needs and its tail stays 0. "3" becomes [3, 0, 0, 0], which writes 1234567 with a single
  // separator, before 567.
  GroupSizes sizes(2 * grouping.size() + 2, 0);
  for (std::size_t i = 0; i < grouping.size(); i += 2) {
    const char16_t c = grouping[i];
    if (c < u'1' || c > u'9') return {3};
    // Digits stand at even places, so place 2 of "3;2" fills entry 1.
    sizes[i / 2] = c - u'0';
  }
  return sizes;
}

// The length is counted in UTF-16 units, so digits that need two units each make 20 and get the
// ASCII set, like any other length but ten.
NumberFormatData::Digits NumberFormatData::NativeDigitsOf(std::u16string_view digits) {
  Digits result;
  for (std::size_t i = 0; i < 10; ++i)
    result[i] = digits.size() == 10 ? String(digits.substr(i, 1))
                                    : String(kAsciiDigits.substr(i, 1));
  return result;
}

}  // namespace orbel::internals::number
