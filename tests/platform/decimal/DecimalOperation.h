// The three decimal operations as one choice, run on the platform or on the exact
// model, and which of them Wine's oleaut32 computes exactly: shared by the decimal
// tests and the decimal fuzz target.
#pragma once

#include <string>

#include "DecimalReference.h"
#include "platform/Decimal.h"

namespace orbel::tests {

enum class Op { kAdd, kMul, kDiv };

// The platform's outcome (VarDecAdd, VarDecMul, VarDecDiv) and the exact one.
DecimalOutcome Platform(Op op, const platform::DECIMAL& left, const platform::DECIMAL& right);
DecimalOutcome Reference(Op op, const platform::DECIMAL& left, const platform::DECIMAL& right);

// "+", "*" or "/".
const char* Name(Op op);

bool SameBits(const platform::DECIMAL& a, const platform::DECIMAL& b);
bool IsZero(const platform::DECIMAL& value);

// The platform's outcome matches the exact one: the same bits, except that on the
// Windows target any zero matches a zero (the sign and scale of a zero result are
// the system's own choice).
bool SameOutcome(const DecimalOutcome& actual, const DecimalOutcome& expected);

// "hr 0x..." for a failure, the value otherwise; and "left op right".
std::string Describe(const DecimalOutcome& outcome);
std::string Describe(Op op, const platform::DECIMAL& left, const platform::DECIMAL& right);

// Whether Wine's oleaut32 gives the exact outcome for these operands (see the
// definition for the cases, as measured on Wine 8).
bool WineGetsRight(Op op, const platform::DECIMAL& left, const platform::DECIMAL& right,
                   const DecimalOutcome& exact);

}  // namespace orbel::tests
