/*
 * Turns Unix times into local-time text, picking the pattern for a relative date by comparing
 * calendar fields with the present moment.
 */
#include "common/DateText.h"

namespace
{
std::tm LocalTime(time_t time)
{
	std::tm local{};
	localtime_r(&time, &local);
	return local;
}

std::string Formatted(const std::tm &local, const char *pattern)
{
	char text[128];
	const size_t length = std::strftime(text, sizeof text, pattern, &local);
	return std::string(text, length);
}
} // namespace

std::string FormatUnixTime(time_t time, const char *pattern)
{
	return Formatted(LocalTime(time), pattern);
}

std::string FormatRelativeDate(time_t time)
{
	return FormatRelativeDate(time, std::time(nullptr));
}

std::string FormatRelativeDate(time_t time, time_t now)
{
	const std::tm when = LocalTime(time);
	const std::tm today = LocalTime(now);
	// Elapsed time plays no part: at 00:10 on 1 January, a save made twenty minutes earlier shows
	// month and year.
	if (when.tm_year != today.tm_year)
		return Formatted(when, "%b %Y");
	if (when.tm_mon == today.tm_mon && when.tm_mday == today.tm_mday)
		return Formatted(when, "%H:%M:%S");
	return Formatted(when, "%d %B");
}
