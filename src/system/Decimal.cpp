#include "orbel/system/Decimal.h"

#include <bit>

#include "orbel/system/Exceptions.h"
#include "orbel/system/runtime/interopservices/Marshal.h"
#include "platform/Decimal.h"

namespace orbel::system {

namespace {

// Both types have the DECIMAL layout, byte for byte.
platform::DECIMAL ToPlatform(const decimal& value) { return std::bit_cast<platform::DECIMAL>(value); }
decimal FromPlatform(const platform::DECIMAL& d) { return std::bit_cast<decimal>(d); }

using Operation = platform::HRESULT (*)(const platform::DECIMAL*, const platform::DECIMAL*,
                                        platform::DECIMAL*);

decimal Compute(Operation operation, const decimal& a, const decimal& b) {
  const platform::DECIMAL left = ToPlatform(a);
  const platform::DECIMAL right = ToPlatform(b);
  platform::DECIMAL result{};
  const platform::HRESULT hr = operation(&left, &right, &result);
  runtime::interopservices::Marshal::ThrowExceptionForHR(hr);
  return FromPlatform(result);
}

}  // namespace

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
  return static_cast<int32_t>(lo32_ ^ mid32_ ^ hi32_ ^ (uint32_t{scale_} + 256u * sign_));
}

std::array<int32_t, 4> decimal::GetBits() const noexcept {
  return {static_cast<int32_t>(lo32_), static_cast<int32_t>(mid32_), static_cast<int32_t>(hi32_),
          static_cast<int32_t>((uint32_t{scale_} << 16) | (uint32_t{sign_} << 24))};
}

}  // namespace orbel::system
