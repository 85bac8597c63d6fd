// The reader of .resources images over random bytes: opening and every lookup must
// stay inside the image and report a status, and what one lookup finds the others
// must agree with.
//
// Input: the image itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "internals/resources/InternalResource.h"
#include "internals/resources/ResourceStatus.h"
#include "orbel/system/String.h"
#include "support/FuzzCheck.h"

namespace {

using orbel::fuzz::FuzzCheck;
using orbel::internals::resources::InternalResource;
using orbel::internals::resources::ResourceStatus;

// Keys of the library's own table, looked up in every image.
constexpr std::u16string_view kKnownKeys[] = {u"ArgumentOutOfRange", u"FormatExpectingDigit",
                                              u"ParameterName", u""};

void CheckStatus(ResourceStatus status) {
  FuzzCheck(!orbel::internals::resources::Describe(status).empty(), "a status without a description");
}

// A found position may lie outside the image (the entry's offset is not checked until
// the entry is read), so only the agreement between the lookups is checked.
void Lookup(const InternalResource& reader, std::u16string_view key) {
  std::size_t position = 0;
  const ResourceStatus found = reader.TryFind(key, position);
  CheckStatus(found);
  orbel::system::String text;
  const ResourceStatus read = reader.TryGetString(key, text);
  CheckStatus(read);
  if (found != ResourceStatus::kOk) return;
  FuzzCheck(reader.IsCached(key), "a key that was found is not cached");
  std::size_t again = 0;
  FuzzCheck(reader.TryFind(key, again) == ResourceStatus::kOk && again == position,
            "a cached key gave another position");
  FuzzCheck(read != ResourceStatus::kKeyNotFound, "TryGetString missed a key that TryFind found");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::vector<uint8_t> image(data, data + size);
  std::unique_ptr<InternalResource> reader;
  const ResourceStatus opened = InternalResource::TryOpen(std::span<const uint8_t>(image), reader);
  CheckStatus(opened);
  FuzzCheck((opened == ResourceStatus::kOk) == (reader != nullptr), "TryOpen's status and reader disagree");
  if (!reader) return 0;
  FuzzCheck(reader->Count() >= 0 && reader->TypeCount() >= 0, "negative counts after opening");
  // The data section's offset is only a number until an entry is read through it.
  FuzzCheck(reader->NameSection() <= size && reader->NamePositions() <= size && reader->TypeTable() <= size,
            "a section that was read lies outside the image");

  std::u16string key;
  FuzzCheck(reader->TryGetKey(-1, key) == ResourceStatus::kIndexBeyondCount &&
                reader->TryGetKey(reader->Count(), key) == ResourceStatus::kIndexBeyondCount,
            "TryGetKey outside [0, Count()) did not fail");
  for (int32_t i = 0; i < std::min(reader->Count(), 64); ++i) {
    const ResourceStatus status = reader->TryGetKey(i, key);
    CheckStatus(status);
    if (status == ResourceStatus::kOk) Lookup(*reader, key);
  }
  for (const std::u16string_view known : kKnownKeys) Lookup(*reader, known);
  return 0;
}
