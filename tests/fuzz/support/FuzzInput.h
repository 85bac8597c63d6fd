// Reads the values a fuzz target needs from its input bytes, front to back. Past the
// end every read gives zeros (or nothing), so any input is a valid input.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbel::fuzz {

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return pos_ >= size_; }
  std::size_t Remaining() const { return size_ - pos_; }

  uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
  bool Bool() { return (Byte() & 1) != 0; }

  // Little-endian unsigned integers.
  uint16_t U16() { return static_cast<uint16_t>(Little(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Little(4)); }
  uint64_t U64() { return Little(8); }

  // A number in [0, count), count > 0, from one byte (two when count > 256).
  std::size_t Below(std::size_t count) {
    const std::size_t raw = count > 256 ? U16() : Byte();
    return raw % count;
  }

  // One of the elements of a non-empty array.
  template <class T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(N)];
  }

  // `count` bytes, fewer at the end of the input.
  std::string_view Bytes(std::size_t count) {
    count = std::min(count, Remaining());
    const std::string_view bytes(reinterpret_cast<const char*>(data_ + pos_), count);
    pos_ += count;
    return bytes;
  }
  // Bytes up to the next `end` byte (which is consumed) or the end of the input.
  std::string_view BytesUntil(char end) {
    const std::string_view rest(reinterpret_cast<const char*>(data_ + pos_), Remaining());
    const std::size_t stop = std::min(rest.find(end), rest.size());
    pos_ += std::min(stop + 1, rest.size());
    return rest.substr(0, stop);
  }
  std::string_view Rest() { return Bytes(Remaining()); }

  // `count` UTF-16 units from little-endian byte pairs, fewer at the end of the input.
  std::u16string Units(std::size_t count) {
    std::u16string units;
    while (units.size() < count && Remaining() >= 2) units.push_back(static_cast<char16_t>(U16()));
    return units;
  }
  // A length byte (below maxUnits + 1), then that many units.
  std::u16string CountedUnits(std::size_t maxUnits) { return Units(Below(maxUnits + 1)); }

 private:
  uint64_t Little(int bytes) {
    uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= uint64_t{Byte()} << (8 * i);
    return value;
  }

  const uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace orbel::fuzz
