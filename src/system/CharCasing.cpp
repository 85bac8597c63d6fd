// The culture-sensitive character casing: the calling thread's current culture's
// TextInfo (so that under tr-TR 'i' upper-cases to U+0130).
#include "orbel/system/Char.h"
#include "system/globalization/ThreadCultures.h"

namespace orbel::system {

using globalization::CultureInfoAccess;
using globalization::TextInfo;

char16_t Char::ToUpper(char16_t c) {
  return CultureInfoAccess::WithTextInfo(CultureInfoAccess::Current(),
                                         [c](const TextInfo& text) { return text.ToUpper(c); });
}

char16_t Char::ToLower(char16_t c) {
  return CultureInfoAccess::WithTextInfo(CultureInfoAccess::Current(),
                                         [c](const TextInfo& text) { return text.ToLower(c); });
}

}  // namespace orbel::system
