// calendar.cpp: day numbers of dates and back (Howard Hinnant's civil-day algorithms), and their texts.
#include "records/calendar.h"

#include <cstdio>

namespace {

// Converts between dates packed as decimal digits and day numbers, and writes times as text. Both
// directions count in 400-year eras of fixed length and in years that begin in March. The time
// functions split off whole days with FloorDiv first, which keeps times before 1970 right.
constexpr int64_t SecondsPerDay = 86400;
constexpr int32_t DaysPerEra = 146097;

// Rounds down for positive b: -1 second is day -1, where plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int32_t DayNumberOfDate(int32_t date)
{
    int32_t year = date / 10000;
    int32_t month = date / 100 % 100;
    int32_t day = date % 100;
    // January and February count with the year before, which puts the leap day last. 19700101
    // becomes year 1969, era 4, day of era 135080, and so day number 0.
    year -= month <= 2 ? 1 : 0;
    int32_t era = (year >= 0 ? year : year - 399) / 400;
    int32_t yearOfEra = year - era * 400;
    int32_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * DaysPerEra + dayOfEra - 719468;
}

int32_t DateOfDayNumber(int32_t dayNumber)
{
    int32_t z = dayNumber + 719468;
    int32_t era = (z >= 0 ? z : z - DaysPerEra + 1) / DaysPerEra;
    int32_t dayOfEra = z - era * DaysPerEra;
    // The corrections take out leap days, so the era's last day, 146096, stays in year 399.
    int32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months from March: 0 is March, 10 is January.
    int32_t mp = (5 * dayOfYear + 2) / 153;
    int32_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    int32_t month = mp < 10 ? mp + 3 : mp - 9;
    int32_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return year * 10000 + month * 100 + day;
}

int32_t UtcDateOfTime(int64_t seconds)
{
    return DateOfDayNumber(static_cast<int32_t>(FloorDiv(seconds, SecondsPerDay)));
}

std::string DateText(int32_t date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date / 10000),
                  static_cast<int>(date / 100 % 100), static_cast<int>(date % 100));
    return text;
}

std::string UtcTimeText(int64_t seconds)
{
    int64_t inDay = seconds - FloorDiv(seconds, SecondsPerDay) * SecondsPerDay;
    char text[16];
    std::snprintf(text, sizeof text, "T%02d:%02d:%02dZ", static_cast<int>(inDay / 3600),
                  static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60));
    return DateText(UtcDateOfTime(seconds)) + text;
}
