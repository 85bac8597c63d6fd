/*
 * Does exact unsigned arithmetic on 32-bit limbs, carrying through 64-bit intermediates. Results
 * are built in trimmed form, with no zero limb on top and zero having size 0; Compare, BitLength
 * and DivMod depend on that. Limbs above the size stay zero, which lets addition and subtraction
 * read past the shorter operand. Capacity is checked only by assertions, so callers must keep
 * their values within kLimbs.
 */
#include "platform/portable/WideUnsigned.h"

#include <array>
#include <bit>
#include <cstddef>

namespace orbel::platform::portable {

WideUnsigned WideUnsigned::FromMagnitude(uint32_t hi32, uint64_t lo64) {
  WideUnsigned value;
  value.limb_[0] = static_cast<uint32_t>(lo64);
  value.limb_[1] = static_cast<uint32_t>(lo64 >> 32);
  value.limb_[2] = hi32;
  value.size_ = 3;
  value.Trim();
  return value;
}

const WideUnsigned& WideUnsigned::PowerOfTen(int exponent) {
  // The table is filled on the first call, each entry being ten times the one before, and lives
  // until the program ends, so the returned references stay valid.
  static const auto powers = [] {
    std::array<WideUnsigned, kMaxPowerOfTen + 1> table;
    table[0].AddSmall(1);
    for (int i = 1; i <= kMaxPowerOfTen; ++i) {
      table[i] = table[i - 1];
      table[i].MultiplySmall(10);
    }
    return table;
  }();
  assert(exponent >= 0 && exponent <= kMaxPowerOfTen);
  return powers[static_cast<size_t>(exponent)];
}

int WideUnsigned::BitLength() const {
  if (size_ == 0) return 0;
  // The top limb is nonzero after trimming, so only its leading zeros are subtracted: 2^32 has two
  // limbs and gives 64 - 31 = 33.
  return 32 * size_ - std::countl_zero(limb_[size_ - 1]);
}

void WideUnsigned::MultiplySmall(uint32_t factor) {
  uint64_t carry = 0;
  for (int i = 0; i < size_; ++i) {
    // The largest product plus the largest carry still fits in 64 bits, so nothing is lost here.
    const uint64_t product = static_cast<uint64_t>(limb_[i]) * factor + carry;
    limb_[i] = static_cast<uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) {
    assert(size_ < kLimbs);
    limb_[size_++] = static_cast<uint32_t>(carry);
  }
  // Needed for a factor of 0, which clears the limbs but leaves the size as it was.
  Trim();
}

void WideUnsigned::AddSmall(uint32_t addend) {
  uint64_t carry = addend;
  // Runs only as far as the carry reaches and may step into the zero limbs above the size. Adding
  // 1 to 0xFFFFFFFF clears limb 0, sets limb 1 to 1 and raises the size to 2.
  for (int i = 0; carry != 0; ++i) {
    assert(i < kLimbs);
    const uint64_t sum = static_cast<uint64_t>(limb_[i]) + carry;
    limb_[i] = static_cast<uint32_t>(sum);
    carry = sum >> 32;
    if (i >= size_) size_ = i + 1;
  }
}

WideUnsigned operator+(const WideUnsigned& a, const WideUnsigned& b) {
  WideUnsigned sum;
  const int size = a.size_ > b.size_ ? a.size_ : b.size_;
  uint64_t carry = 0;
  for (int i = 0; i < size; ++i) {
    const uint64_t s = static_cast<uint64_t>(a.limb_[i]) + b.limb_[i] + carry;
    sum.limb_[i] = static_cast<uint32_t>(s);
    carry = s >> 32;
  }
  sum.size_ = size;
  if (carry != 0) {
    assert(size < WideUnsigned::kLimbs);
    // Two limbs and a carry stay below 2^33, so the final carry can only be 1.
    sum.limb_[sum.size_++] = 1;
  }
  return sum;
}

WideUnsigned operator-(const WideUnsigned& a, const WideUnsigned& b) {
  assert(Compare(a, b) >= 0);
  WideUnsigned difference;
  uint32_t borrow = 0;
  for (int i = 0; i < a.size_; ++i) {
    const uint64_t d = static_cast<uint64_t>(a.limb_[i]) - b.limb_[i] - borrow;
    difference.limb_[i] = static_cast<uint32_t>(d);
    borrow = static_cast<uint32_t>(d >> 63);  // 1 when the limb wrapped
  }
  difference.size_ = a.size_;
  difference.Trim();
  return difference;
}

WideUnsigned operator*(const WideUnsigned& a, const WideUnsigned& b) {
  WideUnsigned product;
  if (a.IsZero() || b.IsZero()) return product;
  // Tests limb counts, not the actual product. A 96-bit value (3 limbs) times 10^56 (6 limbs)
  // needs 9.
  assert(a.size_ + b.size_ <= WideUnsigned::kLimbs);
  for (int i = 0; i < a.size_; ++i) {
    uint64_t carry = 0;
    for (int j = 0; j < b.size_; ++j) {
      // The sum peaks at exactly 2^64 - 1, so it cannot overflow.
      const uint64_t t =
          static_cast<uint64_t>(a.limb_[i]) * b.limb_[j] + product.limb_[i + j] + carry;
      product.limb_[i + j] = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
    // Earlier rows end one limb lower, so this limb is still zero and can be assigned instead of
    // added to.
    product.limb_[i + b.size_] = static_cast<uint32_t>(carry);
  }
  product.size_ = a.size_ + b.size_;
  product.Trim();
  return product;
}

int Compare(const WideUnsigned& a, const WideUnsigned& b) {
  // Trimmed numbers with more limbs are larger, so limbs need comparing only at equal size.
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (int i = a.size_ - 1; i >= 0; --i) {
    if (a.limb_[i] != b.limb_[i]) return a.limb_[i] < b.limb_[i] ? -1 : 1;
  }
  return 0;
}

// Long division in base 2^32 (Knuth's algorithm D): the divisor is shifted so that
// its top limb has its high bit set, which keeps each estimated quotient limb at
// most two above the true one.
void WideUnsigned::DivMod(const WideUnsigned& dividend, const WideUnsigned& divisor,
                          WideUnsigned& quotient, WideUnsigned& remainder) {
  assert(!divisor.IsZero());
  WideUnsigned q;
  WideUnsigned r;
  if (Compare(dividend, divisor) < 0) {
    // The remainder is written first, so quotient may be the same object as dividend. Past this
    // branch the dividend has at least as many limbs as the divisor.
    remainder = dividend;
    quotient = q;
    return;
  }
  const int n = divisor.size_;
  const int m = dividend.size_;
  if (n == 1) {
    const uint64_t d = divisor.limb_[0];
    uint64_t rest = 0;
    for (int i = m - 1; i >= 0; --i) {
      // rest is below d, so current / d always fits in one limb.
      const uint64_t current = (rest << 32) | dividend.limb_[i];
      q.limb_[i] = static_cast<uint32_t>(current / d);
      rest = current % d;
    }
    q.size_ = m;
    q.Trim();
    r.limb_[0] = static_cast<uint32_t>(rest);
    r.size_ = 1;
    r.Trim();
    quotient = q;
    remainder = r;
    return;
  }

  const int shift = std::countl_zero(divisor.limb_[n - 1]);  // [0, 31]
  uint32_t vn[kLimbs];
  uint32_t un[kLimbs + 1];
  for (int i = n - 1; i > 0; --i) {
    const uint64_t pair = (static_cast<uint64_t>(divisor.limb_[i]) << 32) | divisor.limb_[i - 1];
    // Shifting the 64-bit pair also works for a shift of 0, where moving the lower limb right by
    // 32 - shift bits would be undefined.
    vn[i] = static_cast<uint32_t>(pair << shift >> 32);
  }
  vn[0] = divisor.limb_[0] << shift;
  // The extra limb catches the bits shifted out of the dividend's top limb.
  un[m] = static_cast<uint32_t>((static_cast<uint64_t>(dividend.limb_[m - 1]) << shift) >> 32);
  for (int i = m - 1; i > 0; --i) {
    const uint64_t pair =
        (static_cast<uint64_t>(dividend.limb_[i]) << 32) | dividend.limb_[i - 1];
    un[i] = static_cast<uint32_t>(pair << shift >> 32);
  }
  un[0] = dividend.limb_[0] << shift;

  constexpr uint64_t kBase = uint64_t{1} << 32;
  for (int j = m - n; j >= 0; --j) {
    const uint64_t top = (static_cast<uint64_t>(un[j + n]) << 32) | un[j + n - 1];
    uint64_t qhat = top / vn[n - 1];
    uint64_t rhat = top % vn[n - 1];
    // The second divisor limb corrects the estimate; it exists because one-limb divisors returned
    // above. Once rhat reaches 2^32 the test can no longer hold, and rhat << 32 would overflow.
    while (qhat >= kBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
      --qhat;
      rhat += vn[n - 1];
      if (rhat >= kBase) break;
    }
    // un[j .. j+n] -= qhat * vn
    int64_t borrow = 0;
    for (int i = 0; i < n; ++i) {
      const uint64_t p = qhat * vn[i];
      const int64_t t = static_cast<int64_t>(un[i + j]) - borrow -
                        static_cast<int64_t>(p & 0xFFFFFFFFu);
      un[i + j] = static_cast<uint32_t>(t);
      // t >> 32 is negative when the limb fell short, so subtracting it adds to the borrow for the
      // next limb.
      borrow = static_cast<int64_t>(p >> 32) - (t >> 32);
    }
    const int64_t t = static_cast<int64_t>(un[j + n]) - borrow;
    un[j + n] = static_cast<uint32_t>(t);
    if (t < 0) {  // qhat was one too large: add the divisor back
      --qhat;
      uint64_t carry = 0;
      for (int i = 0; i < n; ++i) {
        const uint64_t s = static_cast<uint64_t>(un[i + j]) + vn[i] + carry;
        un[i + j] = static_cast<uint32_t>(s);
        carry = s >> 32;
      }
      // The carry out of this limb is dropped because it cancels the borrow that made t negative.
      un[j + n] = static_cast<uint32_t>(un[j + n] + carry);
    }
    q.limb_[j] = static_cast<uint32_t>(qhat);
  }
  q.size_ = m - n + 1;
  q.Trim();
  for (int i = 0; i < n; ++i) {
    // What is left in un is the remainder scaled by 2^shift, so it is shifted back down.
    const uint64_t pair = (static_cast<uint64_t>(un[i + 1]) << 32) | un[i];
    r.limb_[i] = static_cast<uint32_t>(pair >> shift);
  }
  r.size_ = n;
  r.Trim();
  // Outputs are written only after the last read of the inputs, so they may be the same objects.
  quotient = q;
  remainder = r;
}

}  // namespace orbel::platform::portable
