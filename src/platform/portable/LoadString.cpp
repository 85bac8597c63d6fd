// LoadStringW over the strings the portable backend's built-in modules carry.
#include "platform/StringResources.h"

#include <algorithm>
#include <cstring>

#include "platform/Errors.h"
#include "platform/portable/BuiltinModules.h"
#include "platform/portable/TimeZoneTree.h"

namespace orbel::platform {

int LoadStringW(HMODULE module, UINT id, LPWSTR buffer, int bufferSize) {
  if (buffer == nullptr) {
    return 0;
  }
  const std::u16string* text = nullptr;
  if (module == portable::TzresModuleHandle()) {
    const auto& strings = portable::GeneratedTimeZoneData().tzresStrings;
    // String ids are 16 bits wide; Windows ignores the rest of the number.
    const auto it = strings.find(static_cast<uint16_t>(id & 0xFFFF));
    if (it != strings.end()) {
      text = &it->second;
    }
  }
  if (text == nullptr || text->empty()) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  if (bufferSize == 0) {
    // buffer is really a pointer to a pointer; the strings live as long as the process.
    const char16_t* data = text->data();
    std::memcpy(buffer, &data, sizeof data);
    return static_cast<int>(text->size());
  }
  if (bufferSize < 0) {
    return 0;
  }
  const size_t count = std::min(text->size(), static_cast<size_t>(bufferSize) - 1);
  std::copy_n(text->data(), count, buffer);
  buffer[count] = u'\0';
  return static_cast<int>(count);
}

}  // namespace orbel::platform
