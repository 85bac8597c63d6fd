// A random sequence of StringBuilder operations checked step by step against a model:
// the text as a std::u16string, the capacity by the doubling rule, and the exception
// (type and parameter name) that each operation must throw with the builder left as
// it was.
//
// Input: a constructor choice and its arguments, then operations, each an opcode
// byte followed by its arguments (indices, counts, UTF-16 text), until the input ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "orbel/system/Exceptions.h"
#include "orbel/system/String.h"
#include "orbel/system/text/StringBuilder.h"
#include "platform/support/Printable.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

namespace {

using orbel::fuzz::FuzzFail;
using orbel::fuzz::FuzzInput;
using orbel::system::ArgumentException;
using orbel::system::ArgumentNullException;
using orbel::system::ArgumentOutOfRangeException;
using orbel::system::String;
using orbel::system::text::StringBuilder;
using orbel::tests::Printable;

// Runs each input as one session: Construct makes a builder and a matching Model, then Operate
// decodes one operation after another and hands it to Run::Step. The expected outcome and new
// capacity are worked out from the model before the builder is touched. Step then runs the real
// call, compares what was thrown, updates the model on success and compares the two states. The
// builder and the model must therefore change in step, and an operation that is left out must
// change neither.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
// Operations that would make the builder larger than this many units are not run,
// so that no input asks for gigabytes (a capacity up to the 32-bit maximum is valid).
constexpr int64_t kLargest = int64_t{1} << 14;

// The exception an operation must throw, or none.
struct Outcome {
  // kNone stands for success, so a default Outcome expects no exception.
  enum Kind { kNone, kOutOfRange, kNull, kArgument } kind = kNone;
  // A view, not a copy: the names stored here are string literals, which outlive any Outcome.
  std::u16string_view param;
};
constexpr Outcome kSucceeds{};
Outcome OutOfRange(std::u16string_view param) { return {Outcome::kOutOfRange, param}; }

// The outcome of the range checks: startIndex in [0, length] ("startIndex"), then
// count in [0, length - startIndex] (countName).
Outcome RangeOutcome(int32_t startIndex, int32_t count, int64_t length, std::u16string_view countName) {
  // The start is checked first, so the subtraction on the next line cannot go negative. With
  // length 5, start 3 and count 3, the start passes and 3 > 2 blames the count; start 5 is valid
  // with count 0.
  if (startIndex < 0 || startIndex > length) return OutOfRange(u"startIndex");
  if (count < 0 || count > length - startIndex) return OutOfRange(countName);
  return kSucceeds;
}

// The capacity after growing `capacity` to hold `needed` units: doubled until it is
// enough (a doubling past the 32-bit range gives the largest value), at most maxCapacity.
int64_t Grown(int64_t capacity, int64_t needed, int64_t maxCapacity) {
  // Capacity does not shrink here. Callers must pass a `needed` no larger than the 32-bit maximum,
  // or the loop below would stay at that maximum and not end.
  if (needed <= capacity) return capacity;
  // Doubling zero would loop forever, so growth starts from at least 1.
  int64_t c = std::max<int64_t>(capacity, 1);
  while (c < needed) c = std::min<int64_t>(c * 2, kMax);
  // The maximum is applied after the doubling: capacity 16 and needed 40 go through 32 to 64, and
  // a maximum of 50 then gives 50.
  return std::min(c, maxCapacity);
}

// What the builder should hold after the operations so far. The fields are public because the
// `apply` lambdas in Operate write them directly; maxCapacity keeps its value from construction.
class Model {
 public:
  Model(std::u16string text, int64_t capacity, int64_t maxCapacity)
      : text(std::move(text)), capacity(capacity), maxCapacity(maxCapacity) {}

  int64_t Length() const { return static_cast<int64_t>(text.size()); }
  // The outcome of growing by `extra` units, and the capacity it leaves.
  Outcome Reserve(int64_t extra, int64_t& grown) const {
    // Added in 64 bits, so a repeat count near the 32-bit maximum does not wrap and slip past the
    // test below.
    const int64_t needed = Length() + extra;
    // On refusal `grown` is left as the caller set it. On success too the model itself is
    // unchanged: the caller assigns the new capacity after the builder's call has succeeded.
    if (needed > maxCapacity) return OutOfRange(u"capacity");
    grown = Grown(capacity, needed, maxCapacity);
    return kSucceeds;
  }

  std::u16string text;
  int64_t capacity;
  int64_t maxCapacity;
};

// An index or count: mostly near the range that matters, sometimes far outside it.
int32_t Position(FuzzInput& in, int64_t length) {
  // Half of the eight choices fall in [0, length], ends included; the others are -1, one past the
  // end, an extreme, or raw bits that may land anywhere.
  switch (in.Byte() % 8) {
    case 0: case 1: case 2: case 3: return static_cast<int32_t>(in.Below(static_cast<std::size_t>(length) + 1));
    case 4: return -1;
    case 5: return static_cast<int32_t>(std::min<int64_t>(length + 1, kMax));
    case 6: return in.Bool() ? std::numeric_limits<int32_t>::min() : kMax;
    default: return static_cast<int32_t>(in.U32());
  }
}

// Text argument: absent, empty, a piece of the builder's text, or units from the input.
String Text(FuzzInput& in, const std::u16string& current) {
  // Choices 3 to 5 share the default, so half of the texts come straight from the input.
  switch (in.Byte() % 6) {
    case 0: return String();
    case 1: return String(u"");
    case 2: {
      // The start may equal the size, which leaves an empty piece. The length is then drawn from
      // what remains: with 10 units and start 7 it is 0 to 3. Such pieces give Replace something
      // to find.
      const std::size_t at = in.Below(current.size() + 1);
      return String(std::u16string_view(current).substr(at, in.Below(current.size() - at + 1)));
    }
    default: return String(in.CountedUnits(24));
  }
}

// Copies the units, so the result stays valid after the String, or the exception it came from, is
// gone.
std::u16string View(const String& s) { return std::u16string(s.View()); }

// Holds references to the builder and the model, so both must outlive it.
class Run {
 public:
  Run(StringBuilder& builder, Model& model) : builder_(builder), model_(model) {}

  // Runs `op`, which must throw as `expected` says; on success `apply` updates the model.
  template <class Op, class Apply>
  void Step(const char* name, Outcome expected, Op&& op, Apply&& apply) {
    // Stays kNone when `op` returns normally.
    Outcome actual;
    try {
      op();
    } catch (const ArgumentOutOfRangeException& e) {
      // The name goes to `param_` as a copy and `actual.param` stays empty, since a view into the
      // exception would dangle once the handler ends.
      actual = {Outcome::kOutOfRange, {}};
      param_ = View(e.ParamName());
    } catch (const ArgumentNullException& e) {
      actual = {Outcome::kNull, {}};
      param_ = View(e.ParamName());
    } catch (const ArgumentException& e) {
      // This handler comes after the more specific ones, because handlers are tried in order. The
      // typeid test accepts exactly ArgumentException; for a class derived from it, kNone serves
      // as a mark for the failure reported below, and without that report it would pass for
      // success.
      actual = {typeid(e) == typeid(ArgumentException) ? Outcome::kArgument : Outcome::kNone, {}};
      param_ = View(e.ParamName());
      if (actual.kind == Outcome::kNone) FuzzFail(std::string(name) + ": unexpected " + e.QualifiedClassName());
    }
    // Names are compared when something was thrown, because after a success `param_` may still
    // hold the name from an earlier step.
    if (actual.kind != expected.kind || (actual.kind != Outcome::kNone && param_ != expected.param)) {
      FuzzFail(std::string(name) + ": expected outcome " + std::to_string(expected.kind) + " (" +
               Printable(expected.param) + "), got " + std::to_string(actual.kind) + " (" +
               Printable(param_) + ")");
    }
    // After an expected exception the model is left alone, so the comparison that follows proves
    // that the builder kept its text and capacity.
    if (actual.kind == Outcome::kNone) apply();
    Compare(name);
  }

  void Compare(const char* name) const {
    const String text = builder_.ToString();
    // Capacity is compared as well as text, so a growth step that differs from Grown fails even
    // when the text is right.
    if (text.View() != model_.text || builder_.Length() != model_.Length() ||
        builder_.Capacity() != model_.capacity || builder_.MaxCapacity() != model_.maxCapacity) {
      FuzzFail(std::string("after ") + name + ": builder holds \"" + Printable(text.View()) +
               "\" (capacity " + std::to_string(builder_.Capacity()) + "), model \"" +
               Printable(model_.text) + "\" (capacity " + std::to_string(model_.capacity) + ")");
    }
  }

 private:
  StringBuilder& builder_;
  Model& model_;
  // The parameter name of the latest exception, not reset between steps.
  std::u16string param_;
};

// Builds the starting builder, or nothing when the constructor must throw (checked).
std::unique_ptr<StringBuilder> Construct(FuzzInput& in, std::optional<Model>& model) {
  // The model is filled when a builder is returned and stays empty when null is returned; the
  // caller relies on this before using the model.
  switch (in.Byte() % 4) {
    case 0:
      model.emplace(u"", 16, kMax);
      return std::make_unique<StringBuilder>();
    case 1: {
      const String value(in.CountedUnits(40));
      // Growth starts from the default 16, so 17 units give 32 and 40 units give 64.
      model.emplace(std::u16string(value.View()), Grown(16, value.Length(), kMax), kMax);
      return std::make_unique<StringBuilder>(value);
    }
    case 2: {
      // Gives -2 to 69997, so negative capacities occur; the limited maximum on the next line runs
      // from -1 to 65534.
      const auto capacity = static_cast<int32_t>(in.U32() % 70000) - 2;
      const int32_t maxCapacity = in.Bool() ? kMax : static_cast<int32_t>(in.U16()) - 1;
      Outcome expected;
      // The order decides which parameter is blamed: capacity 5 with maximum -1 names "capacity".
      // The second test is reached with a maximum below 1 just when both values are 0.
      if (capacity < 0 || capacity > maxCapacity) {
        expected = OutOfRange(u"capacity");
      } else if (maxCapacity < 1) {
        expected = OutOfRange(u"maxCapacity");
      }
      try {
        auto builder = std::make_unique<StringBuilder>(capacity, maxCapacity);
        if (expected.kind != Outcome::kNone) FuzzFail("StringBuilder(capacity, maxCapacity) did not throw");
        // Zero asks for the default of 16, cut to the maximum: capacity 0 with maximum 10 gives
        // 10. The model is filled after the constructor has returned, so it stays empty if that
        // throws.
        model.emplace(u"", capacity == 0 ? std::min(maxCapacity, 16) : capacity, maxCapacity);
        return builder;
      } catch (const ArgumentOutOfRangeException& e) {
        if (expected.kind != Outcome::kOutOfRange || e.ParamName().View() != expected.param)
          FuzzFail("StringBuilder(capacity, maxCapacity) threw for " + Printable(e.ParamName().View()));
        return nullptr;
      }
    }
    default: {
      const String value(in.CountedUnits(40));
      const int32_t startIndex = Position(in, value.Length());
      const int32_t length = Position(in, value.Length());
      const int32_t capacity = static_cast<int32_t>(in.U32() % 70000) - 2;
      Outcome expected;
      // Unlike RangeOutcome, a start equal to the length is refused and the name is "index", so an
      // empty value fails here whatever the other arguments are.
      if (startIndex < 0 || startIndex >= value.Length()) {
        expected = OutOfRange(u"index");
      } else if (length < 0 || int64_t{startIndex} + length > value.Length()) {
        expected = OutOfRange(u"length");
      } else if (capacity < 0) {
        expected = OutOfRange(u"capacity");
      }
      try {
        auto builder = std::make_unique<StringBuilder>(value, startIndex, length, capacity);
        if (expected.kind != Outcome::kNone) FuzzFail("StringBuilder(value, startIndex, length, capacity) did not throw");
        // The requested capacity is doubled until the piece fits: capacity 5 with 12 units goes
        // through 10 to 20, while capacity 0 starts from 16.
        model.emplace(std::u16string(value.View().substr(static_cast<std::size_t>(startIndex),
                                                         static_cast<std::size_t>(length))),
                      Grown(capacity == 0 ? 16 : capacity, length, kMax), kMax);
        return builder;
      } catch (const ArgumentOutOfRangeException& e) {
        if (expected.kind != Outcome::kOutOfRange || e.ParamName().View() != expected.param)
          FuzzFail("StringBuilder(value, ...) threw for " + Printable(e.ParamName().View()));
        return nullptr;
      }
    }
  }
}

// One operation. Returns false when it is left out because it would grow too large.
bool Operate(FuzzInput& in, StringBuilder& builder, Model& m, Run& run) {
  // Starts as the present capacity, so an operation that does not grow leaves it unchanged.
  int64_t grown = m.capacity;
  // Operations expected to throw always run, since they must not allocate or change anything.
  // Callers ask this after `grown` has been set, because the lambda reads it by reference.
  const auto fits = [&](Outcome outcome) { return outcome.kind != Outcome::kNone || grown <= kLargest; };
  const int64_t length = m.Length();
  // Values 13 and 14 both reach the default, the equality check.
  switch (in.Byte() % 15) {
    case 0: {
      const String value = Text(in, m.text);
      // An absent text has no outcome of its own here; the one failure expected is exceeding the
      // maximum.
      const Outcome expected = m.Reserve(value.Length(), grown);
      if (!fits(expected)) return false;
      run.Step("Append(value)", expected, [&] { builder.Append(value); },
               [&] { m.text += value.View(), m.capacity = grown; });
      return true;
    }
    case 1: {
      const String value = Text(in, m.text);
      const int32_t startIndex = Position(in, value.Length());
      const int32_t count = Position(in, value.Length());
      Outcome expected = RangeOutcome(startIndex, count, value.Length(), u"count");
      // An absent value is accepted with start 0 and count 0 alone. For other arguments the null
      // outcome replaces whatever the range check found, so it takes precedence over a bad index.
      if (value.IsNull() && (startIndex != 0 || count != 0)) {
        expected = {Outcome::kNull, u"value"};
      } else if (expected.kind == Outcome::kNone) {
        expected = m.Reserve(count, grown);
      }
      if (!fits(expected)) return false;
      run.Step("Append(value, startIndex, count)", expected,
               [&] { builder.Append(value, startIndex, count); }, [&] {
                 // Runs after a successful step, when the range is known to be valid; the casts
                 // would turn negative numbers into huge ones.
                 m.text += value.View().substr(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(count));
                 m.capacity = grown;
               });
      return true;
    }
    case 2: {
      const auto c = static_cast<char16_t>(in.U16());
      // Either -2 to 253, which often fits, or any 32-bit value, which is mostly negative or too
      // large.
      const int32_t repeatCount = in.Bool() ? static_cast<int32_t>(in.Byte()) - 2 : static_cast<int32_t>(in.U32());
      const Outcome expected = repeatCount < 0 ? OutOfRange(u"repeatCount") : m.Reserve(repeatCount, grown);
      if (!fits(expected)) return false;
      run.Step("Append(char, repeatCount)", expected, [&] { builder.Append(c, repeatCount); },
               [&] { m.text.append(static_cast<std::size_t>(repeatCount), c), m.capacity = grown; });
      return true;
    }
    case 3: {
      // The number's text is the composite formatter's; what is checked is the append.
      const auto value = static_cast<int64_t>(in.U64());
      const bool wide = in.Bool();
      // The narrow form keeps the low 32 bits, and the call below makes the same cast, so both
      // sides format the same number.
      const String text = wide ? String::Format(u"{0}", value) : String::Format(u"{0}", static_cast<int32_t>(value));
      const Outcome expected = m.Reserve(text.Length(), grown);
      if (!fits(expected)) return false;
      run.Step("Append(integer)", expected,
               [&] { wide ? builder.Append(value) : builder.Append(static_cast<int32_t>(value)); },
               [&] { m.text += text.View(), m.capacity = grown; });
      return true;
    }
    case 4: {
      const int32_t index = Position(in, length);
      const String value = Text(in, m.text);
      // An index equal to the length is valid and inserts at the end. The index is judged before
      // the size, so a bad index is reported even when the text would not fit either.
      const Outcome expected = index < 0 || index > length ? OutOfRange(u"index") : m.Reserve(value.Length(), grown);
      if (!fits(expected)) return false;
      run.Step("Insert", expected, [&] { builder.Insert(index, value); },
               [&] { m.text.insert(static_cast<std::size_t>(index), value.View()), m.capacity = grown; });
      return true;
    }
    case 5: {
      const int32_t startIndex = Position(in, length);
      const int32_t count = Position(in, length);
      // Here the count is reported under the name "length", not "count". Removing cannot grow the
      // builder, so there is no size check, and the model's capacity stays as it was.
      const Outcome expected = RangeOutcome(startIndex, count, length, u"length");
      run.Step("Remove", expected, [&] { builder.Remove(startIndex, count); },
               [&] { m.text.erase(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(count)); });
      return true;
    }
    case 6: {
      const String oldValue = Text(in, m.text);
      const String newValue = Text(in, m.text);
      Outcome expected;
      std::u16string replaced;
      if (oldValue.IsNull()) {
        expected = {Outcome::kNull, u"oldValue"};
      } else if (oldValue.empty()) {
        // An empty search text expects exactly ArgumentException, while an absent one expects the
        // null kind.
        expected = {Outcome::kArgument, u"oldValue"};
      } else {
        // Every occurrence, left to right, without overlaps.
        std::size_t from = 0;
        // The search runs over the original text, so units from `newValue` are not searched again.
        // Replacing "aa" by "b" in "aaa" matches at 0, goes on from 2 and keeps the last "a",
        // giving "ba". The empty text was excluded above; with it `from` would not advance.
        for (std::size_t at; (at = m.text.find(oldValue.View(), from)) != std::u16string::npos;) {
          replaced.append(m.text, from, at - from).append(newValue.View());
          from = at + oldValue.size();
        }
        replaced.append(m.text, from);
        const auto size = static_cast<int64_t>(replaced.size());
        // The limit and the growth depend on the final size alone, so a replacement that shortens
        // the text keeps the capacity.
        if (size > m.maxCapacity) {
          expected = OutOfRange(u"capacity");
        } else {
          grown = Grown(m.capacity, size, m.maxCapacity);
        }
      }
      if (!fits(expected)) return false;
      run.Step("Replace(oldValue, newValue)", expected, [&] { builder.Replace(oldValue, newValue); },
               [&] { m.text = replaced, m.capacity = grown; });
      return true;
    }
    case 7: {
      // May pick a unit that is in the text, so that there is something to replace. The length
      // test keeps an empty text from being indexed.
      const auto oldChar = in.Bool() && length > 0 ? m.text[in.Below(m.text.size())] : static_cast<char16_t>(in.U16());
      const auto newChar = static_cast<char16_t>(in.U16());
      run.Step("Replace(oldChar, newChar)", kSucceeds, [&] { builder.Replace(oldChar, newChar); },
               [&] { std::replace(m.text.begin(), m.text.end(), oldChar, newChar); });
      return true;
    }
    case 8:
      // Clearing drops the text but keeps the capacity.
      run.Step("Clear", kSucceeds, [&] { builder.Clear(); }, [&] { m.text.clear(); });
      return true;
    case 9: {
      const int32_t value = in.Bool() ? Position(in, length + 8) : static_cast<int32_t>(in.U32());
      // Shortening reserves nothing: from length 10 to 4 the difference of -6 becomes 0, so the
      // capacity stays and no exception is expected.
      const Outcome expected = value < 0 ? OutOfRange(u"value") : m.Reserve(std::max<int64_t>(value - length, 0), grown);
      if (!fits(expected)) return false;
      // New units are zeros, also where earlier text stood before a Remove or Clear.
      run.Step("Length(value)", expected, [&] { builder.Length(value); },
               [&] { m.text.resize(static_cast<std::size_t>(value), u'\0'), m.capacity = grown; });
      return true;
    }
    case 10: {
      // Up to three times the present capacity, so both one and two doublings occur: from 16, a
      // request for 20 gives 32 and one for 48 gives 64.
      const int32_t capacity = in.Bool() ? Position(in, m.capacity * 3) : static_cast<int32_t>(in.U32());
      Outcome expected;
      if (capacity < 0 || capacity > m.maxCapacity) {
        expected = OutOfRange(u"capacity");
      } else {
        grown = Grown(m.capacity, capacity, m.maxCapacity);
      }
      if (!fits(expected)) return false;
      // A value that no capacity can have, so a result that was not assigned cannot match.
      int32_t returned = -1;
      run.Step("EnsureCapacity", expected, [&] { returned = builder.EnsureCapacity(capacity); },
               [&] { m.capacity = grown; });
      // The result must be the capacity after growth, not the one requested.
      if (expected.kind == Outcome::kNone && returned != grown) FuzzFail("EnsureCapacity returned another capacity");
      return true;
    }
    case 11: {
      const int32_t index = Position(in, length);
      // The end is excluded here, unlike in Insert, because there must be a unit to read or write.
      const bool inside = index >= 0 && index < length;
      if (in.Bool()) {
        char16_t unit = 0;
        run.Step("Chars(index)", inside ? kSucceeds : OutOfRange(u"index"), [&] { unit = builder.Chars(index); }, [] {});
        // Checked after the step, which is sound because reading leaves the model's text as it
        // was.
        if (inside && unit != m.text[static_cast<std::size_t>(index)]) FuzzFail("Chars(index) gave another unit");
      } else {
        const auto unit = static_cast<char16_t>(in.U16());
        run.Step("Chars(index, value)", inside ? kSucceeds : OutOfRange(u"index"),
                 [&] { builder.Chars(index, unit); }, [&] { m.text[static_cast<std::size_t>(index)] = unit; });
      }
      return true;
    }
    case 12: {
      const int32_t startIndex = Position(in, length);
      const int32_t count = Position(in, length);
      const Outcome expected = RangeOutcome(startIndex, count, length, u"count");
      String part;
      run.Step("ToString(startIndex, length)", expected, [&] { part = builder.ToString(startIndex, count); }, [] {});
      // The part is looked at after a success only. A range of zero units must give an empty
      // string, not an absent one.
      if (expected.kind == Outcome::kNone &&
          (part.IsNull() || part.View() != std::u16string_view(m.text).substr(static_cast<std::size_t>(startIndex),
                                                                              static_cast<std::size_t>(count)))) {
        FuzzFail("ToString(startIndex, length) gave other text");
      }
      return true;
    }
    default: {
      // Equal to a builder with the same text and maximum, whatever its capacity; not
      // equal once one unit or the maximum differs.
      const auto other = std::make_shared<StringBuilder>(static_cast<int32_t>(std::min<int64_t>(m.Length(), 1 + in.Byte())),
                                                         static_cast<int32_t>(m.maxCapacity));
      // The other builder starts with at most as much capacity as the text has units, and often
      // less, so this append may have to grow it: 100 units with byte 9 start from 10.
      other->Append(String(m.text));
      if (!builder.Equals(other) || !builder.opEquals(other)) FuzzFail("Equals: a builder with the same text differs");
      if (length > 0) {
        const std::size_t at = in.Below(m.text.size());
        // The cast makes 0xFFFF wrap to 0, so the new unit differs from the old one in every case.
        other->Chars(static_cast<int32_t>(at), static_cast<char16_t>(m.text[at] + 1));
        if (builder.Equals(other)) FuzzFail("Equals: a builder with another unit is equal");
      }
      if (builder.Equals(nullptr)) FuzzFail("Equals(null) is true");
      return true;
    }
  }
}

}  // namespace

// The entry point that libFuzzer calls once per input; builder, model and snapshots are local, so
// they do not carry over to the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  std::optional<Model> model;
  const std::unique_ptr<StringBuilder> builder = Construct(in, model);
  // A constructor that threw as expected ends the input; the model is empty then and must not be
  // dereferenced.
  if (!builder) return 0;
  Run run(*builder, *model);
  run.Compare("construction");
  // Texts taken earlier must not change with later edits.
  std::vector<std::pair<String, std::u16string>> taken;
  // The limit bounds the time one input can take. Operations that were left out count as steps
  // too, since the result of Operate is not used.
  for (int steps = 0; !in.Empty() && steps < 200; ++steps) {
    Operate(in, *builder, *model, run);
    // Steps 0, 16, 32 and so on, at most 13 snapshots, each paired with a copy of the model's text
    // at that moment.
    if (steps % 16 == 0) taken.emplace_back(builder->ToString(), model->text);
  }
  // Compared after the last edit, so a string that still shared storage with the builder would
  // show a later change here.
  for (const auto& [text, expected] : taken) {
    if (text.View() != expected) FuzzFail("a string from ToString changed after later edits");
  }
  return 0;
}
