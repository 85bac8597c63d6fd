// Type-erased arguments of the composite formatter.
//
// String::Format and the library's message layer are variadic templates that wrap
// each argument in a FormatArg and hand the array to one out-of-line engine, so a
// single engine serves every combination of argument types. Each FormatArg carries
// the two routes of its type, chosen here at the call site: its text (without a
// custom formatter) and the object handed to a custom formatter. The engine knows
// no argument type.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "orbel/Export.h"
#include "orbel/system/Ref.h"

namespace orbel::system {
class String;
}

namespace orbel::system::detail {

// The engine's output buffer (defined by the engine).
class FormatOutput;

struct FormatArg {
  // Appends the argument's text for an item format and provider to `out`.
  using AppendFn = void (*)(const void* value, std::u16string_view itemFormat,
                            const Ref<IFormatProvider>& provider, FormatOutput& out);
  // The argument as an object for a custom formatter.
  using ObjectFn = Ref<Object> (*)(const void* value);

  const void* value;  // the caller's argument, alive for the whole call
  AppendFn append;
  ObjectFn object;
};

// The engine; provider may be null (no custom formatter, the current culture's
// number settings).
ORBEL_API String FormatComposite(const Ref<IFormatProvider>& provider, std::u16string_view format,
                                 std::span<const FormatArg> args);

// Appends UTF-16 or UTF-8 text to the engine's output.
ORBEL_API void AppendText(FormatOutput& out, std::u16string_view text);
ORBEL_API void AppendUtf8(FormatOutput& out, std::string_view text);

// How FormatArg is made for T: specialise with `static FormatArg Make(const T&)`
// (the header of a value type does so for its own type). The primary template
// refuses every other type.
template <class T, class = void>
struct FormatArgMaker {
  static_assert(sizeof(T) == 0,
                "String::Format takes integers, float, double, bool, char16_t, ASCII char, "
                "decimal, String, UTF-16 and UTF-8 text, and Ref to an Object or IFormattable");
};

template <class T>
FormatArg MakeFormatArg(const T& value) {
  return FormatArgMaker<T>::Make(value);
}

}  // namespace orbel::system::detail
