// A small fixed-capacity unsigned integer for the portable decimal arithmetic.
//
// Decimal operations need intermediate values of up to 283 bits (a 96-bit magnitude
// scaled by 10^56); ten 32-bit limbs hold them without any allocation.
#pragma once

#include <cassert>
#include <cstdint>

namespace orbel::platform::portable {

class WideUnsigned {
 public:
  static constexpr int kLimbs = 10;

  constexpr WideUnsigned() = default;
  static WideUnsigned FromMagnitude(uint32_t hi32, uint64_t lo64);
  // 10^exponent for 0 <= exponent <= kMaxPowerOfTen.
  static const WideUnsigned& PowerOfTen(int exponent);
  static constexpr int kMaxPowerOfTen = 56;

  bool IsZero() const { return size_ == 0; }
  bool IsOdd() const { return size_ > 0 && (limb_[0] & 1) != 0; }
  int BitLength() const;
  bool FitsIn96Bits() const { return size_ <= 3; }
  // Bits 64 to 95 and 0 to 63; meaningful when FitsIn96Bits().
  uint32_t High32() const { return limb_[2]; }
  uint64_t Low64() const { return (static_cast<uint64_t>(limb_[1]) << 32) | limb_[0]; }

  void MultiplySmall(uint32_t factor);
  void AddSmall(uint32_t addend);

  friend WideUnsigned operator+(const WideUnsigned& a, const WideUnsigned& b);
  // Requires a >= b.
  friend WideUnsigned operator-(const WideUnsigned& a, const WideUnsigned& b);
  friend WideUnsigned operator*(const WideUnsigned& a, const WideUnsigned& b);
  // -1, 0 or 1.
  friend int Compare(const WideUnsigned& a, const WideUnsigned& b);

  // quotient = dividend / divisor, remainder = dividend % divisor; divisor != 0.
  static void DivMod(const WideUnsigned& dividend, const WideUnsigned& divisor,
                     WideUnsigned& quotient, WideUnsigned& remainder);

 private:
  void Trim() {
    while (size_ > 0 && limb_[size_ - 1] == 0) --size_;
  }

  uint32_t limb_[kLimbs]{};  // least significant first; limbs at size_ and above are 0
  int size_ = 0;             // number of significant limbs
};

}  // namespace orbel::platform::portable
