// Composite formatting with random format text and mixed arguments (integers,
// floating values, Booleans, characters, UTF-16 and UTF-8 text, formattable and plain
// objects, null references), with and without a custom formatter, checked against a
// model of the item grammar written here: the same text, or a FormatException with
// the expected message and inner exception. Nothing but FormatException (and
// ArgumentNullException for an absent format) may escape.
//
// Input: a byte choosing the provider (bits 0-1) and an absent format (bit 2), a byte
// with the argument count, each argument as a kind byte and its value, then the
// format text as UTF-8 (ED A0 80 and the like give lone surrogates).
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "internals/utf/Utf.h"
#include "orbel/system/Char.h"
#include "orbel/system/Double.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/ICustomFormatter.h"
#include "orbel/system/IFormatProvider.h"
#include "orbel/system/IFormattable.h"
#include "orbel/system/Int32.h"
#include "orbel/system/Int64.h"
#include "orbel/system/Object.h"
#include "orbel/system/String.h"
#include "orbel/system/UInt32.h"
#include "orbel/system/UInt64.h"
#include "orbel/system/text/StringBuilder.h"
#include "platform/support/Printable.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

namespace {

using orbel::fuzz::FuzzFail;
using orbel::fuzz::FuzzInput;
using orbel::system::Char;
using orbel::system::FormatException;
using orbel::system::Object;
using orbel::system::Ref;
using orbel::system::String;
using orbel::system::detail::FormatArg;
using orbel::tests::Printable;

// Alignments and number-format digits above this are not run, so that no input asks
// for gigabytes of padding or digits (which would be valid, only slow).
constexpr int64_t kWidest = 1 << 16;
// Compared only with the item formats of numbers, and only when no custom formatter is in use.
// "D10000" still runs, while "D10001" makes the model drop the whole input.
constexpr int64_t kLargestDigits = 10000;

// Formats as "[format]"; a format starting with '!' fails, as a faulty argument may.
class Formattable : public orbel::system::OrbelObject, public orbel::system::IFormattable {
 public:
  String ToString(const String& format, const Ref<orbel::system::IFormatProvider>&) const override {
    // The model calls this same method for its expected text, so the failure and its message reach
    // both sides alike.
    if (!format.empty() && format[0] == u'!') throw FormatException(String(u"formattable"));
    return String::Concat({u"[", format.View(), u"]"});
  }
  using OrbelObject::ToString;
};

// Formats every argument as "<format>" followed by '+' (an object) or '-' (null).
class CustomFormatter : public orbel::system::OrbelObject, public orbel::system::ICustomFormatter {
 public:
  String Format(const String& format, const Ref<Object>& argument,
                const Ref<orbel::system::IFormatProvider>&) const override {
    // Model::Text repeats this condition, the message and the "<format>+" shape by hand; change
    // both together or every input with a custom formatter is reported.
    if (!format.empty() && format[0] == u'!') throw FormatException(String(u"custom"));
    return String::Concat({u"<", format.View(), u">", argument ? u"+" : u"-"});
  }
};

// Gives `format` for every request (null, a custom formatter, or an unrelated object).
class Provider : public orbel::system::OrbelObject, public orbel::system::IFormatProvider {
 public:
  explicit Provider(Ref<Object> format) : format_(std::move(format)) {}
  // The requested type is ignored. With the unrelated object or null, the model expects the same
  // result as without a custom formatter.
  Ref<Object> GetFormat(const std::type_info&) const override { return format_; }

 private:
  Ref<Object> format_;
};

// One argument: its kind and its value, kept here for the whole call.
struct Argument {
  // The order matters: IsNumber takes everything up to kDouble as a number, so a new numeric kind
  // belongs before kBool and any other kind after kDouble.
  enum Kind { kInt32, kUInt32, kInt64, kUInt64, kDouble, kBool, kChar, kUtf16, kUtf8, kObject } kind = kInt32;
  int32_t i32 = 0;
  uint32_t u32 = 0;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  double f64 = 0;
  bool b = false;
  char16_t c = 0;
  String utf16;
  std::string utf8;
  Ref<Object> object;
};

// Thirteen choices feed ten kinds: kUtf16 comes with units or left at its default, and kObject as
// a Formattable, a StringBuilder or null.
Argument ReadArgument(FuzzInput& in) {
  Argument a;
  switch (in.Byte() % 13) {
    case 0: a.kind = Argument::kInt32, a.i32 = static_cast<int32_t>(in.U32()); break;
    case 1: a.kind = Argument::kUInt32, a.u32 = in.U32(); break;
    case 2: a.kind = Argument::kInt64, a.i64 = static_cast<int64_t>(in.U64()); break;
    case 3: a.kind = Argument::kUInt64, a.u64 = in.U64(); break;
    // Any 64 bits are taken as a double, so NaNs, infinities and subnormal values occur too.
    case 4: a.kind = Argument::kDouble, a.f64 = std::bit_cast<double>(in.U64()); break;
    case 5: a.kind = Argument::kBool, a.b = in.Bool(); break;
    case 6: a.kind = Argument::kChar, a.c = static_cast<char16_t>(in.U16()); break;
    case 7: a.kind = Argument::kUtf16, a.utf16 = String(in.CountedUnits(12)); break;
    case 8: a.kind = Argument::kUtf16; break;  // absent
    // The bytes are not checked, so ill-formed UTF-8 reaches both the formatter and the model,
    // which converts it with ToUtf16.
    case 9: a.kind = Argument::kUtf8, a.utf8 = std::string(in.Bytes(in.Below(13))); break;
    case 10: a.kind = Argument::kObject, a.object = std::make_shared<Formattable>(); break;
    case 11:
      a.kind = Argument::kObject;
      // An object that is not a Formattable, to reach the toString path of the model.
      a.object = std::make_shared<orbel::system::text::StringBuilder>(String(in.CountedUnits(8)));
      break;
    default: a.kind = Argument::kObject; break;  // null
  }
  return a;
}

// The argument as String::Format erases it.
FormatArg Erase(const Argument& a) {
  using orbel::system::detail::MakeFormatArg;
  switch (a.kind) {
    case Argument::kInt32: return MakeFormatArg(a.i32);
    case Argument::kUInt32: return MakeFormatArg(a.u32);
    case Argument::kInt64: return MakeFormatArg(a.i64);
    case Argument::kUInt64: return MakeFormatArg(a.u64);
    case Argument::kDouble: return MakeFormatArg(a.f64);
    case Argument::kBool: return MakeFormatArg(a.b);
    case Argument::kChar: return MakeFormatArg(a.c);
    case Argument::kUtf16: return MakeFormatArg(a.utf16);
    case Argument::kUtf8: return MakeFormatArg(a.utf8);
    case Argument::kObject: return MakeFormatArg(a.object);
  }
  return {};
}

bool IsNumber(Argument::Kind kind) { return kind <= Argument::kDouble; }

// What formatting must give: text, a FormatException of the grammar (message and
// the type of its inner exception), or one thrown while formatting an argument.
struct Expected {
  // kLeftOut means the model gives no answer and the library is not called. The message is
  // compared for kGrammar and kFromArgument, the inner exception for kGrammar only.
  enum Kind { kText, kGrammar, kFromArgument, kLeftOut } kind = kText;
  std::u16string text;
  std::u16string message;
  // Null means that the exception must have no inner exception, not that the inner one is ignored.
  const std::type_info* inner = nullptr;
};

// Walks the format once from left to right with pos_ as its cursor. A helper either moves pos_
// past what it accepts or, for a failure, fills the result and returns false, which ends the walk.
// The format, the arguments and the provider are not copied, so they must outlive the model; pos_
// is not reset, so an object is good for one Run.
class Model {
 public:
  Model(std::u16string_view format, const std::vector<Argument>& args,
        const Ref<orbel::system::IFormatProvider>& provider, bool custom)
      : f_(format), args_(args), provider_(provider), custom_(custom) {}

  // Doubled braces are tried before a single '{', or "{{" would open an item. With the argument 5,
  // "{{{0}}}" gives '{' from the first pair, "5" from the item and '}' from the last pair: "{5}".
  Expected Run() {
    Expected result;
    while (pos_ < f_.size()) {
      if (Pair(u'{')) {
        result.text += u'{';
      } else if (Pair(u'}')) {
        result.text += u'}';
      } else if (f_[pos_] == u'{') {
        if (!Item(result)) return result;
      } else {
        // A lone '}' outside an item also lands here and is plain text: "a}b" stays "a}b" and is
        // no error.
        result.text += f_[pos_++];
      }
    }
    return result;
  }

 private:
  // Consumes both units on a match and nothing otherwise. At the last unit of the format it is
  // false, since no second unit follows.
  bool Pair(char16_t c) {
    if (pos_ + 1 >= f_.size() || f_[pos_] != c || f_[pos_ + 1] != c) return false;
    pos_ += 2;
    return true;
  }
  bool Digit() const { return pos_ < f_.size() && Char::IsDigit(f_[pos_]); }

  // Builds for example "Expecting decimal digit at position 1.", the answer to the format "{". The
  // digits are ASCII, so widening them unit by unit loses nothing.
  static Expected Grammar(const char16_t* text, std::size_t position, const std::type_info* inner = nullptr) {
    Expected e;
    e.kind = Expected::kGrammar;
    const std::string digits = std::to_string(position);
    e.message = std::u16string(text) + u" at position " + std::u16string(digits.begin(), digits.end()) + u".";
    e.inner = inner;
    return e;
  }

  // Digits as a signed 32-bit number, each worth its unit minus '0'.
  bool Number(int64_t& value, const char16_t* overflowText, Expected& result) {
    if (!Digit()) {
      result = Grammar(u"Expecting decimal digit", pos_);
      return false;
    }
    value = 0;
    for (; Digit(); ++pos_) {
      // A unit beyond '9' that Char::IsDigit accepts counts for more than nine: U+0661 would add
      // 0x0661 - 0x30 = 1585.
      value = value * 10 + (f_[pos_] - u'0');
      // Checked after each digit, so the 64-bit value cannot overflow. pos_ still stands on the
      // digit that went too far: "{2147483648}" fails at position 10. The sign of an alignment is
      // applied later, so -2147483648 overflows as well.
      if (value > INT32_MAX) {
        result = Grammar(overflowText, pos_, &typeid(orbel::system::OverflowException));
        return false;
      }
    }
    return true;
  }

  // Starts with pos_ on the '{' and, on success, leaves it after the closing '}' with the padded
  // text appended. On false the result is final and Run returns it as it is. Index, alignment and
  // closing brace are checked in this order, all before the argument is formatted, which decides
  // the error reported when several apply.
  bool Item(Expected& result) {
    ++pos_;
    int64_t index = 0;
    if (!Number(index, u"Argument index overflow", result)) return false;
    // Tested before the rest of the item is read: "{9" without arguments is an invalid index at
    // position 2, not an unterminated argument.
    if (index >= static_cast<int64_t>(args_.size())) {
      result = Grammar(u"Invalid argument index", pos_, &typeid(orbel::system::ArgumentOutOfRangeException));
      return false;
    }
    int64_t alignment = 0;
    if (pos_ < f_.size() && f_[pos_] == u',') {
      ++pos_;
      // The sign is noted before it is skipped. Just one sign and no spaces are accepted: "{0,-}"
      // expects a digit at position 4 and "{0, 5}" at position 3.
      const bool negative = pos_ < f_.size() && f_[pos_] == u'-';
      if (pos_ < f_.size() && (f_[pos_] == u'-' || f_[pos_] == u'+')) ++pos_;
      if (!Number(alignment, u"Argument alignment overflow", result)) return false;
      if (negative) alignment = -alignment;
    }
    std::u16string itemFormat;
    if (pos_ < f_.size() && f_[pos_] == u':') {
      ++pos_;
      // Pairs go first here too, so in "{0:x}}" the last two units are a literal '}' and the item
      // ends unterminated at position 6. A lone '{' is part of the item format.
      while (pos_ < f_.size()) {
        if (Pair(u'{')) {
          itemFormat += u'{';
        } else if (Pair(u'}')) {
          itemFormat += u'}';
        } else if (f_[pos_] == u'}') {
          break;
        } else {
          itemFormat += f_[pos_++];
        }
      }
    }
    // Catches the end of the format as well as stray units after the index or alignment: "{0x}"
    // fails at position 2.
    if (pos_ >= f_.size() || f_[pos_] != u'}') {
      result = Grammar(u"Unterminated argument", pos_);
      return false;
    }
    ++pos_;
    const int64_t width = alignment < 0 ? -alignment : alignment;
    const Argument& arg = args_[static_cast<std::size_t>(index)];
    // Must come before Text, which would already format the number with all its digits. A custom
    // formatter never formats the number, so digits do not count then, but the width does.
    if (width > kWidest || (!custom_ && IsNumber(arg.kind) && LargestDigits(itemFormat) > kLargestDigits)) {
      result.kind = Expected::kLeftOut;
      return false;
    }
    std::u16string text;
    try {
      text = Text(arg, String(itemFormat));
    } catch (const FormatException& e) {
      result.kind = Expected::kFromArgument;
      result.message = e.Message().ToU16String();
      return false;
    }
    // A text longer than the width is kept whole. The argument 42 gets three spaces in front for
    // "{0,5}" and three behind for "{0,-5}".
    const std::size_t padding = text.size() < static_cast<std::size_t>(width) ? static_cast<std::size_t>(width) - text.size() : 0;
    if (alignment > 0) result.text.append(padding, u' ');
    result.text += text;
    if (alignment < 0) result.text.append(padding, u' ');
    return true;
  }

  // The largest run of digits in a format, each digit worth its unit minus '0'.
  static int64_t LargestDigits(std::u16string_view format) {
    int64_t largest = 0;
    int64_t run = 0;
    for (const char16_t c : format) {
      // The cap of 2^40 keeps the next multiplication by ten within 64 bits and is still far above
      // the limit. Any other unit starts a new run: "0012.345" has the runs 12 and 345 and gives
      // 345.
      run = Char::IsDigit(c) ? std::min<int64_t>(run * 10 + (c - u'0'), int64_t{1} << 40) : 0;
      largest = std::max(largest, run);
    }
    return largest;
  }

  std::u16string Text(const Argument& arg, const String& itemFormat) const {
    // The custom formatter comes before everything else and takes numbers and strings too, even
    // with an empty item format, which gives "<>+".
    if (custom_) {
      if (!itemFormat.empty() && itemFormat[0] == u'!') throw FormatException(String(u"custom"));
      // Only a null object counts as null; an absent UTF-16 string is still expected to reach the
      // custom formatter as an object.
      const bool present = arg.kind != Argument::kObject || arg.object != nullptr;
      return u"<" + itemFormat.ToU16String() + u">" + (present ? u"+" : u"-");
    }
    // Number text is the numeric formatting's own; the model checks the items.
    switch (arg.kind) {
      case Argument::kInt32: return orbel::system::Int32::ToString(arg.i32, itemFormat, provider_).ToU16String();
      case Argument::kUInt32: return orbel::system::UInt32::ToString(arg.u32, itemFormat, provider_).ToU16String();
      case Argument::kInt64: return orbel::system::Int64::ToString(arg.i64, itemFormat, provider_).ToU16String();
      case Argument::kUInt64: return orbel::system::UInt64::ToString(arg.u64, itemFormat, provider_).ToU16String();
      case Argument::kDouble: return orbel::system::Double::ToString(arg.f64, itemFormat, provider_).ToU16String();
      // From here down to the UTF-8 text the item format has no effect: "{0:x}" with true is
      // "True".
      case Argument::kBool: return arg.b ? u"True" : u"False";
      case Argument::kChar: return std::u16string(1, arg.c);
      case Argument::kUtf16: return arg.utf16.ToU16String();
      case Argument::kUtf8: return orbel::internals::utf::ToUtf16(arg.utf8);
      case Argument::kObject:
        // Null gives an empty text, which is still padded to the width of the item.
        if (!arg.object) return u"";
        if (const auto* formattable = dynamic_cast<const Formattable*>(arg.object.get()))
          return formattable->ToString(itemFormat, provider_).ToU16String();
        // toString gives UTF-8, while the expected text is UTF-16.
        return orbel::internals::utf::ToUtf16(arg.object->toString());
    }
    return u"";
  }

  std::u16string_view f_;
  const std::vector<Argument>& args_;
  const Ref<orbel::system::IFormatProvider>& provider_;
  bool custom_;
  std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const uint8_t choice = in.Byte();
  Ref<orbel::system::IFormatProvider> provider;
  switch (choice & 3) {
    case 1: provider = std::make_shared<Provider>(std::make_shared<CustomFormatter>()); break;
    case 2: provider = std::make_shared<Provider>(std::make_shared<Formattable>()); break;
    case 3: provider = std::make_shared<Provider>(nullptr); break;
    default: break;
  }
  const bool absentFormat = (choice & 4) != 0;
  std::vector<Argument> args(in.Below(8));
  for (Argument& a : args) a = ReadArgument(in);
  // Takes all the bytes that are left, so it has to be read after the provider choice and the
  // arguments.
  const String format = absentFormat ? String() : String(orbel::internals::utf::ToUtf16(in.Rest()));

  // The model runs before the library, so that an input asking for too much padding or too many
  // digits is dropped before FormatComposite sees it. Only provider 1 gives a custom formatter.
  const Expected expected = Model(format.View(), args, provider, (choice & 3) == 1).Run();
  if (expected.kind == Expected::kLeftOut) return 0;

  std::vector<FormatArg> erased;
  // The values stay in args until the call is over; args is not changed after this point.
  for (const Argument& a : args) erased.push_back(Erase(a));
  const std::string what = "format \"" + Printable(format.View()) + "\" with " + std::to_string(args.size()) + " arguments";
  try {
    const String text = orbel::system::detail::FormatComposite(provider, format.View(), erased);
    if (expected.kind != Expected::kText) FuzzFail(what + ": no exception, expected \"" + Printable(expected.message) + "\"");
    if (text.View() != expected.text)
      FuzzFail(what + ": gave \"" + Printable(text.View()) + "\", expected \"" + Printable(expected.text) + "\"");
  } catch (const FormatException& e) {
    const std::u16string message = e.Message().ToU16String();
    if (expected.kind == Expected::kText) FuzzFail(what + ": unexpected FormatException \"" + Printable(message) + "\"");
    if (message != expected.message)
      FuzzFail(what + ": message \"" + Printable(message) + "\", expected \"" + Printable(expected.message) + "\"");
    const orbel::system::Exception* inner = e.InnerException().get();
    // typeid compares the exact dynamic type, so an exception derived from the expected one is
    // reported too. For kFromArgument only the message is compared.
    if (expected.kind == Expected::kGrammar &&
        (expected.inner == nullptr ? inner != nullptr : inner == nullptr || typeid(*inner) != *expected.inner)) {
      FuzzFail(what + ": FormatException with the wrong inner exception");
    }
  } catch (const orbel::system::ArgumentNullException& e) {
    // An absent format passes with this exception and also with an empty text, which is what the
    // model gives for it.
    if (!absentFormat) FuzzFail(what + ": unexpected " + e.toString());
  }
  return 0;
}
