#include "internals/registry/RegistryValues.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/EnvironmentStrings.h"
#include "platform/Modules.h"
#include "platform/StringResources.h"

namespace orbel::internals::registry {

using platform::DWORD;
using platform::ERROR_SUCCESS;

namespace {

// The value's type and size in bytes.
bool QueryTypeAndSize(platform::HKEY key, const char16_t* name, DWORD& type, DWORD& size) {
  type = platform::REG_NONE;
  size = 0;
  return platform::RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
}

// The expansion of zero-terminated text, without its terminator; false when it
// cannot be expanded.
bool Expand(const char16_t* text, std::u16string& expanded) {
  const DWORD size = platform::ExpandEnvironmentStringsW(text, nullptr, 0);
  if (size == 0) return false;
  std::u16string buffer(size, u'\0');
  const DWORD length = platform::ExpandEnvironmentStringsW(text, buffer.data(), size);
  // A result above the size means the text grew since the first call: nothing
  // complete was written.
  if (length == 0 || length > size) return false;
  buffer.resize(length - 1);
  expanded = std::move(buffer);
  return true;
}

// The decimal number at the start of digits; any value above 32 bits reads as
// 2^32, no digit as 0.
uint64_t ParseResourceId(std::u16string_view digits) {
  constexpr uint64_t kAbove = uint64_t{1} << 32;
  uint64_t number = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') break;
    number = number * 10 + static_cast<uint64_t>(c - u'0');
    if (number >= kAbove) return kAbove;
  }
  return number;
}

}  // namespace

bool OpenSubKey(platform::HKEY parent, std::u16string_view path, RegistryKey& key) {
  key.Close();
  const std::u16string zeroTerminated(path);
  platform::HKEY opened = nullptr;
  if (platform::RegOpenKeyExW(parent, zeroTerminated.c_str(), 0, platform::KEY_READ, &opened) !=
      ERROR_SUCCESS) {
    return false;
  }
  key = RegistryKey(opened);
  return true;
}

bool ResolveResourceString(std::u16string_view text, system::String& value) {
  if (text.empty() || text[0] != u'@') return false;
  const std::size_t comma = text.find(u',');
  if (comma == std::u16string_view::npos) return false;
  // At least two units after the comma: the sign (skipped unchecked) and a digit.
  if (text.size() - comma - 1 < 2) return false;
  const uint64_t id = ParseResourceId(text.substr(comma + 2));
  if (id == 0 || id > 0xFFFF'FFFFu) return false;
  const std::u16string modulePath(text.substr(1, comma - 1));
  // Mapped for its resources only: a module the registry names runs no code.
  const platform::HMODULE module = platform::LoadLibraryExW(
      modulePath.c_str(), nullptr,
      platform::LOAD_LIBRARY_AS_DATAFILE | platform::LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return false;
  const char16_t* resource = nullptr;
  const int length = platform::LoadStringW(module, static_cast<platform::UINT>(id),
                                           reinterpret_cast<char16_t*>(&resource), 0);
  const bool resolved = length > 0 && resource != nullptr;
  if (resolved) value = system::String(resource, static_cast<std::size_t>(length));
  platform::FreeLibrary(module);
  return resolved;
}

bool QueryStringValue(platform::HKEY key, const char16_t* name, system::String& value) {
  DWORD type = 0;
  DWORD size = 0;
  if (!QueryTypeAndSize(key, name, type, size) ||
      (type != platform::REG_SZ && type != platform::REG_EXPAND_SZ)) {
    return false;
  }
  // One unit more than the data holds, for a terminator it may lack.
  std::vector<char16_t> units(size / 2 + 1, u'\0');
  DWORD capacity = static_cast<DWORD>(units.size() * sizeof(char16_t));
  if (platform::RegQueryValueExW(key, name, nullptr, &type,
                                 reinterpret_cast<platform::BYTE*>(units.data()),
                                 &capacity) != ERROR_SUCCESS) {
    return false;
  }
  std::size_t length = capacity / 2;
  if (length > units.size()) length = units.size();
  if (length > 0 && units[length - 1] == u'\0') {
    --length;
  } else if (length == units.size()) {
    // The data filled the buffer without a terminator (it grew since the size was
    // asked): keep what fits with a terminator.
    --length;
  }
  units[length] = u'\0';
  std::u16string text(units.data(), length);

  if (type == platform::REG_EXPAND_SZ) {
    std::u16string expanded;
    if (Expand(text.c_str(), expanded)) text = std::move(expanded);
  }
  if (ResolveResourceString(text, value)) return true;
  value = system::String(text);
  return true;
}

bool QueryDwordValue(platform::HKEY key, const char16_t* name, uint32_t& value) {
  DWORD type = 0;
  std::array<platform::BYTE, 4> bytes{};
  DWORD size = bytes.size();
  if (platform::RegQueryValueExW(key, name, nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS ||
      (type != platform::REG_DWORD && type != platform::REG_DWORD_BIG_ENDIAN)) {
    return false;
  }
  std::memcpy(&value, bytes.data(), bytes.size());
  return true;
}

bool QueryTziValue(platform::HKEY key, const char16_t* name, REG_TZI_FORMAT& value) {
  DWORD type = 0;
  DWORD size = 0;
  if (!QueryTypeAndSize(key, name, type, size) || type != platform::REG_BINARY ||
      size != REG_TZI_FORMAT::kSize) {
    return false;
  }
  std::array<uint8_t, REG_TZI_FORMAT::kSize> bytes{};
  if (platform::RegQueryValueExW(key, name, nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS ||
      type != platform::REG_BINARY || size != REG_TZI_FORMAT::kSize) {
    return false;
  }
  value = REG_TZI_FORMAT::FromBytes(bytes);
  return true;
}

}  // namespace orbel::internals::registry
