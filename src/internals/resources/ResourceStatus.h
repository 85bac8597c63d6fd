// Outcomes of reading a .resources image: every check the reader makes.
#pragma once

#include <cstdint>
#include <string_view>

namespace orbel::internals::resources {

enum class ResourceStatus : std::uint8_t {
  kOk,
  kTruncated,         // a read would pass the end of the image
  kBadMagic,          // the image does not start with 0xBEEFCACE
  kBadHeaderVersion,  // header version below 1
  kBadReaderVersion,  // reader version other than 1 or 2
  kNegativeCount,     // negative resource count or type count
  kBadPadding,        // alignment bytes are not the leading bytes of "PADPADPA"
  kOddNameLength,     // a name entry's byte count is odd (names are UTF-16)
  kLongInteger,       // a 7-bit encoded integer runs past five bytes
  kIndexBeyondCount,  // a resource index outside [0, count)
  kBadTypeCode,       // a data entry whose type code is not 1 (string)
  kKeyNotFound,       // no name entry matches the key
};

// A short English description of `status`, for internal failure messages.
std::string_view Describe(ResourceStatus status) noexcept;

}  // namespace orbel::internals::resources
