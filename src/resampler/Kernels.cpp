#include "resampler/Resampler.h"

#include <cmath>
#include <cstddef>
#include <iterator>

// The sixteen filter kernels. t is the distance from the destination sample's centre in
// source samples; each kernel is 0 outside its support.

namespace
{
using Real = Resampler::Real;

constexpr double Pi = 3.14159265358979323846;

// sin(πx)/(πx), with a short series near 0 where the quotient loses precision.
double sinc(double x)
{
	const double y = x * Pi;
	if (std::fabs(y) < 0.01)
		return 1.0 + y * y * (y * y / 120.0 - 1.0 / 6.0);
	return std::sin(y) / y;
}

// A Blackman window over -1..1.
double blackman_window(double x)
{
	return 0.42659071 + 0.49656062 * std::cos(Pi * x) + 0.07684867 * std::cos(2.0 * Pi * x);
}

// Tiny tails of the windowed kernels are noise; dropping them lets their weights vanish.
double clean(double v)
{
	return std::fabs(v) < 0.0000125 ? 0.0 : v;
}

// The modified Bessel function of the first kind, order 0.
double bessel_i0(double x)
{
	double sum = 1.0;
	double power = 1.0;
	for (int k = 1;; k++) {
		power *= (x / 2.0) / k;
		const double term = power * power;
		sum += term;
		if (term <= 1e-16 * sum)
			return sum;
	}
}

Real box_filter(Real t)
{
	return t >= -0.5f && t < 0.5f ? 1.0f : 0.0f;
}

Real tent_filter(Real t)
{
	const Real a = std::fabs(t);
	return a < 1.0f ? 1.0f - a : 0.0f;
}

Real bell_filter(Real t)
{
	const Real a = std::fabs(t);
	if (a < 0.5f)
		return 0.75f - t * t;
	if (a < 1.5f)
		return 0.5f * (a - 1.5f) * (a - 1.5f);
	return 0.0f;
}

Real b_spline_filter(Real t)
{
	const Real a = std::fabs(t);
	if (a < 1.0f)
		return 0.5f * a * a * a - t * t + 2.0f / 3.0f;
	if (a < 2.0f) {
		const Real r = 2.0f - a;
		return r * r * r / 6.0f;
	}
	return 0.0f;
}

// Mitchell and Netravali's cubic with B = C = 1/3.
Real mitchell_filter(Real t)
{
	const Real a = std::fabs(t);
	const Real t2 = t * t;
	if (a < 1.0f)
		return (7.0f * a * t2 - 12.0f * t2 + 16.0f / 3.0f) / 6.0f;
	if (a < 2.0f)
		return (-(7.0f / 3.0f) * a * t2 + 12.0f * t2 - 20.0f * a + 32.0f / 3.0f) / 6.0f;
	return 0.0f;
}

Real catmull_rom_filter(Real t)
{
	const Real a = std::fabs(t);
	const Real t2 = t * t;
	if (a < 1.0f)
		return (9.0f * a * t2 - 15.0f * t2 + 6.0f) / 6.0f;
	if (a < 2.0f)
		return (-3.0f * a * t2 + 15.0f * t2 - 24.0f * a + 12.0f) / 6.0f;
	return 0.0f;
}

// The quadratic family: inner - innerSlope·t² out to half a sample, then
// outerSquare·t² - outerSlope·|t| + outerBase out to one and a half.
struct Quadratic
{
	float inner, innerSlope, outerSquare, outerSlope, outerBase;
};

template<Quadratic q> Real quadratic_filter(Real t)
{
	const Real a = std::fabs(t);
	if (a <= 0.5f)
		return q.inner - q.innerSlope * t * t;
	if (a < 1.5f)
		return q.outerSquare * t * t - q.outerSlope * a + q.outerBase;
	return 0.0f;
}

constexpr Quadratic interpolating{1.0f, 2.0f, 1.0f, 2.5f, 1.5f};
constexpr Quadratic approximating{0.75f, 1.0f, 0.5f, 1.5f, 1.125f};
constexpr Quadratic mixed{0.9f, 1.6f, 0.8f, 2.1f, 1.3499999f};

template<int Lobes> Real lanczos_filter(Real t)
{
	if (std::fabs(t) >= Lobes)
		return 0.0f;
	return Real(clean(sinc(t) * sinc(double(t) / Lobes)));
}

Real blackman_filter(Real t)
{
	if (std::fabs(t) >= 3.0f)
		return 0.0f;
	return Real(clean(sinc(t) * blackman_window(double(t) / 3.0)));
}

Real gaussian_filter(Real t)
{
	if (std::fabs(t) >= 1.25f)
		return 0.0f;
	const double d = t;
	return Real(clean(std::exp(-2.0 * d * d) * std::sqrt(2.0 / Pi) * blackman_window(d / 1.25)));
}

Real kaiser_filter(Real t)
{
	if (std::fabs(t) >= 3.0f)
		return 0.0f;
	constexpr double alpha = 2.0 * 2.0612938;
	const double ratio = double(t) / 3.0;
	return Real(clean(sinc(t) * bessel_i0(alpha * std::sqrt(1.0 - ratio * ratio)) / bessel_i0(alpha)));
}

const Resampler::FilterEntry filters[] = {
    {"box", box_filter, 0.5f},
    {"tent", tent_filter, 1.0f},
    {"bell", bell_filter, 1.5f},
    {"b-spline", b_spline_filter, 2.0f},
    {"mitchell", mitchell_filter, 2.0f},
    {"lanczos3", lanczos_filter<3>, 3.0f},
    {"blackman", blackman_filter, 3.0f},
    {"lanczos4", lanczos_filter<4>, 4.0f},
    {"lanczos6", lanczos_filter<6>, 6.0f},
    {"lanczos12", lanczos_filter<12>, 12.0f},
    {"kaiser", kaiser_filter, 3.0f},
    {"gaussian", gaussian_filter, 1.25f},
    {"catmullrom", catmull_rom_filter, 2.0f},
    {"quadratic_interp", quadratic_filter<interpolating>, 1.5f},
    {"quadratic_approx", quadratic_filter<approximating>, 1.5f},
    {"quadratic_mix", quadratic_filter<mixed>, 1.5f},
};
} // namespace

int Resampler::filter_count()
{
	return int(std::size(filters));
}

const Resampler::FilterEntry *Resampler::filter_entry(int row)
{
	if (row < 0 || row >= filter_count())
		return nullptr;
	return &filters[row];
}
