/*
 * Opens the embedded image once, serves message lookups from that single reader, and turns any
 * failed status into a message on standard error followed by abort. Callers therefore get a text
 * or do not return.
 */
#include "internals/resources/StringResources.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "internals/resources/EmbeddedImage.h"
#include "internals/utf/Utf.h"

namespace orbel::internals::resources {

void ResourceCheckFailed(ResourceStatus status, std::u16string_view key) {
  std::string message = "internals/resources: ";
  message += Describe(status);
  if (!key.empty()) {
    message += ": ";
    message += utf::ToUtf8(key);
  }
  message += '\n';
  std::fputs(message.c_str(), stderr);
  std::fflush(stderr);
  std::abort();
}

const InternalResource& StringResources() {
  // A function-local static is initialized once even when threads race here. ResourceCheckFailed
  // does not return, so the pointer is non-null below.
  static const std::unique_ptr<InternalResource> reader = [] {
    std::unique_ptr<InternalResource> opened;
    const ResourceStatus status = InternalResource::TryOpen(EmbeddedStringsImage(), opened);
    if (status != ResourceStatus::kOk) ResourceCheckFailed(status);
    return opened;
  }();
  return *reader;
}

system::String GetString(std::u16string_view key) {
  system::String text;
  const ResourceStatus status = StringResources().TryGetString(key, text);
  if (status != ResourceStatus::kOk) ResourceCheckFailed(status, key);
  return text;
}

}  // namespace orbel::internals::resources
