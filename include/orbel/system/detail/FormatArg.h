// Type-erased arguments of the composite formatter.
//
// String::Format and the library's message layer are variadic templates that wrap
// each argument in a FormatArg and hand the array to one out-of-line engine, so a
// single engine serves every combination of argument types.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "orbel/Export.h"
#include "orbel/system/Ref.h"

namespace orbel::system {
class String;
}

namespace orbel::system::detail {

struct ORBEL_API FormatArg {
  enum class Kind : uint8_t { Int32, UInt32, Int64, UInt64, Utf16, Utf8, Object };

  Kind kind;
  union {
    int32_t i32;
    uint32_t u32;
    int64_t i64;
    uint64_t u64;
  } number{};
  std::u16string_view utf16{};       // Utf16; absent strings have a null data()
  std::string_view utf8{};           // Utf8
  const String* string = nullptr;    // Utf16 given as a String (kept for custom formatters)
  const Ref<Object>* object = nullptr;  // Object
};

// The engine; provider may be null (no custom formatter, default number settings).
ORBEL_API String FormatComposite(const Ref<IFormatProvider>& provider, const String& format,
                       std::span<const FormatArg> args);

// ---- Wrapping one argument ----

template <class T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                        !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

template <FormatInteger T>
FormatArg MakeFormatArg(const T& value) {
  FormatArg a{};
  if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
    a.kind = FormatArg::Kind::Int32;
    a.number.i32 = value;
  } else if constexpr (std::is_unsigned_v<T> && sizeof(T) <= 4) {
    a.kind = FormatArg::Kind::UInt32;
    a.number.u32 = value;
  } else if constexpr (std::is_signed_v<T>) {
    a.kind = FormatArg::Kind::Int64;
    a.number.i64 = value;
  } else {
    a.kind = FormatArg::Kind::UInt64;
    a.number.u64 = value;
  }
  return a;
}

ORBEL_API FormatArg MakeFormatArg(const String& value);

inline FormatArg MakeFormatArg(std::u16string_view value) {
  FormatArg a{};
  a.kind = FormatArg::Kind::Utf16;
  a.utf16 = value;
  return a;
}
inline FormatArg MakeFormatArg(const char16_t* value) {
  return value ? MakeFormatArg(std::u16string_view(value)) : MakeFormatArg(std::u16string_view());
}
inline FormatArg MakeFormatArg(const std::u16string& value) {
  return MakeFormatArg(std::u16string_view(value));
}

inline FormatArg MakeFormatArg(std::string_view value) {
  FormatArg a{};
  a.kind = FormatArg::Kind::Utf8;
  a.utf8 = value;
  return a;
}
inline FormatArg MakeFormatArg(const char* value) {
  return MakeFormatArg(value ? std::string_view(value) : std::string_view());
}
inline FormatArg MakeFormatArg(const std::string& value) {
  return MakeFormatArg(std::string_view(value));
}

inline FormatArg MakeFormatArg(const Ref<Object>& value) {
  FormatArg a{};
  a.kind = FormatArg::Kind::Object;
  a.object = &value;
  return a;
}

}  // namespace orbel::system::detail
