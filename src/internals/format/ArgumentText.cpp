// The argument routes that the engine offers to the public argument wrappers.
#include <string>

#include "internals/format/FormatOutput.h"
#include "internals/utf/Utf.h"
#include "orbel/system/IFormattable.h"
#include "orbel/system/Object.h"
#include "orbel/system/String.h"
#include "orbel/system/detail/FormatArg.h"
#include "orbel/system/detail/StringFormat.h"

namespace orbel::system::detail {

// Taken as it stands, without an item format or provider.
void AppendText(FormatOutput& out, std::u16string_view text) { out.Append(text); }

void AppendUtf8(FormatOutput& out, std::string_view text) {
  // The converted text is a temporary that lasts until the end of this statement, so the view
  // stays valid for the whole Append call.
  out.Append(std::u16string_view(internals::utf::ToUtf16(text)));
}

void AppendObject(FormatOutput& out, const Ref<Object>& object, std::u16string_view format,
                  const Ref<IFormatProvider>& provider) {
  // Nothing is written for null, but FormatComposite still pads afterwards: "{0,5}" gives five
  // spaces.
  if (!object) return;
  // Decided by the object's runtime type.
  if (const auto* formattable = dynamic_cast<const IFormattable*>(object.get())) {
    out.Append(formattable->ToString(String(format), provider).View());
    return;
  }
  AppendUtf8(out, object->toString());
}

}  // namespace orbel::system::detail
