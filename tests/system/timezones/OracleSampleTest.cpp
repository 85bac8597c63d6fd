// A pinned sample of Python zoneinfo's answers (tests/data/timezones/oracle-sample.txt,
// written by tools/tzoracle/make-sample.sh with its tz version) for 30 zones at their
// transitions and new years from 2000 to 2037: the UTC offset of an instant, and
// whether a local time is skipped or repeated and which offset it is taken with.
//
// The zones are read from oracle-zones.reg, their keys as the portable registry
// generates them from that tz version, so that both targets answer over the same
// data; on Linux the default registry answers as well when the system's tz
// database has the sample's version. The full comparison is tools/tzoracle/oracle.py.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "orbel/system/TimeZoneInfo.h"
#include "support/ScopedZoneRegistry.h"

#ifndef _WIN32
#include "platform/portable/TimeZoneTree.h"
#endif

namespace orbel::system {
namespace {

constexpr int64_t kMinute = TimeSpan::kTicksPerMinute;

std::string Data(const char* name) { return std::string(ORBEL_TEST_DATA_DIR) + "/timezones/" + name; }

struct Answer {
  std::string zone;
  bool local;
  int64_t ticks;
  std::string kind;  // of a local time: valid, invalid or ambiguous
  int32_t offset, low, high;
};

struct Sample {
  std::string tzVersion;
  std::vector<Answer> answers;
};

Sample ReadSample() {
  Sample sample;
  std::ifstream file(Data("oracle-sample.txt"));
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    if (fields[0] == "tz") {
      sample.tzVersion = fields[1];
      continue;
    }
    Answer answer{fields[0], fields[1] == "l", std::stoll(fields[2]), "", 0, 0, 0};
    if (answer.local) {
      answer.kind = fields[3];
      answer.offset = std::stoi(fields[4]);
      answer.low = std::stoi(fields[5]);
      answer.high = std::stoi(fields[6]);
    } else {
      answer.offset = std::stoi(fields[3]);
    }
    sample.answers.push_back(answer);
  }
  return sample;
}

const Sample& TheSample() {
  static const Sample sample = ReadSample();
  return sample;
}

// Checks every answer of the sample against the zones of the current registry.
void ExpectSampleAnswers() {
  const Sample& sample = TheSample();
  ASSERT_GT(sample.answers.size(), 5000u);
  std::map<std::string, Ref<TimeZoneInfo>> zones;
  std::map<std::string, int> wrong;
  for (const Answer& answer : sample.answers) {
    Ref<TimeZoneInfo>& zone = zones[answer.zone];
    if (zone == nullptr) zone = TimeZoneInfo::FindSystemTimeZoneById(String::FromUtf8(answer.zone));
    bool right = true;
    if (!answer.local) {
      const DateTime utc(answer.ticks, DateTimeKind::Utc);
      const DateTime local = TimeZoneInfo::ConvertTimeFromUtc(utc, zone);
      right = local.Ticks() - answer.ticks == answer.offset * kMinute &&
              zone->GetUtcOffset(utc).Ticks() == answer.offset * kMinute;
    } else {
      const DateTime local(answer.ticks);
      const bool ambiguous = zone->IsAmbiguousTime(local);
      right = zone->GetUtcOffset(local).Ticks() == answer.offset * kMinute &&
              zone->IsInvalidTime(local) == (answer.kind == "invalid") &&
              ambiguous == (answer.kind == "ambiguous");
      if (right && ambiguous) {
        const std::vector<TimeSpan> offsets = zone->GetAmbiguousTimeOffsets(local);
        right = offsets[0].Ticks() == answer.low * kMinute && offsets[1].Ticks() == answer.high * kMinute;
      }
    }
    if (!right && wrong[answer.zone]++ < 3) {
      ADD_FAILURE() << answer.zone << (answer.local ? " local " : " UTC ") << answer.ticks
                    << ": zoneinfo " << answer.kind << " " << answer.offset;
    }
  }
  EXPECT_EQ(zones.size(), 30u);
}

TEST(OracleSampleTest, OverThePinnedRegistry) {
  tests::ScopedZoneRegistry registry(Data("oracle-zones.reg"));
  ExpectSampleAnswers();
}

#ifndef _WIN32
TEST(OracleSampleTest, OverTheGeneratedRegistry) {
  const std::string& version = platform::portable::GeneratedTimeZoneData().tzVersion;
  if (version != TheSample().tzVersion) {
    GTEST_SKIP() << "the system's tz database is " << version << ", the sample's "
                 << TheSample().tzVersion;
  }
  ExpectSampleAnswers();
}
#endif

}  // namespace
}  // namespace orbel::system
