/*
 * Holds number, currency and percent formatting settings, finds the settings a format provider
 * stands for, and guards changes to them. The values live in a NumberFormatData record built from
 * locale data: getters read straight from it, and setters first refuse a read-only object, then
 * validate the argument, then store it. GetInstance hands out a counted reference to a provider's
 * settings, while Resolved keeps a bare pointer to the record and takes a reference only when it
 * obtained the settings through a call that may have made them on the spot.
 */
#include "orbel/system/globalization/NumberFormatInfo.h"

#include "internals/number/NumberFormatData.h"
#include "internals/resources/FormattedString.h"
#include "internals/resources/ResourceKeys.h"
#include "orbel/system/Exceptions.h"
#include "internals/locale/LocaleData.h"
#include "orbel/system/globalization/CharUnicodeInfo.h"
#include "orbel/system/globalization/CultureInfo.h"
#include "system/globalization/ThreadCultures.h"

namespace orbel::system::globalization {

namespace {

namespace res = internals::resources;
using internals::locale::LocaleData;
using internals::number::NumberFormatData;

// Returns its argument so that a setter can check and store in one expression. Null throws, but an
// empty string passes.
const String& CheckPresent(const String& value, const char16_t* name) {
  if (value.IsNull()) throw ArgumentNullException(String(name));
  return value;
}

// Both bounds are inclusive: with 0 and 99, the value 99 passes and 100 throws.
void CheckRange(int32_t value, int32_t minimum, int32_t maximum, const char16_t* name) {
  if (value < minimum || value > maximum)
    throw ArgumentOutOfRangeException(String(name),
                                      res::GetString(res::kArgumentOutOfRange, minimum, maximum));
}

void CheckDecimalSeparator(const String& value, const char16_t* name) {
  // Null is tested first so that it gets ArgumentNullException, while an empty string gets the
  // ArgumentException below.
  CheckPresent(value, name);
  if (value.empty())
    throw ArgumentException(res::GetString(res::kArgumentDecimalSeparator), String(name));
}

void CheckGroupSizes(const NumberFormatInfo::GroupSizes& sizes, const char16_t* name) {
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const int32_t size = sizes[i];
    const bool last = i + 1 == sizes.size();
    // Each size must be 1 to 9, except that the last may also be 0. So {3, 2, 0} passes and {3, 0,
    // 2} throws at index 1; an empty list passes, as the loop never runs.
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
    // The length test comes first, so an empty string throws before the category at index 0 is
    // asked for. A digit outside the 16-bit range is accepted as a high surrogate followed by a
    // low one.
    if (!single || CharUnicodeInfo::GetUnicodeCategory(digit, 0) != UnicodeCategory::DecimalDigitNumber)
      throw ArgumentException(res::GetString(res::kArgumentNativeDigit), name);
  }
}

}  // namespace

NumberFormatInfo::NumberFormatInfo()
    : data_(std::make_shared<NumberFormatData>(LocaleData::Invariant())), readOnly_(false) {}

NumberFormatInfo::NumberFormatInfo(Ref<LocaleData> data, bool readOnly)
    : data_(std::make_shared<NumberFormatData>(std::move(data))), readOnly_(readOnly) {}

// Copies the record itself, not the pointer to it, so that setters on the copy leave the source
// unchanged. The copy is writable even when the source is read-only, which Clone relies on.
NumberFormatInfo::NumberFormatInfo(const NumberFormatInfo& other)
    : OrbelObject(other),
      ICloneable(other),
      IFormatProvider(other),
      data_(std::make_shared<NumberFormatData>(*other.data_)),
      readOnly_(false) {}

NumberFormatInfo::~NumberFormatInfo() = default;

Ref<NumberFormatInfo> NumberFormatInfo::InvariantInfo() {
  return CultureInfo::InvariantCulture()->NumberFormat();
}

namespace {
// A culture's settings: its NumberFormat, or what its GetFormat offers.
Ref<NumberFormatInfo> NumberFormatOf(const CultureInfo& culture) {
  if (Ref<NumberFormatInfo> info = culture.NumberFormat()) return info;
  // The result is null when GetFormat offers nothing or an object of another type.
  return std::dynamic_pointer_cast<NumberFormatInfo>(culture.GetFormat(typeid(NumberFormatInfo)));
}
}  // namespace

Ref<NumberFormatInfo> NumberFormatInfo::CurrentInfo() { return NumberFormatOf(*CultureInfo::CurrentCulture()); }

Ref<NumberFormatInfo> NumberFormatInfo::GetInstance(const Ref<IFormatProvider>& provider) {
  // A cast of a null provider gives null, so this line is harmless before the null test. A culture
  // answers with its NumberFormat and is not asked through GetFormat, unlike in NumberFormatOf.
  if (const auto* culture = dynamic_cast<const CultureInfo*>(provider.get())) return culture->NumberFormat();
  if (!provider) return nullptr;
  if (auto info = std::dynamic_pointer_cast<NumberFormatInfo>(provider)) return info;
  return std::dynamic_pointer_cast<NumberFormatInfo>(provider->GetFormat(typeid(NumberFormatInfo)));
}

// Leaves data_ pointing at the record to use. Except where held_ is filled, nothing here keeps
// that record alive, so the provider must outlive this object and its culture must keep its
// settings meanwhile.
NumberFormatInfo::Resolved::Resolved(const Ref<IFormatProvider>& provider) {
  if (provider) {
    // The common providers by their exact class, without a cross cast.
    const IFormatProvider& p = *provider;
    if (typeid(p) == typeid(NumberFormatInfo)) {
      data_ = &static_cast<const NumberFormatInfo&>(p).Data();
      return;
    }
    // The caller's reference keeps the culture, and the culture its settings.
    if (typeid(p) == typeid(CultureInfo)) {
      // ExactNumberFormat gives null for derived cultures, which the typeid test has just ruled
      // out, so the result is used without a check.
      data_ = &CultureInfoAccess::ExactNumberFormat(static_cast<const CultureInfo&>(p))->Data();
      return;
    }
    // Classes derived from NumberFormatInfo fail the exact test above and are caught here.
    if (const auto* info = dynamic_cast<const NumberFormatInfo*>(provider.get())) {
      data_ = &info->Data();
      return;
    }
    // Derived cultures and other providers end up here. Their answer may have no other owner, so
    // the reference moves into held_. A provider that offers no settings falls through to the
    // current culture.
    if (Ref<NumberFormatInfo> info = GetInstance(provider)) {
      data_ = &info->Data();
      held_ = std::move(info);
      return;
    }
  }
  // The current culture's settings. A culture of class CultureInfo itself keeps them
  // while it is current, and the number routines run no code that could replace the
  // thread's culture or clear its data: they are taken without touching a reference
  // count (this runs for every number formatted or parsed without a provider).
  if (const NumberFormatInfo* info = CultureInfoAccess::ExactNumberFormat(CultureInfoAccess::Current())) {
    data_ = &info->Data();
    return;
  }
  // A derived culture's accessor may run any code, even code that replaces the
  // current culture: the culture and what it gives are held.
  Ref<CultureInfo> culture = CultureInfo::CurrentCulture();
  Ref<NumberFormatInfo> info = NumberFormatOf(*culture);
  data_ = &info->Data();
  held_ = std::move(info);
}

Ref<Object> NumberFormatInfo::GetFormat(const std::type_info& formatType) const {
  // The type must match exactly: a request for a base class gets null.
  if (formatType != typeid(NumberFormatInfo)) return nullptr;
  // The object must already be owned by a shared pointer. The cast drops the const that this
  // method adds.
  return std::const_pointer_cast<Object>(shared_from_this());
}

Ref<Object> NumberFormatInfo::Clone() const { return Ref<NumberFormatInfo>(new NumberFormatInfo(*this)); }

// Setters call this before they look at the value, so a read-only object reports
// InvalidOperationException even for an invalid argument.
void NumberFormatInfo::CheckWritable() const {
  if (readOnly_) throw InvalidOperationException(res::GetString(res::kInvalidOperationReadOnly));
}

// Getter and setter are overloads of one name. The expression u## #Name turns the property's name
// into a UTF-16 literal, so CurrencyDecimalDigits(100) throws with that name as the parameter.
#define ORBEL_INT_PROPERTY(Name, Minimum, Maximum)            \
  int32_t NumberFormatInfo::Name() const { return data_->Name(); } \
  void NumberFormatInfo::Name(int32_t value) {                \
    CheckWritable();                                          \
    CheckRange(value, Minimum, Maximum, u## #Name);           \
    data_->Name(value);                                       \
  }
// For symbols and group separators: empty is allowed, null is not.
#define ORBEL_SYMBOL_PROPERTY(Name)                            \
  String NumberFormatInfo::Name() const { return data_->Name(); } \
  void NumberFormatInfo::Name(const String& value) {           \
    CheckWritable();                                           \
    data_->Name(CheckPresent(value, u## #Name));               \
  }
// Stricter than the symbol form, as an empty separator throws too.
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

// The range belongs to each declaration: 5 is accepted by CurrencyNegativePattern and rejected by
// NumberNegativePattern, which ends at 4.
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
  // An enum can carry a number that has no enumerator, so the number behind it is checked: 3
  // throws.
  CheckRange(static_cast<int32_t>(value), 0, 2, u"DigitSubstitution");
  data_->DigitSubstitution(static_cast<int32_t>(value));
}

NumberFormatInfo::Digits NumberFormatInfo::NativeDigits() const { return data_->NativeDigits(); }
void NumberFormatInfo::NativeDigits(const Digits& value) {
  CheckWritable();
  // The whole set is checked before it is stored, so one bad digit leaves the previous set in
  // place.
  CheckNativeDigits(value);
  data_->NativeDigits(value);
}

}  // namespace orbel::system::globalization
