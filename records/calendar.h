// calendar.h: days of the proleptic Gregorian calendar, counted and written, for the history's dates.
#pragma once

#include <cstdint>
#include <string>

// Days since 1970-01-01 of year * 10000 + month * 100 + day.
int32_t DayNumberOfDate(int32_t date);
// The date (year * 10000 + month * 100 + day) of a day number.
int32_t DateOfDayNumber(int32_t dayNumber);
// The UTC date of a time in seconds since 1970-01-01 00:00 UTC.
int32_t UtcDateOfTime(int64_t seconds);
// "YYYY-MM-DD" of a date.
std::string DateText(int32_t date);
// "YYYY-MM-DDTHH:MM:SSZ" of a time in seconds since 1970-01-01 00:00 UTC.
std::string UtcTimeText(int64_t seconds);
