// The reader of .resources images over random bytes, against a second reader written
// here from the layout of the format: both must accept the same images, find the
// same keys at the same positions and give the same texts; every failure is a status
// (never a read outside the image), and a key that was found is cached.
//
// Input: the image itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "internals/resources/InternalResource.h"
#include "internals/resources/ResourceStatus.h"
#include "internals/utf/Utf.h"
#include "orbel/system/String.h"
#include "platform/support/Printable.h"
#include "support/FuzzCheck.h"

namespace {

using orbel::fuzz::FuzzCheck;
using orbel::fuzz::FuzzFail;
using orbel::internals::resources::InternalResource;
using orbel::internals::resources::ResourceStatus;
using orbel::tests::Printable;

// Keys of the library's own table, looked up in every image.
constexpr std::u16string_view kKnownKeys[] = {u"ArgumentOutOfRange", u"FormatExpectingDigit",
                                              u"ParameterName", u"", u"A"};

// The second reader: every read is checked against the end, and any failure is
// std::nullopt. Offsets are 64-bit, so nothing wraps.
class Layout {
 public:
  explicit Layout(std::span<const uint8_t> image) : image_(image) {}

  bool Open() {
    uint64_t p = 0;
    const auto magic = U32(p);
    const auto headerVersion = U32(p);
    const auto headerBytes = U32(p);
    if (!magic || *magic != 0xBEEFCACE || !headerVersion || static_cast<int32_t>(*headerVersion) < 1 || !headerBytes)
      return false;
    if (*headerVersion == 1) {
      if (!SkipPrefixed(p) || !SkipPrefixed(p)) return false;
    } else if (!Skip(p, *headerBytes)) {
      return false;
    }
    const auto readerVersion = U32(p);
    if (!readerVersion || (*readerVersion != 1 && *readerVersion != 2)) return false;
    const auto count = U32(p);
    const auto typeCount = U32(p);
    if (!count || !typeCount || static_cast<int32_t>(*count) < 0 || static_cast<int32_t>(*typeCount) < 0) return false;
    for (uint32_t i = 0; i < *typeCount; ++i) {
      if (!SkipPrefixed(p)) return false;
    }
    static constexpr char kPadding[] = "PADPADPA";
    for (std::size_t i = 0; p % 8 != 0; ++i, ++p) {
      if (p >= image_.size() || image_[p] != static_cast<uint8_t>(kPadding[i])) return false;
    }
    count_ = *count;
    if (!Skip(p, uint64_t{count_} * 4)) return false;
    namePositions_ = p;
    if (!Skip(p, uint64_t{count_} * 4)) return false;
    const auto dataSection = U32(p);
    if (!dataSection) return false;
    dataSection_ = *dataSection;
    nameSection_ = p;
    return true;
  }

  uint32_t Count() const { return count_; }

  // The key of name entry `index` and where its data offset follows.
  std::optional<std::u16string> Key(uint32_t index, uint64_t* offsetAt = nullptr) const {
    uint64_t p = namePositions_ + uint64_t{index} * 4;
    const auto position = U32(p);
    if (!position) return std::nullopt;
    p = nameSection_ + *position;
    const auto length = Seven(p);
    if (!length || *length % 2 != 0 || *length > image_.size() - std::min<uint64_t>(p, image_.size())) return std::nullopt;
    std::u16string key;
    for (uint64_t i = 0; i < *length; i += 2) key += static_cast<char16_t>(image_[p + i] | image_[p + i + 1] << 8);
    if (offsetAt != nullptr) *offsetAt = p + *length;
    return key;
  }

  // The position of the key's data entry: the first name entry that matches; the
  // search stops at the first entry that cannot be read. `mayRefuse` tells whether a
  // stricter reader may fail where this one finds the key: one that reads the names
  // that cannot match as well (an earlier one runs past the end), or one that refuses
  // a position outside the image.
  std::optional<uint64_t> Find(std::u16string_view key, bool& mayRefuse) const {
    mayRefuse = false;
    for (uint32_t i = 0; i < count_; ++i) {
      uint64_t p = namePositions_ + uint64_t{i} * 4;
      const auto position = U32(p);
      if (!position) return std::nullopt;
      p = nameSection_ + *position;
      const auto length = Seven(p);
      if (!length || *length % 2 != 0) return std::nullopt;
      const bool inside = p <= image_.size() && *length <= image_.size() - p;
      if (*length != key.size() * 2) {
        mayRefuse = mayRefuse || !inside;
        continue;
      }
      if (!inside) return std::nullopt;
      bool same = true;
      for (std::size_t k = 0; k < key.size() && same; ++k) {
        same = static_cast<char16_t>(image_[p + 2 * k] | image_[p + 2 * k + 1] << 8) == key[k];
      }
      if (!same) continue;
      p += *length;
      const auto offset = U32(p);
      if (!offset) return std::nullopt;
      mayRefuse = mayRefuse || dataSection_ + *offset > image_.size();
      return dataSection_ + *offset;
    }
    return std::nullopt;
  }

  std::optional<std::string> Text(uint64_t position) const {
    uint64_t p = position;
    const auto type = Seven(p);
    if (!type || *type != 1) return std::nullopt;
    const auto length = Seven(p);
    if (!length || p > image_.size() || *length > image_.size() - p) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(image_.data() + p), *length);
  }

 private:
  std::optional<uint32_t> U32(uint64_t& p) const {
    if (p > image_.size() || image_.size() - p < 4) return std::nullopt;
    const uint32_t v = image_[p] | image_[p + 1] << 8 | image_[p + 2] << 16 | uint32_t{image_[p + 3]} << 24;
    p += 4;
    return v;
  }
  // Seven bits a byte, lowest first, at most five bytes.
  std::optional<uint64_t> Seven(uint64_t& p) const {
    uint64_t value = 0;
    for (int i = 0; i < 5; ++i, ++p) {
      if (p >= image_.size()) return std::nullopt;
      value |= uint64_t{image_[p] & 0x7Fu} << (7 * i);
      if ((image_[p] & 0x80) == 0) {
        ++p;
        return value;
      }
    }
    return std::nullopt;
  }
  bool Skip(uint64_t& p, uint64_t count) const {
    if (p > image_.size() || image_.size() - p < count) return false;
    p += count;
    return true;
  }
  bool SkipPrefixed(uint64_t& p) const {
    const auto length = Seven(p);
    return length && Skip(p, *length);
  }

  std::span<const uint8_t> image_;
  uint32_t count_ = 0;
  uint64_t namePositions_ = 0;
  uint64_t nameSection_ = 0;
  uint64_t dataSection_ = 0;
};

void CheckStatus(ResourceStatus status) {
  FuzzCheck(!orbel::internals::resources::Describe(status).empty(), "a status without a description");
}

void Lookup(const InternalResource& reader, const Layout& layout, std::u16string_view key) {
  const std::string what = "key \"" + Printable(key) + "\"";
  std::size_t position = 0;
  const ResourceStatus found = reader.TryFind(key, position);
  CheckStatus(found);
  bool mayRefuse = false;
  std::optional<uint64_t> expected = layout.Find(key, mayRefuse);
  if (mayRefuse && found == ResourceStatus::kTruncated) expected.reset();
  if ((found == ResourceStatus::kOk) != expected.has_value() || (expected && position != *expected))
    FuzzFail(what + ": TryFind and the layout disagree");
  orbel::system::String text;
  const ResourceStatus read = reader.TryGetString(key, text);
  CheckStatus(read);
  const std::optional<std::string> expectedText = expected ? layout.Text(*expected) : std::nullopt;
  if ((read == ResourceStatus::kOk) != expectedText.has_value() ||
      (expectedText && text.View() != orbel::internals::utf::ToUtf16(*expectedText))) {
    FuzzFail(what + ": TryGetString and the layout disagree");
  }
  if (found != ResourceStatus::kOk) return;
  FuzzCheck(reader.IsCached(key), "a key that was found is not cached");
  std::size_t again = 0;
  FuzzCheck(reader.TryFind(key, again) == ResourceStatus::kOk && again == position,
            "a cached key gave another position");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::vector<uint8_t> image(data, data + size);
  std::unique_ptr<InternalResource> reader;
  const ResourceStatus opened = InternalResource::TryOpen(std::span<const uint8_t>(image), reader);
  CheckStatus(opened);
  FuzzCheck((opened == ResourceStatus::kOk) == (reader != nullptr), "TryOpen's status and reader disagree");
  Layout layout{std::span<const uint8_t>(image)};
  FuzzCheck(layout.Open() == (reader != nullptr), "TryOpen and the layout disagree about the image");
  if (!reader) return 0;
  FuzzCheck(static_cast<uint32_t>(reader->Count()) == layout.Count(), "TryOpen and the layout disagree about the count");

  std::u16string key;
  FuzzCheck(reader->TryGetKey(-1, key) == ResourceStatus::kIndexBeyondCount &&
                reader->TryGetKey(reader->Count(), key) == ResourceStatus::kIndexBeyondCount,
            "TryGetKey outside [0, Count()) did not fail");
  for (int32_t i = 0; i < std::min(reader->Count(), 64); ++i) {
    const ResourceStatus status = reader->TryGetKey(i, key);
    CheckStatus(status);
    const std::optional<std::u16string> expected = layout.Key(static_cast<uint32_t>(i));
    if ((status == ResourceStatus::kOk) != expected.has_value() || (expected && key != *expected))
      FuzzFail("TryGetKey(" + std::to_string(i) + ") and the layout disagree");
    if (status == ResourceStatus::kOk) Lookup(*reader, layout, key);
  }
  for (const std::u16string_view known : kKnownKeys) Lookup(*reader, layout, known);
  return 0;
}
