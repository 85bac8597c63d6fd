// The canonical parsers: ASCII text in the canonical form to values, with range
// checks.
#include <fast_float/fast_float.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "internals/number/CanonicalText.h"
#include "internals/number/NumberParsing.h"
#include "orbel/system/Exceptions.h"

namespace orbel::internals::number {

using system::decimal;

system::Ref<system::Exception> ParseException(ParseError error) {
  switch (error) {
    case ParseError::None:
      return nullptr;
    case ParseError::Format:
      return std::make_shared<system::FormatException>();
    case ParseError::Overflow:
      return std::make_shared<system::OverflowException>();
    case ParseError::ArgumentNull:
      return std::make_shared<system::ArgumentNullException>(system::String(u"value"));
  }
  return nullptr;
}

void ThrowParseError(ParseError error) {
  switch (error) {
    case ParseError::None:
      return;
    case ParseError::Format:
      throw system::FormatException();
    case ParseError::Overflow:
      throw system::OverflowException();
    case ParseError::ArgumentNull:
      throw system::ArgumentNullException(system::String(u"value"));
  }
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// ---- Integers ----

template <std::integral T>
ParseError ParseInteger(std::string_view text, T& result) {
  if (text.data() == nullptr) return ParseError::ArgumentNull;
  if (text.empty()) return ParseError::Format;
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '-') {
    if constexpr (std::is_unsigned_v<T>) return ParseError::Overflow;  // even "-0"
    negative = true;
    ++i;
  }
  while (i < text.size() && text[i] == '0') ++i;
  T value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      const T digit = static_cast<T>(c - '0');
      // Negative values are accumulated downwards, so that the minimum parses.
      if (__builtin_mul_overflow(value, T{10}, &value) ||
          (negative ? __builtin_sub_overflow(value, digit, &value)
                    : __builtin_add_overflow(value, digit, &value)))
        return ParseError::Overflow;
    } else if (c == '.') {
      // Only "." followed by one or more zeros up to the end.
      if (i + 1 == text.size()) return ParseError::Format;
      for (std::size_t j = i + 1; j < text.size(); ++j)
        if (text[j] != '0') return ParseError::Format;
      break;
    } else {
      return ParseError::Format;
    }
  }
  result = value;
  return ParseError::None;
}

// The exponent after an "e" at text[i - 1] (the end of the text: no exponent, 0):
// an optional sign, then canonical integer digits.
ParseError ParseExponent(std::string_view text, std::size_t i, int64_t& exponent) {
  exponent = 0;
  if (i >= text.size()) return ParseError::None;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  const ParseError error = ParseInteger<int64_t>(text.substr(i), exponent);
  if (error != ParseError::None) return error;
  if (negative) exponent = exponent == INT64_MIN ? INT64_MAX : -exponent;
  return ParseError::None;
}

// ---- Floating point ----

template <class F>
struct FloatLimits;
template <>
struct FloatLimits<double> {
  static constexpr int kMaxIntegerDigits = 309;  // 10^309 and above are not finite
  static constexpr int64_t kMaxPower = 308;      // the largest finite power of ten
};
template <>
struct FloatLimits<float> {
  static constexpr int kMaxIntegerDigits = 39;
  static constexpr int64_t kMaxPower = 38;
};

template <class F>
F Nearest(std::string_view text) {
  return NearestOf<F>(text);
}

template <class F>
ParseError ParseFloating(std::string_view text, F& result) {
  using Limits = FloatLimits<F>;
  if (text.data() == nullptr) return ParseError::ArgumentNull;
  if (text.empty()) return ParseError::Format;
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative) ++i;
  while (i < text.size() && text[i] == '0') ++i;
  const std::size_t significant = i;  // after the sign and leading zeros

  bool anyDigit = false;
  const std::size_t integerStart = i;
  for (; i < text.size() && text[i] != '.' && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (!IsDigit(text[i])) return ParseError::Format;
    anyDigit = true;
  }
  const std::size_t integerDigits = i - integerStart;
  // The integer digits alone must have a finite value.
  if (integerDigits > static_cast<std::size_t>(Limits::kMaxIntegerDigits)) return ParseError::Overflow;
  if (integerDigits == static_cast<std::size_t>(Limits::kMaxIntegerDigits) &&
      std::isinf(Nearest<F>(text.substr(integerStart, integerDigits))))
    return ParseError::Overflow;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
      if (!IsDigit(text[i])) return ParseError::Format;
      if (text[i] != '0') anyDigit = true;
    }
  }
  if (i < text.size()) {  // at "e" or "E"
    int64_t exponent = 0;
    const ParseError error = ParseExponent(text, i + 1, exponent);
    if (error != ParseError::None) return error;
    if (exponent > Limits::kMaxPower) return ParseError::Overflow;  // 10^exponent is not finite
  }
  F value = 0;
  if (anyDigit) {
    // The text is well formed now; the rounding parser reads the same grammar (an
    // exponent it cannot hold saturates to zero or infinity, as the value does).
    value = Nearest<F>(text.substr(significant));
    if (std::isinf(value)) return ParseError::Overflow;
  }
  result = negative ? -value : value;
  return ParseError::None;
}

// ---- Decimal ----

// A 128-bit unsigned integer, enough for a 96-bit mantissa times ten plus a digit.
struct Wide {
  uint64_t hi = 0;
  uint64_t lo = 0;

  static constexpr uint64_t kMaxHi = 0xFFFFFFFFu;  // 2^96 - 1 has hi = 2^32 - 1
  bool FitsDecimal() const noexcept { return hi <= kMaxHi; }
  bool IsZero() const noexcept { return hi == 0 && lo == 0; }
  // this * 10 + digit; the result must stay below 2^128 (true for 96-bit inputs).
  Wide TimesTenPlus(uint32_t digit) const noexcept {
    // 10x = 8x + 2x
    const uint64_t lo8 = lo << 3, hi8 = (hi << 3) | (lo >> 61);
    const uint64_t lo2 = lo << 1, hi2 = (hi << 1) | (lo >> 63);
    Wide r;
    r.lo = lo8 + lo2;
    r.hi = hi8 + hi2 + (r.lo < lo8 ? 1 : 0);
    const uint64_t before = r.lo;
    r.lo += digit;
    r.hi += r.lo < before ? 1 : 0;
    return r;
  }
  // Divides by 10 in place and returns the remainder.
  uint32_t DivideByTen() noexcept {
    const uint64_t hiQuotient = hi / 10;
    uint64_t remainder = hi % 10;
    // (remainder * 2^64 + lo) / 10 in two 32-bit steps.
    const uint64_t upper = (remainder << 32) | (lo >> 32);
    const uint64_t upperQuotient = upper / 10;
    remainder = upper % 10;
    const uint64_t lower = (remainder << 32) | (lo & 0xFFFFFFFFu);
    const uint64_t lowerQuotient = lower / 10;
    hi = hiQuotient;
    lo = (upperQuotient << 32) | lowerQuotient;
    return static_cast<uint32_t>(lower % 10);
  }
  bool IsOdd() const noexcept { return (lo & 1) != 0; }
  void Increment() noexcept {
    if (++lo == 0) ++hi;
  }
};

// Rounds `m` at `scale` half to even with the first dropped digit and whether any
// later dropped digit is not zero; reduces the scale when the increment leaves 96
// bits. Returns false on overflow.
bool RoundDropped(Wide& m, int& scale, uint32_t dropped, bool sticky) {
  if (dropped > 5 || (dropped == 5 && (sticky || m.IsOdd()))) {
    m.Increment();
    if (!m.FitsDecimal()) {  // only from 2^96 - 1: one place less, rounded again
      if (scale == 0) return false;
      if (m.DivideByTen() >= 5) m.Increment();
      --scale;
    }
  }
  return true;
}

ParseError ParseDecimal(std::string_view text, decimal& result) {
  constexpr int kMaxScale = 28;
  if (text.data() == nullptr) return ParseError::ArgumentNull;
  if (text.empty()) return ParseError::Format;
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative) ++i;
  while (i < text.size() && text[i] == '0') ++i;

  Wide m;
  for (; i < text.size() && text[i] != '.' && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (!IsDigit(text[i])) return ParseError::Format;
    m = m.TimesTenPlus(static_cast<uint32_t>(text[i] - '0'));
    if (!m.FitsDecimal()) return ParseError::Overflow;
  }
  int scale = 0;
  uint32_t dropped = 0;  // the first fraction digit that did not fit
  bool droppedAny = false;
  bool sticky = false;   // a later dropped digit that is not zero
  if (i < text.size() && text[i] == '.') {
    int fractionDigits = 0;
    for (++i; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
      if (!IsDigit(text[i])) return ParseError::Format;
      const auto digit = static_cast<uint32_t>(text[i] - '0');
      ++fractionDigits;
      if (!droppedAny) {
        const Wide next = m.TimesTenPlus(digit);
        if (next.FitsDecimal()) {
          m = next;
          scale = fractionDigits;
        } else {
          dropped = digit;
          droppedAny = true;
        }
      } else if (digit != 0) {
        sticky = true;
      }
      // No decimal has a 29th fraction digit: more text after the 28th overflows.
      if (fractionDigits >= kMaxScale && i + 1 < text.size()) return ParseError::Overflow;
    }
  }
  if (droppedAny && !RoundDropped(m, scale, dropped, sticky)) return ParseError::Overflow;

  if (i < text.size()) {  // at "e" or "E"
    int64_t exponent = 0;
    const ParseError error = ParseExponent(text, i + 1, exponent);
    if (error != ParseError::None) return error;
    {
      // The power 10^|exponent| must itself be a decimal.
      if (exponent > kMaxScale || exponent < -kMaxScale) return ParseError::Overflow;
      if (exponent > 0) {
        // The product keeps the scale; when it passes 96 bits the scale gives way
        // first (exactly, since the factor is a power of ten).
        int64_t factor = exponent;
        while (factor > 0) {
          const Wide next = m.TimesTenPlus(0);
          if (next.FitsDecimal()) {
            m = next;
          } else if (scale > 0) {
            --scale;
          } else {
            return ParseError::Overflow;
          }
          --factor;
        }
      } else if (exponent < 0) {
        // The quotient has the smallest scale, not below the dividend's, that holds
        // it exactly; past 28 places it is rounded.
        const int minimum = scale;
        int target = scale + static_cast<int>(-exponent);
        while (target > minimum && !m.IsZero()) {
          Wide copy = m;
          if (copy.DivideByTen() != 0) break;
          m = copy;
          --target;
        }
        if (m.IsZero()) target = minimum;
        if (target > kMaxScale) {
          uint32_t first = 0;
          bool rest = false;
          for (int k = target; k > kMaxScale; --k) {
            if (first != 0) rest = true;
            first = m.DivideByTen();
          }
          int reduced = kMaxScale;
          if (!RoundDropped(m, reduced, first, rest)) return ParseError::Overflow;
          target = reduced;
        }
        scale = target;
      }
    }
  }
  result = decimal::FromParts(static_cast<uint32_t>(m.lo), static_cast<uint32_t>(m.lo >> 32),
                              static_cast<uint32_t>(m.hi), negative, static_cast<uint8_t>(scale));
  return ParseError::None;
}

}  // namespace

template <class F>
F NearestOf(std::string_view text) {
  F value = 0;
  fast_float::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
template double NearestOf(std::string_view);
template float NearestOf(std::string_view);

template <class F>
std::size_t NearestOfPrefix(std::string_view text, F& value) {
  // Signs, "inf" and "nan" are not of the form; the rest of the grammar is the
  // library's own.
  if (text.empty() || (text[0] != '.' && !IsDigit(text[0]))) return 0;
  const auto read = fast_float::from_chars(text.data(), text.data() + text.size(), value);
  return static_cast<std::size_t>(read.ptr - text.data());
}
template std::size_t NearestOfPrefix(std::string_view, double&);
template std::size_t NearestOfPrefix(std::string_view, float&);

ParseError ParseCanonicalDouble(std::string_view text, double& result) {
  return ParseFloating(text, result);
}
ParseError ParseCanonicalSingle(std::string_view text, float& result) {
  return ParseFloating(text, result);
}
ParseError ParseCanonicalDecimal(std::string_view text, decimal& result) {
  return ParseDecimal(text, result);
}
template <std::integral T>
ParseError ParseCanonicalInteger(std::string_view text, T& result) {
  return ParseInteger(text, result);
}

#define ORBEL_NUMBER_CANONICAL(T) template ParseError ParseCanonicalInteger(std::string_view, T&);
ORBEL_NUMBER_CANONICAL(int8_t)
ORBEL_NUMBER_CANONICAL(uint8_t)
ORBEL_NUMBER_CANONICAL(int16_t)
ORBEL_NUMBER_CANONICAL(uint16_t)
ORBEL_NUMBER_CANONICAL(int32_t)
ORBEL_NUMBER_CANONICAL(uint32_t)
ORBEL_NUMBER_CANONICAL(int64_t)
ORBEL_NUMBER_CANONICAL(uint64_t)
#undef ORBEL_NUMBER_CANONICAL

}  // namespace orbel::internals::number
