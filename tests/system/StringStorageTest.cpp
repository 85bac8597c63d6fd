// Where a String keeps its units: texts of up to kInlineCapacity units inside the
// object, longer ones in storage that copies and slices share. std::u16string is the
// model that every String is checked against after each of a long random run of
// operations; the address sanitizer build reports any data() left pointing at a
// String that moved or went. (Copies across threads: threads/StringThreadsTest.cpp.)
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "orbel/system/String.h"

namespace orbel::system {
namespace {

constexpr std::size_t N = String::kInlineCapacity;

static_assert(std::is_nothrow_copy_constructible_v<String>);
static_assert(std::is_nothrow_move_assignable_v<String>);
static_assert(sizeof(String) == (sizeof(void*) == 8 ? 32 : 28), "the size the layout is made for");

// Whether the units of `s` lie inside the object itself.
bool HeldInside(const String& s) {
  const auto* first = reinterpret_cast<const unsigned char*>(&s);
  const auto* units = reinterpret_cast<const unsigned char*>(s.data());
  return units >= first && units < first + sizeof(String);
}

// A character of the test texts: its UTF-16 units and, spelled out, its UTF-8 bytes.
struct Symbol {
  std::u16string_view utf16;
  std::string_view utf8;
};
constexpr Symbol kSymbols[] = {
    {u"a", "a"},           {u"Z", "Z"},           {u"0", "0"},
    {u" ", " "},           {u"\u00E9", "\xC3\xA9"}, {u"\u20AC", "\xE2\x82\xAC"},
    {u"\U0001D161", "\xF0\x9D\x85\xA1"},
};

// A text of about `length` units (one more when it ends in a surrogate pair).
struct Text {
  std::u16string utf16;
  std::string utf8;
};
Text RandomText(std::mt19937& random, std::size_t length) {
  Text text;
  while (text.utf16.size() < length) {
    const Symbol& symbol = kSymbols[random() % std::size(kSymbols)];
    text.utf16 += symbol.utf16;
    text.utf8 += symbol.utf8;
  }
  return text;
}

// Lengths around the inline capacity, and now and then a longer one.
std::size_t RandomLength(std::mt19937& random) {
  const std::size_t lengths[] = {0, 1, N - 1, N, N, N + 1, N + 1, 2 * N, 5 * N};
  return lengths[random() % std::size(lengths)];
}

// One String beside its model; an empty optional models the absent string.
struct Slot {
  String value;
  std::optional<std::u16string> model;
};

void ExpectMatches(const Slot& slot, const char* where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(slot.value.IsNull(), !slot.model.has_value());
  const std::u16string expected = slot.model.value_or(u"");
  ASSERT_EQ(slot.value.size(), expected.size());
  // Read every unit through data(): a dangling one is an error under the sanitizers.
  ASSERT_EQ(std::u16string(slot.value.data(), slot.value.size()), expected);
  ASSERT_EQ(std::u16string(slot.value.begin(), slot.value.end()), expected);
  if (!slot.value.IsNull() && slot.value.size() > N) {
    ASSERT_FALSE(HeldInside(slot.value));
  }
}

// The order of two models by std::u16string, the absent one first.
int ModelOrder(const std::optional<std::u16string>& a, const std::optional<std::u16string>& b) {
  if (!a || !b) return int{a.has_value()} - int{b.has_value()};
  const int order = a->compare(*b);
  return (order > 0) - (order < 0);
}

int Sign(std::strong_ordering order) { return order < 0 ? -1 : order > 0 ? 1 : 0; }

class StringModel {
 public:
  explicit StringModel(uint32_t seed) : random_(seed), slots_(6) {}

  void Step() {
    Slot& target = slots_[random_() % slots_.size()];
    Slot& source = slots_[random_() % slots_.size()];
    switch (random_() % 13) {
      case 0: Create(target); break;
      case 1: {  // copy construction, then a move into the target
        String copy(source.value);
        ExpectSameUnits(copy, source);
        target.value = std::move(copy);
        target.model = source.model;
        EXPECT_TRUE(copy.IsNull()) << "a String moved from is absent";
        break;
      }
      case 2:  // copy assignment
        target.value = source.value;
        target.model = source.model;
        if (&target != &source) ExpectSameUnits(target.value, source);
        break;
      case 3:  // move assignment; the source goes absent
        if (&target != &source) {
          target.value = std::move(source.value);
          target.model = std::exchange(source.model, std::nullopt);
        }
        break;
      case 4: {  // self-assignment, by copy and by move, changes nothing
        String& alias = target.value;
        target.value = alias;
        target.value = std::move(alias);
        break;
      }
      case 5: Slice(target, source); break;
      case 6:  // concatenation, always present
        target.value = source.value + target.value;
        target.model = source.model.value_or(u"") + target.model.value_or(u"");
        break;
      case 7: Compare(target, source); break;
      case 8: Hash(target); break;
      case 9: Convert(target); break;
      case 10: Keep(target); break;
      case 11: Substring(target, source); break;
      case 12: Absent(target); break;
    }
    for (const Slot& slot : slots_) ExpectMatches(slot, "slot");
    for (const Slot& slot : kept_) ExpectMatches(slot, "kept");
  }

 private:
  // A copy of a long text shares its units; a copy of a short one holds its own.
  static void ExpectSameUnits(const String& copy, const Slot& source) {
    if (source.value.IsNull()) return;
    if (source.value.size() > N) {
      EXPECT_TRUE(copy.SameStorage(source.value));
    } else if (HeldInside(source.value)) {
      EXPECT_TRUE(HeldInside(copy));
      EXPECT_FALSE(copy.SameStorage(source.value));
    }
  }

  void Create(Slot& target) {
    const Text text = RandomText(random_, RandomLength(random_));
    const std::u16string& units = text.utf16;
    switch (random_() % 5) {
      case 0: target.value = String(std::u16string_view(units)); break;
      case 1: target.value = String(units.c_str()); break;
      case 2: target.value = String(units.data(), units.size()); break;
      case 3: {  // room for more than is written: the text decides where it goes
        const std::size_t capacity = units.size() + random_() % (2 * N);
        target.value = String::Create(capacity, [&](char16_t* buffer) {
          std::copy(units.begin(), units.end(), buffer);
          return units.size();
        });
        break;
      }
      case 4: target.value = String::FromUtf8(text.utf8); break;
    }
    target.model = units;
    if (units.size() <= N) {
      EXPECT_TRUE(HeldInside(target.value)) << units.size() << " units";
    }
  }

  void Slice(Slot& target, const Slot& source) {
    const std::size_t length = source.value.size();
    const std::size_t start = random_() % (length + 1);
    const std::size_t count = random_() % (length - start + 1);
    String slice = source.value.Slice(start, count);
    if (source.value.IsNull()) {
      EXPECT_TRUE(slice.IsNull());
    } else if (HeldInside(source.value)) {
      EXPECT_TRUE(HeldInside(slice)) << "a slice of a short text is a copy";
    } else {
      EXPECT_EQ(slice.data(), source.value.data() + start) << "a slice of a long text shares it";
    }
    target.model = source.model ? std::optional(source.model->substr(start, count)) : std::nullopt;
    target.value = std::move(slice);
  }

  void Substring(Slot& target, const Slot& source) {
    if (source.value.empty()) return;  // the start must lie inside the string
    const auto start = static_cast<int32_t>(random_() % source.value.size());
    target.value = String::Substring(source.value, start);
    target.model = source.model->substr(static_cast<std::size_t>(start));
  }

  void Compare(const Slot& a, const Slot& b) {
    const int expected = ModelOrder(a.model, b.model);
    EXPECT_EQ(a.value == b.value, expected == 0);
    EXPECT_EQ(Sign(a.value <=> b.value), expected);
    EXPECT_EQ(String::Compare(a.value, b.value, StringComparison::Ordinal), expected);
    EXPECT_EQ(String::Equals(a.value, b.value, StringComparison::Ordinal), expected == 0);
    // The culture comparisons take a shortcut for the same units of the same storage;
    // a copy, which may have its own units, gets the same answer the long way.
    const String copy = a.value;
    for (StringComparison type : {StringComparison::InvariantCulture, StringComparison::CurrentCulture,
                                  StringComparison::OrdinalIgnoreCase}) {
      EXPECT_TRUE(String::Equals(a.value, copy, type));
      EXPECT_TRUE(String::Equals(a.value, a.value, type));
      EXPECT_EQ(String::Compare(a.value, copy, type), 0);
      EXPECT_EQ(String::Compare(copy, a.value, type), 0);
    }
  }

  void Hash(const Slot& slot) {
    const std::u16string expected = slot.model.value_or(u"");
    EXPECT_EQ(std::hash<String>{}(slot.value), std::hash<std::u16string>{}(expected));
    const String copy = slot.value;
    EXPECT_EQ(std::hash<String>{}(copy), std::hash<String>{}(slot.value));
    EXPECT_EQ(String::GetStringHash(copy), String::GetStringHash(slot.value));
  }

  // UTF-8 both ways, and the stream output, for a text whose UTF-8 is known.
  void Convert(Slot& target) {
    const Text text = RandomText(random_, RandomLength(random_));
    target.value = String::FromUtf8(text.utf8);
    target.model = text.utf16;
    EXPECT_EQ(target.value.ToUtf8(), text.utf8);
    std::ostringstream out;
    out << target.value;
    EXPECT_EQ(out.str(), text.utf8);
  }

  // Copies into a list that grows, so that the Strings in it move as it reallocates.
  void Keep(const Slot& slot) {
    if (kept_.size() > 40) kept_.erase(kept_.begin(), kept_.begin() + 20);
    kept_.push_back(slot);
  }

  void Absent(Slot& target) {
    target.value = random_() % 2 == 0 ? String() : String(nullptr);
    target.model.reset();
  }

  std::mt19937 random_;
  std::vector<Slot> slots_;
  std::vector<Slot> kept_;
};

TEST(StringStorageTest, BehavesAsItsModelOverRandomOperations) {
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    StringModel model(seed);
    for (int step = 0; step < 1500; ++step) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << ", step " << step);
      model.Step();
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(StringStorageTest, TextsUpToTheCapacityAreHeldInsideAndLongerOnesAreShared) {
  // Every short length, each unit different, so that a unit copied to the wrong
  // place or left out shows.
  std::vector<std::size_t> lengths;
  for (std::size_t length = 0; length <= N + 1; ++length) lengths.push_back(length);
  lengths.push_back(3 * N);
  for (const std::size_t length : lengths) {
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char16_t>(u'a' + i));
    const String made(text);
    const String built = String::Create(length, [&](char16_t* buffer) {
      std::copy(text.begin(), text.end(), buffer);
      return length;
    });
    const String copy = made;
    for (const String* s : {&made, &built, &copy}) {
      EXPECT_EQ(s->View(), text) << length;
      EXPECT_EQ(HeldInside(*s), length <= N) << length;
    }
    EXPECT_EQ(copy.SameStorage(made), length > N) << length;
  }
  // Building with room for more than a short text lands inside all the same.
  for (const std::size_t length : lengths) {
    const std::u16string text = std::u16string(u"abcdefghijklmnopqrstuvwxyz0123456789").substr(0, length);
    const String roomy = String::Create(4 * N, [&](char16_t* buffer) {
      std::copy(text.begin(), text.end(), buffer);
      return length;
    });
    EXPECT_EQ(roomy.View(), text) << length;
    EXPECT_EQ(HeldInside(roomy), length <= N) << length;
  }
}

// Every slice of a short and of a long text, against std::u16string::substr.
TEST(StringStorageTest, EverySliceHasTheUnitsOfItsRange) {
  for (const std::u16string_view text : {std::u16string_view(u"0123456789"), std::u16string_view(u"0123456789abcdefghij")}) {
    const String source(text);
    for (std::size_t start = 0; start <= text.size(); ++start) {
      for (std::size_t count = 0; start + count <= text.size(); ++count) {
        const String slice = source.Slice(start, count);
        ASSERT_EQ(slice.View(), text.substr(start, count)) << text.size() << " units, " << start << "+" << count;
        EXPECT_FALSE(slice.IsNull());
      }
    }
  }
}

}  // namespace
}  // namespace orbel::system
