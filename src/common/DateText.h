#pragma once

#include <ctime>
#include <string>

// A Unix time in local time through a strftime pattern; empty when the result does not fit
// 127 bytes.
std::string FormatUnixTime(time_t time, const char *pattern);

// How the save screens date a save: the time of day when it is today, day and month when
// it is this year, otherwise month and year.
std::string FormatRelativeDate(time_t time);
// The same, judged against the given present moment.
std::string FormatRelativeDate(time_t time, time_t now);
