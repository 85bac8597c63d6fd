// Boxing of the values that the library hands to code expecting objects (such as
// the arguments passed to a custom formatter).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orbel/system/Ref.h"
#include "orbel/system/String.h"
#include "orbel/system/ValueType.h"

namespace orbel::internals::traits {

template <class T>
system::Ref<system::ValueType<T>> BoxOf(T value) {
  return std::make_shared<system::ValueType<T>>(std::move(value));
}

// A new box of the value.
inline system::Ref<system::ValueType<int32_t>> Box(int32_t value) { return BoxOf(value); }
inline system::Ref<system::ValueType<uint32_t>> Box(uint32_t value) { return BoxOf(value); }
inline system::Ref<system::ValueType<int64_t>> Box(int64_t value) { return BoxOf(value); }
inline system::Ref<system::ValueType<uint64_t>> Box(uint64_t value) { return BoxOf(value); }
inline system::Ref<system::ValueType<uint8_t>> Box(uint8_t value) { return BoxOf(value); }
inline system::Ref<system::ValueType<char16_t>> Box(char16_t value) { return BoxOf(value); }
inline system::Ref<system::ValueType<system::String>> Box(const system::String& value) {
  return BoxOf(value);
}
inline system::Ref<system::ValueType<std::string>> Box(std::string value) {
  return BoxOf(std::move(value));
}

}  // namespace orbel::internals::traits
