// The round-trip digits of a double from one 64 x 128-bit multiplication.
//
// A positive normal double is x = m 2^e with 2^52 <= m < 2^53. With t = floor(log10 x)
// known from the binary exponent, k = 17 - t puts X = x 10^k in [10^17, 2 x 10^18):
// an integer part N of 18 or 19 digits, which holds every digit the roundings read.
// The table holds P ~ 10^k 2^-q with 2^127 <= P < 2^128, so X = m P 2^-s with
// s = -(e + q), which lies in [119, 124] (m P is below 2^181, X at least 10^17).
//
// Error. P is exact for 0 <= k <= 55 and one unit low otherwise (truncated). The
// product m P is exact; taking N = floor(mP / 2^s) and the 64 fraction bits f below
// it truncates once more. So, counting in units u = 2^-64 of X:
//   exact P:    N + f u <= X < N + (f + 1) u
//   truncated:  N + f u <  X < N + (f + 1) u + m 2^-s 2^64 u <= N + (f + 2) u
// (m < 2^53 and s >= 119 make the second term at most u / 4). The approximation is
// never above X, and below it by less than 2u.
//
// N is floor(X) unless X reaches N + 1, which needs f >= 2^64 - 2 and a truncated P.
// For k < 0 that happens when X is an integer (x a multiple of 10^-k, as 1e20 is),
// which is tested exactly; every other case there, and every case with k > 55, is
// left to the exact route (a chance of about 2^-63 for a value drawn at random).
//
// Rounding to j = 15 or 17 digits divides N by D = 10^(digits(N) - j), at least 10:
// with r = N mod D, half away from zero rounds up exactly when r + frac(X) >= D / 2,
// that is when r >= D / 2 (r is an integer and D / 2 too). frac(X) never matters.
//
// Reading back. Text of the decimal Y reads back as x when Y lies strictly inside
// the interval of values that round to x, (x - g-, x + g+), or on its edge when m is
// even (the parser rounds halfway cases to even). g+ = 2^(e-1); g- is the same but
// for the smallest m of a binade above the lowest (m = 2^52, biased exponent > 1),
// where the value below is nearer: 2^(e-2). Both are at least 2^-1075, so the test
// holds for the largest double too: text beyond its upper edge reads as infinity.
// Scaled by 10^k, g = P_exact 2^-(s+h) with h = 1 or 2; the approximation
// floor(P 2^-(s+h-64)) u is below it by less than 2u. The distance |Y - X| is
// r + frac(X) (rounded down) or D - r - frac(X) (rounded up), known to within 2u.
// When the two approximations differ by at least 4u the comparison is settled;
// otherwise an exact test finds the decimals that lie on an edge (see below), and
// the exact route decides the rest.
#include "internals/number/RoundTripDigits.h"

#include <bit>
#include <iterator>

#include "internals/number/WideMultiply.h"

namespace orbel::internals::number {

namespace {

struct Power {
  uint64_t high;
  uint64_t low;
};

constexpr int32_t kMinK = -291;
constexpr Power kPowers[] = {
#include "internals/number/PowersOfTen.inc"
};
constexpr int32_t kMaxK = kMinK + static_cast<int32_t>(std::size(kPowers)) - 1;
static_assert(kMaxK == 325);

constexpr uint64_t kPowersOf5[] = {1ull,
                                   5ull,
                                   25ull,
                                   125ull,
                                   625ull,
                                   3125ull,
                                   15625ull,
                                   78125ull,
                                   390625ull,
                                   1953125ull,
                                   9765625ull,
                                   48828125ull,
                                   244140625ull,
                                   1220703125ull,
                                   6103515625ull,
                                   30517578125ull,
                                   152587890625ull,
                                   762939453125ull,
                                   3814697265625ull,
                                   19073486328125ull,
                                   95367431640625ull,
                                   476837158203125ull,
                                   2384185791015625ull,
                                   11920928955078125ull};

// A non-negative fixed-point value: integer part and 64 fraction bits.
struct Fixed {
  uint64_t integer;
  uint64_t fraction;
};

// -1, 0 or 1: a below, within 4 units of, or above b.
int CompareSettled(Fixed a, Fixed b) noexcept {
  const uint64_t low = a.fraction - b.fraction;
  const uint64_t high = a.integer - b.integer - (a.fraction < b.fraction ? 1u : 0u);
  if (high == 0) return low < 4 ? 0 : 1;                   // a - b = low u >= 0
  if (high == ~uint64_t{0}) return 0 - low < 4 ? 0 : -1;   // a - b = -(2^64 - low) u
  return high >> 63 != 0 ? -1 : 1;
}

// Whether c x 10^j equals odd x 2^power exactly (odd is odd and below 2^55): the
// decimal then lies on an edge of the interval that rounds to x.
bool IsExactly(uint64_t c, int32_t j, uint64_t odd, int32_t power) noexcept {
  if (j < 0 || j >= static_cast<int32_t>(std::size(kPowersOf5))) return false;  // 5^24 > 2^55
  const uint64_t five = kPowersOf5[j];
  const int32_t twos = std::countr_zero(c);
  return odd % five == 0 && odd / five == c >> twos && twos + j == power;
}

// `value` rounded half away from zero at `divisor` (10, 100, 1000 or 10000), as the
// quotient; `down` says whether it rounded down and `rest` is the remainder.
struct Rounded {
  uint64_t quotient;
  uint64_t rest;
  bool down;
};
template <uint64_t kDivisor>
inline Rounded RoundAt(uint64_t value) noexcept {
  const uint64_t q = value / kDivisor;
  const uint64_t r = value - q * kDivisor;
  const bool down = r < kDivisor / 2;
  return {down ? q : q + 1, r, down};
}

int32_t CountAndTrim(uint64_t& digits, int32_t count) noexcept {
  while (digits % 10 == 0) {
    digits /= 10;
    --count;
  }
  return count;
}

}  // namespace

bool FindRoundTripDigits(double magnitude, RoundTripDigits& out) noexcept {
  const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
  const int32_t biased = static_cast<int32_t>(bits >> 52);
  if (biased == 0 || biased >= 0x7FF) return false;
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int32_t e = biased - 1075;
  const int32_t t = ((e + 52) * 78913) >> 18;  // floor(log10 x), see the table's script
  const int32_t k = 17 - t;
  const Power& p = kPowers[k - kMinK];
  const int32_t q = k + ((k * 1217359) >> 19) - 127;  // floor(log2 10^k) - 127
  const int32_t s = -(e + q);                         // 119 to 124

  // m P = hi 2^128 + mid 2^64 + lo.
  const Product128 low = Multiply128(m, p.low);
  const Product128 high = Multiply128(m, p.high);
  const uint64_t lo = low.low;
  const uint64_t mid = low.high + high.low;
  const uint64_t hi = high.high + (mid < low.high ? 1u : 0u);
  uint64_t n = (hi << (128 - s)) | (mid >> (s - 64));
  uint64_t f = (mid << (128 - s)) | (lo >> (s - 64));

  const bool exactPower = k >= 0 && k <= 55;
  if (!exactPower && f >= ~uint64_t{0} - 1) {
    // X may have reached n + 1: only an integer X does, for k < 0.
    const int32_t tens = -k;
    if (tens <= 0 || tens >= static_cast<int32_t>(std::size(kPowersOf5)) || m % kPowersOf5[tens] != 0 ||
        e + std::countr_zero(m) < tens)
      return false;
    ++n;
    f = 0;
  }

  const bool nineteen = n >= 1000000000000000000ull;
  const int32_t scale = (nineteen ? 19 : 18) - k;

  // The 15-digit rounding, and whether it reads back.
  const Rounded r15 = nineteen ? RoundAt<10000>(n) : RoundAt<1000>(n);
  const uint64_t d15 = nineteen ? 10000 : 1000;
  Fixed distance;
  if (r15.down) {
    distance = {r15.rest, f};
  } else if (f == 0) {
    distance = {d15 - r15.rest, 0};
  } else {
    distance = {d15 - r15.rest - 1, 0 - f};
  }
  const bool nearerBelow = r15.down && m == (uint64_t{1} << 52) && biased > 1;
  const int32_t shift = s + (nearerBelow ? 2 : 1) - 64;  // 56 to 62
  const Fixed gap = {p.high >> shift, (p.high << (64 - shift)) | (p.low >> shift)};
  int comparison = CompareSettled(distance, gap);
  if (comparison == 0) {
    // Too close to call, unless the decimal lies exactly on the edge: then it reads
    // back when m is even. Edges are (2m + 1) 2^(e-1) above x, (2m - 1) 2^(e-1) or
    // (4m - 1) 2^(e-2) below it; a 15-digit decimal c 10^j can equal one only as an
    // integer (j >= 0: for j < 0, c 2^-j would have to be a multiple of 5^-j times
    // an odd number above 2^53, more than 15 digits hold), so the check is exact
    // 64-bit arithmetic. Any other closeness (a chance of about 2^-60) falls back.
    const uint64_t odd = r15.down ? (nearerBelow ? 4 * m - 1 : 2 * m - 1) : 2 * m + 1;
    if (!IsExactly(r15.quotient, scale - 15, odd, nearerBelow ? e - 2 : e - 1)) return false;
    comparison = (m & 1) == 0 ? -1 : 1;
  }

  uint64_t digits;
  int32_t count;
  if (comparison < 0) {
    digits = r15.quotient;
    count = 15;
    out.precision = 15;
  } else {
    const Rounded r17 = nineteen ? RoundAt<100>(n) : RoundAt<10>(n);
    digits = r17.quotient;
    count = 17;
    out.precision = 17;
  }
  out.scale = scale;
  if (digits == (count == 15 ? 1000000000000000ull : 100000000000000000ull)) {
    // Rounded up to the next power of ten.
    digits = 1;
    count = 1;
    out.scale = scale + 1;
  }
  out.count = CountAndTrim(digits, count);
  out.digits = digits;
  return true;
}

}  // namespace orbel::internals::number
