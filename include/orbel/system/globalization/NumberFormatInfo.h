// The culture-dependent settings of number formatting and parsing.
//
//   using namespace orbel::system;
//   using globalization::NumberFormatInfo;
//   auto info = std::static_pointer_cast<NumberFormatInfo>(NumberFormatInfo::InvariantInfo()->Clone());
//   info->NumberGroupSeparator(u" ");
//   Double::ToString(1234567.5, u"N1", info);  // "1 234 567.5"
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "orbel/Export.h"
#include "orbel/system/ICloneable.h"
#include "orbel/system/IFormatProvider.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/globalization/DigitShapes.h"

namespace orbel::internals::locale {
class LocaleData;
}  // namespace orbel::internals::locale
namespace orbel::internals::number {
class NumberFormatData;
}  // namespace orbel::internals::number

namespace orbel::system::globalization {

// Separators, symbols, group sizes, decimal digit counts, the indices of the sign and
// symbol patterns, and digit substitution of one culture. Every setting is read from
// the culture's locale data the first time it is asked for and kept; a failing read
// throws the platform's error and is tried again on the next read.
//
// Instances that a culture hands out are read-only: their setters throw
// InvalidOperationException ("Instance is read-only."). Clone() gives a writable copy,
// whose setters validate their value (ArgumentNullException for an absent string,
// ArgumentException or ArgumentOutOfRangeException otherwise, each naming the
// property as its parameter).
class ORBEL_API NumberFormatInfo : public OrbelObject, public ICloneable, public IFormatProvider {
 public:
  using GroupSizes = std::vector<int32_t>;
  using Digits = std::array<String, 10>;

  // A writable instance with the invariant culture's settings.
  NumberFormatInfo();
  // The settings of a culture's locale data, read on first use; cultures pass their
  // own read-only flag.
  NumberFormatInfo(Ref<internals::locale::LocaleData> data, bool readOnly);
  ~NumberFormatInfo() override;

  // The calling thread's current culture's settings.
  static Ref<NumberFormatInfo> CurrentInfo();
  // The calling thread's invariant culture's settings (read-only).
  static Ref<NumberFormatInfo> InvariantInfo();
  // The settings a provider stands for: a NumberFormatInfo itself, a culture's
  // NumberFormat, or what the provider's GetFormat gives for NumberFormatInfo (null
  // when it gives none). A null provider gives null.
  static Ref<NumberFormatInfo> GetInstance(const Ref<IFormatProvider>& provider);

  // This object for the NumberFormatInfo type, null for any other.
  Ref<Object> GetFormat(const std::type_info& formatType) const override;
  // A writable copy that starts with whatever this instance has read so far.
  Ref<Object> Clone() const override;
  bool IsReadOnly() const noexcept { return readOnly_; }

  // Decimal digits: 0 to 99.
  int32_t CurrencyDecimalDigits() const;
  void CurrencyDecimalDigits(int32_t value);
  // Decimal separators: not absent, not empty.
  String CurrencyDecimalSeparator() const;
  void CurrencyDecimalSeparator(const String& value);
  // Group separators: not absent.
  String CurrencyGroupSeparator() const;
  void CurrencyGroupSeparator(const String& value);
  // Group sizes, nearest to the point first; the last one repeats and 0 ends
  // grouping. Each 1 to 9, the last may be 0. Reads return a copy.
  GroupSizes CurrencyGroupSizes() const;
  void CurrencyGroupSizes(const GroupSizes& value);
  // 0 to 15: "($n)", "-$n", "$-n", "$n-", "(n$)", "-n$", "n-$", "n$-", "-n $", "-$ n",
  // "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)".
  int32_t CurrencyNegativePattern() const;
  void CurrencyNegativePattern(int32_t value);
  // 0 to 3: "$n", "n$", "$ n", "n $".
  int32_t CurrencyPositivePattern() const;
  void CurrencyPositivePattern(int32_t value);
  String CurrencySymbol() const;
  void CurrencySymbol(const String& value);
  int32_t NumberDecimalDigits() const;
  void NumberDecimalDigits(int32_t value);
  String NumberDecimalSeparator() const;
  void NumberDecimalSeparator(const String& value);
  String NumberGroupSeparator() const;
  void NumberGroupSeparator(const String& value);
  GroupSizes NumberGroupSizes() const;
  void NumberGroupSizes(const GroupSizes& value);
  // 0 to 4: "(n)", "-n", "- n", "n-", "n -".
  int32_t NumberNegativePattern() const;
  void NumberNegativePattern(int32_t value);
  int32_t PercentDecimalDigits() const;
  void PercentDecimalDigits(int32_t value);
  String PercentDecimalSeparator() const;
  void PercentDecimalSeparator(const String& value);
  String PercentGroupSeparator() const;
  void PercentGroupSeparator(const String& value);
  GroupSizes PercentGroupSizes() const;
  void PercentGroupSizes(const GroupSizes& value);
  // 0 to 11: "-n %", "-n%", "-%n", "%-n", "%n-", "n-%", "n%-", "-% n", "n %-", "% n-",
  // "% -n", "n- %".
  int32_t PercentNegativePattern() const;
  void PercentNegativePattern(int32_t value);
  // 0 to 3: "n %", "n%", "%n", "% n".
  int32_t PercentPositivePattern() const;
  void PercentPositivePattern(int32_t value);
  String PercentSymbol() const;
  void PercentSymbol(const String& value);
  String PermilleSymbol() const;
  void PermilleSymbol(const String& value);
  DigitShapes DigitSubstitution() const;
  void DigitSubstitution(DigitShapes value);
  // Ten strings, each one character of the category DecimalDigitNumber (a surrogate
  // pair counts as one).
  Digits NativeDigits() const;
  void NativeDigits(const Digits& value);
  String NanSymbol() const;
  void NanSymbol(const String& value);
  String NegativeSign() const;
  void NegativeSign(const String& value);
  String PositiveSign() const;
  void PositiveSign(const String& value);
  String NegativeInfinitySymbol() const;
  void NegativeInfinitySymbol(const String& value);
  String PositiveInfinitySymbol() const;
  void PositiveInfinitySymbol(const String& value);

  // The settings the library's formatters and parsers read.
  const internals::number::NumberFormatData& Data() const noexcept { return *data_; }

  // The settings for a provider, as the library's entry points resolve it: its
  // NumberFormatInfo, or the current culture's when the provider is null or offers
  // none. Holds the instance when the provider made one for the call; the settings of
  // a culture (of class CultureInfo itself) are not held, so an object lives only as
  // long as nothing replaces the thread's current culture or clears a culture's data.
  class Resolved {
   public:
    explicit Resolved(const Ref<IFormatProvider>& provider);
    const internals::number::NumberFormatData& Data() const noexcept { return *data_; }

   private:
    const internals::number::NumberFormatData* data_;
    Ref<Object> held_;
  };

 private:
  NumberFormatInfo(const NumberFormatInfo& other);
  void CheckWritable() const;

  std::shared_ptr<internals::number::NumberFormatData> data_;
  bool readOnly_ = false;
};

}  // namespace orbel::system::globalization
