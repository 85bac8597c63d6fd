// The settings of number formatting and parsing (separators, symbols, group sizes,
// digit counts, pattern indices, digits), each read from the locale on first use.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "internals/locale/LocaleData.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::internals::number {

// Every setting starts unread (integers -1, strings absent, arrays empty) and is
// fetched from the locale data once; a failed fetch stores nothing, so the next read tries again. Copies
// share the source and whatever was already read. Not synchronised: two threads
// sharing one instance may both fetch a value, and store the same.
class NumberFormatData {
 public:
  using GroupSizes = std::vector<int32_t>;
  using Digits = std::array<system::String, 10>;

  explicit NumberFormatData(system::Ref<locale::LocaleData> data) : data_(std::move(data)) {}

  int32_t CurrencyDecimalDigits() const;
  const system::String& CurrencyDecimalSeparator() const;
  const system::String& CurrencyGroupSeparator() const;
  const GroupSizes& CurrencyGroupSizes() const;
  int32_t CurrencyNegativePattern() const;
  int32_t CurrencyPositivePattern() const;
  const system::String& CurrencySymbol() const;
  int32_t NumberDecimalDigits() const;
  const system::String& NumberDecimalSeparator() const;
  const system::String& NumberGroupSeparator() const;
  const GroupSizes& NumberGroupSizes() const;
  int32_t NumberNegativePattern() const;
  int32_t PercentDecimalDigits() const;
  const system::String& PercentDecimalSeparator() const;
  const system::String& PercentGroupSeparator() const;
  const GroupSizes& PercentGroupSizes() const;
  int32_t PercentNegativePattern() const;
  int32_t PercentPositivePattern() const;
  const system::String& PercentSymbol() const;
  const system::String& PermilleSymbol() const;
  int32_t DigitSubstitution() const;
  const Digits& NativeDigits() const;
  const system::String& NanSymbol() const;
  const system::String& NegativeSign() const;
  const system::String& PositiveSign() const;
  const system::String& NegativeInfinitySymbol() const;
  const system::String& PositiveInfinitySymbol() const;

  // Plain stores; the public class validates.
  void CurrencyDecimalDigits(int32_t value) { plain_.ready = false; currencyDecimalDigits_ = value; }
  void CurrencyDecimalSeparator(const system::String& value) { plain_.ready = false; currencyDecimalSeparator_ = value; }
  void CurrencyGroupSeparator(const system::String& value) { plain_.ready = false; currencyGroupSeparator_ = value; }
  void CurrencyGroupSizes(GroupSizes value) { plain_.ready = false; currencyGroupSizes_ = std::move(value); }
  void CurrencyNegativePattern(int32_t value) { plain_.ready = false; currencyNegativePattern_ = value; }
  void CurrencyPositivePattern(int32_t value) { plain_.ready = false; currencyPositivePattern_ = value; }
  void CurrencySymbol(const system::String& value) { plain_.ready = false; currencySymbol_ = value; }
  void NumberDecimalDigits(int32_t value) { plain_.ready = false; numberDecimalDigits_ = value; }
  void NumberDecimalSeparator(const system::String& value) { plain_.ready = false; numberDecimalSeparator_ = value; }
  void NumberGroupSeparator(const system::String& value) { plain_.ready = false; numberGroupSeparator_ = value; }
  void NumberGroupSizes(GroupSizes value) { plain_.ready = false; numberGroupSizes_ = std::move(value); }
  void NumberNegativePattern(int32_t value) { plain_.ready = false; numberNegativePattern_ = value; }
  void PercentDecimalDigits(int32_t value) { plain_.ready = false; percentDecimalDigits_ = value; }
  void PercentDecimalSeparator(const system::String& value) { plain_.ready = false; percentDecimalSeparator_ = value; }
  void PercentGroupSeparator(const system::String& value) { plain_.ready = false; percentGroupSeparator_ = value; }
  void PercentGroupSizes(GroupSizes value) { plain_.ready = false; percentGroupSizes_ = std::move(value); }
  void PercentNegativePattern(int32_t value) { plain_.ready = false; percentNegativePattern_ = value; }
  void PercentPositivePattern(int32_t value) { plain_.ready = false; percentPositivePattern_ = value; }
  void PercentSymbol(const system::String& value) { plain_.ready = false; percentSymbol_ = value; }
  void PermilleSymbol(const system::String& value) { plain_.ready = false; permilleSymbol_ = value; }
  void DigitSubstitution(int32_t value) { plain_.ready = false; digitSubstitution_ = value; }
  void NativeDigits(const Digits& value);
  void NanSymbol(const system::String& value) { plain_.ready = false; nanSymbol_ = value; }
  void NegativeSign(const system::String& value) { plain_.ready = false; negativeSign_ = value; }
  void PositiveSign(const system::String& value) { plain_.ready = false; positiveSign_ = value; }
  void NegativeInfinitySymbol(const system::String& value) { plain_.ready = false; negativeInfinitySymbol_ = value; }
  void PositiveInfinitySymbol(const system::String& value) { plain_.ready = false; positiveInfinitySymbol_ = value; }

  // True when the native digits are "0" to "9" (read on first use).
  bool NativeDigitsAreAscii() const;

  // What the fast paths of formatting and parsing need to know, worked out on first
  // use from the settings above and forgotten by every setter. The views point into
  // the strings this object holds. A setting that cannot be read leaves every flag
  // false, so that the general routes run (and fail as they do).
  struct PlainSettings {
    bool ready = false;
    bool asciiDigits = false;         // the digit strings without context digits are "0" to "9"
    bool asciiContextDigits = false;  // ... and with them ("D", exponents)
    bool asciiNativeDigits = false;   // the native digits are "0" to "9"
    bool contextSubstitution = false; // DigitSubstitution is Context (0)
    bool signsWithoutDigits = false;  // neither sign holds "0" to "9"
    bool symbolsWithDigits = true;    // the NaN or an infinity symbol holds "0" to "9"
    bool groupsOfThree = false;       // NumberGroupSizes is [3]
    int32_t numberNegativePattern = 0;
    bool pointSeparator = false;      // NumberDecimalSeparator is "."
    // The front end reads every text of the general format as the decimal value it
    // shows, provided its digits are "0" to "9": the signs and the separator are
    // present, distinct, start with no white space and hold no digit, exponent
    // letter or "+".
    bool generalTextReadsPlainly = false;
    std::u16string_view negativeSign;
    std::u16string_view positiveSign;
    std::u16string_view decimalSeparator;  // NumberDecimalSeparator
    std::u16string_view groupSeparator;    // NumberGroupSeparator
    std::u16string_view nanSymbol;
    std::u16string_view positiveInfinitySymbol;
    std::u16string_view negativeInfinitySymbol;
    // The digit strings for a useContextDigits flag are "0" to "9".
    bool AsciiDigits(bool useContextDigits) const noexcept {
      return useContextDigits ? asciiContextDigits : asciiDigits;
    }
  };
  const PlainSettings& Plain() const {
    if (!plain_.ready) FillPlain();
    return plain_;
  }

  // The locale's grouping text ("3;0", "3;2") as group sizes: "" gives [3], a text
  // starting with "0" gives [0], a text ending in ";0" gives the sizes before it
  // ("3;2;0" is [3, 2], the last repeating); otherwise 2n + 2 entries, all 0, filled
  // from the characters at even positions ("3" is [3, 0, 0, 0]). [3] when a size is
  // not "1" to "9".
  static GroupSizes GroupSizesOf(std::u16string_view grouping);
  // Ten one-unit strings from a ten-unit text; "0" to "9" for any other length.
  static Digits NativeDigitsOf(std::u16string_view digits);

 private:
  using StringItem = system::String (locale::LocaleData::*)() const;
  using IntItem = int32_t (locale::LocaleData::*)() const;
  const system::String& ReadString(system::String& slot, StringItem item) const;
  int32_t ReadInt(int32_t& slot, IntItem item) const;
  void StoreNativeDigits(const Digits& value) const;
  void FillPlain() const;
  const GroupSizes& ReadGroups(std::optional<GroupSizes>& slot, StringItem item) const;

  system::Ref<locale::LocaleData> data_;
  mutable int32_t currencyDecimalDigits_ = -1;
  mutable system::String currencyDecimalSeparator_;
  mutable system::String currencyGroupSeparator_;
  mutable std::optional<GroupSizes> currencyGroupSizes_;
  mutable int32_t currencyNegativePattern_ = -1;
  mutable int32_t currencyPositivePattern_ = -1;
  mutable system::String currencySymbol_;
  mutable int32_t numberDecimalDigits_ = -1;
  mutable system::String numberDecimalSeparator_;
  mutable system::String numberGroupSeparator_;
  mutable std::optional<GroupSizes> numberGroupSizes_;
  mutable int32_t numberNegativePattern_ = -1;
  mutable int32_t percentDecimalDigits_ = -1;
  mutable system::String percentDecimalSeparator_;
  mutable system::String percentGroupSeparator_;
  mutable std::optional<GroupSizes> percentGroupSizes_;
  mutable int32_t percentNegativePattern_ = -1;
  mutable int32_t percentPositivePattern_ = -1;
  mutable system::String percentSymbol_;
  mutable system::String permilleSymbol_;
  mutable int32_t digitSubstitution_ = -1;
  mutable std::optional<Digits> nativeDigits_;
  mutable bool nativeDigitsAreAscii_ = true;
  mutable system::String nanSymbol_;
  mutable system::String negativeSign_;
  mutable system::String positiveSign_;
  mutable system::String negativeInfinitySymbol_;
  mutable system::String positiveInfinitySymbol_;
  // The plain settings of this object's strings. A copy of the object starts without
  // them: their views point into the strings of the object copied, which may change
  // or go while the copy lives.
  struct PlainCache : PlainSettings {
    PlainCache() = default;
    PlainCache(const PlainCache&) noexcept : PlainSettings() {}
    PlainCache& operator=(const PlainCache&) noexcept {
      PlainSettings::operator=(PlainSettings());
      return *this;
    }
    PlainCache& operator=(const PlainSettings& settings) noexcept {
      PlainSettings::operator=(settings);
      return *this;
    }
  };
  mutable PlainCache plain_;
};

}  // namespace orbel::internals::number
