#include "internals/format/ArgumentText.h"

#include <string>

#include "internals/traits/Box.h"
#include "internals/utf/Utf.h"
#include "orbel/system/IFormattable.h"
#include "orbel/system/Int32.h"
#include "orbel/system/Int64.h"
#include "orbel/system/Object.h"
#include "orbel/system/UInt32.h"
#include "orbel/system/UInt64.h"

namespace orbel::internals::format {

using system::Ref;
using system::String;
using system::detail::FormatArg;

namespace {

// The UTF-16 argument as a String; absent stays absent.
String Utf16Of(const FormatArg& arg) {
  if (arg.string != nullptr) return *arg.string;
  return arg.utf16.data() == nullptr ? String() : String(arg.utf16);
}

String ObjectText(const Ref<system::Object>& object, const String& itemFormat,
                  const Ref<system::IFormatProvider>& provider) {
  if (!object) return String(u"");
  if (const auto* formattable = dynamic_cast<const system::IFormattable*>(object.get()))
    return formattable->ToString(itemFormat, provider);
  return String::FromUtf8(object->toString());
}

}  // namespace

String ArgumentText(const FormatArg& arg, const String& itemFormat,
                    const Ref<system::IFormatProvider>& provider) {
  switch (arg.kind) {
    case FormatArg::Kind::Int32:
      return system::Int32::ToString(arg.number.i32, itemFormat, provider);
    case FormatArg::Kind::UInt32:
      return system::UInt32::ToString(arg.number.u32, itemFormat, provider);
    case FormatArg::Kind::Int64:
      return system::Int64::ToString(arg.number.i64, itemFormat, provider);
    case FormatArg::Kind::UInt64:
      return system::UInt64::ToString(arg.number.u64, itemFormat, provider);
    case FormatArg::Kind::Utf16:
      return Utf16Of(arg);
    case FormatArg::Kind::Utf8:
      return String(utf::ToUtf16(arg.utf8));
    case FormatArg::Kind::Object:
      return ObjectText(*arg.object, itemFormat, provider);
  }
  return String(u"");
}

Ref<system::Object> ArgumentObject(const FormatArg& arg) {
  switch (arg.kind) {
    case FormatArg::Kind::Int32:
      return traits::Box(arg.number.i32);
    case FormatArg::Kind::UInt32:
      return traits::Box(arg.number.u32);
    case FormatArg::Kind::Int64:
      return traits::Box(arg.number.i64);
    case FormatArg::Kind::UInt64:
      return traits::Box(arg.number.u64);
    case FormatArg::Kind::Utf16:
      return traits::Box(Utf16Of(arg));
    case FormatArg::Kind::Utf8:
      return traits::Box(std::string(arg.utf8));
    case FormatArg::Kind::Object:
      return *arg.object;
  }
  return nullptr;
}

}  // namespace orbel::internals::format
