// The root of the exception tree.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "orbel/Export.h"
#include "orbel/system/Ref.h"
#include "orbel/system/SourceLocation.h"
#include "orbel/system/String.h"

namespace orbel::system {

// The root exception class. It keeps a narrow (UTF-8) message and the inner
// exception that caused it; what() gives the UTF-8 form of Message().
//
// Exceptions are thrown by value and caught by reference. A stored exception
// (Ref<Exception>) can be thrown again with its dynamic type through Rethrow().
// Every constructor records where the exception object was constructed: its last
// parameter defaults to the caller's source location.
class ORBEL_API Exception : public std::exception {
 public:
  using Where = SourceLocation;

  explicit Exception(Where where = Where::Current()) : where_(where) {}
  explicit Exception(std::string message, Where where = Where::Current())
      : message_(std::move(message)), where_(where) {}
  Exception(std::string message, Ref<Exception> inner, Where where = Where::Current())
      : message_(std::move(message)), inner_(std::move(inner)), where_(where) {}
  ~Exception() override = default;

  // The message; the root gives the stored text converted to UTF-16.
  virtual String Message() const;
  // The exception that caused this one, or null.
  const Ref<Exception>& InnerException() const noexcept { return inner_; }
  // The stored narrow message, as given at construction.
  const std::string& NarrowMessage() const noexcept { return message_; }

  // The source file and line where the exception object was constructed.
  const char* SourceFile() const noexcept { return where_.file_name(); }
  uint32_t SourceLine() const noexcept { return where_.line(); }

  // "<qualified class name>: <Message>".
  virtual std::string toString() const;
  // The namespace path and class name joined with dots ("system.FormatException").
  std::string QualifiedClassName() const;

  const char* what() const noexcept override;

  // Throws a copy of this exception with its dynamic type.
  [[noreturn]] virtual void Rethrow() const { throw *this; }
  // A copy of this exception with its dynamic type.
  virtual Ref<Exception> Clone() const { return std::make_shared<Exception>(*this); }

 protected:
  void SetNarrowMessage(std::string message) { message_ = std::move(message); }

 private:
  std::string message_;
  Ref<Exception> inner_;
  Where where_;
  mutable std::string what_;  // storage for what()
};

// Gives an exception class its dynamic-type Rethrow and Clone.
#define ORBEL_EXCEPTION_CLASS(Self)                                                  \
 public:                                                                            \
  [[noreturn]] void Rethrow() const override { throw *this; }                       \
  ::orbel::system::Ref<::orbel::system::Exception> Clone() const override {         \
    return std::make_shared<Self>(*this);                                           \
  }                                                                                 \
                                                                                    \
 private:

}  // namespace orbel::system
