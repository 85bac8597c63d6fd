/*
 * Maps each status to a fixed phrase; the phrases are string literals, so the returned view stays
 * valid for the whole program.
 */
#include "internals/resources/ResourceStatus.h"

namespace orbel::internals::resources {

std::string_view Describe(ResourceStatus status) noexcept {
  // There is no default label, so compilers that check enum switches can warn when a new
  // enumerator has no case here.
  switch (status) {
    case ResourceStatus::kOk:
      return "no error";
    case ResourceStatus::kTruncated:
      return "read past the end of the image";
    case ResourceStatus::kBadMagic:
      return "bad magic number";
    case ResourceStatus::kBadHeaderVersion:
      return "unsupported header version";
    case ResourceStatus::kBadReaderVersion:
      return "unsupported reader version";
    case ResourceStatus::kNegativeCount:
      return "negative resource or type count";
    case ResourceStatus::kBadPadding:
      return "bad padding bytes";
    case ResourceStatus::kOddNameLength:
      return "odd name length";
    case ResourceStatus::kLongInteger:
      return "7-bit encoded integer longer than five bytes";
    case ResourceStatus::kIndexBeyondCount:
      return "resource index beyond the count";
    case ResourceStatus::kBadTypeCode:
      return "resource is not a string";
    case ResourceStatus::kKeyNotFound:
      return "key not in the table";
  }
  // Reached only by a value outside the enumerators, such as a cast integer; without it control
  // would run off the end.
  return "unknown status";
}

}  // namespace orbel::internals::resources
