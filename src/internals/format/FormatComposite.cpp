#include "internals/format/FormatComposite.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <typeinfo>

#include "internals/checked/Checked.h"
#include "internals/format/FormatOutput.h"
#include "internals/format/CharClasses.h"
#include "internals/format/FormatErrors.h"
#include "internals/resources/ResourceKeys.h"
#include "orbel/system/Exceptions.h"
#include "orbel/system/ICustomFormatter.h"
#include "orbel/system/IFormatProvider.h"
#include "orbel/system/globalization/NumberFormatInfo.h"

namespace orbel::internals::format {

using system::Ref;
using system::String;
using system::detail::FormatArg;

namespace {

// One parsed item. Its format is a view into the format string, or into the
// storage the parser was given when it held "{{" or "}}".
struct Item {
  int32_t index = 0;
  int32_t alignment = 0;
  std::u16string_view format;
};

// Reads the items of one format string. Positions count UTF-16 units from 0.
class ItemParser {
 public:
  ItemParser(std::u16string_view format, int32_t argumentCount)
      : format_(format), argumentCount_(argumentCount) {}

  bool AtEnd() const { return pos_ >= End(); }
  char16_t Current() const { return format_[static_cast<std::size_t>(pos_)]; }
  // True when the units at the position are `a` then `b`.
  bool Is(char16_t a, char16_t b) const {
    return pos_ + 1 < End() && Current() == a && format_[static_cast<std::size_t>(pos_) + 1] == b;
  }
  // The same, stepping past them if so.
  bool Take(char16_t a, char16_t b) {
    if (!Is(a, b)) return false;
    pos_ += 2;
    return true;
  }
  char16_t Next() { return format_[static_cast<std::size_t>(pos_++)]; }
  // The units from the position up to the next brace (or the end), stepped past.
  std::u16string_view TakeText() {
    const std::size_t start = static_cast<std::size_t>(pos_);
    std::size_t stop = start;
    while (stop < format_.size() && format_[stop] != u'{' && format_[stop] != u'}') ++stop;
    pos_ = static_cast<int32_t>(stop);
    return format_.substr(start, stop - start);
  }

  // Parses the item whose "{" is at the position and steps past its "}". An item
  // format with "{{" or "}}" is unescaped into `storage`, which the item's view
  // then refers to.
  Item ParseItem(std::u16string& storage) {
    Item item;
    ++pos_;  // "{"
    // The usual "{d}": one ASCII digit, no alignment, no format.
    if (pos_ + 1 < End()) {
      const char16_t digit = Current();
      if (digit >= u'0' && digit <= u'9' && format_[static_cast<std::size_t>(pos_) + 1] == u'}' &&
          digit - u'0' < argumentCount_) {
        item.index = digit - u'0';
        pos_ += 2;
        return item;
      }
    }
    item.index = ParseNumber(resources::kFormatArgIndexOverflow);
    // Checked before the rest of the item: "{5" with one argument is an invalid
    // index, not an unterminated item.
    if (static_cast<uint32_t>(item.index) >= static_cast<uint32_t>(argumentCount_))
      ThrowIndexInvalid(pos_, argumentCount_);

    if (!AtEnd() && Current() == u',') {
      ++pos_;
      bool negate = false;
      if (!AtEnd() && Current() == u'-') {
        negate = true;
        ++pos_;
      } else if (!AtEnd() && Current() == u'+') {
        ++pos_;
      }
      item.alignment = ParseNumber(resources::kFormatArgAlignmentOverflow);
      if (negate) item.alignment = -item.alignment;
    }

    if (!AtEnd() && Current() == u':') {
      ++pos_;
      const int32_t start = pos_;
      // Most item formats hold no brace: they are a view of the format string.
      while (!AtEnd() && Current() != u'{' && Current() != u'}') ++pos_;
      // A "}" that is no "}}" ends the item; any other brace needs unescaping.
      if (!AtEnd() && (Current() == u'{' || Is(u'}', u'}'))) {
        // "{{", "}}" or a "{" of its own (taken as it is) from here on.
        storage.assign(format_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(pos_ - start)));
        while (!AtEnd()) {
          if (Take(u'{', u'{')) {
            storage += u'{';
          } else if (Take(u'}', u'}')) {
            storage += u'}';
          } else if (Current() == u'}') {
            break;
          } else {
            storage += Next();
          }
        }
        item.format = storage;
      } else {
        item.format = format_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(pos_ - start));
      }
    }

    if (AtEnd() || Current() != u'}') ThrowFormatError(resources::kFormatArgUnterminated, pos_);
    ++pos_;
    return item;
  }

 private:
  int32_t End() const { return static_cast<int32_t>(format_.size()); }

  // One or more decimal digits as a signed 32-bit number; an overflow fails with
  // `overflowKey` at the digit being added.
  int32_t ParseNumber(std::u16string_view overflowKey) {
    if (AtEnd() || !IsDecimalDigit(Current()))
      ThrowFormatError(resources::kFormatExpectingDigit, pos_);
    int32_t value = 0;
    while (!AtEnd() && IsDecimalDigit(Current())) {
      try {
        value = checked::CheckedAdd(checked::CheckedMultiply(value, int32_t{10}),
                                    static_cast<int32_t>(Current() - u'0'));
      } catch (const system::OverflowException& overflow) {
        ThrowFormatError(overflowKey, pos_, overflow.Clone());
      }
      ++pos_;
    }
    return value;
  }

  std::u16string_view format_;
  int32_t argumentCount_;
  int32_t pos_ = 0;
};

Ref<system::ICustomFormatter> CustomFormatterOf(const Ref<system::IFormatProvider>& provider) {
  if (!provider) return nullptr;
  // A NumberFormatInfo offers only itself, and only for its own type: asking it
  // could give nothing else.
  const system::IFormatProvider& p = *provider;
  const std::type_info& type = typeid(p);
  // The address of the type's record settles the usual case in one comparison.
  if (&type == &typeid(system::globalization::NumberFormatInfo) ||
      type == typeid(system::globalization::NumberFormatInfo))
    return nullptr;
  return std::dynamic_pointer_cast<system::ICustomFormatter>(
      provider->GetFormat(typeid(system::ICustomFormatter)));
}

// Pads the text written since `start` with spaces to the magnitude of `alignment`:
// before the text when the alignment is positive, after it when negative. A result
// beyond the string length limit, or memory running out on the way (the output
// buffer reports it), throws OutOfMemoryException, as everywhere in the library.
void Align(system::detail::FormatOutput& out, std::size_t start, int32_t alignment) {
  const std::size_t width = alignment < 0
                                ? static_cast<std::size_t>(-static_cast<int64_t>(alignment))
                                : static_cast<std::size_t>(alignment);
  const std::size_t length = out.size() - start;
  if (length >= width) return;
  // The result must stay within the string length limit.
  const std::size_t padding = width - length;
  if (out.size() + padding > static_cast<std::size_t>(INT32_MAX)) throw system::OutOfMemoryException();
  if (alignment > 0) {
    out.InsertSpaces(start, padding);
  } else {
    out.Append(padding, u' ');
  }
}

}  // namespace

String FormatComposite(const Ref<system::IFormatProvider>& provider, std::u16string_view format,
                       std::span<const FormatArg> args) {
  // Asked once, even when the format holds no item.
  const Ref<system::ICustomFormatter> customFormatter = CustomFormatterOf(provider);

  const auto argumentCount = static_cast<int32_t>(args.size());
  ItemParser parser(format, argumentCount);
  system::detail::FormatOutput out;
  std::u16string storage;  // unescaped item formats
  while (!parser.AtEnd()) {
    // Literal text in one piece.
    const std::u16string_view text = parser.TakeText();
    if (!text.empty()) out.Append(text);
    if (parser.AtEnd()) break;
    if (parser.Take(u'{', u'{')) {
      out.Append(u'{');
    } else if (parser.Take(u'}', u'}')) {
      out.Append(u'}');
    } else if (parser.Current() == u'{') {
      const Item item = parser.ParseItem(storage);
      const FormatArg& arg = args[static_cast<std::size_t>(item.index)];
      const std::size_t start = out.size();
      if (customFormatter) {
        out.Append(customFormatter->Format(String(item.format), arg.object(arg.value), provider).View());
      } else {
        arg.append(arg.value, item.format, provider, out);
      }
      Align(out, start, item.alignment);
    } else {
      out.Append(parser.Next());
    }
  }
  return out.ToString();
}

}  // namespace orbel::internals::format

namespace orbel::system::detail {

String FormatComposite(const Ref<IFormatProvider>& provider, std::u16string_view format,
                       std::span<const FormatArg> args) {
  return internals::format::FormatComposite(provider, format, args);
}

}  // namespace orbel::system::detail
