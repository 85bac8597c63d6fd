// A bounds-checked reader of TZif files.
#include "platform/Tzif.h"

#include <algorithm>
#include <cstring>

namespace orbel::platform::tzif {
namespace {

// The bytes still to read; every read checks that they are there.
class Reader {
 public:
  Reader(const uint8_t* bytes, size_t size) : bytes_(bytes), size_(size) {}

  size_t Remaining() const { return size_ - position_; }

  bool Skip(uint64_t count) {
    if (count > Remaining()) return false;
    position_ += static_cast<size_t>(count);
    return true;
  }

  // A big-endian number of `width` bytes (1, 4 or 8), as signed.
  bool Read(int width, int64_t& value) {
    if (static_cast<size_t>(width) > Remaining()) return false;
    uint64_t bits = 0;
    for (int i = 0; i < width; ++i) bits = bits << 8 | bytes_[position_ + static_cast<size_t>(i)];
    position_ += static_cast<size_t>(width);
    if (width < 8 && (bits >> (8 * width - 1)) != 0) bits |= ~uint64_t{0} << (8 * width);
    value = static_cast<int64_t>(bits);
    return true;
  }

  bool ReadUnsigned32(uint32_t& value) {
    int64_t signedValue = 0;
    if (!Read(4, signedValue)) return false;
    value = static_cast<uint32_t>(signedValue);
    return true;
  }

  const uint8_t* Here() const { return bytes_ + position_; }

 private:
  const uint8_t* bytes_;
  size_t size_;
  size_t position_ = 0;
};

struct Header {
  int version;
  uint32_t isUtcCount, isStdCount, leapCount, timeCount, typeCount, charCount;
};

bool ReadHeader(Reader& in, Header& header) {
  if (in.Remaining() < 44 || std::memcmp(in.Here(), "TZif", 4) != 0) return false;
  const uint8_t version = in.Here()[4];
  if (version == 0) {
    header.version = 1;
  } else if (version >= '2' && version <= '4') {
    header.version = version - '0';
  } else {
    return false;
  }
  in.Skip(20);  // magic, version and 15 reserved bytes
  for (uint32_t* count : {&header.isUtcCount, &header.isStdCount, &header.leapCount,
                          &header.timeCount, &header.typeCount, &header.charCount}) {
    in.ReadUnsigned32(*count);
  }
  // RFC 8536 3.1: at least one type and one abbreviation byte; the indicator arrays
  // are empty or have one entry per type.
  return header.typeCount != 0 && header.charCount != 0 &&
         (header.isUtcCount == 0 || header.isUtcCount == header.typeCount) &&
         (header.isStdCount == 0 || header.isStdCount == header.typeCount);
}

// Bytes of the data block that follows header, with times of timeWidth bytes.
uint64_t BlockSize(const Header& header, int timeWidth) {
  return uint64_t{header.timeCount} * static_cast<uint64_t>(timeWidth + 1) +
         uint64_t{header.typeCount} * 6 + header.charCount +
         uint64_t{header.leapCount} * static_cast<uint64_t>(timeWidth + 4) + header.isStdCount +
         header.isUtcCount;
}

bool ReadBlock(Reader& in, const Header& header, int timeWidth, TzifData& data) {
  if (BlockSize(header, timeWidth) > in.Remaining()) return false;
  data.transitionTimes.resize(header.timeCount);
  for (int64_t& time : data.transitionTimes) in.Read(timeWidth, time);
  for (size_t i = 1; i < data.transitionTimes.size(); ++i) {
    if (data.transitionTimes[i] <= data.transitionTimes[i - 1]) return false;
  }
  data.transitionTypes.resize(header.timeCount);
  for (uint8_t& type : data.transitionTypes) {
    int64_t index = 0;
    in.Read(1, index);
    type = static_cast<uint8_t>(index);
    if (type >= header.typeCount) return false;
  }
  struct RawType {
    int64_t offset, isDst, abbreviationIndex;
  };
  std::vector<RawType> raw(header.typeCount);
  for (RawType& type : raw) {
    in.Read(4, type.offset);
    in.Read(1, type.isDst);
    in.Read(1, type.abbreviationIndex);
    type.isDst &= 0xFF;
    type.abbreviationIndex &= 0xFF;
    if (type.offset < -89'999 || type.offset > 93'599 || type.isDst > 1 ||
        type.abbreviationIndex >= header.charCount) {
      return false;
    }
  }
  const auto* chars = reinterpret_cast<const char*>(in.Here());
  in.Skip(header.charCount);
  data.types.clear();
  for (const RawType& type : raw) {
    const size_t start = static_cast<size_t>(type.abbreviationIndex);
    const char* end = std::find(chars + start, chars + header.charCount, '\0');
    data.types.push_back({static_cast<int32_t>(type.offset), type.isDst != 0,
                          std::string(chars + start, end)});
  }
  in.Skip(uint64_t{header.leapCount} * static_cast<uint64_t>(timeWidth + 4));
  // The indicators only tell how the transitions were given to the compiler.
  in.Skip(uint64_t{header.isStdCount} + header.isUtcCount);
  return true;
}

}  // namespace

std::optional<TzifData> ParseTzif(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr) return std::nullopt;
  Reader in(bytes, size);
  Header header{};
  if (!ReadHeader(in, header)) return std::nullopt;
  TzifData data;
  data.version = header.version;
  if (header.version == 1) {
    if (!ReadBlock(in, header, 4, data)) return std::nullopt;
    return data;
  }
  // The version 1 block, then a second header and the 64-bit block.
  if (!in.Skip(BlockSize(header, 4))) return std::nullopt;
  Header second{};
  if (!ReadHeader(in, second) || second.version != header.version ||
      !ReadBlock(in, second, 8, data)) {
    return std::nullopt;
  }
  // The footer: a line feed, the TZ string, a line feed.
  if (in.Remaining() < 2 || in.Here()[0] != '\n') return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(in.Here() + 1);
  const auto* end = static_cast<const char*>(std::memchr(text, '\n', in.Remaining() - 1));
  if (end == nullptr) return std::nullopt;
  data.footer.assign(text, static_cast<size_t>(end - text));
  return data;
}

}  // namespace orbel::platform::tzif
