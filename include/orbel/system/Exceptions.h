// The library's exception tree under OrbelException, each class with its fixed
// HRESULT and its default message from the message table.
#pragma once

#include <cstdint>
#include <string>

#include "orbel/Export.h"
#include "orbel/system/Exception.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/SourceLocation.h"
#include "orbel/system/String.h"

namespace orbel::system {

// The root of the library's exceptions. Messages given to constructors are stored
// unchanged; an empty message makes Message() fall back to
// "An exception of type <qualified class name> was thrown."
class ORBEL_API OrbelException : public Exception {
  // Overrides Rethrow and Clone so that both use this class as the static type. A class in the
  // tree that leaves the macro out inherits its base's versions, and a stored exception thrown
  // again is then sliced to that base. The macro ends in a private section, so the public label
  // after it is needed to expose the constructors.
  ORBEL_EXCEPTION_CLASS(OrbelException)

 public:
  // The literal is above INT32_MAX, so the cast wraps it to a negative number: 0x80131500 becomes
  // -2146233088. Derived classes that declare their own kHResult hide this one; those that don't
  // keep this code.
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131500);

  // Delegates to the constructor that takes only a code, which stores no message, so Message()
  // gives the text built from the class name. where is passed on explicitly here and in the other
  // constructors; relying on the default argument again would record a line of this header instead
  // of the caller's.
  explicit OrbelException(Where where = Where::Current()) : OrbelException(kHResult, where) {}
  explicit OrbelException(const String& message, Where where = Where::Current())
      : OrbelException(message, nullptr, where) {}
  OrbelException(const String& message, Ref<Exception> inner, Where where = Where::Current());
  // Virtual dispatch inside a destructor stops at the class being destroyed, so this call runs
  // OrbelException's own Finalize even when a derived class overrides it. It runs once for each
  // copy, including those made by Rethrow and Clone.
  ~OrbelException() override { Finalize(); }

  virtual void Finalize() {}
  // Two free-form text properties that callers may use for their own purposes.
  virtual String HelpLink() const { return helpLink_; }
  // The setter shares its name with the getter and returns the text just stored. A derived class
  // that overrides just one of the two hides the other from callers using the derived type, unless
  // it adds a using declaration.
  virtual String HelpLink(const String& value) { return helpLink_ = value; }
  virtual String Source() const { return source_; }
  virtual String Source(const String& value) { return source_ = value; }
  // The trace text, or the absent string when none was captured (none is).
  virtual String StackTrace() const { return String(); }
  String Message() const override;

  // Has no default initialiser, so every constructor must set it, directly or by delegation. It is
  // the code of the object itself, and may differ from the class's kHResult after SetHResult or a
  // direct assignment.
  int32_t HResult;

 protected:
  // Stores and returns the HRESULT.
  virtual int32_t SetHResult(int32_t value) { return HResult = value; }
  // For derived classes: a message looked up by key, and the class's HRESULT.
  OrbelException(std::u16string_view key, int32_t hresult, Where where = Where::Current());
  // Leaves the message empty, which selects the class-name text in Message(). Use the constructor
  // with a key when the class has a default message of its own.
  explicit OrbelException(int32_t hresult, Where where = Where::Current()) : Exception(where), HResult(hresult) {}
  // Lets a derived class pair a caller's message with its own code; the public constructors have
  // no parameter for the code.
  OrbelException(const String& message, Ref<Exception> inner, int32_t hresult, Where where = Where::Current());

 private:
  // Starts as empty text, not as the absent string that StackTrace() returns.
  String helpLink_{u""};
  String source_{u""};
};

// Catching this type doesn't catch the whole tree: FormatException, InvalidTimeZoneException and
// TimeZoneNotFoundException derive straight from OrbelException.
class ORBEL_API SystemException : public OrbelException {
  ORBEL_EXCEPTION_CLASS(SystemException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131501);
  explicit SystemException(Where where = Where::Current());
  explicit SystemException(const String& message, Where where = Where::Current())
      : SystemException(message, nullptr, where) {}
  // kHResult here is always SystemException's, whatever the class of the finished object. Derived
  // classes therefore call the inherited constructor with an hresult parameter; going through this
  // one would give them 0x80131501.
  SystemException(const String& message, Ref<Exception> inner, Where where = Where::Current())
      : OrbelException(message, std::move(inner), kHResult, where) {}

 protected:
  using OrbelException::OrbelException;
};

class ORBEL_API ArgumentException : public SystemException {
  ORBEL_EXCEPTION_CLASS(ArgumentException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80070057);  // E_INVALIDARG
  explicit ArgumentException(Where where = Where::Current());
  explicit ArgumentException(const String& message, Where where = Where::Current());
  // The message comes first here, but ArgumentOutOfRangeException takes the parameter name first.
  // Both are String, so the compiler accepts swapped arguments.
  ArgumentException(const String& message, const String& paramName, Where where = Where::Current());

  virtual String ParamName() const { return paramName_; }
  // The message, then a line naming the parameter when there is one.
  String Message() const override;

 protected:
  // Told apart from the next constructor by where the hresult stands: second after a table key,
  // third after a finished message.
  ArgumentException(std::u16string_view key, int32_t hresult, const String& paramName, Where where = Where::Current());
  ArgumentException(const String& message, const String& paramName, int32_t hresult, Where where = Where::Current());

 private:
  String paramName_{u""};
};

class ORBEL_API ArgumentNullException : public ArgumentException {
  ORBEL_EXCEPTION_CLASS(ArgumentNullException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80004003);  // E_POINTER
  explicit ArgumentNullException(Where where = Where::Current());
  // A single string is the parameter name here, whereas in ArgumentException it is the message.
  explicit ArgumentNullException(const String& paramName, Where where = Where::Current());
};

class ORBEL_API ArgumentOutOfRangeException : public ArgumentException {
  ORBEL_EXCEPTION_CLASS(ArgumentOutOfRangeException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131502);
  explicit ArgumentOutOfRangeException(Where where = Where::Current());
  // As in ArgumentNullException, a lone string names the parameter; a custom message needs the
  // two-string form.
  explicit ArgumentOutOfRangeException(const String& paramName, Where where = Where::Current());
  ArgumentOutOfRangeException(const String& paramName, const String& message, Where where = Where::Current());

  // The offending value; null as constructed by the library.
  virtual Ref<Object> ActualValue() const { return actualValue_; }
  String Message() const override;

 private:
  // No constructor takes a value for it, so it starts null. Copies made by Clone or Rethrow share
  // the referenced object.
  Ref<Object> actualValue_;
};

// Not a SystemException, so code that parses text and wants to handle both bad syntax and overflow
// must catch FormatException and OverflowException separately, or OrbelException.
class ORBEL_API FormatException : public OrbelException {
  ORBEL_EXCEPTION_CLASS(FormatException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131537);
  explicit FormatException(Where where = Where::Current());
  explicit FormatException(const String& message, Where where = Where::Current())
      : FormatException(message, nullptr, where) {}
  FormatException(const String& message, Ref<Exception> inner, Where where = Where::Current())
      : OrbelException(message, std::move(inner), kHResult, where) {}
};

class ORBEL_API NotImplementedException : public SystemException {
  ORBEL_EXCEPTION_CLASS(NotImplementedException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80004001);  // E_NOTIMPL
  explicit NotImplementedException(Where where = Where::Current());
};

class ORBEL_API InvalidCastException : public SystemException {
  ORBEL_EXCEPTION_CLASS(InvalidCastException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80004002);  // E_NOINTERFACE
  explicit InvalidCastException(Where where = Where::Current());
  // Uses the inherited constructor with a code; SystemException's public three-argument form would
  // store 0x80131501 instead of 0x80004002.
  explicit InvalidCastException(const String& message, Where where = Where::Current())
      : SystemException(message, nullptr, kHResult, where) {}
};

class ORBEL_API TypeLoadException : public SystemException {
  ORBEL_EXCEPTION_CLASS(TypeLoadException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131522);
  explicit TypeLoadException(Where where = Where::Current());
  explicit TypeLoadException(const String& message, Where where = Where::Current())
      : SystemException(message, nullptr, kHResult, where) {}

 protected:
  using SystemException::SystemException;
};

class ORBEL_API EntryPointNotFoundException : public TypeLoadException {
  ORBEL_EXCEPTION_CLASS(EntryPointNotFoundException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131523);
  explicit EntryPointNotFoundException(Where where = Where::Current());
};

class ORBEL_API DLLNotFoundException : public TypeLoadException {
  ORBEL_EXCEPTION_CLASS(DLLNotFoundException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131524);
  explicit DLLNotFoundException(Where where = Where::Current());
};

class ORBEL_API ArithmeticException : public SystemException {
  ORBEL_EXCEPTION_CLASS(ArithmeticException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80070216);
  explicit ArithmeticException(Where where = Where::Current());
  explicit ArithmeticException(const String& message, Where where = Where::Current())
      : ArithmeticException(message, nullptr, where) {}
  // Serves ArithmeticException itself, since it fixes the code to 0x80070216. OverflowException
  // bypasses it through the inherited form that takes an hresult.
  ArithmeticException(const String& message, Ref<Exception> inner, Where where = Where::Current())
      : SystemException(message, std::move(inner), kHResult, where) {}

 protected:
  using SystemException::SystemException;
};

class ORBEL_API OverflowException : public ArithmeticException {
  ORBEL_EXCEPTION_CLASS(OverflowException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131516);
  explicit OverflowException(Where where = Where::Current());
  // inner has no default, so a caller with only a message passes nullptr for it.
  OverflowException(const String& message, Ref<Exception> inner, Where where = Where::Current())
      : ArithmeticException(message, std::move(inner), kHResult, where) {}
};

class ORBEL_API InvalidOperationException : public SystemException {
  ORBEL_EXCEPTION_CLASS(InvalidOperationException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131509);
  explicit InvalidOperationException(Where where = Where::Current());
  explicit InvalidOperationException(const String& message, Where where = Where::Current())
      : SystemException(message, nullptr, kHResult, where) {}

 protected:
  using SystemException::SystemException;
};

// A handler for InvalidOperationException also catches this, so it must come after a handler for
// this type if the two differ.
class ORBEL_API ObjectDisposedException : public InvalidOperationException {
  ORBEL_EXCEPTION_CLASS(ObjectDisposedException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131622);
  explicit ObjectDisposedException(Where where = Where::Current());

  virtual String ObjectName() const { return objectName_; }
  String Message() const override;

 private:
  String objectName_{u""};
};

class ORBEL_API NotSupportedException : public SystemException {
  ORBEL_EXCEPTION_CLASS(NotSupportedException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131515);
  explicit NotSupportedException(Where where = Where::Current());
};

class ORBEL_API OutOfMemoryException : public SystemException {
  ORBEL_EXCEPTION_CLASS(OutOfMemoryException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x8007000E);  // E_OUTOFMEMORY
  explicit OutOfMemoryException(Where where = Where::Current());
};

// Raised for time-zone data that breaks the rules; its message is the
// "exception was thrown" text.
class ORBEL_API InvalidTimeZoneException : public OrbelException {
  ORBEL_EXCEPTION_CLASS(InvalidTimeZoneException)

 public:
  // Passes neither message nor code: HResult is OrbelException's 0x80131500, and Message() is
  // built from the class name.
  explicit InvalidTimeZoneException(Where where = Where::Current()) : OrbelException(where) {}
  // With the error that made the data invalid as inner exception.
  explicit InvalidTimeZoneException(Ref<Exception> inner, Where where = Where::Current())
      : OrbelException(String(u""), std::move(inner), where) {}
};

class ORBEL_API TimeZoneNotFoundException : public OrbelException {
  ORBEL_EXCEPTION_CLASS(TimeZoneNotFoundException)

 public:
  // Shares the code 0x80131500 with InvalidTimeZoneException, so the two are told apart by type,
  // not by HResult.
  explicit TimeZoneNotFoundException(Where where = Where::Current()) : OrbelException(where) {}
};

// Throw helpers, kept out of line so that call sites stay small.
// Each records its caller as the place of construction.
namespace detail {
using Where = SourceLocation;
// ArgumentException with the default message stored as its message, naming paramName.
[[noreturn]] ORBEL_API void ThrowArgument(const String& paramName,
                                          Where where = Where::Current());
// Being noreturn, it can end a branch of a function that returns a value without a return
// statement after it.
[[noreturn]] ORBEL_API void ThrowArgumentNull(const String& paramName,
                                              Where where = Where::Current());
[[noreturn]] ORBEL_API void ThrowArgumentOutOfRange(const String& paramName,
                                                    Where where = Where::Current());
// Keeps the order of the exception's constructor: parameter name, then message.
[[noreturn]] ORBEL_API void ThrowArgumentOutOfRange(const String& paramName, const String& message,
                                                    Where where = Where::Current());
[[noreturn]] ORBEL_API void ThrowOverflow(Where where = Where::Current());
// Takes the message itself, unlike the argument helpers, whose first string is a parameter name.
[[noreturn]] ORBEL_API void ThrowFormat(const String& message, Where where = Where::Current());
}  // namespace detail

}  // namespace orbel::system
