// The registry functions over the portable backend's in-memory tree.
#include "platform/Registry.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_set>

#include "platform/portable/RegistryState.h"
#include "platform/portable/RegistryTree.h"

namespace orbel::platform {

// What an HKEY returned by RegOpenKeyExW points to.
struct RegistryKeyObject {
  // Shared ownership keeps the key alive for as long as the handle is open, whoever else lets go
  // of it.
  std::shared_ptr<const portable::RegistryKey> key;
};

namespace {

constexpr LONG kSuccess = static_cast<LONG>(ERROR_SUCCESS);
constexpr LONG kErrorBadPathname = 161;

LONG Error(DWORD code) { return static_cast<LONG>(code); }

// Open handles, so that a stale or foreign HKEY is refused instead of followed.
struct HandleTable {
  // Guards the set, and also the objects in it: a handle may be followed only under this lock and
  // after it was found in the set.
  std::mutex mutex;
  std::unordered_set<RegistryKeyObject*> handles;
};

HandleTable& Handles() {
  static HandleTable table;
  return table;
}

std::shared_ptr<const portable::RegistryKey> EmptyRoot() {
  // Every predefined key other than HKEY_LOCAL_MACHINE resolves to this one root without a name;
  // it can be opened but has no content.
  static const auto root = std::make_shared<const portable::RegistryKey>(u"");
  return root;
}

bool IsPredefined(HKEY key) {
  return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE ||
         key == HKEY_USERS || key == HKEY_CURRENT_CONFIG;
}

// The key behind a handle, or null for one that is not open.
std::shared_ptr<const portable::RegistryKey> Resolve(HKEY key) {
  if (key == HKEY_LOCAL_MACHINE) {
    return portable::CurrentLocalMachine();
  }
  if (IsPredefined(key)) {
    return EmptyRoot();
  }
  HandleTable& table = Handles();
  std::lock_guard lock(table.mutex);
  auto it = table.handles.find(key);
  // The shared pointer is copied while the lock is held. RegCloseKey may delete the handle object
  // right afterwards, but the caller's copy keeps the key usable.
  return it == table.handles.end() ? nullptr : (*it)->key;
}

size_t Length(LPCWSTR text) {
  // Null counts as empty, matching the u"" that callers put in its place.
  return text == nullptr ? 0 : std::char_traits<char16_t>::length(text);
}

// Hands a value's type and data out as RegQueryValueExW and RegEnumValueW do.
LONG CopyValue(const portable::RegistryValue& value, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  if (type != nullptr) {
    *type = value.type;
  }
  const auto size = static_cast<DWORD>(value.data.size());
  // Without a buffer this is a query for the type and size, and it succeeds even when the size is
  // not wanted either.
  if (data == nullptr) {
    if (dataSize != nullptr) {
      *dataSize = size;
    }
    return kSuccess;
  }
  // dataSize cannot be null here: both callers refuse a buffer that comes without a size.
  const DWORD capacity = *dataSize;
  *dataSize = size;
  // The needed size has already been stored, so the caller can allocate that much and ask again.
  // The buffer is left untouched.
  if (capacity < size) {
    return Error(ERROR_MORE_DATA);
  }
  std::copy(value.data.begin(), value.data.end(), data);
  // Strings stored without their terminator get one when the buffer has room.
  const bool isString =
      value.type == REG_SZ || value.type == REG_EXPAND_SZ || value.type == REG_MULTI_SZ;
  // For "A" stored as the two bytes 41 00 and a buffer of 4, bytes 2 and 3 are set to zero, while
  // the reported size stays 2. With a buffer of 2 or 3 the text comes back unterminated and still
  // succeeds. An odd size holds no whole number of UTF-16 units and is left alone.
  if (isString && size % 2 == 0 && capacity >= size + 2 &&
      (size == 0 || data[size - 2] != 0 || data[size - 1] != 0)) {
    data[size] = 0;
    data[size + 1] = 0;
  }
  return kSuccess;
}

}  // namespace

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD /*options*/, REGSAM /*desired*/, PHKEY result) {
  if (result == nullptr) {
    return Error(ERROR_INVALID_PARAMETER);
  }
  *result = nullptr;
  std::shared_ptr<const portable::RegistryKey> current = Resolve(key);
  if (!current) {
    return Error(ERROR_INVALID_HANDLE);
  }
  // A null or empty path skips the loop and opens the key itself again, under a new handle that
  // needs its own RegCloseKey.
  std::u16string_view path(subKey == nullptr ? u"" : subKey, Length(subKey));
  if (!path.empty() && path.front() == u'\\') {
    return kErrorBadPathname;
  }
  while (!path.empty()) {
    const size_t slash = path.find(u'\\');
    const std::u16string_view name = path.substr(0, slash);
    // Each round takes one name off the front: "a\b" gives "a" and leaves "b", and the last name
    // leaves an empty path, which ends the loop.
    path = slash == std::u16string_view::npos ? std::u16string_view() : path.substr(slash + 1);
    if (name.empty()) {
      continue;  // "a\\b" and "a\" name the same key as "a\b" and "a"
    }
    current = current->FindSubKey(name);
    if (!current) {
      return Error(ERROR_FILE_NOT_FOUND);
    }
  }
  // The handle is entered in the table before the caller receives it, since Resolve refuses a
  // handle the table does not hold.
  auto* handle = new RegistryKeyObject{std::move(current)};
  HandleTable& table = Handles();
  std::lock_guard lock(table.mutex);
  table.handles.insert(handle);
  *result = handle;
  return kSuccess;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataSize) {
  // A size without a buffer is allowed and asks for the size alone; a buffer without a size is
  // not, because its capacity would be unknown.
  if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) {
    return Error(ERROR_INVALID_PARAMETER);
  }
  const std::shared_ptr<const portable::RegistryKey> current = Resolve(key);
  if (!current) {
    return Error(ERROR_INVALID_HANDLE);
  }
  // A null name looks up the value with the empty name, the key's default value.
  const portable::RegistryValue* value = current->FindValue(
      std::u16string_view(valueName == nullptr ? u"" : valueName, Length(valueName)));
  if (value == nullptr) {
    return Error(ERROR_FILE_NOT_FOUND);
  }
  return CopyValue(*value, type, data, dataSize);
}

LONG RegQueryInfoKeyW(HKEY key, LPWSTR className, LPDWORD classNameLength, LPDWORD reserved,
                      LPDWORD subKeyCount, LPDWORD maxSubKeyLength, LPDWORD maxClassLength,
                      LPDWORD valueCount, LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                      LPDWORD securityDescriptorSize, FILETIME* lastWriteTime) {
  if (reserved != nullptr || (className != nullptr && classNameLength == nullptr)) {
    return Error(ERROR_INVALID_PARAMETER);
  }
  const std::shared_ptr<const portable::RegistryKey> current = Resolve(key);
  if (!current) {
    return Error(ERROR_INVALID_HANDLE);
  }
  if (className != nullptr) {
    // Keys have no class here, so the class is reported as an empty string; even that needs room
    // for its terminator.
    if (*classNameLength == 0) {
      return Error(ERROR_MORE_DATA);
    }
    className[0] = u'\0';
  }
  if (classNameLength != nullptr) {
    *classNameLength = 0;
  }
  // Name lengths are in UTF-16 units without the terminator, so a caller sizing a buffer for the
  // enumeration functions has to add one. The longest value is in bytes.
  DWORD longestSubKey = 0;
  for (const auto& subKey : current->SubKeys()) {
    longestSubKey = std::max(longestSubKey, static_cast<DWORD>(subKey->Name().size()));
  }
  DWORD longestValueName = 0;
  DWORD longestValue = 0;
  for (const portable::RegistryValue& value : current->Values()) {
    longestValueName = std::max(longestValueName, static_cast<DWORD>(value.name.size()));
    longestValue = std::max(longestValue, static_cast<DWORD>(value.data.size()));
  }
  // Each result is optional, and a null pointer skips it.
  const auto set = [](LPDWORD out, DWORD value) {
    if (out != nullptr) {
      *out = value;
    }
  };
  set(subKeyCount, static_cast<DWORD>(current->SubKeys().size()));
  set(maxSubKeyLength, longestSubKey);
  set(maxClassLength, 0);
  set(valueCount, static_cast<DWORD>(current->Values().size()));
  set(maxValueNameLength, longestValueName);
  set(maxValueLength, longestValue);
  set(securityDescriptorSize, 0);
  if (lastWriteTime != nullptr) {
    *lastWriteTime = FILETIME{0, 0};
  }
  return kSuccess;
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved,
                   LPWSTR className, LPDWORD classNameLength, FILETIME* lastWriteTime) {
  if (name == nullptr || nameLength == nullptr || reserved != nullptr ||
      (className != nullptr && classNameLength == nullptr)) {
    return Error(ERROR_INVALID_PARAMETER);
  }
  const std::shared_ptr<const portable::RegistryKey> current = Resolve(key);
  if (!current) {
    return Error(ERROR_INVALID_HANDLE);
  }
  // Callers count the index up from 0 until this result ends the enumeration.
  if (index >= current->SubKeys().size()) {
    return Error(ERROR_NO_MORE_ITEMS);
  }
  const std::u16string& subKeyName = current->SubKeys()[index]->Name();
  // On input nameLength counts the terminator, on output it does not: "abc" needs 4 and reports 3.
  // When the buffer is too small the length stays as it was, so the size has to come from
  // RegQueryInfoKeyW.
  if (*nameLength <= subKeyName.size() || (className != nullptr && *classNameLength == 0)) {
    return Error(ERROR_MORE_DATA);
  }
  std::copy(subKeyName.begin(), subKeyName.end(), name);
  name[subKeyName.size()] = u'\0';
  *nameLength = static_cast<DWORD>(subKeyName.size());
  if (className != nullptr) {
    className[0] = u'\0';
  }
  if (classNameLength != nullptr) {
    *classNameLength = 0;
  }
  if (lastWriteTime != nullptr) {
    *lastWriteTime = FILETIME{0, 0};
  }
  return kSuccess;
}

LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved,
                   LPDWORD type, LPBYTE data, LPDWORD dataSize) {
  if (name == nullptr || nameLength == nullptr || reserved != nullptr ||
      (data != nullptr && dataSize == nullptr)) {
    return Error(ERROR_INVALID_PARAMETER);
  }
  const std::shared_ptr<const portable::RegistryKey> current = Resolve(key);
  if (!current) {
    return Error(ERROR_INVALID_HANDLE);
  }
  if (index >= current->Values().size()) {
    return Error(ERROR_NO_MORE_ITEMS);
  }
  const portable::RegistryValue& value = current->Values()[index];
  // The same rule as in RegEnumKeyExW: there must be one unit more than the name has.
  if (*nameLength <= value.name.size()) {
    return Error(ERROR_MORE_DATA);
  }
  std::copy(value.name.begin(), value.name.end(), name);
  name[value.name.size()] = u'\0';
  *nameLength = static_cast<DWORD>(value.name.size());
  // The name and its length are already written at this point, so ERROR_MORE_DATA from here means
  // that the data, not the name, did not fit; dataSize then holds the size needed.
  return CopyValue(value, type, data, dataSize);
}

LONG RegCloseKey(HKEY key) {
  // Predefined keys have no object behind them and never enter the table, so closing them does
  // nothing.
  if (IsPredefined(key)) {
    return kSuccess;
  }
  HandleTable& table = Handles();
  std::unique_lock lock(table.mutex);
  // erase compares the pointer without following it, so a handle closed before is refused here.
  // When two threads close the same handle, only the one whose erase removed it goes on to delete.
  if (table.handles.erase(key) == 0) {
    return Error(ERROR_INVALID_HANDLE);
  }
  // Once it is out of the table no other call can reach the object, so it is deleted without the
  // lock; that may free the key as well, if this was its last owner.
  lock.unlock();
  delete key;
  return kSuccess;
}

}  // namespace orbel::platform
