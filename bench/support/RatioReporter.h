// Console output of Google Benchmark plus, at the end, benchmarks' times as multiples
// of others' ("ours / reference time ratio: 1.42"), one line per pair; with
// --benchmark_repetitions, of the medians.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orbel::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // One benchmark measured against another.
  struct Pair {
    std::string ours;
    std::string reference;
    std::string label;
  };

  RatioReporter(std::string ours, std::string reference, std::string label)
      : pairs_{{std::move(ours), std::move(reference), std::move(label)}} {}
  explicit RatioReporter(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // One time per benchmark: the median when repetitions are aggregated (it is
    // reported after the single runs; on a shared machine it is steadier than the
    // mean), else the run's own.
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times_[name] = run.GetAdjustedRealTime();
        medians_.insert(name);
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean") {
        if (!medians_.contains(name)) times_[name] = run.GetAdjustedRealTime();
      } else if (run.run_type == Run::RT_Iteration && !times_.contains(name)) {
        times_[name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Pair& pair : pairs_) {
      const auto ours = times_.find(pair.ours);
      const auto reference = times_.find(pair.reference);
      if (ours != times_.end() && reference != times_.end() && reference->second > 0) {
        std::printf("%s time ratio: %.2f\n", pair.label.c_str(), ours->second / reference->second);
      }
    }
  }

 private:
  std::vector<Pair> pairs_;
  std::map<std::string, double> times_;
  std::set<std::string> medians_;
};

}  // namespace orbel::bench
