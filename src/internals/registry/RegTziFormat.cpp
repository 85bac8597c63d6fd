/*
 * Decodes the 44-byte registry time-zone record with a cursor that reads its fields front to back,
 * byte by byte, independent of the host's byte order.
 */
#include "internals/registry/RegTziFormat.h"

namespace orbel::internals::registry {

namespace {

struct LittleEndianReader {
  const std::array<uint8_t, REG_TZI_FORMAT::kSize>& bytes;
  std::size_t at = 0;

  uint16_t U16() {
    const auto value = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
    at += 2;
    return value;
  }
  // Separate statements keep the low half first: bytes C4 FF FF FF give 0xFFC4 and 0xFFFF,
  // together -60.
  int32_t I32() {
    const uint32_t low = U16();
    const uint32_t high = U16();
    return static_cast<int32_t>(low | high << 16);
  }
  SYSTEMTIME Date() {
    SYSTEMTIME date;
    date.wYear = U16();
    date.wMonth = U16();
    date.wDayOfWeek = U16();
    date.wDay = U16();
    date.wHour = U16();
    date.wMinute = U16();
    date.wSecond = U16();
    date.wMilliseconds = U16();
    return date;
  }
};

}  // namespace

// Three I32 and two Date reads consume 12 + 32 bytes, exactly kSize, so no index passes the end.
REG_TZI_FORMAT REG_TZI_FORMAT::FromBytes(const std::array<uint8_t, kSize>& bytes) noexcept {
  LittleEndianReader reader{bytes};
  REG_TZI_FORMAT record;
  record.Bias = reader.I32();
  record.StandardBias = reader.I32();
  record.DaylightBias = reader.I32();
  record.StandardDate = reader.Date();
  record.DaylightDate = reader.Date();
  return record;
}

}  // namespace orbel::internals::registry
