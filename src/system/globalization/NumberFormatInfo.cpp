#include "orbel/system/globalization/NumberFormatInfo.h"

#include "internals/number/NumberFormatData.h"
#include "internals/resources/FormattedString.h"
#include "internals/resources/ResourceKeys.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/globalization/CharUnicodeInfo.h"
#include "orbel/system/runtime/interopservices/Marshal.h"
#include "platform/Errors.h"
#include "platform/Locale.h"

namespace orbel::system::globalization {

namespace {

namespace res = internals::resources;
using internals::number::NumberFormatData;
using internals::number::NumberLocaleSource;

// The values of one locale, by name, without the user's overrides.
class NamedLocaleSource final : public NumberLocaleSource {
 public:
  explicit NamedLocaleSource(std::u16string name) : name_(std::move(name)) {}

  String GetLocaleString(uint32_t lctype) const override {
    const uint32_t flags = lctype | platform::LOCALE_NOUSEROVERRIDE;
    const int size = platform::GetLocaleInfoEx(name_.c_str(), flags, nullptr, 0);
    if (size <= 0) ThrowLastError();
    std::u16string buffer(static_cast<std::size_t>(size), u'\0');
    const int written = platform::GetLocaleInfoEx(name_.c_str(), flags, buffer.data(), size);
    if (written <= 0) ThrowLastError();
    buffer.resize(static_cast<std::size_t>(written - 1));
    return String(buffer);
  }
  int32_t GetLocaleInt(uint32_t lctype) const override {
    char16_t value[2] = {};
    const uint32_t flags =
        lctype | platform::LOCALE_NOUSEROVERRIDE | platform::LOCALE_RETURN_NUMBER;
    if (platform::GetLocaleInfoEx(name_.c_str(), flags, value, 2) <= 0) ThrowLastError();
    return static_cast<int32_t>(uint32_t{value[0]} | (uint32_t{value[1]} << 16));
  }

 private:
  [[noreturn]] static void ThrowLastError() {
    const uint32_t code = platform::GetLastError();
    const uint32_t hr = (code & 0x80000000u) != 0 ? code : (0x80070000u | (code & 0xFFFFu));
    runtime::interopservices::Marshal::ThrowExceptionForHR(static_cast<int32_t>(hr));
    throw OrbelException();  // not reached: hr always fails
  }

  std::u16string name_;
};

std::shared_ptr<const NumberLocaleSource> InvariantSource() {
  static const auto source = std::make_shared<const NamedLocaleSource>(u"");
  return source;
}

// The process's read-only invariant settings, read once completely so that threads
// share them without racing on the lazy reads.
Ref<NumberFormatInfo> MakeInvariant() {
  auto info = std::make_shared<NumberFormatInfo>(InvariantSource(), true);
  const NumberFormatData& d = info->Data();
  d.CurrencyDecimalDigits(), d.CurrencyDecimalSeparator(), d.CurrencyGroupSeparator();
  d.CurrencyGroupSizes(), d.CurrencyNegativePattern(), d.CurrencyPositivePattern();
  d.CurrencySymbol(), d.NumberDecimalDigits(), d.NumberDecimalSeparator();
  d.NumberGroupSeparator(), d.NumberGroupSizes(), d.NumberNegativePattern();
  d.PercentDecimalDigits(), d.PercentDecimalSeparator(), d.PercentGroupSeparator();
  d.PercentGroupSizes(), d.PercentNegativePattern(), d.PercentPositivePattern();
  d.PercentSymbol(), d.PermilleSymbol(), d.DigitSubstitution(), d.NativeDigits();
  d.NativeDigitsAreAscii(), d.NanSymbol(), d.NegativeSign(), d.PositiveSign();
  d.NegativeInfinitySymbol(), d.PositiveInfinitySymbol();
  return info;
}

const String& CheckPresent(const String& value, const char16_t* name) {
  if (value.IsNull()) throw ArgumentNullException(String(name));
  return value;
}

void CheckRange(int32_t value, int32_t minimum, int32_t maximum, const char16_t* name) {
  if (value < minimum || value > maximum)
    throw ArgumentOutOfRangeException(String(name),
                                      res::GetString(res::kArgumentOutOfRange, minimum, maximum));
}

void CheckDecimalSeparator(const String& value, const char16_t* name) {
  CheckPresent(value, name);
  if (value.empty())
    throw ArgumentException(res::GetString(res::kArgumentDecimalSeparator), String(name));
}

void CheckGroupSizes(const NumberFormatInfo::GroupSizes& sizes, const char16_t* name) {
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const int32_t size = sizes[i];
    const bool last = i + 1 == sizes.size();
    if (size > 9 || size < (last ? 0 : 1))
      throw ArgumentException(res::GetString(res::kArgumentGroupSize), String(name));
  }
}

void CheckNativeDigits(const NumberFormatInfo::Digits& digits) {
  const String name(u"NativeDigits");
  for (const String& digit : digits) {
    CheckPresent(digit, u"NativeDigits");
    const bool single = digit.Length() == 1 ||
                        (digit.Length() == 2 && digit[0] >= 0xD800 && digit[0] <= 0xDBFF &&
                         digit[1] >= 0xDC00 && digit[1] <= 0xDFFF);
    if (!single || CharUnicodeInfo::GetUnicodeCategory(digit, 0) != UnicodeCategory::DecimalDigitNumber)
      throw ArgumentException(res::GetString(res::kArgumentNativeDigit), name);
  }
}

}  // namespace

NumberFormatInfo::NumberFormatInfo()
    : data_(std::make_shared<NumberFormatData>(InvariantSource())), readOnly_(false) {}

NumberFormatInfo::NumberFormatInfo(std::shared_ptr<const NumberLocaleSource> source, bool readOnly)
    : data_(std::make_shared<NumberFormatData>(std::move(source))), readOnly_(readOnly) {}

NumberFormatInfo::NumberFormatInfo(const NumberFormatInfo& other)
    : OrbelObject(other),
      ICloneable(other),
      IFormatProvider(other),
      data_(std::make_shared<NumberFormatData>(*other.data_)),
      readOnly_(false) {}

NumberFormatInfo::~NumberFormatInfo() = default;

Ref<NumberFormatInfo> NumberFormatInfo::InvariantInfo() {
  static const Ref<NumberFormatInfo> invariant = MakeInvariant();
  return invariant;
}

Ref<NumberFormatInfo> NumberFormatInfo::CurrentInfo() {
  // Cultures do not carry number settings of their own yet.
  return InvariantInfo();
}

Ref<NumberFormatInfo> NumberFormatInfo::GetInstance(const Ref<IFormatProvider>& provider) {
  if (!provider) return nullptr;
  if (auto info = std::dynamic_pointer_cast<NumberFormatInfo>(provider)) return info;
  return std::dynamic_pointer_cast<NumberFormatInfo>(provider->GetFormat(typeid(NumberFormatInfo)));
}

NumberFormatInfo::Resolved::Resolved(const Ref<IFormatProvider>& provider) {
  if (provider) {
    if (const auto* info = dynamic_cast<const NumberFormatInfo*>(provider.get())) {
      data_ = &info->Data();
      return;
    }
    held_ = GetInstance(provider);
    if (held_) {
      data_ = &held_->Data();
      return;
    }
  }
  // The current culture's settings live as long as the thread's culture.
  static const Ref<NumberFormatInfo> invariant = InvariantInfo();
  data_ = &invariant->Data();
}

Ref<Object> NumberFormatInfo::GetFormat(const std::type_info& formatType) const {
  if (formatType != typeid(NumberFormatInfo)) return nullptr;
  return std::const_pointer_cast<Object>(shared_from_this());
}

Ref<Object> NumberFormatInfo::Clone() const { return Ref<NumberFormatInfo>(new NumberFormatInfo(*this)); }

void NumberFormatInfo::CheckWritable() const {
  if (readOnly_) throw InvalidOperationException(res::GetString(res::kInvalidOperationReadOnly));
}

#define ORBEL_INT_PROPERTY(Name, Minimum, Maximum)            \
  int32_t NumberFormatInfo::Name() const { return data_->Name(); } \
  void NumberFormatInfo::Name(int32_t value) {                \
    CheckWritable();                                          \
    CheckRange(value, Minimum, Maximum, u## #Name);           \
    data_->Name(value);                                       \
  }
#define ORBEL_SYMBOL_PROPERTY(Name)                            \
  String NumberFormatInfo::Name() const { return data_->Name(); } \
  void NumberFormatInfo::Name(const String& value) {           \
    CheckWritable();                                           \
    data_->Name(CheckPresent(value, u## #Name));               \
  }
#define ORBEL_DECIMAL_SEPARATOR_PROPERTY(Name)                 \
  String NumberFormatInfo::Name() const { return data_->Name(); } \
  void NumberFormatInfo::Name(const String& value) {           \
    CheckWritable();                                           \
    CheckDecimalSeparator(value, u## #Name);                   \
    data_->Name(value);                                        \
  }
#define ORBEL_GROUP_SIZES_PROPERTY(Name)                                    \
  NumberFormatInfo::GroupSizes NumberFormatInfo::Name() const { return data_->Name(); } \
  void NumberFormatInfo::Name(const GroupSizes& value) {                    \
    CheckWritable();                                                        \
    CheckGroupSizes(value, u## #Name);                                      \
    data_->Name(value);                                                     \
  }

ORBEL_INT_PROPERTY(CurrencyDecimalDigits, 0, 99)
ORBEL_DECIMAL_SEPARATOR_PROPERTY(CurrencyDecimalSeparator)
ORBEL_SYMBOL_PROPERTY(CurrencyGroupSeparator)
ORBEL_GROUP_SIZES_PROPERTY(CurrencyGroupSizes)
ORBEL_INT_PROPERTY(CurrencyNegativePattern, 0, 15)
ORBEL_INT_PROPERTY(CurrencyPositivePattern, 0, 3)
ORBEL_SYMBOL_PROPERTY(CurrencySymbol)
ORBEL_INT_PROPERTY(NumberDecimalDigits, 0, 99)
ORBEL_DECIMAL_SEPARATOR_PROPERTY(NumberDecimalSeparator)
ORBEL_SYMBOL_PROPERTY(NumberGroupSeparator)
ORBEL_GROUP_SIZES_PROPERTY(NumberGroupSizes)
ORBEL_INT_PROPERTY(NumberNegativePattern, 0, 4)
ORBEL_INT_PROPERTY(PercentDecimalDigits, 0, 99)
ORBEL_DECIMAL_SEPARATOR_PROPERTY(PercentDecimalSeparator)
ORBEL_SYMBOL_PROPERTY(PercentGroupSeparator)
ORBEL_GROUP_SIZES_PROPERTY(PercentGroupSizes)
ORBEL_INT_PROPERTY(PercentNegativePattern, 0, 11)
ORBEL_INT_PROPERTY(PercentPositivePattern, 0, 3)
ORBEL_SYMBOL_PROPERTY(PercentSymbol)
ORBEL_SYMBOL_PROPERTY(PermilleSymbol)
ORBEL_SYMBOL_PROPERTY(NanSymbol)
ORBEL_SYMBOL_PROPERTY(NegativeSign)
ORBEL_SYMBOL_PROPERTY(PositiveSign)
ORBEL_SYMBOL_PROPERTY(NegativeInfinitySymbol)
ORBEL_SYMBOL_PROPERTY(PositiveInfinitySymbol)

#undef ORBEL_INT_PROPERTY
#undef ORBEL_SYMBOL_PROPERTY
#undef ORBEL_DECIMAL_SEPARATOR_PROPERTY
#undef ORBEL_GROUP_SIZES_PROPERTY

DigitShapes NumberFormatInfo::DigitSubstitution() const {
  return static_cast<DigitShapes>(data_->DigitSubstitution());
}
void NumberFormatInfo::DigitSubstitution(DigitShapes value) {
  CheckWritable();
  CheckRange(static_cast<int32_t>(value), 0, 2, u"DigitSubstitution");
  data_->DigitSubstitution(static_cast<int32_t>(value));
}

NumberFormatInfo::Digits NumberFormatInfo::NativeDigits() const { return data_->NativeDigits(); }
void NumberFormatInfo::NativeDigits(const Digits& value) {
  CheckWritable();
  CheckNativeDigits(value);
  data_->NativeDigits(value);
}

}  // namespace orbel::system::globalization
