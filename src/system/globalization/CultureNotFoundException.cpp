/*
 * Describes a failed culture lookup, identified by either a name or a numeric id. The constructors
 * hand the message and parameter name to ArgumentException and keep the identifier; Message()
 * later joins the two into one text.
 */
#include "orbel/system/globalization/CultureNotFoundException.h"

#include "internals/resources/FormattedString.h"
#include "internals/resources/StringResources.h"
#include "internals/resources/ResourceKeys.h"

namespace orbel::system::globalization {

namespace res = internals::resources;

CultureNotFoundException::CultureNotFoundException(Where where)
    : ArgumentException(res::kExceptionCultureNotFound, kHResult, String(u""), where) {}

// The parameter name comes first here, but the base class takes the message first.
CultureNotFoundException::CultureNotFoundException(const String& paramName, const String& message,
                                                   int32_t invalidCultureId, Where where)
    : ArgumentException(message, paramName, where), invalidCultureId_(invalidCultureId) {}

// A null name is stored as empty, which makes Message() report the numeric id instead.
CultureNotFoundException::CultureNotFoundException(const String& paramName, const String& message,
                                                   const String& invalidCultureName, Where where)
    : ArgumentException(message, paramName, where),
      invalidCultureName_(invalidCultureName.IsNull() ? String(u"") : invalidCultureName) {}

// The base message is followed by a second line naming the culture. An id is written as at least
// four hexadecimal digits, so 1033 appears as 0409.
String CultureNotFoundException::Message() const {
  const String m = ArgumentException::Message();
  const String culture = invalidCultureName_.empty()
                             ? String::Format(u"{0:X4}", invalidCultureId_)
                             : invalidCultureName_;
  return String::Concat({m, u"\r\n", res::GetString(res::kArgumentInvalidCulture, culture)});
}

}  // namespace orbel::system::globalization
