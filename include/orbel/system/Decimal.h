// The 128-bit decimal value: a 96-bit unsigned integer, a sign and a power-of-ten
// scale from 0 to 28, laid out as the OLE Automation DECIMAL.
#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "orbel/Export.h"

namespace orbel::system {

// Arithmetic and comparison are the platform's decimal routines. Text conversion
// comes with the number formatter.
class ORBEL_API decimal {
 public:
  // Zero, scale 0.
  constexpr decimal() noexcept = default;
  // The integer at scale 0; the magnitude of a negative value is its two's-complement
  // negation taken as unsigned (so INT32_MIN gives 2,147,483,648).
  constexpr decimal(int32_t value) noexcept  // NOLINT(google-explicit-constructor)
      : sign_(value < 0 ? kNegative : 0),
        lo32_(value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value)) {}
  // (-1)^isNegative * (hi:mid:lo) / 10^scale; ArgumentOutOfRangeException("scale")
  // when scale > 28.
  decimal(int32_t lo, int32_t mid, int32_t hi, bool isNegative, uint8_t scale);

  // Throw OverflowException when the result does not fit, and the COM exception of
  // the failing HRESULT otherwise (division by zero among them).
  static decimal Add(const decimal& a, const decimal& b);
  static decimal Multiply(const decimal& a, const decimal& b);
  static decimal Divide(const decimal& a, const decimal& b);

  // Numeric equality: 1.0 equals 1.
  bool Equals(const decimal& other) const;
  // -1, 0 or 1.
  int32_t Compare(const decimal& other) const;
  // Lo32 XOR Mid32 XOR Hi32 XOR (scale + 256 * sign byte): equal values at different
  // scales may hash differently.
  int32_t GetHashCode() const noexcept;
  // Lo32, Mid32, Hi32 and the flags word (scale << 16 | sign byte << 24).
  std::array<int32_t, 4> GetBits() const noexcept;

  uint8_t Scale() const noexcept { return scale_; }
  bool IsNegative() const noexcept { return sign_ != 0; }

  friend decimal operator+(const decimal& a, const decimal& b) { return Add(a, b); }
  friend decimal operator*(const decimal& a, const decimal& b) { return Multiply(a, b); }
  friend decimal operator/(const decimal& a, const decimal& b) { return Divide(a, b); }
  friend bool operator==(const decimal& a, const decimal& b) { return a.Equals(b); }
  friend std::strong_ordering operator<=>(const decimal& a, const decimal& b) {
    return a.Compare(b) <=> 0;
  }

 private:
  static constexpr uint8_t kNegative = 0x80;

  // The OLE Automation DECIMAL layout, byte for byte.
  uint16_t reserved_ = 0;
  uint8_t scale_ = 0;
  uint8_t sign_ = 0;
  uint32_t hi32_ = 0;
  uint32_t lo32_ = 0;
  uint32_t mid32_ = 0;
};

static_assert(sizeof(decimal) == 16);

}  // namespace orbel::system
