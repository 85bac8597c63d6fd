// Decimal arithmetic over random operands against the exact model of the decimal
// tests (numbers as digit strings, rounding by the dropped digits): VarDecAdd,
// VarDecMul, VarDecDiv and VarDecCmp, and the decimal class over them.
// - Every successful result is a valid decimal (scale at most 28, sign 0 or 0x80).
// - The portable backend gives the exact outcome bit for bit, and E_INVALIDARG for
//   an invalid operand. Under Wine only the cases its oleaut32 computes exactly are
//   compared (see WineGetsRight); elsewhere it is the system's own answer.
// - decimal's operators give the platform's result or throw OverflowException or
//   the exception of the failing HRESULT; Compare agrees with VarDecCmp.
//
// Input: a mode byte (bit 0: keep the operands as they are, invalid ones included;
// otherwise scale and sign are made valid), then the two 16-byte operands.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "orbel/system/Decimal.h"
#include "orbel/system/Exceptions.h"
#include "platform/Decimal.h"
#include "platform/decimal/DecimalOperation.h"
#include "platform/decimal/DecimalReference.h"
#include "platform/support/RunningUnderWine.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

namespace {

namespace platform = orbel::platform;
using orbel::fuzz::FuzzFail;
using orbel::fuzz::FuzzInput;
using orbel::tests::DecimalOutcome;
using orbel::tests::Describe;
using orbel::tests::Op;
using platform::DECIMAL;

platform::DECIMAL ReadOperand(FuzzInput& in, bool raw) {
  DECIMAL value{};
  const std::string_view bytes = in.Bytes(sizeof value);
  std::memcpy(&value, bytes.data(), bytes.size());
  if (!raw) {
    value.wReserved = 0;
    value.scale %= platform::kDecimalMaxScale + 1;
    value.sign = (value.sign & 1) != 0 ? platform::DECIMAL_NEG : 0;
  }
  return value;
}

bool Valid(const DECIMAL& value) {
  return value.scale <= platform::kDecimalMaxScale && (value.sign == 0 || value.sign == platform::DECIMAL_NEG);
}

void CheckOperation(Op op, const DECIMAL& left, const DECIMAL& right) {
  const DecimalOutcome actual = orbel::tests::Platform(op, left, right);
  const auto what = [&] { return Describe(op, left, right); };
  if (actual.hr == platform::S_OK && !Valid(actual.value)) FuzzFail(what() + ": an invalid result");
  if (!Valid(left) || !Valid(right)) {
    if (!orbel::tests::kWindowsTarget && actual.hr != platform::E_INVALIDARG)
      FuzzFail(what() + ": an invalid operand was not refused");
    return;
  }
  const DecimalOutcome exact = orbel::tests::Reference(op, left, right);
  if (orbel::tests::RunningUnderWine() && !orbel::tests::WineGetsRight(op, left, right, exact)) return;
  if (!orbel::tests::SameOutcome(actual, exact))
    FuzzFail(what() + ": got " + Describe(actual) + ", exact " + Describe(exact));
}

// The decimal class over the same operands: the platform's outcome as a value or an
// exception.
void CheckClass(Op op, const DECIMAL& left, const DECIMAL& right) {
  orbel::system::decimal a;
  orbel::system::decimal b;
  std::memcpy(static_cast<void*>(&a), &left, sizeof a);
  std::memcpy(static_cast<void*>(&b), &right, sizeof b);
  const DecimalOutcome expected = orbel::tests::Platform(op, left, right);
  const auto what = [&] { return "decimal " + Describe(op, left, right); };
  try {
    const orbel::system::decimal result = op == Op::kAdd ? a + b : op == Op::kMul ? a * b : a / b;
    DECIMAL bits;
    std::memcpy(&bits, static_cast<const void*>(&result), sizeof bits);
    if (expected.hr != platform::S_OK || !orbel::tests::SameBits(bits, expected.value))
      FuzzFail(what() + ": another result than the platform's");
  } catch (const orbel::system::OverflowException&) {
    if (expected.hr != platform::DISP_E_OVERFLOW) FuzzFail(what() + ": OverflowException without an overflow");
  } catch (const orbel::system::Exception& e) {
    if (expected.hr == platform::S_OK || expected.hr == platform::DISP_E_OVERFLOW)
      FuzzFail(what() + ": unexpected " + e.QualifiedClassName());
  }
  if (Valid(left) && Valid(right)) {
    const platform::HRESULT compared = platform::VarDecCmp(&left, &right);
    const int expectedOrder = compared == platform::VARCMP_LT ? -1 : compared == platform::VARCMP_EQ ? 0 : 1;
    if (a.Compare(b) != expectedOrder || b.Compare(a) != -expectedOrder || a.Equals(b) != (expectedOrder == 0))
      FuzzFail(what() + ": Compare disagrees with VarDecCmp");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const bool raw = (in.Byte() & 1) != 0;
  const DECIMAL left = ReadOperand(in, raw);
  const DECIMAL right = ReadOperand(in, raw);
  for (const Op op : {Op::kAdd, Op::kMul, Op::kDiv}) {
    CheckOperation(op, left, right);
    CheckClass(op, left, right);
  }
  if (Valid(left) && Valid(right)) {
    const platform::HRESULT compared = platform::VarDecCmp(&left, &right);
    const bool reliable = !orbel::tests::RunningUnderWine() || !orbel::tests::AlignedBeyond96Bits(left, right);
    if (reliable && compared != orbel::tests::ReferenceCmp(left, right))
      FuzzFail("VarDecCmp of " + orbel::tests::FormatDecimal(left) + " and " + orbel::tests::FormatDecimal(right) +
               " is not the exact order");
  } else if (!orbel::tests::kWindowsTarget && platform::VarDecCmp(&left, &right) != platform::E_INVALIDARG) {
    FuzzFail("VarDecCmp of an invalid operand was not refused");
  }
  return 0;
}
