// LoadStringW under bad input: every buffer size, sizes that cannot hold a string,
// missing strings and null buffers.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/Errors.h"
#include "platform/Modules.h"
#include "platform/StringResources.h"
#include "platform/badinput/GuardedBuffer.h"
#include "platform/registry/RegistryTestSupport.h"
#include "platform/support/RunningUnderWine.h"

namespace orbel::tests {
namespace {

using namespace platform;

struct ResourceString {
  HMODULE module = nullptr;
  UINT id = 0;
};

// The module and id of the standard name of "Pacific Standard Time", from the
// time-zone registry ("@tzres.dll,-212").
ResourceString PacificStandardName() {
  OpenKey zone(HKEY_LOCAL_MACHINE,
               (std::u16string(kTimeZonesPath) + u"\\Pacific Standard Time").c_str());
  const std::optional<std::u16string> mui = ReadString(zone.get(), u"MUI_Std");
  if (!mui || mui->size() < 2 || mui->find(u",-") == std::u16string::npos) return {};
  const size_t comma = mui->find(u",-");
  const std::string digits(mui->begin() + static_cast<std::ptrdiff_t>(comma) + 2, mui->end());
  return {LoadLibraryW(mui->substr(1, comma - 1).c_str()),
          static_cast<UINT>(std::stoul(digits))};
}

// A size of n copies min(length, n - 1) characters and a terminator, never more.
TEST(StringResourcesBadInput, CopiesHonourEveryBufferSize) {
  const ResourceString resource = PacificStandardName();
  ASSERT_NE(resource.module, nullptr);
  const char16_t* text = nullptr;
  const int length =
      LoadStringW(resource.module, resource.id, reinterpret_cast<LPWSTR>(&text), 0);
  ASSERT_GT(length, 0);
  const std::u16string expected(text, static_cast<size_t>(length));
  for (int size = 1; size <= length + 2; ++size) {
    GuardedBuffer<WCHAR> buffer(static_cast<size_t>(size));
    const int copied = LoadStringW(resource.module, resource.id, buffer.data(), size);
    EXPECT_TRUE(buffer.GuardsIntact()) << "size " << size;
    const int expectedCount = std::min(length, size - 1);
    ASSERT_EQ(copied, expectedCount) << "size " << size;
    if (size == 1 && RunningUnderWine()) continue;  // Wine leaves a one-unit buffer unwritten
    EXPECT_EQ(buffer.Contents(static_cast<size_t>(copied) + 1),
              expected.substr(0, static_cast<size_t>(copied)) + u'\0')
        << "size " << size;
  }
}

TEST(StringResourcesBadInput, MissingStringsAndNullBuffers) {
  const ResourceString resource = PacificStandardName();
  ASSERT_NE(resource.module, nullptr);
  GuardedBuffer<WCHAR> buffer(8);
  SetLastError(kUntouchedLastError);
  EXPECT_EQ(LoadStringW(resource.module, 65000, buffer.data(), 8), 0);
  EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
  EXPECT_TRUE(buffer.GuardsIntact());
  EXPECT_EQ(LoadStringW(resource.module, resource.id, nullptr, 8), 0);
  EXPECT_EQ(LoadStringW(resource.module, resource.id, nullptr, 0), 0);
  EXPECT_EQ(LoadStringW(resource.module, 65000, nullptr, 0), 0);
  if (!kWindowsTarget) {
    // Negative sizes hold nothing; the portable backend copies nothing for them.
    for (const int size : {-1, INT_MIN}) {
      GuardedBuffer<WCHAR> untouched(0);
      EXPECT_EQ(LoadStringW(resource.module, resource.id, untouched.data(), size), 0);
      EXPECT_TRUE(untouched.Untouched());
    }
  }
}

}  // namespace
}  // namespace orbel::tests
