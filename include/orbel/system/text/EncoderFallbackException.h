// Failures of the encoder and decoder fallbacks.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/Exceptions.h"

namespace orbel::system::text {

// Separates encoder from decoder failures as sibling types, so a handler can catch either one
// alone or both as ArgumentException.
class ORBEL_API EncoderFallbackException : public ArgumentException {
  ORBEL_EXCEPTION_CLASS(EncoderFallbackException)

 public:
  explicit EncoderFallbackException(Where where = Where::Current()) : ArgumentException(where) {}
};

class ORBEL_API DecoderFallbackException : public ArgumentException {
  ORBEL_EXCEPTION_CLASS(DecoderFallbackException)

 public:
  // The default is evaluated at each call, and that same value goes to the base.
  explicit DecoderFallbackException(Where where = Where::Current()) : ArgumentException(where) {}
};

}  // namespace orbel::system::text
