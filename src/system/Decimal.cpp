/*
 * Carries out decimal arithmetic and comparison through the platform's DECIMAL routines, and text
 * conversion through the shared number formatter and parser. Operands are recast bit for bit on
 * the way in and results on the way out, with a failed HRESULT turned into an exception in
 * between. Hashing is done here on the raw limbs and has to agree with Compare, which ignores
 * trailing zeros.
 */
#include "orbel/system/Decimal.h"

#include <algorithm>
#include <bit>
#include <ostream>

#include "orbel/system/Exceptions.h"
#include "orbel/system/detail/NumberEntryPoints.h"
#include "orbel/system/runtime/interopservices/Marshal.h"
#include "platform/Decimal.h"

namespace orbel::system {

namespace {

// Both types have the DECIMAL layout, byte for byte.
platform::DECIMAL ToPlatform(const decimal& value) { return std::bit_cast<platform::DECIMAL>(value); }
// bit_cast checks only that the sizes match and both types are trivially copyable. Reordering
// decimal's fields would still compile and mix up the values.
decimal FromPlatform(const platform::DECIMAL& d) { return std::bit_cast<decimal>(d); }

using Operation = platform::HRESULT (*)(const platform::DECIMAL*, const platform::DECIMAL*,
                                        platform::DECIMAL*);

decimal Compute(Operation operation, const decimal& a, const decimal& b) {
  const platform::DECIMAL left = ToPlatform(a);
  const platform::DECIMAL right = ToPlatform(b);
  platform::DECIMAL result{};
  const platform::HRESULT hr = operation(&left, &right, &result);
  // The HRESULT is checked before result is read, so a failed operation does not return a value.
  runtime::interopservices::Marshal::ThrowExceptionForHR(hr);
  return FromPlatform(result);
}

}  // namespace

// The three parts are taken as raw bits of one 96-bit integer, so a lo of -1 means 4294967295. The
// value is that integer divided by ten to the power of scale: lo 12345 with scale 2 is 123.45.
decimal::decimal(int32_t lo, int32_t mid, int32_t hi, bool isNegative, uint8_t scale)
    : scale_(scale),
      sign_(isNegative ? kNegative : 0),
      hi32_(static_cast<uint32_t>(hi)),
      lo32_(static_cast<uint32_t>(lo)),
      mid32_(static_cast<uint32_t>(mid)) {
  if (scale > platform::kDecimalMaxScale) detail::ThrowArgumentOutOfRange(u"scale");
}

decimal decimal::Add(const decimal& a, const decimal& b) { return Compute(platform::VarDecAdd, a, b); }
decimal decimal::Multiply(const decimal& a, const decimal& b) {
  return Compute(platform::VarDecMul, a, b);
}
decimal decimal::Divide(const decimal& a, const decimal& b) {
  return Compute(platform::VarDecDiv, a, b);
}

bool decimal::Equals(const decimal& other) const { return Compare(other) == 0; }

int32_t decimal::Compare(const decimal& other) const {
  const platform::DECIMAL left = ToPlatform(*this);
  const platform::DECIMAL right = ToPlatform(other);
  switch (platform::VarDecCmp(&left, &right)) {
    case platform::VARCMP_LT:
      return -1;
    case platform::VARCMP_EQ:
      return 0;
    default:
      return 1;
  }
}

int32_t decimal::GetHashCode() const noexcept {
  // The value in lowest terms: trailing zeros of the scale removed, zero unsigned.
  uint32_t limbs[3] = {hi32_, mid32_, lo32_};
  uint32_t scale = scale_;
  // Returns before the sign is mixed in, so a negative zero hashes like a positive one.
  if ((limbs[0] | limbs[1] | limbs[2]) == 0) return 0;
  // Stops at scale 0, so the zeros of a whole number such as 100 stay. For 1.50, 150 with scale 2
  // becomes 15 with scale 1; the next division leaves 5 and ends the loop, and the hash is 15 ^ 1
  // = 14.
  while (scale > 0) {
    uint32_t quotient[3];
    uint64_t remainder = 0;
    for (int i = 0; i < 3; ++i) {
      // Long division by 10 from the highest limb down. The remainder is below 10, so each
      // quotient fits in 32 bits.
      const uint64_t current = (remainder << 32) | limbs[i];
      quotient[i] = static_cast<uint32_t>(current / 10);
      remainder = current % 10;
    }
    if (remainder != 0) break;
    // Copied back only after an exact division, so limbs and scale keep describing the same value.
    std::copy(quotient, quotient + 3, limbs);
    --scale;
  }
  return static_cast<int32_t>(limbs[2] ^ limbs[1] ^ limbs[0] ^ (scale + 256u * sign_));
}

String decimal::ToString() const { return detail::FormatNumber(*this, {}, nullptr); }
String decimal::ToString(const String& format) const {
  return detail::FormatNumber(*this, format.View(), nullptr);
}
String decimal::ToString(const Ref<IFormatProvider>& provider) const {
  return detail::FormatNumber(*this, {}, provider);
}
String decimal::ToString(const String& format, const Ref<IFormatProvider>& provider) const {
  return detail::FormatNumber(*this, format.View(), provider);
}
bool decimal::TryFormat(std::span<char16_t> destination, int32_t& charsWritten,
                        std::u16string_view format, const Ref<IFormatProvider>& provider) const {
  return detail::TryFormatNumber(*this, destination, charsWritten, format, provider);
}

decimal decimal::Parse(std::u16string_view s) { return Parse(s, NumberStyles::Number, nullptr); }
decimal decimal::Parse(std::u16string_view s, NumberStyles style) { return Parse(s, style, nullptr); }
decimal decimal::Parse(std::u16string_view s, const Ref<IFormatProvider>& provider) {
  return Parse(s, NumberStyles::Number, provider);
}
decimal decimal::Parse(std::u16string_view s, NumberStyles style, const Ref<IFormatProvider>& provider) {
  decimal result;
  // The flag true is what sets Parse apart from TryParse. The returned bool is dropped here, so a
  // failure has to arrive as an exception.
  detail::ParseNumber(s, style, provider, true, result);
  return result;
}
bool decimal::TryParse(std::u16string_view s, decimal& result) {
  return detail::ParseNumber(s, NumberStyles::Number, nullptr, false, result);
}
bool decimal::TryParse(std::u16string_view s, NumberStyles style, const Ref<IFormatProvider>& provider,
                       decimal& result) {
  return detail::ParseNumber(s, style, provider, false, result);
}

std::ostream& operator<<(std::ostream& out, const decimal& value) { return out << value.ToString(); }

namespace detail {
// The box rules of decimal.
template <>
bool OutOfLineValueRules<decimal>::Equals(const decimal& a, const decimal& b) { return a.Equals(b); }
template <>
int32_t OutOfLineValueRules<decimal>::Compare(const decimal& a, const decimal& b) {
  return a.Compare(b);
}
// Agrees with Equals above: 1.0 and 1.00 are equal and hash alike.
template <>
int32_t OutOfLineValueRules<decimal>::Hash(const decimal& value) { return value.GetHashCode(); }
template <>
String OutOfLineValueRules<decimal>::Text(const decimal& value) { return value.ToString(); }
template <>
void OutOfLineValueRules<decimal>::CheckOrdered() {}
}  // namespace detail

// The order is lo, mid, hi, as in the constructor, then the scale from bit 16 and the sign from
// bit 24. 1.50 gives 150, 0, 0, 131072.
std::array<int32_t, 4> decimal::GetBits() const noexcept {
  return {static_cast<int32_t>(lo32_), static_cast<int32_t>(mid32_), static_cast<int32_t>(hi32_),
          static_cast<int32_t>((uint32_t{scale_} << 16) | (uint32_t{sign_} << 24))};
}

}  // namespace orbel::system
