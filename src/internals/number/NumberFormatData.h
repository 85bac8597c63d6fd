// The settings of number formatting and parsing (separators, symbols, group sizes,
// digit counts, pattern indices, digits), each read from the locale on first use.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "internals/locale/LocaleData.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::internals::number {

// Every setting starts unread and is fetched from the locale data on first use; a
// failed fetch stores nothing, so the next read tries again. Copies share the locale
// data and start with whatever the source had read.
//
// Reading is safe from any number of threads at once, as the read-only instances that
// cultures hand out are shared: each setting has a flag, read with acquire ordering,
// that says it is filled. A first read fetches the value (racing first reads may each
// fetch it), then stores it under the object's mutex unless another thread stored it
// first, and sets the flag with release ordering; a filled setting then stays as it
// is, so the references and views handed out remain valid. The setters are for
// writable instances, which are not meant to be shared: a setter that runs while
// another thread reads or writes the same instance is a data race, as it would be for
// any object, and is the caller's to prevent.
class NumberFormatData {
 public:
  using GroupSizes = std::vector<int32_t>;
  using Digits = std::array<system::String, 10>;

  explicit NumberFormatData(system::Ref<locale::LocaleData> data) : data_(std::move(data)) {}
  // Shares the locale data and copies what other has read so far (under its mutex);
  // the plain settings are worked out anew.
  NumberFormatData(const NumberFormatData& other);
  NumberFormatData& operator=(const NumberFormatData&) = delete;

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

  // A setter's store (for writable instances, see above); the public class validates.
  void CurrencyDecimalDigits(int32_t value) { Store(slots_.currencyDecimalDigits, value); }
  void CurrencyDecimalSeparator(const system::String& value) { Store(slots_.currencyDecimalSeparator, value); }
  void CurrencyGroupSeparator(const system::String& value) { Store(slots_.currencyGroupSeparator, value); }
  void CurrencyGroupSizes(GroupSizes value) { Store(slots_.currencyGroupSizes, std::move(value)); }
  void CurrencyNegativePattern(int32_t value) { Store(slots_.currencyNegativePattern, value); }
  void CurrencyPositivePattern(int32_t value) { Store(slots_.currencyPositivePattern, value); }
  void CurrencySymbol(const system::String& value) { Store(slots_.currencySymbol, value); }
  void NumberDecimalDigits(int32_t value) { Store(slots_.numberDecimalDigits, value); }
  void NumberDecimalSeparator(const system::String& value) { Store(slots_.numberDecimalSeparator, value); }
  void NumberGroupSeparator(const system::String& value) { Store(slots_.numberGroupSeparator, value); }
  void NumberGroupSizes(GroupSizes value) { Store(slots_.numberGroupSizes, std::move(value)); }
  void NumberNegativePattern(int32_t value) { Store(slots_.numberNegativePattern, value); }
  void PercentDecimalDigits(int32_t value) { Store(slots_.percentDecimalDigits, value); }
  void PercentDecimalSeparator(const system::String& value) { Store(slots_.percentDecimalSeparator, value); }
  void PercentGroupSeparator(const system::String& value) { Store(slots_.percentGroupSeparator, value); }
  void PercentGroupSizes(GroupSizes value) { Store(slots_.percentGroupSizes, std::move(value)); }
  void PercentNegativePattern(int32_t value) { Store(slots_.percentNegativePattern, value); }
  void PercentPositivePattern(int32_t value) { Store(slots_.percentPositivePattern, value); }
  void PercentSymbol(const system::String& value) { Store(slots_.percentSymbol, value); }
  void PermilleSymbol(const system::String& value) { Store(slots_.permilleSymbol, value); }
  void DigitSubstitution(int32_t value) { Store(slots_.digitSubstitution, value); }
  void NativeDigits(const Digits& value);
  void NanSymbol(const system::String& value) { Store(slots_.nanSymbol, value); }
  void NegativeSign(const system::String& value) { Store(slots_.negativeSign, value); }
  void PositiveSign(const system::String& value) { Store(slots_.positiveSign, value); }
  void NegativeInfinitySymbol(const system::String& value) { Store(slots_.negativeInfinitySymbol, value); }
  void PositiveInfinitySymbol(const system::String& value) { Store(slots_.positiveInfinitySymbol, value); }

  // True when the native digits are "0" to "9" (read on first use).
  bool NativeDigitsAreAscii() const;

  // What the fast paths of formatting and parsing need to know, worked out on first
  // use from the settings above and forgotten by every setter. The views point into
  // the strings this object holds. A setting that cannot be read leaves every flag
  // false, so that the general routes run (and fail as they do).
  struct PlainSettings {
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
  [[gnu::always_inline]] const PlainSettings& Plain() const {
    if (!plainReady_.load(std::memory_order_acquire)) FillPlain();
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
  // One setting: its value, which is valid once `filled` is set.
  template <class T>
  struct Slot {
    T value{};
    std::atomic<bool> filled{false};
    Slot() = default;
    // Only while the source's mutex is held (see CopySlots).
    Slot(const Slot& other) : filled(other.filled.load(std::memory_order_relaxed)) {
      if (filled.load(std::memory_order_relaxed)) value = other.value;
    }
    Slot& operator=(const Slot&) = delete;
  };
  struct NativeDigitSet {
    Digits digits;
    bool ascii = true;  // the digits are "0" to "9"
  };
  struct Slots {
    Slot<int32_t> currencyDecimalDigits;
    Slot<system::String> currencyDecimalSeparator;
    Slot<system::String> currencyGroupSeparator;
    Slot<GroupSizes> currencyGroupSizes;
    Slot<int32_t> currencyNegativePattern;
    Slot<int32_t> currencyPositivePattern;
    Slot<system::String> currencySymbol;
    Slot<int32_t> numberDecimalDigits;
    Slot<system::String> numberDecimalSeparator;
    Slot<system::String> numberGroupSeparator;
    Slot<GroupSizes> numberGroupSizes;
    Slot<int32_t> numberNegativePattern;
    Slot<int32_t> percentDecimalDigits;
    Slot<system::String> percentDecimalSeparator;
    Slot<system::String> percentGroupSeparator;
    Slot<GroupSizes> percentGroupSizes;
    Slot<int32_t> percentNegativePattern;
    Slot<int32_t> percentPositivePattern;
    Slot<system::String> percentSymbol;
    Slot<system::String> permilleSymbol;
    Slot<int32_t> digitSubstitution;
    Slot<NativeDigitSet> nativeDigits;
    Slot<system::String> nanSymbol;
    Slot<system::String> negativeSign;
    Slot<system::String> positiveSign;
    Slot<system::String> negativeInfinitySymbol;
    Slot<system::String> positiveInfinitySymbol;
  };

  using StringItem = system::String (locale::LocaleData::*)() const;
  using IntItem = int32_t (locale::LocaleData::*)() const;
  // The value of slot, fetched by fetch() on first use.
  template <class T, class Fetch>
  const T& Read(Slot<T>& slot, Fetch fetch) const {
    if (slot.filled.load(std::memory_order_acquire)) return slot.value;
    return Fill(slot, std::move(fetch));
  }
  // A first read: fetches the value and stores it unless another thread stored one
  // first. Out of line, so that the reads stay small.
  template <class T, class Fetch>
  [[gnu::noinline]] const T& Fill(Slot<T>& slot, Fetch fetch) const {
    T value = fetch();
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!slot.filled.load(std::memory_order_relaxed)) {
      slot.value = std::move(value);
      slot.filled.store(true, std::memory_order_release);
    }
    return slot.value;
  }
  // A setter's store: replaces the value and forgets the plain settings.
  template <class T, class V>
  void Store(Slot<T>& slot, V&& value) {
    const std::lock_guard<std::mutex> lock(mutex_);
    slot.value = std::forward<V>(value);
    slot.filled.store(true, std::memory_order_release);
    plainReady_.store(false, std::memory_order_release);
  }
  const system::String& ReadString(Slot<system::String>& slot, StringItem item) const;
  int32_t ReadInt(Slot<int32_t>& slot, IntItem item) const;
  const GroupSizes& ReadGroups(Slot<GroupSizes>& slot, StringItem item) const;
  const NativeDigitSet& DigitSet() const;
  static NativeDigitSet DigitSetOf(const Digits& digits);
  Slots CopySlots() const;
  void FillPlain() const;

  system::Ref<locale::LocaleData> data_;
  mutable std::mutex mutex_;  // held for every store into slots_ and plain_
  mutable Slots slots_;
  // The plain settings of this object's strings, valid while plainReady_ is set. A
  // copy of the object starts without them: their views point into the strings of
  // the object copied, which may change or go while the copy lives.
  mutable PlainSettings plain_;
  mutable std::atomic<bool> plainReady_{false};
};

}  // namespace orbel::internals::number
