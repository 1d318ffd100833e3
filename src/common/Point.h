/*
 * A pair of ints with arithmetic on each coordinate separately, usable in constant expressions.
 */
#pragma once

namespace ui
{
// A position or a size in pixels.
struct Point
{
	int X = 0;
	int Y = 0;

	constexpr Point() = default;
	constexpr Point(int x, int y) : X(x), Y(y) {}

	constexpr Point operator+(Point other) const { return {X + other.X, Y + other.Y}; }
	constexpr Point operator-(Point other) const { return {X - other.X, Y - other.Y}; }
	constexpr Point operator-() const { return {-X, -Y}; }
	constexpr Point operator*(int factor) const { return {X * factor, Y * factor}; }
	// Drops the fraction toward zero, so (-3, 3) / 2 gives (-1, 1), not (-2, 1). The divisor must
	// not be 0.
	constexpr Point operator/(int divisor) const { return {X / divisor, Y / divisor}; }
	constexpr Point &operator+=(Point other) { return *this = *this + other; }
	constexpr Point &operator-=(Point other) { return *this = *this - other; }
	constexpr bool operator==(const Point &) const = default;
};
} // namespace ui
