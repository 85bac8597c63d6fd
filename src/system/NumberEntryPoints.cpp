// The text, parsing and hash entry points of the numeric types.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

#include "internals/format/FormatOutput.h"
#include "internals/number/NumberFormatting.h"
#include "internals/number/NumberParsing.h"
#include "internals/number/PlainInteger.h"
#include "internals/number/PlainParsing.h"
#include "internals/resources/FormattedString.h"
#include "internals/resources/ResourceKeys.h"
#include "orbel/system/Byte.h"
#include "orbel/system/Double.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/Int16.h"
#include "orbel/system/Int32.h"
#include "orbel/system/Int64.h"
#include "orbel/system/SByte.h"
#include "orbel/system/Single.h"
#include "orbel/system/UInt16.h"
#include "orbel/system/UInt32.h"
#include "orbel/system/UInt64.h"
#include "orbel/system/globalization/NumberFormatInfo.h"
#include "system/globalization/ThreadCultures.h"

namespace orbel::system {

namespace detail {

namespace {

namespace number = internals::number;
using globalization::NumberFormatInfo;

// The branch is chosen at compile time, so each instance holds a single call. A type that is not
// float, double or decimal lands in the integer branch.
template <class T>
void Write(number::TextBuffer& out, const T& value, std::u16string_view format,
           const number::NumberFormatData& info) {
  // The entry points never substitute the context's digits.
  if constexpr (std::is_same_v<T, float>) {
    number::FormatSingle(out, value, format, info, false);
  } else if constexpr (std::is_same_v<T, double>) {
    number::FormatDouble(out, value, format, info, false);
  } else if constexpr (std::is_same_v<T, decimal>) {
    number::FormatDecimal(out, value, format, info, false);
  } else {
    number::FormatInteger(out, value, format, info, false);
  }
}

[[noreturn, gnu::noinline]] void ThrowInvalidStyle() {
  throw ArgumentException(internals::resources::GetString(internals::resources::kArgumentInvalidFlags),
                          String(u"style"));
}

// Integers take every flag; the other types all but AllowHexSpecifier. Hexadecimal
// text allows white space and nothing else.
[[gnu::always_inline]] inline void CheckStyle(NumberStyles style, bool integer) {
  const auto bits = static_cast<uint32_t>(style);
  const auto hex = static_cast<uint32_t>(NumberStyles::AllowHexSpecifier);
  // A bit above the low ten fails at once, so 0x400 is refused for every type. Without the
  // hexadecimal flag nothing more is asked; with it, an integer style may hold only bits that are
  // also in HexNumber, and a non-integer style is refused.
  const bool valid = (bits & ~0x3FFu) == 0 &&
                     ((bits & hex) == 0 ||
                      (integer && (bits & ~static_cast<uint32_t>(NumberStyles::HexNumber)) == 0));
  if (!valid) [[unlikely]] ThrowInvalidStyle();
}

// The plain parsers return true when they have settled the text, which includes settling it as an
// error; the outcome is then in plain. A return of false means that they give no answer, and the
// full parser for T reads the text from the start. Decimal has no plain parser and goes straight
// to the full one.
template <class T>
[[gnu::always_inline]] inline number::ParseError ParseWith(std::u16string_view text, NumberStyles style,
                                                           const number::NumberFormatData& info, T& result) {
  // Plain text first; the front end reads it the same way.
  number::ParseError plain;
  if constexpr (std::is_integral_v<T>) {
    if (number::ParsePlainInteger(text, style, info, false, result, plain)) {
      // The plain parser may have stored something before it failed, so a refused text is made to
      // leave 0.
      if (plain != number::ParseError::None) result = 0;
      return plain;
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (number::ParsePlainFloating(text, style, info, false, result, plain)) {
      // For float and double the value left by a refused text is NaN, not 0.
      if (plain != number::ParseError::None) result = std::numeric_limits<T>::quiet_NaN();
      return plain;
    }
  }
  if constexpr (std::is_same_v<T, float>) {
    return number::TryParseSingle(text, style, info, false, result);
  } else if constexpr (std::is_same_v<T, double>) {
    return number::TryParseDouble(text, style, info, false, result);
  } else if constexpr (std::is_same_v<T, decimal>) {
    return number::TryParseDecimal(text, style, info, false, result);
  } else {
    return number::TryParseInteger(text, style, info, false, result);
  }
}

// The settings of a provider that is exactly a NumberFormatInfo, or of a null
// provider when the current culture is of class CultureInfo and has made them, found
// without taking a reference (the number routines run no code that could replace the
// current culture); null for everything else, which Resolved handles.
[[gnu::always_inline]] inline const number::NumberFormatData* DirectSettings(
    const Ref<IFormatProvider>& provider) noexcept {
  // MadeCurrentNumberFormat can answer null, and that null is passed on so that the caller takes
  // the Resolved route.
  if (!provider) {
    const NumberFormatInfo* current = globalization::CultureInfoAccess::MadeCurrentNumberFormat();
    return current != nullptr ? &current->Data() : nullptr;
  }
  // Binding a reference first gives typeid a plain operand and the dynamic class of the provider.
  // The full comparison after the address test is still needed, because one class can have more
  // than one type record when several shared libraries are loaded.
  const IFormatProvider& p = *provider;
  // The address of the type's record settles the usual case in one comparison.
  if (&typeid(p) != &typeid(NumberFormatInfo) && typeid(p) != typeid(NumberFormatInfo)) return nullptr;
  // The cast needs no run-time check, since the class was just found to be exactly
  // NumberFormatInfo. A class derived from it does not match and is left to Resolved. The pointer
  // is borrowed: it owns nothing, so the provider has to outlive its use.
  return &static_cast<const NumberFormatInfo&>(p).Data();
}

// The general routes, kept out of the fast paths' frames.
template <class T>
[[gnu::noinline]] String FormatGeneral(const T& value, std::u16string_view format,
                                       const number::NumberFormatData& info) {
  // This buffer is given no destination, so the text gathers in its own storage and is turned into
  // a String at the end.
  number::TextBuffer out;
  Write(out, value, format, info);
  return out.ToString();
}

// Success is judged after the writing: if the buffer no longer uses the destination, the text did
// not fit. The result is then false with charsWritten at 0, and the destination may already hold
// the beginning of the text, so callers must not rely on its old content.
template <class T>
[[gnu::noinline]] bool TryFormatGeneral(const T& value, std::span<char16_t> destination, int32_t& charsWritten,
                                        std::u16string_view format, const number::NumberFormatData& info) {
  // The text is written straight into the destination while it fits.
  number::TextBuffer out(destination.data(), destination.size());
  Write(out, value, format, info);
  if (!out.UsesExternal()) {
    charsWritten = 0;
    return false;
  }
  charsWritten = static_cast<int32_t>(out.size());
  return true;
}

// An integer that PlanPlainInteger accepts has a known length before a unit is written, so the
// String is created at its final size and filled in place. Values of other types, and integer
// formats the plan declines, are built in a TextBuffer first.
template <class T>
[[gnu::always_inline]] inline String FormatWith(const T& value, std::u16string_view format, const number::NumberFormatData& info) {
  if constexpr (std::is_integral_v<T>) {
    number::IntegerPlan plan;
    if (number::PlanPlainInteger(value, format, info, false, plan))
      return String::Create(plan.Length(), [&](char16_t* text) {
        // The plan writes exactly the length that Create was asked for, and the same number is
        // returned as the final length.
        plan.Write(text);
        return plan.Length();
      });
  }
  return FormatGeneral(value, format, info);
}

// The length is compared before the plan writes, so this route never leaves partial text. With a
// plan of 3 units, a destination of 3 is filled and charsWritten becomes 3; a destination of 2
// falls through to TryFormatGeneral.
template <class T>
[[gnu::always_inline]] inline bool TryFormatWith(const T& value, std::span<char16_t> destination, int32_t& charsWritten,
                   std::u16string_view format, const number::NumberFormatData& info) {
  if constexpr (std::is_integral_v<T>) {
    number::IntegerPlan plan;
    // Text that does not fit takes the general route, which reports it.
    if (number::PlanPlainInteger(value, format, info, false, plan) && plan.Length() <= destination.size()) {
      plan.Write(destination.data());
      charsWritten = static_cast<int32_t>(plan.Length());
      return true;
    }
  }
  return TryFormatGeneral(value, destination, charsWritten, format, info);
}

// Appends in place, without an intermediate String on either route. The general route hands the
// output itself to Write as its text buffer.
template <class T>
[[gnu::always_inline]] inline void AppendWith(FormatOutput& out, const T& value, std::u16string_view format,
                const number::NumberFormatData& info) {
  if constexpr (std::is_integral_v<T>) {
    number::IntegerPlan plan;
    if (number::PlanPlainInteger(value, format, info, false, plan)) {
      // The order matters: Reserve gives the room, the plan fills it, and Commit then counts the
      // same number of units as written. Returning here keeps the value from being appended a
      // second time by Write.
      plan.Write(out.Reserve(plan.Length()));
      out.Commit(plan.Length());
      return;
    }
  }
  Write(out, value, format, info);
}

// Each entry point below runs its route with the provider's settings: those of a
// NumberFormatInfo directly, any other provider's through Resolved.
template <class T>
String FormatAny(const T& value, std::u16string_view format, const Ref<IFormatProvider>& provider) {
  if (const number::NumberFormatData* direct = DirectSettings(provider)) return FormatWith(value, format, *direct);
  // The settings object is a named local because Data() is read through it during the whole call;
  // it has to live until the text is finished.
  const NumberFormatInfo::Resolved settings(provider);
  return FormatWith(value, format, settings.Data());
}

// Any provider but a NumberFormatInfo, kept out of the frames below: its settings
// object (and the clean-up it needs) would make every call pay for it.
template <class T>
[[gnu::noinline]] bool TryFormatResolved(const T& value, std::span<char16_t> destination, int32_t& charsWritten,
                                         std::u16string_view format, const Ref<IFormatProvider>& provider) {
  // As in FormatAny, the settings object must stay alive until TryFormatWith returns.
  const NumberFormatInfo::Resolved settings(provider);
  return TryFormatWith(value, destination, charsWritten, format, settings.Data());
}

// The counterpart of TryFormatResolved for appending: it owns the settings for one call, so that
// AppendAny needs no clean-up of its own.
template <class T>
[[gnu::noinline]] void AppendResolved(FormatOutput& out, const T& value, std::u16string_view format,
                                      const Ref<IFormatProvider>& provider) {
  const NumberFormatInfo::Resolved settings(provider);
  AppendWith(out, value, format, settings.Data());
}

// DirectSettings answers null only to say that it cannot serve the provider, not that something
// failed, so the resolved route still gives a full answer.
template <class T>
bool TryFormatAny(const T& value, std::span<char16_t> destination, int32_t& charsWritten,
                  std::u16string_view format, const Ref<IFormatProvider>& provider) {
  if (const number::NumberFormatData* direct = DirectSettings(provider))
    return TryFormatWith(value, destination, charsWritten, format, *direct);
  return TryFormatResolved(value, destination, charsWritten, format, provider);
}

template <class T>
void AppendAny(FormatOutput& out, const T& value, std::u16string_view format,
               const Ref<IFormatProvider>& provider) {
  if (const number::NumberFormatData* direct = DirectSettings(provider)) return AppendWith(out, value, format, *direct);
  AppendResolved(out, value, format, provider);
}

// The one path behind both throwing and non-throwing parsing. The two differ only in what happens
// to an error found in the text: it is thrown, or turned into false.
template <class T>
bool ParseAny(std::u16string_view text, NumberStyles style, const Ref<IFormatProvider>& provider,
              bool throwOnError, T& result) {
  // A bad style is a mistake of the caller and not of the text, so it throws even when
  // throwOnError is false, and it does so before the provider or the text is used.
  CheckStyle(style, std::is_integral_v<T>);
  number::ParseError error;
  if (const number::NumberFormatData* direct = DirectSettings(provider)) {
    error = ParseWith(text, style, *direct, result);
  } else {
    // The settings are needed only while the text is read, so they are released at the end of this
    // block, before an error is thrown.
    const NumberFormatInfo::Resolved settings(provider);
    error = ParseWith(text, style, settings.Data(), result);
  }
  // The throw comes after result was handed to the parser, so a caller that catches it should not
  // expect the old value there.
  if (error != number::ParseError::None && throwOnError) number::ThrowParseError(error);
  return error == number::ParseError::None;
}

}  // namespace

// Defines the append, format, try-format and parse functions for one type as ordinary overloads,
// so that the templates above can stay private to this source. Value is how AppendNumber takes its
// argument; it differs from T only for decimal, which is passed there by reference to const.
#define ORBEL_NUMBER_TEXT_DEFINITIONS(T, Value)                                                 \
  void AppendNumber(FormatOutput& out, Value value, std::u16string_view format,                \
                    const Ref<IFormatProvider>& provider) {                                    \
    AppendAny(out, value, format, provider);                                                   \
  }                                                                                            \
  String FormatNumber(T value, std::u16string_view format, const Ref<IFormatProvider>& provider) { \
    return FormatAny(value, format, provider);                                                 \
  }                                                                                            \
  bool TryFormatNumber(T value, std::span<char16_t> destination, int32_t& charsWritten,        \
                       std::u16string_view format, const Ref<IFormatProvider>& provider) {     \
    return TryFormatAny(value, destination, charsWritten, format, provider);                   \
  }                                                                                            \
  bool ParseNumber(std::u16string_view text, NumberStyles style,                               \
                   const Ref<IFormatProvider>& provider, bool throwOnError, T& result) {       \
    return ParseAny(text, style, provider, throwOnError, result);                              \
  }
ORBEL_NUMBER_TEXT_DEFINITIONS(int8_t, int8_t)
ORBEL_NUMBER_TEXT_DEFINITIONS(uint8_t, uint8_t)
ORBEL_NUMBER_TEXT_DEFINITIONS(int16_t, int16_t)
ORBEL_NUMBER_TEXT_DEFINITIONS(uint16_t, uint16_t)
ORBEL_NUMBER_TEXT_DEFINITIONS(int32_t, int32_t)
ORBEL_NUMBER_TEXT_DEFINITIONS(uint32_t, uint32_t)
ORBEL_NUMBER_TEXT_DEFINITIONS(int64_t, int64_t)
ORBEL_NUMBER_TEXT_DEFINITIONS(uint64_t, uint64_t)
ORBEL_NUMBER_TEXT_DEFINITIONS(float, float)
ORBEL_NUMBER_TEXT_DEFINITIONS(double, double)
ORBEL_NUMBER_TEXT_DEFINITIONS(decimal, const decimal&)
#undef ORBEL_NUMBER_TEXT_DEFINITIONS

}  // namespace detail

namespace {
// The low and high halves are joined with a bitwise OR, so 0x0000000100000002 gives 1 | 2 = 3.
int32_t FoldHalves(uint64_t bits) {
  return static_cast<int32_t>(static_cast<uint32_t>(bits) | static_cast<uint32_t>(bits >> 32));
}
}  // namespace

// The types narrower than 32 bits, and Int32 itself, hash to their own value; widening keeps the
// sign, so -1 stays -1.
int32_t SByte::GetHashCode(int8_t value) noexcept { return value; }
int32_t Byte::GetHashCode(uint8_t value) noexcept { return value; }
int32_t Int16::GetHashCode(int16_t value) noexcept { return value; }
int32_t UInt16::GetHashCode(uint16_t value) noexcept { return value; }
int32_t Int32::GetHashCode(int32_t value) noexcept { return value; }
// Values from 2^31 up come out negative, because the bits are kept: 4294967295 gives -1.
int32_t UInt32::GetHashCode(uint32_t value) noexcept { return std::bit_cast<int32_t>(value); }
int32_t Int64::GetHashCode(int64_t value) noexcept { return FoldHalves(std::bit_cast<uint64_t>(value)); }
int32_t UInt64::GetHashCode(uint64_t value) noexcept { return FoldHalves(value); }
// The hash is taken from the bit pattern and not from the rounded number: 1.0f is 0x3F800000,
// which gives 1065353216.
int32_t Single::GetHashCode(float value) noexcept { return std::bit_cast<int32_t>(value); }
// For 1.0 the low half is zero, so the high half 0x3FF00000 is the result, 1072693248.
int32_t Double::GetHashCode(double value) noexcept { return FoldHalves(std::bit_cast<uint64_t>(value)); }

}  // namespace orbel::system
