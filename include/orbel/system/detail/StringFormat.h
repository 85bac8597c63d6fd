// Definitions of String::Format (included at the end of String.h): the format text
// and the argument routes of every accepted type.
#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "orbel/system/Decimal.h"
#include "orbel/system/IFormattable.h"
#include "orbel/system/String.h"
#include "orbel/system/detail/FormatArg.h"

namespace orbel::system {

namespace detail {

// Turns each argument of String::Format into a FormatArg, a pointer to the value plus two function
// pointers, and passes the array to FormatComposite. FormatWith first puts every argument into a
// FormatHold, which either refers to it or stores a converted form. The type that the hold returns
// then selects the FormatArgMaker specialisation whose Append and Box are recorded. Since a
// FormatArg only points at its value, the holds and the caller's arguments must stay alive until
// the engine returns. Numbers and objects pass the item format on, while Booleans, characters and
// text ignore it.
inline FormatText::FormatText(const String& text) noexcept : view_(text.View()) {}

// ---- Argument routes ----

template <class T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                        !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

// The fixed-width integer type of T's size and signedness.
template <FormatInteger T>
using FixedWidthOf = std::conditional_t<
    sizeof(T) == 1, std::conditional_t<std::is_signed_v<T>, int8_t, uint8_t>,
    std::conditional_t<
        sizeof(T) == 2, std::conditional_t<std::is_signed_v<T>, int16_t, uint16_t>,
        std::conditional_t<sizeof(T) == 4, std::conditional_t<std::is_signed_v<T>, int32_t, uint32_t>,
                           std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>>>;

// New ValueType boxes of the value (defined with the boxes).
ORBEL_API Ref<Object> BoxOf(int8_t value);
ORBEL_API Ref<Object> BoxOf(uint8_t value);
ORBEL_API Ref<Object> BoxOf(int16_t value);
ORBEL_API Ref<Object> BoxOf(uint16_t value);
ORBEL_API Ref<Object> BoxOf(int32_t value);
ORBEL_API Ref<Object> BoxOf(uint32_t value);
ORBEL_API Ref<Object> BoxOf(int64_t value);
ORBEL_API Ref<Object> BoxOf(uint64_t value);
ORBEL_API Ref<Object> BoxOf(float value);
ORBEL_API Ref<Object> BoxOf(double value);
ORBEL_API Ref<Object> BoxOf(const decimal& value);
ORBEL_API Ref<Object> BoxOf(bool value);
ORBEL_API Ref<Object> BoxOf(char16_t value);
ORBEL_API Ref<Object> BoxOf(const String& value);
// Narrow text takes this overload, so a custom formatter receives the UTF-8 bytes in a std::string
// box, whereas UTF-16 text arrives as a boxed String.
ORBEL_API Ref<Object> BoxOf(const std::string& value);

// Appends the number's ToString text (defined with the numeric entry points).
ORBEL_API void AppendNumber(FormatOutput& out, int8_t value, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);
ORBEL_API void AppendNumber(FormatOutput& out, uint8_t value, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);
ORBEL_API void AppendNumber(FormatOutput& out, int16_t value, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);
ORBEL_API void AppendNumber(FormatOutput& out, uint16_t value, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);
ORBEL_API void AppendNumber(FormatOutput& out, int32_t value, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);
ORBEL_API void AppendNumber(FormatOutput& out, uint32_t value, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);
ORBEL_API void AppendNumber(FormatOutput& out, int64_t value, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);
ORBEL_API void AppendNumber(FormatOutput& out, uint64_t value, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);
ORBEL_API void AppendNumber(FormatOutput& out, float value, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);
ORBEL_API void AppendNumber(FormatOutput& out, double value, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);
ORBEL_API void AppendNumber(FormatOutput& out, const decimal& value, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);

// Numbers: their ToString text with the item format; boxed as their own type.
template <class T, class N>
struct NumberArgMaker {
  // v must be the address that Make stored, because the cast back to T is unchecked.
  inline static void Append(const void* v, std::u16string_view format, const Ref<IFormatProvider>& provider,
                     FormatOutput& out) {
    // The value is read as T and only then converted to N. The conversion picks one exact
    // AppendNumber overload, even for an integer type that is not itself one of the fixed-width
    // types.
    AppendNumber(out, static_cast<N>(*static_cast<const T*>(v)), format, provider);
  }
  inline static Ref<Object> Box(const void* v) { return BoxOf(static_cast<N>(*static_cast<const T*>(v))); }
  // Stores the address of value, not a copy, so passing a temporary that ends before the engine
  // runs would leave a dangling pointer.
  inline static FormatArg Make(const T& value) { return {&value, &Append, &Box}; }
};

// Where long and long long are both 64 bits wide, both become int64_t here. An unsigned char
// counts as a number, so 65 gives "65" and not "A". The types that FormatInteger excludes either
// have a specialisation below (bool, char, char16_t) or reach the static_assert of the primary
// template (wchar_t, char8_t, char32_t).
template <FormatInteger T>
struct FormatArgMaker<T> : NumberArgMaker<T, FixedWidthOf<T>> {};
template <>
struct FormatArgMaker<float> : NumberArgMaker<float, float> {};
template <>
struct FormatArgMaker<double> : NumberArgMaker<double, double> {};
template <>
struct FormatArgMaker<decimal> : NumberArgMaker<decimal, decimal> {};

// A Boolean is "True" or "False" whatever the item format.
template <>
struct FormatArgMaker<bool> {
  inline static void Append(const void* v, std::u16string_view, const Ref<IFormatProvider>&, FormatOutput& out) {
    AppendText(out, *static_cast<const bool*>(v) ? u"True" : u"False");
  }
  inline static Ref<Object> Box(const void* v) { return BoxOf(*static_cast<const bool*>(v)); }
  inline static FormatArg Make(const bool& value) { return {&value, &Append, &Box}; }
};

// A UTF-16 unit is that character.
template <>
struct FormatArgMaker<char16_t> {
  inline static void Append(const void* v, std::u16string_view, const Ref<IFormatProvider>&, FormatOutput& out) {
    // The view covers exactly one unit of the caller's variable, without looking for a surrogate
    // partner. A character beyond U+FFFF therefore has to come as text, not as a single char16_t.
    AppendText(out, std::u16string_view(static_cast<const char16_t*>(v), 1));
  }
  inline static Ref<Object> Box(const void* v) { return BoxOf(*static_cast<const char16_t*>(v)); }
  inline static FormatArg Make(const char16_t& value) { return {&value, &Append, &Box}; }
};

// A narrow character is one UTF-8 unit: an ASCII character is itself; any other unit
// is no whole character and becomes "?", as malformed UTF-8 does.
constexpr char16_t Utf16OfNarrow(char c) noexcept {
  // The cast to unsigned char matters where char is signed: the byte 0xE9 would be -23 there, pass
  // the test and turn into 0xFFE9. With the cast it is 233, fails the test and gives "?", while
  // 0x41 stays "A".
  return static_cast<unsigned char>(c) < 0x80 ? static_cast<char16_t>(c) : u'?';
}
template <>
struct FormatArgMaker<char> {
  inline static void Append(const void* v, std::u16string_view, const Ref<IFormatProvider>&, FormatOutput& out) {
    // The converted unit needs storage of its own, since the caller's char is too narrow to be
    // viewed as UTF-16. The view is valid only until this function returns.
    const char16_t c = Utf16OfNarrow(*static_cast<const char*>(v));
    AppendText(out, std::u16string_view(&c, 1));
  }
  // Boxed as char16_t after the same conversion, so a custom formatter sees the character that
  // Append would write, including "?" for a non-ASCII unit.
  inline static Ref<Object> Box(const void* v) { return BoxOf(Utf16OfNarrow(*static_cast<const char*>(v))); }
  inline static FormatArg Make(const char& value) { return {&value, &Append, &Box}; }
};

// UTF-16 text is used as it is (the item format is ignored; absent text is empty).
template <class T>
struct Utf16ArgMaker {
  inline static std::u16string_view ViewOf(const void* v) { return std::u16string_view(*static_cast<const T*>(v)); }
  inline static void Append(const void* v, std::u16string_view, const Ref<IFormatProvider>&, FormatOutput& out) {
    AppendText(out, ViewOf(v));
  }
  inline static Ref<Object> Box(const void* v) {
    const std::u16string_view view = ViewOf(v);
    // A null data() marks absent text and is boxed as a default String. Empty text with a non-null
    // data() goes through String(view) instead.
    return BoxOf(view.data() == nullptr ? String() : String(view));
  }
  inline static FormatArg Make(const T& value) { return {&value, &Append, &Box}; }
};
template <>
struct FormatArgMaker<String> : Utf16ArgMaker<String> {
  // Boxes the caller's String directly instead of rebuilding one from its view.
  inline static Ref<Object> Box(const void* v) { return BoxOf(*static_cast<const String*>(v)); }
  // Needed although it reads like the base's Make: these functions are static, so &Box in the base
  // names the base's Box, and the one above would not be used without this Make.
  inline static FormatArg Make(const String& value) { return {&value, &Append, &Box}; }
};
template <>
struct FormatArgMaker<std::u16string_view> : Utf16ArgMaker<std::u16string_view> {};
template <>
struct FormatArgMaker<std::u16string> : Utf16ArgMaker<std::u16string> {};

// UTF-8 text is converted (the item format is ignored).
template <class T>
struct Utf8ArgMaker {
  inline static std::string_view ViewOf(const void* v) { return std::string_view(*static_cast<const T*>(v)); }
  inline static void Append(const void* v, std::u16string_view, const Ref<IFormatProvider>&, FormatOutput& out) {
    AppendUtf8(out, ViewOf(v));
  }
  // The view is copied into a std::string, so a view without data becomes an ordinary empty string
  // and the difference between absent and empty is lost.
  inline static Ref<Object> Box(const void* v) { return BoxOf(std::string(ViewOf(v))); }
  inline static FormatArg Make(const T& value) { return {&value, &Append, &Box}; }
};
template <>
struct FormatArgMaker<std::string_view> : Utf8ArgMaker<std::string_view> {};
template <>
struct FormatArgMaker<std::string> : Utf8ArgMaker<std::string> {};

// Zero-terminated text: a pointer (null is absent) or an array such as a literal.
template <class C>
struct PointerText {
  const C* text;
  // Counted in units of C, not bytes, and without the terminator.
  std::size_t size;
};
template <class C>
struct PointerArgMaker {
  using View = std::basic_string_view<C>;
  inline static View ViewOf(const void* v) {
    const auto* p = static_cast<const PointerText<C>*>(v);
    // Null text gives a default view, whose data() is null. Box tests for that to tell absent
    // UTF-16 text from an empty literal.
    return p->text == nullptr ? View() : View(p->text, p->size);
  }
  inline static void Append(const void* v, std::u16string_view, const Ref<IFormatProvider>&, FormatOutput& out) {
    // Chosen at compile time, since each append function accepts only its own character type.
    if constexpr (std::is_same_v<C, char16_t>) {
      AppendText(out, ViewOf(v));
    } else {
      AppendUtf8(out, ViewOf(v));
    }
  }
  inline static Ref<Object> Box(const void* v) {
    const View view = ViewOf(v);
    if constexpr (std::is_same_v<C, char16_t>) {
      return BoxOf(view.data() == nullptr ? String() : String(view));
    } else {
      // As with other narrow text, a null pointer is boxed as an empty std::string.
      return BoxOf(std::string(view));
    }
  }
  // Points at the PointerText inside the FormatHold, not at the characters, so the hold must
  // outlive the call as well as the text.
  inline static FormatArg Make(const PointerText<C>& value) { return {&value, &Append, &Box}; }
};
template <>
struct FormatArgMaker<PointerText<char16_t>> : PointerArgMaker<char16_t> {};
template <>
struct FormatArgMaker<PointerText<char>> : PointerArgMaker<char> {};

// Objects: empty for null, IFormattable's text with the item format, else the root
// text form; passed to a custom formatter as themselves.
ORBEL_API void AppendObject(FormatOutput& out, const Ref<Object>& object, std::u16string_view format,
                            const Ref<IFormatProvider>& provider);
template <>
struct FormatArgMaker<Ref<Object>> {
  inline static void Append(const void* v, std::u16string_view format, const Ref<IFormatProvider>& provider,
                     FormatOutput& out) {
    AppendObject(out, *static_cast<const Ref<Object>*>(v), format, provider);
  }
  // Returns another reference to the caller's own object, without a new box; null stays null.
  inline static Ref<Object> Box(const void* v) { return *static_cast<const Ref<Object>*>(v); }
  inline static FormatArg Make(const Ref<Object>& value) { return {&value, &Append, &Box}; }
};
// IFormattable references that are no Object.
template <class T>
  requires std::is_base_of_v<IFormattable, T> && (!std::is_convertible_v<Ref<T>, Ref<Object>>)
struct FormatArgMaker<Ref<T>> {
  inline static void Append(const void* v, std::u16string_view format, const Ref<IFormatProvider>& provider,
                     FormatOutput& out) {
    const Ref<T>& value = *static_cast<const Ref<T>*>(v);
    // A null reference appends nothing. The String returned by ToString is a temporary that lives
    // to the end of this statement, long enough for the view of it to be appended.
    if (value) AppendText(out, value->ToString(String(format), provider).View());
  }
  inline static Ref<Object> Box(const void* v) {
    // The static type T has no conversion to Object, but the actual object may also derive from
    // it, so this is decided at run time. If it does not, the custom formatter is given null.
    return std::dynamic_pointer_cast<Object>(*static_cast<const Ref<T>*>(v));
  }
  inline static FormatArg Make(const Ref<T>& value) { return {&value, &Append, &Box}; }
};

// What the engine is given for one argument, kept alive for the call: object
// references of any class as Ref<Object>, zero-terminated text with its length.
template <class T>
struct FormatHold {
  // Refers to the caller's argument without copying it, which works because FormatWith takes its
  // arguments by reference and finishes within the call.
  const T& value;
  const T& get() const { return value; }
};
template <class T>
  requires std::is_convertible_v<T, Ref<Object>> && (!std::is_same_v<T, Ref<Object>>)
struct FormatHold<T> {
  // Converting a reference to a derived class creates a new Ref<Object>. It is stored here because
  // the FormatArg needs an address that remains valid; a plain Ref<Object> needs no conversion and
  // uses the primary template.
  Ref<Object> value;
  const Ref<Object>& get() const { return value; }
};
template <>
struct FormatHold<std::nullptr_t> {
  Ref<Object> value;
  // The argument carries no value, so the reference stays null and a literal nullptr formats as
  // empty text.
  explicit FormatHold(std::nullptr_t) {}
  const Ref<Object>& get() const { return value; }
};
template <class C>
  requires std::is_same_v<C, char16_t> || std::is_same_v<C, char>
struct FormatHold<const C*> {
  PointerText<C> value;
  // The null test comes first because char_traits::length must not be given a null pointer. Any
  // other pointer must lead to zero-terminated text, as the length is found by scanning.
  explicit FormatHold(const C* text)
      : value{text, text == nullptr ? 0 : std::char_traits<C>::length(text)} {}
  const PointerText<C>& get() const { return value; }
};
// A pointer to mutable characters is deduced as C*, a different type from const C*. Without this
// specialisation it would fall to the primary template and end in the static_assert.
template <class C>
  requires std::is_same_v<C, char16_t> || std::is_same_v<C, char>
struct FormatHold<C*> : FormatHold<const C*> {
  using FormatHold<const C*>::FormatHold;
};
// Arguments bind by reference, so arrays keep their size: "abc" arrives as char[4], its zero is
// found at index 3 and the size is 3. A char[3] holding a, b, c without a terminator has no zero
// and uses N, 3, so nothing beyond the array is read.
template <class C, std::size_t N>
  requires std::is_same_v<C, char16_t> || std::is_same_v<C, char>
struct FormatHold<C[N]> {
  PointerText<C> value;
  // A literal's terminator is not text; an array is read up to its first zero.
  explicit FormatHold(const C (&text)[N])
      : value{text, std::basic_string_view<C>(text, N).find(C{0}) == std::basic_string_view<C>::npos
                        ? N
                        : std::basic_string_view<C>(text, N).find(C{0})} {}
  const PointerText<C>& get() const { return value; }
};

template <class... Args>
String FormatWith(const Ref<IFormatProvider>& provider, std::u16string_view format,
                  const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    // With no arguments the format text still goes through the engine, with an empty span.
    return FormatComposite(provider, format, {});
  } else {
    // The holds must reach their final place in this tuple before any address is taken, because
    // the FormatArg entries built next point into it.
    const std::tuple<FormatHold<Args>...> held{FormatHold<Args>{args}...};
    // The lambda takes the holds by reference; by value, the entries would point into copies that
    // are gone once the lambda returns.
    const std::array<FormatArg, sizeof...(Args)> erased = std::apply(
        [](const auto&... h) {
          // The maker follows the type returned by get(), not the caller's type: a literal gives
          // PointerText<char>, a reference to a derived object gives Ref<Object>, and an int stays
          // int.
          return std::array<FormatArg, sizeof...(Args)>{
              MakeFormatArg<std::remove_cvref_t<decltype(h.get())>>(h.get())...};
        },
        held);
    return FormatComposite(provider, format, erased);
  }
}

}  // namespace detail

// The format is only viewed, not copied. A temporary String passed as format or argument lives
// until the end of the caller's full expression, which covers the whole call.
template <class... Args>
String String::Format(detail::FormatText format, const Args&... args) {
  return detail::FormatWith(Ref<IFormatProvider>(), format.View(), args...);
}

template <class... Args>
String String::Format(const Ref<IFormatProvider>& provider, detail::FormatText format,
                      const Args&... args) {
  return detail::FormatWith(provider, format.View(), args...);
}

}  // namespace orbel::system
