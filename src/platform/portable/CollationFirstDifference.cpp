// The first-difference tables: built from ICU's collation elements, contractions and
// primary order, once per process and tailoring.
#include "platform/portable/CollationFirstDifference.h"

#include <unicode/ucoleitr.h>
#include <unicode/uset.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace orbel::platform::portable {
namespace {

// A thread takes a collator's table at its kUsesBeforeTable-th comparison with it:
// building one (once per process and tailoring) takes some milliseconds, worth it for
// code that compares many strings, not for a few comparisons.
constexpr int kUsesBeforeTable = 64;

struct CollatorCloser {
  void operator()(UCollator* collator) const { ucol_close(collator); }
};

struct ElementsCloser {
  void operator()(UCollationElements* elements) const { ucol_closeElements(elements); }
};

struct SetCloser {
  void operator()(USet* set) const { uset_close(set); }
};

// Whether c alone gives exactly one collation element, with a primary weight.
bool HasOnePrimaryElement(const UCollator* collator, char16_t c, UErrorCode& status) {
  std::unique_ptr<UCollationElements, ElementsCloser> elements(
      ucol_openElements(collator, &c, 1, &status));
  if (U_FAILURE(status)) return false;
  const int32_t first = ucol_next(elements.get(), &status);
  if (first == UCOL_NULLORDER || U_FAILURE(status)) return false;
  const int32_t second = ucol_next(elements.get(), &status);
  return second == UCOL_NULLORDER && ucol_primaryOrder(first) != 0;
}

}  // namespace

bool FirstDifferenceTable::Allowed(const UCollator* collator) {
  UErrorCode status = U_ZERO_ERROR;
  // Numeric collation weighs digits by the number they are part of; shifted
  // variable weighting moves the weights of spaces and symbols to the last level.
  return ucol_getAttribute(collator, UCOL_NUMERIC_COLLATION, &status) == UCOL_OFF &&
         ucol_getAttribute(collator, UCOL_ALTERNATE_HANDLING, &status) == UCOL_NON_IGNORABLE &&
         U_SUCCESS(status);
}

std::unique_ptr<FirstDifferenceTable> FirstDifferenceTable::Build(const UCollator* collator) {
  if (!Allowed(collator)) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<FirstDifferenceTable> table(new FirstDifferenceTable);

  // Contractions and prefix mappings (as the prefix followed by the character).
  std::unique_ptr<USet, SetCloser> contractions(uset_openEmpty());
  ucol_getContractionsAndExpansions(collator, contractions.get(), nullptr, true, &status);
  if (U_FAILURE(status)) return nullptr;
  const int32_t items = uset_getItemCount(contractions.get());
  std::vector<UChar> text(16);
  for (int32_t item = 0; item < items; ++item) {
    UChar32 start;
    UChar32 end;
    int32_t length = uset_getItem(contractions.get(), item, &start, &end, text.data(),
                                  static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      status = U_ZERO_ERROR;
      text.resize(static_cast<size_t>(length));
      length = uset_getItem(contractions.get(), item, &start, &end, text.data(), length, &status);
    }
    if (U_FAILURE(status)) return nullptr;
    // Units of supplementary characters are never below kLimit.
    for (int32_t i = 0; i < length; ++i) {
      if (text[i] < kLimit) table->flags_[text[i]] |= i == 0 ? kStartsContraction : kContinues;
    }
  }

  // The context-free characters, in the order of their primary weights.
  std::vector<char16_t> free;
  for (char16_t c = 0; c < kLimit; ++c) {
    if ((table->flags_[c] & kContinues) != 0) continue;
    if (HasOnePrimaryElement(collator, c, status)) free.push_back(c);
    if (U_FAILURE(status)) return nullptr;
  }
  std::unique_ptr<UCollator, CollatorCloser> primary(ucol_clone(collator, &status));
  if (U_FAILURE(status)) return nullptr;
  ucol_setAttribute(primary.get(), UCOL_STRENGTH, UCOL_PRIMARY, &status);
  ucol_setAttribute(primary.get(), UCOL_CASE_LEVEL, UCOL_OFF, &status);
  if (U_FAILURE(status)) return nullptr;
  const auto order = [&primary](char16_t x, char16_t y) {
    return ucol_strcoll(primary.get(), &x, 1, &y, 1);
  };
  std::stable_sort(free.begin(), free.end(),
                   [&order](char16_t x, char16_t y) { return order(x, y) == UCOL_LESS; });
  uint16_t rank = 0;
  for (size_t i = 0; i < free.size(); ++i) {
    if (i == 0 || order(free[i - 1], free[i]) != UCOL_EQUAL) ++rank;
    table->rank_[free[i]] = rank;
    table->flags_[free[i]] |= kContextFree;
  }
  return table;
}

namespace detail {

constinit thread_local LastFirstDifferenceTable lastFirstDifferenceTable{};

namespace {

// The tables of the process, by tailoring, each built by the first thread that asks
// (from its own collator of the tailoring) and kept until the process ends.
class ProcessTables {
 public:
  static ProcessTables& Instance() {
    static auto* instance = new ProcessTables;  // lives until the process ends
    return *instance;
  }

  const FirstDifferenceTable* For(const Collator& collator) {
    {
      std::lock_guard lock(mutex_);
      const auto it = byTailoring_.find(collator.tailoring);
      if (it != byTailoring_.end()) return it->second.get();
    }
    // Built outside the lock: it takes milliseconds. Threads that race build equal
    // tables, and the first one stays.
    std::unique_ptr<FirstDifferenceTable> table = FirstDifferenceTable::Build(collator.collator);
    std::lock_guard lock(mutex_);
    return byTailoring_.emplace(collator.tailoring, std::move(table)).first->second.get();
  }

 private:
  std::mutex mutex_;
  std::unordered_map<const UCollator*, std::unique_ptr<FirstDifferenceTable>> byTailoring_;
};

// The uses of the thread's collators until they have their tables.
class ThreadTables {
 public:
  ~ThreadTables() { lastFirstDifferenceTable = LastFirstDifferenceTable{}; }

  const FirstDifferenceTable* Find(const Collator& collator) {
    Entry& entry = entries_[collator.collator];
    if (!entry.decided && ++entry.uses >= kUsesBeforeTable) {
      // Only collators whose settings allow a table ask for their tailoring's, which
      // the first of them builds.
      if (collator.tailoring != nullptr && FirstDifferenceTable::Allowed(collator.collator)) {
        entry.table = ProcessTables::Instance().For(collator);
      }
      entry.decided = true;
    }
    if (entry.decided) lastFirstDifferenceTable = {collator.collator, entry.table};
    return entry.table;
  }

 private:
  struct Entry {
    int uses = 0;
    bool decided = false;  // table found, or ruled out
    const FirstDifferenceTable* table = nullptr;
  };
  std::unordered_map<const UCollator*, Entry> entries_;
};

thread_local ThreadTables threadTables;

}  // namespace

const FirstDifferenceTable* LookUpFirstDifferenceTable(const Collator& collator) {
  return threadTables.Find(collator);
}

}  // namespace detail

}  // namespace orbel::platform::portable
