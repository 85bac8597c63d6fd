// The library's exception tree under OrbelException, each class with its fixed
// HRESULT and its default message from the message table.
#pragma once

#include <cstdint>
#include <string>

#include "orbel/system/Exception.h"
#include "orbel/system/Object.h"
#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system {

// The root of the library's exceptions. Messages given to constructors are stored
// unchanged; an empty message makes Message() fall back to
// "An exception of type <qualified class name> was thrown."
class OrbelException : public Exception {
  ORBEL_EXCEPTION_CLASS(OrbelException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131500);

  OrbelException() : OrbelException(kHResult) {}
  explicit OrbelException(const String& message) : OrbelException(message, nullptr) {}
  OrbelException(const String& message, Ref<Exception> inner);
  ~OrbelException() override { Finalize(); }

  virtual void Finalize() {}
  // Two free-form text properties that callers may use for their own purposes.
  virtual String HelpLink() const { return helpLink_; }
  virtual String HelpLink(const String& value) { return helpLink_ = value; }
  virtual String Source() const { return source_; }
  virtual String Source(const String& value) { return source_ = value; }
  // The trace text, or the absent string when none was captured (none is).
  virtual String StackTrace() const { return String(); }
  String Message() const override;

  int32_t HResult;

 protected:
  // Stores and returns the HRESULT.
  virtual int32_t SetHResult(int32_t value) { return HResult = value; }
  // For derived classes: a message looked up by key, and the class's HRESULT.
  OrbelException(std::u16string_view key, int32_t hresult);
  explicit OrbelException(int32_t hresult) : HResult(hresult) {}
  OrbelException(const String& message, Ref<Exception> inner, int32_t hresult);

 private:
  String helpLink_{u""};
  String source_{u""};
};

class SystemException : public OrbelException {
  ORBEL_EXCEPTION_CLASS(SystemException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131501);
  SystemException();
  explicit SystemException(const String& message) : SystemException(message, nullptr) {}
  SystemException(const String& message, Ref<Exception> inner)
      : OrbelException(message, std::move(inner), kHResult) {}

 protected:
  using OrbelException::OrbelException;
};

class ArgumentException : public SystemException {
  ORBEL_EXCEPTION_CLASS(ArgumentException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80070057);  // E_INVALIDARG
  ArgumentException();
  explicit ArgumentException(const String& message);
  ArgumentException(const String& message, const String& paramName);

  virtual String ParamName() const { return paramName_; }
  // The message, then a line naming the parameter when there is one.
  String Message() const override;

 protected:
  ArgumentException(std::u16string_view key, int32_t hresult, const String& paramName);
  ArgumentException(const String& message, const String& paramName, int32_t hresult);

 private:
  String paramName_{u""};
};

class ArgumentNullException : public ArgumentException {
  ORBEL_EXCEPTION_CLASS(ArgumentNullException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80004003);  // E_POINTER
  ArgumentNullException();
  explicit ArgumentNullException(const String& paramName);
};

class ArgumentOutOfRangeException : public ArgumentException {
  ORBEL_EXCEPTION_CLASS(ArgumentOutOfRangeException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131502);
  ArgumentOutOfRangeException();
  explicit ArgumentOutOfRangeException(const String& paramName);
  ArgumentOutOfRangeException(const String& paramName, const String& message);

  // The offending value; null as constructed by the library.
  virtual Ref<Object> ActualValue() const { return actualValue_; }
  String Message() const override;

 private:
  Ref<Object> actualValue_;
};

class FormatException : public OrbelException {
  ORBEL_EXCEPTION_CLASS(FormatException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131537);
  FormatException();
  explicit FormatException(const String& message) : FormatException(message, nullptr) {}
  FormatException(const String& message, Ref<Exception> inner)
      : OrbelException(message, std::move(inner), kHResult) {}
};

class NotImplementedException : public SystemException {
  ORBEL_EXCEPTION_CLASS(NotImplementedException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80004001);  // E_NOTIMPL
  NotImplementedException();
};

class InvalidCastException : public SystemException {
  ORBEL_EXCEPTION_CLASS(InvalidCastException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80004002);  // E_NOINTERFACE
  InvalidCastException();
  explicit InvalidCastException(const String& message)
      : SystemException(message, nullptr, kHResult) {}
};

class TypeLoadException : public SystemException {
  ORBEL_EXCEPTION_CLASS(TypeLoadException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131522);
  TypeLoadException();
  explicit TypeLoadException(const String& message)
      : SystemException(message, nullptr, kHResult) {}

 protected:
  using SystemException::SystemException;
};

class EntryPointNotFoundException : public TypeLoadException {
  ORBEL_EXCEPTION_CLASS(EntryPointNotFoundException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131523);
  EntryPointNotFoundException();
};

class DLLNotFoundException : public TypeLoadException {
  ORBEL_EXCEPTION_CLASS(DLLNotFoundException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131524);
  DLLNotFoundException();
};

class ArithmeticException : public SystemException {
  ORBEL_EXCEPTION_CLASS(ArithmeticException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80070216);
  ArithmeticException();
  explicit ArithmeticException(const String& message) : ArithmeticException(message, nullptr) {}
  ArithmeticException(const String& message, Ref<Exception> inner)
      : SystemException(message, std::move(inner), kHResult) {}

 protected:
  using SystemException::SystemException;
};

class OverflowException : public ArithmeticException {
  ORBEL_EXCEPTION_CLASS(OverflowException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131516);
  OverflowException();
  OverflowException(const String& message, Ref<Exception> inner)
      : ArithmeticException(message, std::move(inner), kHResult) {}
};

class InvalidOperationException : public SystemException {
  ORBEL_EXCEPTION_CLASS(InvalidOperationException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131509);
  InvalidOperationException();
  explicit InvalidOperationException(const String& message)
      : SystemException(message, nullptr, kHResult) {}

 protected:
  using SystemException::SystemException;
};

class ObjectDisposedException : public InvalidOperationException {
  ORBEL_EXCEPTION_CLASS(ObjectDisposedException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131622);
  ObjectDisposedException();

  virtual String ObjectName() const { return objectName_; }
  String Message() const override;

 private:
  String objectName_{u""};
};

class NotSupportedException : public SystemException {
  ORBEL_EXCEPTION_CLASS(NotSupportedException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x80131515);
  NotSupportedException();
};

class OutOfMemoryException : public SystemException {
  ORBEL_EXCEPTION_CLASS(OutOfMemoryException)

 public:
  static constexpr int32_t kHResult = static_cast<int32_t>(0x8007000E);  // E_OUTOFMEMORY
  OutOfMemoryException();
};

// Raised for time-zone data that breaks the rules; its message is the
// "exception was thrown" text.
class InvalidTimeZoneException : public OrbelException {
  ORBEL_EXCEPTION_CLASS(InvalidTimeZoneException)

 public:
  InvalidTimeZoneException() = default;
};

class TimeZoneNotFoundException : public OrbelException {
  ORBEL_EXCEPTION_CLASS(TimeZoneNotFoundException)

 public:
  TimeZoneNotFoundException() = default;
};

// Throw helpers, kept out of line so that call sites stay small.
namespace detail {
[[noreturn]] void ThrowArgumentNull(const String& paramName);
[[noreturn]] void ThrowArgumentOutOfRange(const String& paramName);
[[noreturn]] void ThrowArgumentOutOfRange(const String& paramName, const String& message);
[[noreturn]] void ThrowOverflow();
[[noreturn]] void ThrowFormat(const String& message);
}  // namespace detail

}  // namespace orbel::system
