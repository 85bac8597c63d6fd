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
  // One ratio: the time of benchmark `ours` over that of `reference`.
  struct Ratio {
    std::string ours;
    std::string reference;
    std::string label;
  };

  RatioReporter(std::string ours, std::string reference, std::string label)
      : ratios_{{std::move(ours), std::move(reference), std::move(label)}} {}
  // Several ratios, printed in this order.
  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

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
    for (const Ratio& ratio : ratios_) {
      const auto ours = times_.find(ratio.ours);
      const auto reference = times_.find(ratio.reference);
      if (ours != times_.end() && reference != times_.end() && reference->second > 0) {
        std::printf("%s time ratio: %.2f\n", ratio.label.c_str(), ours->second / reference->second);
      }
    }
  }

 private:
  std::vector<Ratio> ratios_;
  std::map<std::string, double> times_;
};

}  // namespace orbel::bench
