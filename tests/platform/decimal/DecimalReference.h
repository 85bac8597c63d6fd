// An independent model of the OLE Automation decimal arithmetic, for checking the
// platform's: numbers are strings of decimal digits, and results are rounded by
// looking at the digits that are dropped. Slow, simple and unlike the library's own
// binary implementation.
#pragma once

#include <string>

#include "platform/Decimal.h"

namespace orbel::tests {

struct DecimalOutcome {
  platform::HRESULT hr;
  platform::DECIMAL value;  // meaningful when hr is S_OK
  bool rounded = false;     // the exact result did not fit and was rounded (for an
                            // overflow: it overflowed only once rounded at scale 0)
};

DecimalOutcome ReferenceAdd(const platform::DECIMAL& left, const platform::DECIMAL& right);
DecimalOutcome ReferenceMul(const platform::DECIMAL& left, const platform::DECIMAL& right);
DecimalOutcome ReferenceDiv(const platform::DECIMAL& left, const platform::DECIMAL& right);
platform::HRESULT ReferenceCmp(const platform::DECIMAL& left, const platform::DECIMAL& right);

// Whether either operand, brought to the larger of the two scales, has a magnitude of
// more than 96 bits.
bool AlignedBeyond96Bits(const platform::DECIMAL& left, const platform::DECIMAL& right);

// "-12.50" <-> the decimal with magnitude 1250, scale 2, negative. ParseDecimal accepts
// an optional '-', digits and an optional '.' followed by digits, at most 28 of them,
// with a magnitude below 2^96.
platform::DECIMAL ParseDecimal(const std::string& text);
std::string FormatDecimal(const platform::DECIMAL& value);

}  // namespace orbel::tests
