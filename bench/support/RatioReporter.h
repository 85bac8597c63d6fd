// Console output of Google Benchmark plus, at the end, one benchmark's time as a
// multiple of another's ("ours / reference time ratio: 1.42").
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orbel::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::string ours, std::string reference, std::string label)
      : ours_(std::move(ours)), reference_(std::move(reference)), label_(std::move(label)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // One time per benchmark: the mean when repetitions are aggregated (it is reported
    // after the single runs), else the run's own.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean") {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      } else if (run.run_type == Run::RT_Iteration && !times_.contains(run.run_name.function_name)) {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto ours = times_.find(ours_);
    const auto reference = times_.find(reference_);
    if (ours != times_.end() && reference != times_.end() && reference->second > 0) {
      std::printf("%s time ratio: %.2f\n", label_.c_str(), ours->second / reference->second);
    }
  }

 private:
  std::string ours_;
  std::string reference_;
  std::string label_;
  std::map<std::string, double> times_;
};

}  // namespace orbel::bench
