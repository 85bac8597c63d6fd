// Helpers of the registry tests: the registry's error codes, keys closed by RAII, a
// fixture over tests/data/registry/api.reg, typed value reads, and the decoded
// time-zone record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Registry.h"
#include "platform/testing/RegistryTesting.h"

namespace orbel::tests {

inline constexpr platform::LONG kSuccess = 0;
inline constexpr platform::LONG kFileNotFound = 2;
inline constexpr platform::LONG kInvalidHandle = 6;
inline constexpr platform::LONG kInvalidParameter = 87;
inline constexpr platform::LONG kBadPathname = 161;
inline constexpr platform::LONG kMoreData = 234;
inline constexpr platform::LONG kNoMoreItems = 259;

inline constexpr char16_t kTimeZonesPath[] =
    u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Time Zones";

inline std::string RegistryData(const char* name) {
  return std::string(ORBEL_TEST_DATA_DIR) + "/registry/" + name;
}

// An open key, closed at the end of its scope.
class OpenKey {
 public:
  OpenKey() = default;
  OpenKey(platform::HKEY parent, const char16_t* path) {
    code_ = platform::RegOpenKeyExW(parent, path, 0, platform::KEY_READ, &key_);
  }
  ~OpenKey() {
    if (key_ != nullptr) platform::RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;

  platform::HKEY get() const { return key_; }
  platform::LONG code() const { return code_; }
  explicit operator bool() const { return key_ != nullptr; }

 private:
  platform::HKEY key_ = nullptr;
  platform::LONG code_ = -1;
};

// The tree of tests/data/registry/api.reg as the registry, with its key
// "SOFTWARE\Orbel Test" open; the default registry comes back afterwards.
class ApiRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::testing::LoadRegistryFromRegFile(RegistryData("api.reg"));
    key_.emplace(platform::HKEY_LOCAL_MACHINE, u"SOFTWARE\\Orbel Test");
    ASSERT_EQ(key_->code(), kSuccess);
  }
  void TearDown() override {
    key_.reset();
    platform::testing::RestoreDefaultRegistry();
  }
  platform::HKEY key() const { return key_->get(); }

 private:
  std::optional<OpenKey> key_;
};

struct RawValue {
  platform::DWORD type = 0;
  std::vector<uint8_t> data;
};

// The type and bytes of a value, read the documented way: size first, then data.
inline std::optional<RawValue> ReadValue(platform::HKEY key, const char16_t* name) {
  RawValue value;
  platform::DWORD size = 0;
  if (platform::RegQueryValueExW(key, name, nullptr, &value.type, nullptr, &size) != 0) {
    return std::nullopt;
  }
  value.data.resize(size);
  if (platform::RegQueryValueExW(key, name, nullptr, &value.type, value.data.data(), &size) != 0) {
    return std::nullopt;
  }
  value.data.resize(size);
  return value;
}

// A REG_SZ or REG_EXPAND_SZ value without its terminator.
inline std::optional<std::u16string> ReadString(platform::HKEY key, const char16_t* name) {
  const std::optional<RawValue> value = ReadValue(key, name);
  if (!value || (value->type != platform::REG_SZ && value->type != platform::REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  std::u16string text;
  for (size_t i = 0; i + 1 < value->data.size(); i += 2) {
    text += static_cast<char16_t>(value->data[i] | (value->data[i + 1] << 8));
  }
  while (!text.empty() && text.back() == u'\0') text.pop_back();
  return text;
}

inline std::optional<uint32_t> ReadDword(platform::HKEY key, const char16_t* name) {
  const std::optional<RawValue> value = ReadValue(key, name);
  if (!value || value->type != platform::REG_DWORD || value->data.size() != 4) {
    return std::nullopt;
  }
  return value->data[0] | (value->data[1] << 8) | (value->data[2] << 16) |
         (static_cast<uint32_t>(value->data[3]) << 24);
}

// A transition date of the record: year, month, day of week, day (week for floating
// dates), hour, minute, second, milliseconds.
using TziDate = std::array<uint16_t, 8>;

struct Tzi {
  int32_t bias = 0;
  int32_t standardBias = 0;
  int32_t daylightBias = 0;
  TziDate standardDate{};
  TziDate daylightDate{};
};

// A 44-byte REG_BINARY value decoded, or nothing.
inline std::optional<Tzi> ReadTzi(platform::HKEY key, const char16_t* name) {
  const std::optional<RawValue> value = ReadValue(key, name);
  if (!value || value->type != platform::REG_BINARY || value->data.size() != 44) {
    return std::nullopt;
  }
  const uint8_t* p = value->data.data();
  auto i32 = [&](size_t at) {
    return static_cast<int32_t>(p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) |
                                (static_cast<uint32_t>(p[at + 3]) << 24));
  };
  Tzi tzi{i32(0), i32(4), i32(8), {}, {}};
  for (size_t i = 0; i < 8; ++i) {
    tzi.standardDate[i] = static_cast<uint16_t>(p[12 + 2 * i] | (p[13 + 2 * i] << 8));
    tzi.daylightDate[i] = static_cast<uint16_t>(p[28 + 2 * i] | (p[29 + 2 * i] << 8));
  }
  return tzi;
}

// The names of the subkeys of key, in enumeration order.
inline std::vector<std::u16string> SubKeyNames(platform::HKEY key) {
  std::vector<std::u16string> names;
  platform::DWORD count = 0;
  platform::DWORD longest = 0;
  if (platform::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, &longest, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr) != 0) {
    return names;
  }
  std::u16string buffer(longest + 1, u'\0');
  for (platform::DWORD index = 0;; ++index) {
    platform::DWORD length = longest + 1;
    if (platform::RegEnumKeyExW(key, index, buffer.data(), &length, nullptr, nullptr, nullptr,
                                nullptr) != 0) {
      break;
    }
    names.emplace_back(buffer.data(), length);
  }
  return names;
}

}  // namespace orbel::tests
