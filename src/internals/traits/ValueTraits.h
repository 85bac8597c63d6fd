// The per-type equality, order, hash and text of the values that boxes and
// nullable values hold.
//
// Each supported T specialises ValueTraits with
//   static bool Equals(const T&, const T&);
//   static int32_t Compare(const T&, const T&);  // -1, 0 or 1
//   static int32_t Hash(const T&);
//   static String Text(const T&);
//   static constexpr bool kOrdered;               // false: Compare is never called
// and src/system/ValueType.cpp instantiates detail::ValueRules<T> over it.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "orbel/system/Boolean.h"
#include "orbel/system/Byte.h"
#include "orbel/system/Double.h"
#include "orbel/system/Int16.h"
#include "orbel/system/Int32.h"
#include "orbel/system/Int64.h"
#include "orbel/system/SByte.h"
#include "orbel/system/Single.h"
#include "orbel/system/String.h"
#include "orbel/system/UInt16.h"
#include "orbel/system/UInt32.h"
#include "orbel/system/UInt64.h"

namespace orbel::internals::traits {

using system::String;

template <class T>
struct ValueTraits;

// -1, 0 or 1 for a value that is less than, equal to or greater than another;
// also 0 when neither holds (NaN).
template <class T>
constexpr int32_t ThreeWay(const T& a, const T& b) noexcept {
  return a > b ? 1 : (a < b ? -1 : 0);
}

// The class holding the text and hash entry points of each numeric type.
template <class T>
struct NumberClass;
template <> struct NumberClass<int8_t> { using type = system::SByte; };
template <> struct NumberClass<uint8_t> { using type = system::Byte; };
template <> struct NumberClass<int16_t> { using type = system::Int16; };
template <> struct NumberClass<uint16_t> { using type = system::UInt16; };
template <> struct NumberClass<int32_t> { using type = system::Int32; };
template <> struct NumberClass<uint32_t> { using type = system::UInt32; };
template <> struct NumberClass<int64_t> { using type = system::Int64; };
template <> struct NumberClass<uint64_t> { using type = system::UInt64; };
template <> struct NumberClass<float> { using type = system::Single; };
template <> struct NumberClass<double> { using type = system::Double; };

// Integers: by value, in the type's own (signed or unsigned) order.
// Floating values: numerically, so NaN equals nothing and compares 0.
// Hash and text come from the type's entry points.
template <class T>
requires requires { typename NumberClass<T>::type; }
struct ValueTraits<T> {
  static constexpr bool kOrdered = true;
  static bool Equals(T a, T b) noexcept { return a == b; }
  static int32_t Compare(T a, T b) noexcept { return ThreeWay(a, b); }
  static int32_t Hash(T value) noexcept { return NumberClass<T>::type::GetHashCode(value); }
  static String Text(T value) { return NumberClass<T>::type::ToString(value); }
};

template <>
struct ValueTraits<bool> {
  static constexpr bool kOrdered = true;
  static bool Equals(bool a, bool b) noexcept { return a == b; }
  static int32_t Compare(bool a, bool b) noexcept { return ThreeWay(int{a}, int{b}); }
  static int32_t Hash(bool value) noexcept { return value ? 1 : 0; }
  static String Text(bool value) { return system::Boolean::ToString(value); }
};

// UTF-16 code units: unsigned order; the text is the one-unit string.
template <>
struct ValueTraits<char16_t> {
  static constexpr bool kOrdered = true;
  static bool Equals(char16_t a, char16_t b) noexcept { return a == b; }
  static int32_t Compare(char16_t a, char16_t b) noexcept { return ThreeWay(a, b); }
  static int32_t Hash(char16_t value) noexcept { return value; }
  static String Text(char16_t value) { return String(std::u16string_view(&value, 1)); }
};

// UTF-16 strings: ordinal, absent counting as empty; the text is the type's name.
template <>
struct ValueTraits<String> {
  static constexpr bool kOrdered = true;
  static bool Equals(const String& a, const String& b) noexcept { return a.View() == b.View(); }
  static int32_t Compare(const String& a, const String& b) noexcept {
    return ThreeWay(a.View().compare(b.View()), 0);
  }
  static int32_t Hash(const String& value) noexcept {
    return static_cast<int32_t>(String::GetStringHash(value));
  }
  static String Text(const String&) { return String(u"String"); }
};

// UTF-8 strings: bytes as unsigned numbers; the text is the type's name.
template <>
struct ValueTraits<std::string> {
  static constexpr bool kOrdered = true;
  static bool Equals(const std::string& a, const std::string& b) noexcept { return a == b; }
  static int32_t Compare(const std::string& a, const std::string& b) noexcept {
    // char_traits<char> compares characters as unsigned char.
    return ThreeWay(std::string_view(a).compare(b), 0);
  }
  // 32-bit FNV-1a over the bytes.
  static int32_t Hash(const std::string& value) noexcept {
    uint32_t h = 0x811C9DC5u;
    for (unsigned char c : value) h = (h ^ c) * 0x01000193u;
    return static_cast<int32_t>(h);
  }
  static String Text(const std::string&) { return String(u"string"); }
};

}  // namespace orbel::internals::traits
