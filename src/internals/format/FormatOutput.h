// The composite formatter's output buffer, which argument routes append to.
#pragma once

#include "internals/number/TextBuffer.h"

namespace orbel::system::detail {

class FormatOutput : public internals::number::TextBuffer {};

}  // namespace orbel::system::detail
