// What an operation throws, reduced to comparable text: the exception's qualified
// class name, its parameter name and its message, in UTF-8.
#pragma once

#include <ostream>
#include <string>

#include "orbel/system/Exceptions.h"

namespace orbel::tests {

struct Failure {
  std::string type;     // "system.ArgumentOutOfRangeException"; empty: nothing thrown
  std::string param;    // of argument exceptions
  std::string message;

  // "ArgumentOutOfRangeException:year", the short form tables compare against.
  std::string Brief() const {
    if (type.empty()) return "";
    const std::string name = type.substr(type.rfind('.') + 1);
    return param.empty() ? name : name + ":" + param;
  }
};

template <class F>
Failure FailureOf(F&& operation) {
  try {
    operation();
  } catch (const system::ArgumentException& e) {
    return {e.QualifiedClassName(), e.ParamName().ToUtf8(), e.Message().ToUtf8()};
  } catch (const system::Exception& e) {
    return {e.QualifiedClassName(), "", e.Message().ToUtf8()};
  }
  return {};
}

}  // namespace orbel::tests
