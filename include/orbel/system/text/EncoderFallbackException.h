// Failures of the encoder and decoder fallbacks.
#pragma once

#include "orbel/system/Exceptions.h"

namespace orbel::system::text {

class EncoderFallbackException : public ArgumentException {
  ORBEL_EXCEPTION_CLASS(EncoderFallbackException)

 public:
  EncoderFallbackException() = default;
};

class DecoderFallbackException : public ArgumentException {
  ORBEL_EXCEPTION_CLASS(DecoderFallbackException)

 public:
  DecoderFallbackException() = default;
};

}  // namespace orbel::system::text
