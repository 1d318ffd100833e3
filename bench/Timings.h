#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// The durations of repeated runs of one piece of work, and their median, which a busy machine disturbs less
// than the mean.
class Timings
{
public:
	template<class Work> double Time(Work &&work)
	{
		const auto start = std::chrono::steady_clock::now();
		work();
		const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
		seconds.push_back(elapsed.count());
		return elapsed.count();
	}

	double Median() const
	{
		if (seconds.empty())
			return 0;
		std::vector<double> sorted = seconds;
		std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
		return sorted[sorted.size() / 2];
	}

private:
	std::vector<double> seconds;
};
