#include "orbel/system/Exceptions.h"

#include "internals/resources/FormattedString.h"
#include "internals/resources/StringResources.h"
#include "internals/resources/ResourceKeys.h"
#include "internals/utf/Utf.h"

namespace orbel::system {

namespace res = internals::resources;

namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

std::string Narrow(const String& s) { return internals::utf::ToUtf8(s.View()); }

String KeyText(std::u16string_view key) { return String(res::GetString(key)); }

String NonNull(const String& s) { return s.IsNull() ? String(u"") : s; }

String JoinLines(const String& a, const String& b) { return String::Concat({a, kLineBreak, b}); }

}  // namespace

// ----- Exception -----

String Exception::Message() const { return internals::utf::ToUtf16String(message_); }

std::string Exception::QualifiedClassName() const { return detail::QualifiedNameOf(typeid(*this)); }

std::string Exception::toString() const {
  std::string text = QualifiedClassName();
  const std::string message = Narrow(Message());
  if (!message.empty()) text += ": " + message;
  return text;
}

const char* Exception::what() const noexcept {
  try {
    what_ = Narrow(Message());
  } catch (...) {
    what_ = message_;
  }
  return what_.c_str();
}

// ----- OrbelException -----

OrbelException::OrbelException(const String& message, Ref<Exception> inner)
    : OrbelException(message, std::move(inner), kHResult) {}

OrbelException::OrbelException(const String& message, Ref<Exception> inner, int32_t hresult)
    : Exception(Narrow(message), std::move(inner)), HResult(hresult) {}

OrbelException::OrbelException(std::u16string_view key, int32_t hresult)
    : Exception(Narrow(KeyText(key))), HResult(hresult) {}

String OrbelException::Message() const {
  if (!NarrowMessage().empty()) return internals::utf::ToUtf16String(NarrowMessage());
  return res::GetString(res::kExceptionWasThrown, QualifiedClassName());
}

SystemException::SystemException() : OrbelException(res::kExceptionSystem, kHResult) {}

// ----- ArgumentException and its family -----

ArgumentException::ArgumentException() : SystemException(res::kExceptionArgument, kHResult) {}

ArgumentException::ArgumentException(const String& message)
    : SystemException(message, nullptr, kHResult) {}

ArgumentException::ArgumentException(const String& message, const String& paramName)
    : ArgumentException(message, paramName, kHResult) {}

ArgumentException::ArgumentException(std::u16string_view key, int32_t hresult,
                                     const String& paramName)
    : SystemException(key, hresult), paramName_(NonNull(paramName)) {}

ArgumentException::ArgumentException(const String& message, const String& paramName,
                                     int32_t hresult)
    : SystemException(message, nullptr, hresult), paramName_(NonNull(paramName)) {}

String ArgumentException::Message() const {
  String m = OrbelException::Message();
  if (paramName_.empty()) return m;
  return JoinLines(m, res::GetString(res::kParameterName, paramName_));
}

ArgumentNullException::ArgumentNullException()
    : ArgumentException(res::kExceptionArgumentNull, kHResult, String(u"")) {}

ArgumentNullException::ArgumentNullException(const String& paramName)
    : ArgumentException(res::kExceptionArgumentNull, kHResult, paramName) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException()
    : ArgumentException(res::kExceptionArgumentOutOfRange, kHResult, String(u"")) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const String& paramName)
    : ArgumentException(res::kExceptionArgumentOutOfRange, kHResult, paramName) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const String& paramName,
                                                         const String& message)
    : ArgumentException(message, paramName, kHResult) {}

String ArgumentOutOfRangeException::Message() const {
  String m = ArgumentException::Message();
  if (!actualValue_) return m;
  String s = res::GetString(res::kExceptionArgumentOutOfRangeActualValue, actualValue_);
  return m.empty() ? s : JoinLines(m, s);
}

// ----- The other classes -----

FormatException::FormatException() : OrbelException(res::kExceptionFormat, kHResult) {}

NotImplementedException::NotImplementedException()
    : SystemException(res::kExceptionNotImplemented, kHResult) {}

InvalidCastException::InvalidCastException() : SystemException(res::kExceptionInvalidCast, kHResult) {}

TypeLoadException::TypeLoadException() : SystemException(res::kExceptionTypeLoad, kHResult) {}

EntryPointNotFoundException::EntryPointNotFoundException()
    : TypeLoadException(res::kExceptionEntryPointNotFound, kHResult) {}

DLLNotFoundException::DLLNotFoundException()
    : TypeLoadException(res::kExceptionDllNotFound, kHResult) {}

ArithmeticException::ArithmeticException() : SystemException(res::kExceptionArithmetic, kHResult) {}

OverflowException::OverflowException() : ArithmeticException(res::kExceptionOverflow, kHResult) {}

InvalidOperationException::InvalidOperationException()
    : SystemException(res::kExceptionInvalidOperation, kHResult) {}

ObjectDisposedException::ObjectDisposedException()
    : InvalidOperationException(res::kExceptionObjectDisposed, kHResult) {}

String ObjectDisposedException::Message() const {
  String m = OrbelException::Message();
  if (objectName_.empty()) return m;
  return JoinLines(m, res::GetString(res::kObjectName, objectName_));
}

NotSupportedException::NotSupportedException()
    : SystemException(res::kExceptionNotSupported, kHResult) {}

OutOfMemoryException::OutOfMemoryException()
    : SystemException(res::kExceptionOutOfMemory, kHResult) {}

// ----- Throw helpers -----

namespace detail {
void ThrowArgumentNull(const String& paramName) { throw ArgumentNullException(paramName); }
void ThrowArgumentOutOfRange(const String& paramName) {
  throw ArgumentOutOfRangeException(paramName);
}
void ThrowArgumentOutOfRange(const String& paramName, const String& message) {
  throw ArgumentOutOfRangeException(paramName, message);
}
void ThrowOverflow() { throw OverflowException(); }
void ThrowFormat(const String& message) { throw FormatException(message); }
}  // namespace detail

}  // namespace orbel::system
