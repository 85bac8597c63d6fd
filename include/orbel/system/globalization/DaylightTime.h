// The daylight saving period of one year: when it starts and ends and how far the
// clock moves.
#pragma once

#include "orbel/Export.h"
#include "orbel/system/DateTime.h"
#include "orbel/system/Object.h"
#include "orbel/system/TimeSpan.h"

namespace orbel::system::globalization {

class ORBEL_API DaylightTime : public Object {
 public:
  DaylightTime(DateTime start, DateTime end, TimeSpan delta)
      : start_(start), end_(end), delta_(delta) {}

  virtual DateTime Start() const { return start_; }
  virtual DateTime End() const { return end_; }
  virtual TimeSpan Delta() const { return delta_; }

 private:
  DateTime start_;
  DateTime end_;
  TimeSpan delta_;
};

}  // namespace orbel::system::globalization
