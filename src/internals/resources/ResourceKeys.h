// The keys of the message table (data/strings.txt), one named constant per key.
// Callers pass these to GetString instead of writing keys inline.
#pragma once

#include <string_view>

namespace orbel::internals::resources {

// Each constant is named k followed by the exact text of its key, and the constants stand in
// ordinal order of that text. Lookup compares exact code units, so a changed letter or case still
// compiles, but GetString then aborts with kKeyNotFound unless the table holds the new text. The
// views point at string literals, which live for the whole program, so they can be copied and kept
// without owning anything.
inline constexpr std::u16string_view kArgumentDecimalSeparator = u"ArgumentDecimalSeparator";
inline constexpr std::u16string_view kArgumentGroupSize = u"ArgumentGroupSize";
inline constexpr std::u16string_view kArgumentInvalidCulture = u"ArgumentInvalidCulture";
inline constexpr std::u16string_view kArgumentInvalidDateTime = u"ArgumentInvalidDateTime";
inline constexpr std::u16string_view kArgumentInvalidFlags = u"ArgumentInvalidFlags";
inline constexpr std::u16string_view kArgumentInvalidHighSurrogate =
    u"ArgumentInvalidHighSurrogate";
inline constexpr std::u16string_view kArgumentInvalidLowSurrogate = u"ArgumentInvalidLowSurrogate";
inline constexpr std::u16string_view kArgumentInvalidUTF16 = u"ArgumentInvalidUTF16";
inline constexpr std::u16string_view kArgumentInvalidUTF32 = u"ArgumentInvalidUTF32";
// This key is a prefix of the next one, 19 code units against 25. Lookup matches the whole name,
// so neither can be found in place of the other.
inline constexpr std::u16string_view kArgumentNativeDigit = u"ArgumentNativeDigit";
inline constexpr std::u16string_view kArgumentNativeDigitsCount = u"ArgumentNativeDigitsCount";
inline constexpr std::u16string_view kArgumentNotAmbiguous = u"ArgumentNotAmbiguous";
inline constexpr std::u16string_view kArgumentOffsetMinutes = u"ArgumentOffsetMinutes";
inline constexpr std::u16string_view kArgumentOffsetRange = u"ArgumentOffsetRange";
// Not interchangeable with kExceptionArgumentOutOfRange, whose key is this text with "Exception"
// in front. Each selects its own entry, so passing the wrong one compiles and raises no failure as
// long as both are in the table.
inline constexpr std::u16string_view kArgumentOutOfRange = u"ArgumentOutOfRange";
inline constexpr std::u16string_view kArgumentStringOneChar = u"ArgumentStringOneChar";
inline constexpr std::u16string_view kArgumentTimeZoneMismatch = u"ArgumentTimeZoneMismatch";
inline constexpr std::u16string_view kArgumentUTCOutOfRange = u"ArgumentUTCOutOfRange";
// From here to kExceptionWasThrown the keys begin with "Exception". GetString hands the key on
// unchanged, so the prefix has to be part of the literal.
inline constexpr std::u16string_view kExceptionArgument = u"ExceptionArgument";
inline constexpr std::u16string_view kExceptionArgumentNull = u"ExceptionArgumentNull";
inline constexpr std::u16string_view kExceptionArgumentOutOfRange = u"ExceptionArgumentOutOfRange";
inline constexpr std::u16string_view kExceptionArgumentOutOfRangeActualValue =
    u"ExceptionArgumentOutOfRangeActualValue";
inline constexpr std::u16string_view kExceptionArithmetic = u"ExceptionArithmetic";
inline constexpr std::u16string_view kExceptionCOM = u"ExceptionCOM";
inline constexpr std::u16string_view kExceptionCultureNotFound = u"ExceptionCultureNotFound";
inline constexpr std::u16string_view kExceptionDllNotFound = u"ExceptionDllNotFound";
inline constexpr std::u16string_view kExceptionEndOfInnerStackTrace =
    u"ExceptionEndOfInnerStackTrace";
inline constexpr std::u16string_view kExceptionEntryPointNotFound = u"ExceptionEntryPointNotFound";
inline constexpr std::u16string_view kExceptionExternal = u"ExceptionExternal";
inline constexpr std::u16string_view kExceptionFormat = u"ExceptionFormat";
inline constexpr std::u16string_view kExceptionInvalidCast = u"ExceptionInvalidCast";
inline constexpr std::u16string_view kExceptionInvalidOperation = u"ExceptionInvalidOperation";
inline constexpr std::u16string_view kExceptionNotImplemented = u"ExceptionNotImplemented";
inline constexpr std::u16string_view kExceptionNotSupported = u"ExceptionNotSupported";
inline constexpr std::u16string_view kExceptionObjectDisposed = u"ExceptionObjectDisposed";
inline constexpr std::u16string_view kExceptionOutOfMemory = u"ExceptionOutOfMemory";
inline constexpr std::u16string_view kExceptionOverflow = u"ExceptionOverflow";
inline constexpr std::u16string_view kExceptionSerialization = u"ExceptionSerialization";
// Also a prefix of the key after it, 15 code units against 20; the longer key needs its own entry
// in the table.
inline constexpr std::u16string_view kExceptionSystem = u"ExceptionSystem";
inline constexpr std::u16string_view kExceptionSystemError = u"ExceptionSystemError";
inline constexpr std::u16string_view kExceptionTypeLoad = u"ExceptionTypeLoad";
inline constexpr std::u16string_view kExceptionWasThrown = u"ExceptionWasThrown";
// GetString returns the stored text as it is and substitutes nothing, so a message that needs
// values filled in must be completed by its caller.
inline constexpr std::u16string_view kFormatArgAlignmentOverflow = u"FormatArgAlignmentOverflow";
inline constexpr std::u16string_view kFormatArgIndexInvalid = u"FormatArgIndexInvalid";
inline constexpr std::u16string_view kFormatArgIndexOverflow = u"FormatArgIndexOverflow";
inline constexpr std::u16string_view kFormatArgUnterminated = u"FormatArgUnterminated";
inline constexpr std::u16string_view kFormatExpectingDigit = u"FormatExpectingDigit";
inline constexpr std::u16string_view kFormatPatternExpected = u"FormatPatternExpected";
inline constexpr std::u16string_view kFormatPatternInvalid = u"FormatPatternInvalid";
inline constexpr std::u16string_view kFormatPatternUnparsed = u"FormatPatternUnparsed";
inline constexpr std::u16string_view kFormatPatternValue = u"FormatPatternValue";
inline constexpr std::u16string_view kFormatUnrecognized = u"FormatUnrecognized";
// This text also occurs at the end of kExceptionInvalidCast and at the start of
// kInvalidCastDBNull; exact matching keeps the three entries apart.
inline constexpr std::u16string_view kInvalidCast = u"InvalidCast";
inline constexpr std::u16string_view kInvalidCastDBNull = u"InvalidCastDBNull";
inline constexpr std::u16string_view kInvalidOperationReadOnly = u"InvalidOperationReadOnly";
inline constexpr std::u16string_view kObjectName = u"ObjectName";
// Nothing ties this list to the table at compile time. A constant added without a table entry goes
// unnoticed until the first GetString call that uses it, which stops the program.
inline constexpr std::u16string_view kParameterName = u"ParameterName";

}  // namespace orbel::internals::resources
