// The text and hash entry points of the eight integer types.
#include <bit>
#include <cstdint>

#include "internals/number/IntegerFormat.h"
#include "internals/number/NumberSymbols.h"
#include "orbel/system/Byte.h"
#include "orbel/system/Int16.h"
#include "orbel/system/Int32.h"
#include "orbel/system/Int64.h"
#include "orbel/system/SByte.h"
#include "orbel/system/UInt16.h"
#include "orbel/system/UInt32.h"
#include "orbel/system/UInt64.h"

namespace orbel::system {

namespace {

// T stays the exact type of the value through to FormatInteger, so a byte or short is not promoted
// to int on the way.
template <class T>
String Format(T value, const String& format, const Ref<IFormatProvider>& provider) {
  return internals::number::FormatInteger(value, format,
                                          internals::number::NumberSymbolsFor(provider));
}

// Both halves are cut to 32 bits and combined with a bitwise OR: 0x0000000500000002 gives 5 | 2 =
// 7. A value below 2^32 has a zero high half and keeps its low bits.
int32_t FoldHalves(uint64_t bits) {
  return static_cast<int32_t>(static_cast<uint32_t>(bits) | static_cast<uint32_t>(bits >> 32));
}

}  // namespace

// The one-argument form goes through the three-argument one with an empty format and a null
// provider, so both share one path into Format.
#define ORBEL_INTEGER_TO_STRING(Class, T)                                                       \
  String Class::ToString(T value) { return ToString(value, String(), nullptr); }                \
  String Class::ToString(T value, const String& format, const Ref<IFormatProvider>& provider) { \
    return Format(value, format, provider);                                                     \
  }

ORBEL_INTEGER_TO_STRING(SByte, int8_t)
ORBEL_INTEGER_TO_STRING(Byte, uint8_t)
ORBEL_INTEGER_TO_STRING(Int16, int16_t)
ORBEL_INTEGER_TO_STRING(UInt16, uint16_t)
ORBEL_INTEGER_TO_STRING(Int32, int32_t)
ORBEL_INTEGER_TO_STRING(UInt32, uint32_t)
ORBEL_INTEGER_TO_STRING(Int64, int64_t)
ORBEL_INTEGER_TO_STRING(UInt64, uint64_t)

#undef ORBEL_INTEGER_TO_STRING

int32_t SByte::GetHashCode(int8_t value) noexcept { return value; }
int32_t Byte::GetHashCode(uint8_t value) noexcept { return value; }
// Widening keeps the sign: -1 hashes to -1, while the UInt16 value 65535 below hashes to 65535.
int32_t Int16::GetHashCode(int16_t value) noexcept { return value; }
int32_t UInt16::GetHashCode(uint16_t value) noexcept { return value; }
int32_t Int32::GetHashCode(int32_t value) noexcept { return value; }
// The bits are kept, so 4294967295 becomes -1 and values below 2^31 hash to themselves.
int32_t UInt32::GetHashCode(uint32_t value) noexcept { return std::bit_cast<int32_t>(value); }
int32_t Int64::GetHashCode(int64_t value) noexcept {
  return FoldHalves(std::bit_cast<uint64_t>(value));
}
int32_t UInt64::GetHashCode(uint64_t value) noexcept { return FoldHalves(value); }

}  // namespace orbel::system
