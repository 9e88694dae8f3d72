#pragma once
// Calendar arithmetic on UTC times and the one wall clock the game reads.
// The clock answers the back-end's UTC time unless a test (or a tool) has
// set it; a set clock stands still until it is set or advanced again.
#include <cstdint>
#include <functional>
#include <optional>

namespace plat {

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t days_from_civil(int64_t y, int m, int d);
// Seconds since 1970-01-01 00:00:00 UTC of a date and time (milliseconds ignored).
int64_t utc_seconds(const DateTime& t);
// The date and time of a count of seconds since 1970-01-01 00:00:00 UTC.
DateTime utc_from_seconds(int64_t s);
// True when the parts form a real date and time (month 1-12, a day of that
// month, hour 0-23, minute and second 0-59).
bool valid_date_time(const DateTime& t);
// The system's wall clock now, as UTC or as the machine's local time, with
// its milliseconds; every part 0 when the system cannot convert the time.
DateTime system_date_time(bool utc);

class UtcClock {
 public:
  // source: the back-end's UTC time, read while the clock is not set.
  explicit UtcClock(std::function<DateTime()> source) : source_(std::move(source)) {}
  DateTime now() const;
  void set(const DateTime& t) { fixed_ = utc_seconds(t); }
  void advance(int64_t seconds);
  void release() { fixed_.reset(); }
  bool is_set() const { return fixed_.has_value(); }

 private:
  std::function<DateTime()> source_;
  std::optional<int64_t> fixed_;
};

}  // namespace plat
