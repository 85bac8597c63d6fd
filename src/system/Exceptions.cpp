/*
 * Gives the exception classes their default texts and builds the messages they report. A
 * constructor passes either finished text or a resource key up the class chain to OrbelException,
 * which stores the text as UTF-8 in Exception. Message() turns it back into UTF-16, and some
 * classes append lines to it on each call. what() and toString() both start from Message(), and
 * the helpers at the end throw the common classes.
 */
#include "orbel/system/Exceptions.h"

#include "internals/resources/FormattedString.h"
#include "internals/resources/StringResources.h"
#include "internals/resources/ResourceKeys.h"
#include "internals/utf/Utf.h"

namespace orbel::system {

namespace res = internals::resources;

namespace {

// Fixed to CR LF, so joined messages do not vary with the platform.
constexpr std::u16string_view kLineBreak = u"\r\n";

std::string Narrow(const String& s) { return internals::utf::ToUtf8(s.View()); }

String KeyText(std::u16string_view key) { return String(res::GetString(key)); }

// A null name is stored as an empty one, which Message() treats as no name.
String NonNull(const String& s) { return s.IsNull() ? String(u"") : s; }

String JoinLines(const String& a, const String& b) { return String::Concat({a, kLineBreak, b}); }

}  // namespace

// ----- Exception -----

String Exception::Message() const { return internals::utf::ToUtf16String(message_); }

// typeid looks at the object's dynamic type, so a derived exception reports its own name without
// overriding this.
std::string Exception::QualifiedClassName() const { return detail::QualifiedNameOf(typeid(*this)); }

std::string Exception::toString() const {
  std::string text = QualifiedClassName();
  const std::string message = Narrow(Message());
  if (!message.empty()) text += ": " + message;
  return text;
}

// The text is kept in what_ so that the returned pointer outlives the call. A later call assigns
// what_ again, so don't hold on to an earlier pointer.
const char* Exception::what() const noexcept {
  try {
    what_ = Narrow(Message());
  } catch (...) {
    // Building the message can throw, and what() must not let that out. The stored text is used
    // instead, without any lines a derived Message() would add.
    what_ = message_;
  }
  return what_.c_str();
}

// ----- OrbelException -----

OrbelException::OrbelException(const String& message, Ref<Exception> inner, Where where)
    : OrbelException(message, std::move(inner), kHResult, where) {}

OrbelException::OrbelException(const String& message, Ref<Exception> inner, int32_t hresult,
                               Where where)
    : Exception(Narrow(message), std::move(inner), where), HResult(hresult) {}

// A string view in first place is a resource key, while a String is finished text. The key is
// looked up once, at construction.
OrbelException::OrbelException(std::u16string_view key, int32_t hresult, Where where)
    : Exception(Narrow(KeyText(key)), where), HResult(hresult) {}

// An empty stored text is replaced by a general one that names the class. This happens on the
// call, not in the constructor, where typeid would not yet see the derived class.
String OrbelException::Message() const {
  if (!NarrowMessage().empty()) return internals::utf::ToUtf16String(NarrowMessage());
  return res::GetString(res::kExceptionWasThrown, QualifiedClassName());
}

// kHResult is looked up in the scope of the class being constructed, so a class that declares its
// own passes that one up and not its base's.
SystemException::SystemException(Where where) : OrbelException(res::kExceptionSystem, kHResult, where) {}

// ----- ArgumentException and its family -----

ArgumentException::ArgumentException(Where where)
    : SystemException(res::kExceptionArgument, kHResult, where) {}

// A single String is the message here, and no parameter name is set.
ArgumentException::ArgumentException(const String& message, Where where)
    : SystemException(message, nullptr, kHResult, where) {}

ArgumentException::ArgumentException(const String& message, const String& paramName, Where where)
    : ArgumentException(message, paramName, kHResult, where) {}

ArgumentException::ArgumentException(std::u16string_view key, int32_t hresult,
                                     const String& paramName, Where where)
    : SystemException(key, hresult, where), paramName_(NonNull(paramName)) {}

ArgumentException::ArgumentException(const String& message, const String& paramName,
                                     int32_t hresult, Where where)
    : SystemException(message, nullptr, hresult, where), paramName_(NonNull(paramName)) {}

// The parameter line is added on each call and is not part of the stored text, so NarrowMessage()
// lacks it.
String ArgumentException::Message() const {
  String m = OrbelException::Message();
  if (paramName_.empty()) return m;
  return JoinLines(m, res::GetString(res::kParameterName, paramName_));
}

ArgumentNullException::ArgumentNullException(Where where)
    : ArgumentException(res::kExceptionArgumentNull, kHResult, String(u""), where) {}

// Unlike in ArgumentException, a single String is the parameter name, and the message comes from
// the resources.
ArgumentNullException::ArgumentNullException(const String& paramName, Where where)
    : ArgumentException(res::kExceptionArgumentNull, kHResult, paramName, where) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(Where where)
    : ArgumentException(res::kExceptionArgumentOutOfRange, kHResult, String(u""), where) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const String& paramName, Where where)
    : ArgumentException(res::kExceptionArgumentOutOfRange, kHResult, paramName, where) {}

// The parameter name comes before the message, the reverse of ArgumentException's order. Both are
// Strings, so the compiler does not notice a swap.
ArgumentOutOfRangeException::ArgumentOutOfRangeException(const String& paramName,
                                                         const String& message, Where where)
    : ArgumentException(message, paramName, kHResult, where) {}

// The lines come in a fixed order: message, parameter name, actual value. With an empty message
// the value stands alone, without a leading line break.
String ArgumentOutOfRangeException::Message() const {
  String m = ArgumentException::Message();
  if (!actualValue_) return m;
  String s = res::GetString(res::kExceptionArgumentOutOfRangeActualValue, actualValue_);
  return m.empty() ? s : JoinLines(m, s);
}

// ----- The other classes -----

FormatException::FormatException(Where where) : OrbelException(res::kExceptionFormat, kHResult, where) {}

NotImplementedException::NotImplementedException(Where where)
    : SystemException(res::kExceptionNotImplemented, kHResult, where) {}

InvalidCastException::InvalidCastException(Where where)
    : SystemException(res::kExceptionInvalidCast, kHResult, where) {}

TypeLoadException::TypeLoadException(Where where)
    : SystemException(res::kExceptionTypeLoad, kHResult, where) {}

// Key and HRESULT pass through TypeLoadException, so a handler for that class also catches this
// one.
EntryPointNotFoundException::EntryPointNotFoundException(Where where)
    : TypeLoadException(res::kExceptionEntryPointNotFound, kHResult, where) {}

DLLNotFoundException::DLLNotFoundException(Where where)
    : TypeLoadException(res::kExceptionDllNotFound, kHResult, where) {}

ArithmeticException::ArithmeticException(Where where)
    : SystemException(res::kExceptionArithmetic, kHResult, where) {}

OverflowException::OverflowException(Where where)
    : ArithmeticException(res::kExceptionOverflow, kHResult, where) {}

InvalidOperationException::InvalidOperationException(Where where)
    : SystemException(res::kExceptionInvalidOperation, kHResult, where) {}

ObjectDisposedException::ObjectDisposedException(Where where)
    : InvalidOperationException(res::kExceptionObjectDisposed, kHResult, where) {}

// Adds the object name in the same way as the parameter name of ArgumentException, and leaves the
// message alone when the name is empty.
String ObjectDisposedException::Message() const {
  String m = OrbelException::Message();
  if (objectName_.empty()) return m;
  return JoinLines(m, res::GetString(res::kObjectName, objectName_));
}

NotSupportedException::NotSupportedException(Where where)
    : SystemException(res::kExceptionNotSupported, kHResult, where) {}

OutOfMemoryException::OutOfMemoryException(Where where)
    : SystemException(res::kExceptionOutOfMemory, kHResult, where) {}

// ----- Throw helpers -----

namespace detail {
void ThrowArgument(const String& paramName, Where where) {
  // The key is resolved first because this constructor takes finished text, not a key.
  throw ArgumentException(KeyText(res::kExceptionArgument), paramName, where);
}
void ThrowArgumentNull(const String& paramName, Where where) {
  throw ArgumentNullException(paramName, where);
}
void ThrowArgumentOutOfRange(const String& paramName, Where where) {
  throw ArgumentOutOfRangeException(paramName, where);
}
void ThrowArgumentOutOfRange(const String& paramName, const String& message, Where where) {
  throw ArgumentOutOfRangeException(paramName, message, where);
}
void ThrowOverflow(Where where) { throw OverflowException(where); }
// FormatException derives directly from OrbelException, so a handler for SystemException misses
// it, although it catches what the other helpers throw.
void ThrowFormat(const String& message, Where where) { throw FormatException(message, where); }
}  // namespace detail

}  // namespace orbel::system
