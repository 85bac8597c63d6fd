// The root of the exception tree.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "orbel/system/Ref.h"
#include "orbel/system/String.h"

namespace orbel::system {

// The root exception class. It keeps a narrow (UTF-8) message and the inner
// exception that caused it; what() gives the UTF-8 form of Message().
//
// Exceptions are thrown by value and caught by reference. A stored exception
// (Ref<Exception>) can be thrown again with its dynamic type through Rethrow().
class Exception : public std::exception {
 public:
  Exception() = default;
  explicit Exception(std::string message) : message_(std::move(message)) {}
  Exception(std::string message, Ref<Exception> inner)
      : message_(std::move(message)), inner_(std::move(inner)) {}
  ~Exception() override = default;

  // The message; the root gives the stored text converted to UTF-16.
  virtual String Message() const;
  // The exception that caused this one, or null.
  const Ref<Exception>& InnerException() const noexcept { return inner_; }
  // The stored narrow message, as given at construction.
  const std::string& NarrowMessage() const noexcept { return message_; }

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
