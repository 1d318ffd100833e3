#pragma once

#include "simulation/Simulation.h"

#include <exception>
#include <vector>

// Thrown by the fills that report a full coordinate stack; they catch it themselves.
class CoordStackOverflowException : public std::exception
{
public:
	const char *what() const noexcept override;
};

// The explicit stack of a flood fill, kept in the Simulation so that a fill allocates
// nothing after the first: one entry per particle slot at most.
class CoordStack
{
public:
	explicit CoordStack(std::vector<CoordPoint> &storage) : points(storage)
	{
		points.clear();
		points.reserve(NPART);
	}
	~CoordStack() { points.clear(); }

	void Push(int x, int y) { points.push_back({std::uint16_t(x), std::uint16_t(y)}); }
	// For the fills that report a full stack: throws when it already holds one entry
	// per particle slot.
	void PushOrThrow(int x, int y)
	{
		if (Full())
			throw CoordStackOverflowException();
		Push(x, y);
	}
	CoordPoint Pop()
	{
		const CoordPoint top = points.back();
		points.pop_back();
		return top;
	}
	bool Empty() const { return points.empty(); }
	std::size_t Size() const { return points.size(); }
	// More entries than particle slots less one: the fill gives up.
	bool Overflowing() const { return points.size() > std::size_t(NPART - 1); }
	bool Full() const { return points.size() >= std::size_t(NPART); }

private:
	std::vector<CoordPoint> &points;
};
