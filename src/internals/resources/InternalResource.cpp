/*
 * Parses a binary resource image and looks up its strings by key. TryOpen walks the header once
 * and records where the name positions, the name section and the data section begin; the lookups
 * rely on those offsets. TryGetString asks TryFind for the position of a value, which comes from a
 * mutex-guarded cache or else from a linear Scan, and decodes the text there. Scan and TryGetKey
 * both reach a name through NameEntry. Malformed input ends in a ResourceStatus, passed up
 * unchanged through each level.
 */
#include "internals/resources/InternalResource.h"

#include "internals/utf/Utf.h"

namespace orbel::internals::resources {

namespace {

// Stored little-endian, so an image starts with the bytes CE CA EF BE.
constexpr uint32_t kMagic = 0xBEEFCACE;
constexpr uint64_t kTypeCodeString = 1;
constexpr std::string_view kPadding = "PADPADPA";

// A bounds-checked cursor over the image. Offsets are 64-bit so that a corrupt
// 32-bit offset added to a position cannot wrap on a 32-bit target.
class Cursor {
 public:
  Cursor(std::span<const std::uint8_t> data, uint64_t position)
      : data_(data), position_(position) {}

  uint64_t Position() const noexcept { return position_; }
  const std::uint8_t* Here() const noexcept { return data_.data() + position_; }

  // Compares with what is left instead of adding first, so a huge count cannot wrap, and a failed
  // skip leaves the cursor where it was.
  ResourceStatus Skip(uint64_t count) {
    if (count > Remaining()) return ResourceStatus::kTruncated;
    position_ += count;
    return ResourceStatus::kOk;
  }

  ResourceStatus ReadU32(uint32_t& value) {
    if (Remaining() < 4) return ResourceStatus::kTruncated;
    const std::uint8_t* p = Here();
    // Each byte is widened to unsigned first; as a promoted int, a high byte of 0x80 or more
    // shifted by 24 would reach the sign bit.
    value = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
    position_ += 4;
    return ResourceStatus::kOk;
  }

  ResourceStatus ReadI32(int32_t& value) {
    uint32_t raw = 0;
    const ResourceStatus status = ReadU32(raw);
    value = static_cast<int32_t>(raw);
    return status;
  }

  // The format's variable-length integer: 7 bits per byte, lowest group first, the
  // top bit set when another byte follows, at most five bytes.
  ResourceStatus Read7Bit(uint64_t& value) {
    value = 0;
    // Bytes 96 01 give 0x16 | 1 << 7 = 150. Five groups carry up to 35 bits, which is why the
    // result is 64-bit; a fifth byte that still has its top bit set ends in kLongInteger.
    for (int shift = 0; shift < 35; shift += 7) {
      if (Remaining() < 1) return ResourceStatus::kTruncated;
      const std::uint8_t b = data_[position_++];
      value |= uint64_t{b & 0x7Fu} << shift;
      if ((b & 0x80) == 0) return ResourceStatus::kOk;
    }
    return ResourceStatus::kLongInteger;
  }

  // A 7-bit byte count followed by that many bytes; leaves the cursor after them.
  ResourceStatus ReadPrefixed(std::span<const std::uint8_t>& bytes) {
    uint64_t length = 0;
    if (ResourceStatus s = Read7Bit(length); s != ResourceStatus::kOk) return s;
    if (length > Remaining()) return ResourceStatus::kTruncated;
    bytes = data_.subspan(static_cast<std::size_t>(position_), static_cast<std::size_t>(length));
    position_ += length;
    return ResourceStatus::kOk;
  }

 private:
  uint64_t Remaining() const noexcept {
    // A position past the end counts as nothing left; the plain subtraction would wrap to a huge
    // number and let reads through.
    return position_ <= data_.size() ? data_.size() - position_ : 0;
  }

  std::span<const std::uint8_t> data_;
  uint64_t position_;
};

// Returns the status of `expr` from the enclosing function unless it is kOk.
#define ORBEL_RESOURCES_TRY(expr)                       \
  do {                                                  \
    const ResourceStatus status_ = (expr);              \
    if (status_ != ResourceStatus::kOk) return status_; \
  } while (false)

bool NameEquals(std::span<const std::uint8_t> utf16le, std::u16string_view key) {
  // This check bounds the indexing below and also rejects an odd byte count. The comparison is by
  // code unit, so case matters.
  if (utf16le.size() != key.size() * 2) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const auto unit = static_cast<char16_t>(utf16le[2 * i] | utf16le[2 * i + 1] << 8);
    if (unit != key[i]) return false;
  }
  return true;
}

}  // namespace

ResourceStatus InternalResource::TryOpen(std::span<const std::uint8_t> image,
                                         std::unique_ptr<InternalResource>& reader) {
  // Built aside and handed over only at the end, so a failed open leaves the caller's reader
  // untouched.
  std::unique_ptr<InternalResource> r(new InternalResource(image));
  Cursor in(image, 0);

  uint32_t magic = 0;
  ORBEL_RESOURCES_TRY(in.ReadU32(magic));
  if (magic != kMagic) return ResourceStatus::kBadMagic;

  int32_t headerVersion = 0;
  uint32_t headerBytes = 0;
  ORBEL_RESOURCES_TRY(in.ReadI32(headerVersion));
  ORBEL_RESOURCES_TRY(in.ReadU32(headerBytes));
  if (headerVersion < 1) return ResourceStatus::kBadHeaderVersion;
  if (headerVersion == 1) {
    // The reader and resource-set type names; their values do not matter here.
    std::span<const std::uint8_t> ignored;
    ORBEL_RESOURCES_TRY(in.ReadPrefixed(ignored));
    ORBEL_RESOURCES_TRY(in.ReadPrefixed(ignored));
  } else {
    // Later header versions may hold fields unknown here; their stated byte count allows stepping
    // over them.
    ORBEL_RESOURCES_TRY(in.Skip(headerBytes));
  }

  int32_t readerVersion = 0;
  ORBEL_RESOURCES_TRY(in.ReadI32(readerVersion));
  if (readerVersion != 1 && readerVersion != 2) return ResourceStatus::kBadReaderVersion;

  ORBEL_RESOURCES_TRY(in.ReadI32(r->count_));
  ORBEL_RESOURCES_TRY(in.ReadI32(r->typeCount_));
  if (r->count_ < 0 || r->typeCount_ < 0) return ResourceStatus::kNegativeCount;

  r->typeTable_ = static_cast<std::size_t>(in.Position());
  // The type names are only stepped over, which checks that they fit and finds where the padding
  // starts.
  for (int32_t i = 0; i < r->typeCount_; ++i) {
    std::span<const std::uint8_t> ignored;
    ORBEL_RESOURCES_TRY(in.ReadPrefixed(ignored));
  }

  // Alignment of the hash array to a multiple of 8 from the start of the image.
  const auto misalignment = static_cast<std::size_t>(in.Position() % 8);
  if (misalignment != 0) {
    const std::size_t padding = 8 - misalignment;
    // Taken before the skip moves the cursor, but read only after the skip has shown that the
    // bytes exist. At position 180 the remainder is 4, so four bytes must read "PADP".
    const std::uint8_t* bytes = in.Here();
    ORBEL_RESOURCES_TRY(in.Skip(padding));
    for (std::size_t i = 0; i < padding; ++i) {
      if (bytes[i] != static_cast<std::uint8_t>(kPadding[i])) return ResourceStatus::kBadPadding;
    }
  }

  // Computed in 64 bits: a count of 0x40000000 gives 2^32, which would wrap to 0 in 32 bits and
  // pass the check.
  const uint64_t arrayBytes = uint64_t{static_cast<uint32_t>(r->count_)} * 4;
  ORBEL_RESOURCES_TRY(in.Skip(arrayBytes));  // name hashes
  r->namePositions_ = static_cast<std::size_t>(in.Position());
  ORBEL_RESOURCES_TRY(in.Skip(arrayBytes));

  uint32_t dataSection = 0;
  ORBEL_RESOURCES_TRY(in.ReadU32(dataSection));
  // Counted from the start of the image, unlike the name offsets, which count from the byte after
  // this field. It is not checked here; Scan checks each sum it forms with it.
  r->dataSection_ = dataSection;
  r->nameSection_ = static_cast<std::size_t>(in.Position());

  reader = std::move(r);
  return ResourceStatus::kOk;
}

// Turns an index into the image position of its name record, by way of the table of 4-byte offsets
// that TryOpen located.
ResourceStatus InternalResource::NameEntry(int32_t index, std::size_t& entry) const {
  if (index < 0 || index >= count_) return ResourceStatus::kIndexBeyondCount;
  Cursor positions(data_, namePositions_ + uint64_t{static_cast<uint32_t>(index)} * 4);
  uint32_t offset = 0;
  ORBEL_RESOURCES_TRY(positions.ReadU32(offset));
  const uint64_t at = nameSection_ + uint64_t{offset};
  // A position equal to the size passes; the caller's next read then reports kTruncated.
  if (at > data_.size()) return ResourceStatus::kTruncated;
  entry = static_cast<std::size_t>(at);
  return ResourceStatus::kOk;
}

// Compares the names themselves in stored order and does not use the hashes, so the cost grows
// with the count. The first match wins, and a malformed entry before it ends the search with an
// error.
ResourceStatus InternalResource::Scan(std::u16string_view key, std::size_t& position) const {
  for (int32_t i = 0; i < count_; ++i) {
    std::size_t entry = 0;
    ORBEL_RESOURCES_TRY(NameEntry(i, entry));
    Cursor in(data_, entry);
    std::span<const std::uint8_t> name;
    ORBEL_RESOURCES_TRY(in.ReadPrefixed(name));
    if (name.size() % 2 != 0) return ResourceStatus::kOddNameLength;
    if (!NameEquals(name, key)) continue;
    // The data offset directly follows the name, where ReadPrefixed left the cursor.
    uint32_t dataOffset = 0;
    ORBEL_RESOURCES_TRY(in.ReadU32(dataOffset));
    const uint64_t at = dataSection_ + uint64_t{dataOffset};
    if (at > data_.size()) return ResourceStatus::kTruncated;
    position = static_cast<std::size_t>(at);
    return ResourceStatus::kOk;
  }
  return ResourceStatus::kKeyNotFound;
}

// The lock is released during the scan, so a slow search does not hold up cached lookups. Only
// successes are stored: a missing key is scanned for again each time.
ResourceStatus InternalResource::TryFind(std::u16string_view key, std::size_t& position) const {
  {
    std::lock_guard lock(cacheMutex_);
    if (auto it = cache_.find(key); it != cache_.end()) {
      position = it->second;
      return ResourceStatus::kOk;
    }
  }
  // Two threads may scan for the same key at once; both find the same position.
  ORBEL_RESOURCES_TRY(Scan(key, position));
  std::lock_guard lock(cacheMutex_);
  // Does nothing when another thread stored the key in the meantime.
  cache_.emplace(key, position);
  return ResourceStatus::kOk;
}

bool InternalResource::IsCached(std::u16string_view key) const {
  std::lock_guard lock(cacheMutex_);
  return cache_.find(key) != cache_.end();
}

// The cache holds positions, not texts, so each call decodes the UTF-8 again. text is assigned
// only after all checks have passed.
ResourceStatus InternalResource::TryGetString(std::u16string_view key, system::String& text) const {
  std::size_t position = 0;
  ORBEL_RESOURCES_TRY(TryFind(key, position));
  Cursor in(data_, position);
  uint64_t typeCode = 0;
  ORBEL_RESOURCES_TRY(in.Read7Bit(typeCode));
  if (typeCode != kTypeCodeString) return ResourceStatus::kBadTypeCode;
  std::span<const std::uint8_t> utf8;
  ORBEL_RESOURCES_TRY(in.ReadPrefixed(utf8));
  text = utf::ToUtf16String({reinterpret_cast<const char*>(utf8.data()), utf8.size()});
  return ResourceStatus::kOk;
}

// Keys come in stored order, and NameEntry rejects an index outside 0 to count - 1. key is resized
// only once the name has proved readable, so a failure leaves it unchanged.
ResourceStatus InternalResource::TryGetKey(int32_t index, std::u16string& key) const {
  std::size_t entry = 0;
  ORBEL_RESOURCES_TRY(NameEntry(index, entry));
  Cursor in(data_, entry);
  std::span<const std::uint8_t> name;
  ORBEL_RESOURCES_TRY(in.ReadPrefixed(name));
  if (name.size() % 2 != 0) return ResourceStatus::kOddNameLength;
  key.resize(name.size() / 2);
  for (std::size_t i = 0; i < key.size(); ++i) {
    key[i] = static_cast<char16_t>(name[2 * i] | name[2 * i + 1] << 8);
  }
  return ResourceStatus::kOk;
}

#undef ORBEL_RESOURCES_TRY

}  // namespace orbel::internals::resources
