// The base of text encodings. The library itself performs no encoding or decoding.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/Object.h"

namespace orbel::system::text {

class ORBEL_API Encoding : public Object {
 public:
  ~Encoding() override = 0;
};

inline Encoding::~Encoding() = default;

}  // namespace orbel::system::text
