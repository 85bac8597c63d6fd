// Reader of a .resources image that holds string entries: the library's message table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "internals/resources/ResourceStatus.h"
#include "orbel/system/String.h"

namespace orbel::internals::resources {

// A read-only view of a .resources image. Opening checks the header and finds the
// sections; lookups scan the name entries once per key and cache the position of
// the key's data entry. Every read is bounds-checked against the image, and every
// failed check is reported as a ResourceStatus (the process-wide table in
// StringResources.h turns those into an internal assertion failure).
//
// The name hashes of the format are not used. Thread-safe: the fields are fixed by
// TryOpen and the cache is guarded by a mutex.
class InternalResource {
 public:
  // Opens `image`, which is not copied and must outlive the reader. On success sets
  // `reader` and returns kOk; otherwise leaves `reader` unchanged.
  static ResourceStatus TryOpen(std::span<const std::uint8_t> image,
                                std::unique_ptr<InternalResource>& reader);

  InternalResource(const InternalResource&) = delete;
  InternalResource& operator=(const InternalResource&) = delete;

  // The text stored under `key` (exact code units), decoded from UTF-8 into a new
  // string on every call. Fails with kKeyNotFound, kBadTypeCode, kOddNameLength,
  // kLongInteger or kTruncated.
  ResourceStatus TryGetString(std::u16string_view key, system::String& text) const;

  // The offset from the start of the image of `key`'s data entry.
  ResourceStatus TryFind(std::u16string_view key, std::size_t& position) const;

  // The key of the name entry `index`, in name-position order. Fails with
  // kIndexBeyondCount unless 0 <= index < Count().
  ResourceStatus TryGetKey(int32_t index, std::u16string& key) const;

  // True when `key`'s position is in the cache (it has been found before).
  bool IsCached(std::u16string_view key) const;

  // The layout found by TryOpen, as offsets from the start of the image.
  int32_t Count() const noexcept { return count_; }
  int32_t TypeCount() const noexcept { return typeCount_; }
  std::size_t TypeTable() const noexcept { return typeTable_; }
  std::size_t NamePositions() const noexcept { return namePositions_; }
  std::size_t NameSection() const noexcept { return nameSection_; }
  std::size_t DataSection() const noexcept { return dataSection_; }

 private:
  explicit InternalResource(std::span<const std::uint8_t> image) : data_(image) {}

  // Scans the name entries for `key`; no lock is held meanwhile.
  ResourceStatus Scan(std::u16string_view key, std::size_t& position) const;
  // The offset from the start of the image of name entry `index`.
  ResourceStatus NameEntry(int32_t index, std::size_t& entry) const;

  std::span<const std::uint8_t> data_;
  std::size_t typeTable_ = 0;
  std::size_t namePositions_ = 0;
  std::size_t nameSection_ = 0;
  std::size_t dataSection_ = 0;
  int32_t count_ = 0;
  int32_t typeCount_ = 0;

  mutable std::mutex cacheMutex_;
  mutable std::map<std::u16string, std::size_t, std::less<>> cache_;  // key -> data entry
};

}  // namespace orbel::internals::resources
