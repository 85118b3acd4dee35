/*
 * Converts local times to text and back. Both formatters pass the time through Split, which breaks
 * it into calendar and clock fields, and print those at fixed widths. Parse goes the other way: it
 * checks length and separators, reads each number with Digits, then checks ranges and the calendar
 * before adding the parts up again.
 */
#include "data/DateTimeText.h"

#include <chrono>
#include <cstdio>

namespace nf {

namespace {

// Digits at [at, at + count) as a number, or -1 when any is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    // There is no bounds check here, so the whole range must lie inside the text; Parse ensures
    // that by testing for 19 characters first.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

struct CivilTime {
    int year;
    unsigned month, day;
    int hour, minute, second;
};

CivilTime Split(LocalTime time) {
    using namespace std::chrono;
    // Flooring rounds towards the past, so even a time before 1970 leaves a time of day from
    // 00:00:00 to 23:59:59 rather than a negative one.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{time - day};
    return {static_cast<int>(date.year()),
            static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

}  // namespace

std::string DateTimeText::Format(LocalTime time) {
    const CivilTime t = Split(time);
    char text[40];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                  t.second);
    return text;
}

std::string DateTimeText::FormatCompact(LocalTime time) {
    const CivilTime t = Split(time);
    char text[40];
    // Zero-padded fields with the largest unit first make names sort by time while years have four
    // digits: 20240305T070901 comes before 20240305T101500.
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

std::optional<LocalTime> DateTimeText::Parse(std::string_view text) {
    using namespace std::chrono;
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const int month = Digits(text, 0, 2), day = Digits(text, 3, 2), yearNumber = Digits(text, 6, 4);
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (month < 0 || day < 0 || yearNumber < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const year_month_day date{year{yearNumber}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
    // The calendar check catches what digit checks cannot, such as month 13 or 02/29/2023, which
    // is not a leap year.
    if (!date.ok()) return std::nullopt;
    return local_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace nf
