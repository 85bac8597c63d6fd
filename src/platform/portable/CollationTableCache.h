// Tables that the portable backend derives from ICU's data for a collator, so that
// common texts are compared or keyed without ICU (CollationFirstDifference.h,
// CollationKeyTable.h).
//
// A table depends on the collator's tailoring and on those of its settings that the
// table names, so each is built once per process for every such pair and then shared
// (immutable). A thread takes the table of one of its collators at its kUses-th use of
// it: building one takes a millisecond or so, worth it for code that compares or keys
// many strings, not for a few.
//
// Table provides:
//   static bool Allowed(const UCollator*)      whether the settings allow a table
//   static uint32_t SettingsOf(const UCollator*)  the settings the table depends on
//   static std::unique_ptr<Table> Build(const UCollator*)  the table, or null
#pragma once

#include <unicode/ucol.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/portable/CollationCache.h"

namespace orbel::platform::portable {

template <class Table, int kUses>
class CollatorTables {
 public:
  // The table for collator, one of the calling thread's own; null while the thread
  // has used it too little, or when it has none.
  static const Table* For(const Collator& collator) {
    const Last& last = last_;
    if (last.collator == collator.collator) return last.table;
    return threadTables_.Find(collator);
  }

 private:
  // The calling thread's last table, for the collator it was asked for (null: none,
  // or none yet). Trivially destructible, so that reaching it costs no per-thread
  // initialisation check.
  struct Last {
    const UCollator* collator;
    const Table* table;
  };

  // The tables of the process, each built by the first thread that asks (from its
  // own collator) and kept until the process ends.
  class ProcessTables {
   public:
    static ProcessTables& Instance() {
      static auto* instance = new ProcessTables;  // lives until the process ends
      return *instance;
    }

    const Table* For(const Collator& collator) {
      const Key key{collator.tailoring, Table::SettingsOf(collator.collator)};
      {
        std::lock_guard lock(mutex_);
        const auto it = tables_.find(key);
        if (it != tables_.end()) return it->second.get();
      }
      // Built outside the lock: it takes milliseconds. Threads that race build equal
      // tables, and the first one stays.
      std::unique_ptr<Table> table = Table::Build(collator.collator);
      std::lock_guard lock(mutex_);
      return tables_.emplace(key, std::move(table)).first->second.get();
    }

   private:
    using Key = std::pair<const UCollator*, uint32_t>;
    std::mutex mutex_;
    std::map<Key, std::unique_ptr<Table>> tables_;
  };

  // The uses of the thread's collators until they have their tables.
  class ThreadTables {
   public:
    ~ThreadTables() { last_ = Last{}; }

    const Table* Find(const Collator& collator) {
      Entry& entry = entries_[collator.collator];
      if (!entry.decided && ++entry.uses >= kUses) {
        // Only collators whose settings allow a table ask for one.
        if (collator.tailoring != nullptr && Table::Allowed(collator.collator)) {
          entry.table = ProcessTables::Instance().For(collator);
        }
        entry.decided = true;
      }
      if (entry.decided) last_ = {collator.collator, entry.table};
      return entry.table;
    }

   private:
    struct Entry {
      int uses = 0;
      bool decided = false;  // table found, or ruled out
      const Table* table = nullptr;
    };
    std::unordered_map<const UCollator*, Entry> entries_;
  };

  static inline constinit thread_local Last last_{};
  static inline thread_local ThreadTables threadTables_;
};

}  // namespace orbel::platform::portable
