// The text and hash entry points of the two floating-point types.
#include <bit>
#include <cmath>
#include <cstdint>

#include "internals/number/FormatSpecifier.h"
#include "internals/number/NumberSymbols.h"
#include "internals/number/RoundTripFloat.h"
#include "orbel/system/Double.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/Single.h"

namespace orbel::system {

namespace {

template <class F>
String Format(F value, const String& format, const Ref<IFormatProvider>& provider) {
  const auto& symbols = internals::number::NumberSymbolsFor(provider);
  // NaN and the infinities are answered before the format is looked at.
  if (!std::isfinite(value)) return internals::number::FormatRoundTrip(value, symbols);
  // Only the round-trip format exists yet; the empty format stands for it.
  const char16_t letter = internals::number::ParseFormatSpecifier(format).letter;
  if (!format.empty() && letter != u'R' && letter != u'r') throw FormatException();
  return internals::number::FormatRoundTrip(value, symbols);
}

}  // namespace

String Single::ToString(float value) { return ToString(value, String(), nullptr); }
String Single::ToString(float value, const String& format, const Ref<IFormatProvider>& provider) {
  return Format(value, format, provider);
}
int32_t Single::GetHashCode(float value) noexcept { return std::bit_cast<int32_t>(value); }

String Double::ToString(double value) { return ToString(value, String(), nullptr); }
String Double::ToString(double value, const String& format, const Ref<IFormatProvider>& provider) {
  return Format(value, format, provider);
}
int32_t Double::GetHashCode(double value) noexcept {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  return static_cast<int32_t>(static_cast<uint32_t>(bits) | static_cast<uint32_t>(bits >> 32));
}

}  // namespace orbel::system
