/*
 * Resizes rows of samples in two weighted passes, one per axis. Construction turns the filter into
 * weighted source lists, counts how often each source row is used and picks the cheaper pass
 * order. feed_line then puts rows into slots, and fetch_line combines them once the needed ones
 * are there. Use counts, arrival flags and slots describe the same rows and must change together.
 * The first failure sticks in m_status and stops both calls.
 */
#include "resampler/Resampler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <new>

int resampler_range_check(int v, int h)
{
	assert(v >= 0 && v < h);
	(void)h;
	return v;
}

int Resampler::boundary_index(int j, int size, BoundaryOp op)
{
	if (j < 0) {
		switch (op) {
		case BOUNDARY_WRAP:
			// With size 5, -7 leaves -2, then 3; the second remainder turns the 5 that -5 leads to
			// into 0.
			return ((j % size) + size) % size;
		case BOUNDARY_REFLECT:
			// Mirrors without repeating sample 0, so -1 gives 1; from -size down it settles on the
			// last sample.
			return j > -size ? -j : size - 1;
		case BOUNDARY_CLAMP:
			return 0;
		}
	}
	if (j >= size) {
		switch (op) {
		case BOUNDARY_WRAP:
			return j % size;
		case BOUNDARY_REFLECT:
			// The last sample is repeated here: with size 5, 5 gives 4, 6 gives 3, and 9 or more
			// gives 0.
			return std::max(2 * size - j - 1, 0);
		case BOUNDARY_CLAMP:
			return size - 1;
		}
	}
	return j;
}

// Halving 4 samples with the tent filter puts sample 0's centre at 0.5 with half width 2, so j
// runs from -2 to 3. The kernel gives 0, 0.25, 0.75, 0.75, 0.25, 0; dividing by the total of 2
// stores 0.125, 0.375, 0.375, 0.125.
std::unique_ptr<Resampler::ContributorLists> Resampler::build_contributors(int src_size, int dst_size, BoundaryOp op,
                                                                           Real (*func)(Real), Real support,
                                                                           Real filter_scale, Real src_ofs)
{
	const Real scale = Real(dst_size) / Real(src_size);
	const Real k = 1.0f / filter_scale;
	// Shrinking widens the kernel over the source so that every source sample counts.
	const bool minifying = scale < 1.0f;
	const Real half_width = minifying ? (support / scale) * filter_scale : support * filter_scale;
	const Real argument_scale = minifying ? scale * k : k;

	auto centre_of = [&](int i) { return (Real(i) + 0.5f) / scale - 0.5f + src_ofs; };
	auto left_of = [&](Real centre) { return int(std::floor(centre - half_width)); };
	auto right_of = [&](Real centre) { return int(std::ceil(centre + half_width)); };

	auto axis = std::make_unique<ContributorLists>();
	// The pool gets its full size up front, with room for zero weights, because the lists keep raw
	// pointers into it and later growth could move it.
	size_t pool_size = 0;
	for (int i = 0; i < dst_size; i++) {
		const Real centre = centre_of(i);
		pool_size += size_t(right_of(centre) - left_of(centre) + 1);
	}
	axis->pool.resize(pool_size);
	axis->lists.resize(size_t(dst_size));

	Contributor *next = axis->pool.data();
	for (int i = 0; i < dst_size; i++) {
		const Real centre = centre_of(i);
		const int left = left_of(centre);
		const int right = right_of(centre);

		Real total = 0.0f;
		for (int j = left; j <= right; j++)
			total += func(argument_scale * (centre - Real(j)));
		const Real norm = total != 0.0f ? 1.0f / total : 0.0f;

		ContributorList &list = axis->lists[size_t(i)];
		list.p = next;
		list.n = 0;
		Contributor *largest = nullptr;
		Real kept = 0.0f;
		for (int j = left; j <= right; j++) {
			const Real weight = norm * func(argument_scale * (centre - Real(j)));
			if (weight == 0.0f)
				continue;
			Contributor &c = *next++;
			c.weight = weight;
			c.pixel = uint32_t(boundary_index(j, src_size, op));
			if (!largest || weight > largest->weight)
				largest = &c;
			kept += weight;
			list.n++;
		}
		// One destination sample without weight is enough to give up the axis.
		if (!largest)
			return nullptr;
		// Rounding leaves the sum a little off 1; the largest weight takes the rest, so a
		// flat image stays flat.
		if (kept != 1.0f)
			largest->weight += 1.0f - kept;
	}
	assert(next <= axis->pool.data() + axis->pool.size());
	return axis;
}

Resampler::Resampler(int src_x, int src_y, int dst_x, int dst_y, BoundaryOp boundary_op, Real sample_low,
                     Real sample_high, const char *filter_name, const ContributorLists *borrowed_x,
                     const ContributorLists *borrowed_y, Real filter_x_scale, Real filter_y_scale, Real src_x_ofs,
                     Real src_y_ofs)
    : src_x(src_x), src_y(src_y), dst_x(dst_x), dst_y(dst_y), boundary_op(boundary_op), lo(sample_low), hi(sample_high)
{
	assert(src_x > 0 && src_y > 0 && dst_x > 0 && dst_y > 0);
	// Running out of memory becomes a status, so callers must check status() after constructing.
	try {
		construct(filter_name, borrowed_x, borrowed_y, filter_x_scale, filter_y_scale, src_x_ofs, src_y_ofs);
	} catch (const std::bad_alloc &) {
		m_status = STATUS_OUT_OF_MEMORY;
	}
}

Resampler::~Resampler() = default;

void Resampler::construct(const char *filter_name, const ContributorLists *borrowed_x,
                          const ContributorLists *borrowed_y, Real filter_x_scale, Real filter_y_scale, Real src_x_ofs,
                          Real src_y_ofs)
{
	dst_buf.resize(size_t(dst_x));

	if (!filter_name)
		filter_name = "lanczos4";
	const FilterEntry *filter = nullptr;
	for (int row = 0; row < filter_count() && !filter; row++)
		if (std::strcmp(filter_name, filter_entry(row)->name) == 0)
			filter = filter_entry(row);
	if (!filter) {
		m_status = STATUS_BAD_FILTER_NAME;
		return;
	}

	// Borrowed lists are used as they are: filter and scale have no effect on that axis, though an
	// unknown filter name has already failed above.
	clist_x = borrowed_x;
	if (!clist_x) {
		own_clist_x =
		    build_contributors(src_x, dst_x, boundary_op, filter->func, filter->support, filter_x_scale, src_x_ofs);
		clist_x = own_clist_x.get();
	}
	clist_y = borrowed_y;
	if (!clist_y) {
		own_clist_y =
		    build_contributors(src_y, dst_y, boundary_op, filter->func, filter->support, filter_y_scale, src_y_ofs);
		clist_y = own_clist_y.get();
	}
	if (!clist_x || !clist_y) {
		m_status = STATUS_OUT_OF_MEMORY;
		return;
	}

	src_y_count.resize(size_t(src_y));
	src_y_flag.resize(size_t(src_y));
	count_row_uses();
	choose_pass_order();
}

void Resampler::count_row_uses()
{
	std::fill(src_y_count.begin(), src_y_count.end(), 0);
	// Counts list entries, not rows: a row mapped back at an edge can appear twice in one list,
	// and resample_y takes off one per entry too.
	for (const ContributorList &list : clist_y->lists)
		for (uint32_t i = 0; i < list.n; i++)
			src_y_count[size_t(resampler_range_check(int(list.p[i].pixel), src_y))]++;
}

// Both orders give the same image; the cheaper is chosen by counting multiplications, with
// the y pass weighed by 4/3 for its scattered reads.
void Resampler::choose_pass_order()
{
	int64_t x_ops = 0, y_ops = 0;
	for (const ContributorList &list : clist_x->lists)
		x_ops += list.n;
	for (const ContributorList &list : clist_y->lists)
		y_ops += list.n;
	// For 4×4 to 2×2 with the tent filter each axis has 8 entries: 32 + 21 = 53 against 42 + 16 =
	// 58, so x goes first.
	const int64_t x_first = x_ops * src_y + (4 * y_ops * dst_x) / 3;
	const int64_t y_first = (4 * y_ops * src_x) / 3 + x_ops * dst_y;
	// On a tie the order that buffers the narrower rows wins.
	delay_x_resample = x_first > y_first || (x_first == y_first && src_x < dst_x);
	if (delay_x_resample) {
		intermediateWidth = src_x;
		tmp_buf.resize(size_t(intermediateWidth));
	} else {
		intermediateWidth = dst_x;
	}
}

// dst and src must not overlap, since source samples are read again after earlier outputs are
// written; hence tmp_buf for the delayed pass.
void Resampler::resample_x(Sample *dst, const Sample *src) const
{
	for (int i = 0; i < dst_x; i++) {
		const ContributorList &list = clist_x->lists[size_t(i)];
		Sample total = 0.0f;
		for (uint32_t j = 0; j < list.n; j++)
			total += src[list.p[j].pixel] * list.p[j].weight;
		dst[i] = total;
	}
}

Resampler::ScanRow *Resampler::find_free_slot()
{
	// A freed slot keeps its samples and needs no new allocation. Growing the buffer may move the
	// slots, so don't hold the returned pointer across calls.
	for (ScanRow &slot : scan_buf)
		if (slot.source_row == -1)
			return &slot;
	// The buffer grows to its limit only as far as rows actually wait at once.
	if (scan_buf.size() < size_t(MAX_BUFFERED_ROWS))
		return &scan_buf.emplace_back();
	return nullptr;
}

Resampler::ScanRow &Resampler::find_slot(int source_row)
{
	for (ScanRow &slot : scan_buf)
		if (slot.source_row == source_row)
			return slot;
	assert(!"a buffered source row is missing");
	return scan_buf.front();
}

bool Resampler::feed_line(const Sample *src)
{
	if (m_status != STATUS_OKAY || cur_src_y >= src_y)
		return false;
	if (src_y_count[size_t(cur_src_y)] == 0) {
		cur_src_y++;
		return true;
	}
	try {
		ScanRow *slot = find_free_slot();
		if (!slot) {
			m_status = STATUS_SCAN_BUFFER_FULL;
			return false;
		}
		// Allocation comes before the flag and source_row are set, so a failure leaves no row half
		// registered.
		if (slot->samples.empty())
			slot->samples.resize(size_t(intermediateWidth));
		src_y_flag[size_t(cur_src_y)] = 1;
		slot->source_row = cur_src_y;
		if (delay_x_resample)
			std::copy_n(src, src_x, slot->samples.data());
		else
			resample_x(slot->samples.data(), src);
	} catch (const std::bad_alloc &) {
		m_status = STATUS_OUT_OF_MEMORY;
		return false;
	}
	cur_src_y++;
	return true;
}

// When enlarging, one source row can complete several output rows, so fetch until null after each
// feed; rows left waiting hold their slots.
const Resampler::Sample *Resampler::fetch_line()
{
	if (m_status != STATUS_OKAY || cur_dst_y >= dst_y)
		return nullptr;
	const ContributorList &list = clist_y->lists[size_t(cur_dst_y)];
	// Everything is checked first, because resample_y uses up counts and frees slots, and cannot
	// be repeated for a row.
	for (uint32_t i = 0; i < list.n; i++)
		if (!src_y_flag[size_t(resampler_range_check(int(list.p[i].pixel), src_y))])
			return nullptr;
	resample_y(dst_buf.data());
	cur_dst_y++;
	return dst_buf.data();
}

void Resampler::resample_y(Sample *dst)
{
	Sample *target = delay_x_resample ? tmp_buf.data() : dst;
	const ContributorList &list = clist_y->lists[size_t(cur_dst_y)];
	for (uint32_t i = 0; i < list.n; i++) {
		const Contributor &c = list.p[i];
		ScanRow &slot = find_slot(int(c.pixel));
		const Sample *samples = slot.samples.data();
		// The first entry assigns, so the target needs no clearing between rows.
		if (i == 0)
			for (int k = 0; k < intermediateWidth; k++)
				target[k] = samples[k] * c.weight;
		else
			for (int k = 0; k < intermediateWidth; k++)
				target[k] += samples[k] * c.weight;
		// The last destination row that needs this source row frees its slot for reuse.
		if (--src_y_count[c.pixel] == 0) {
			src_y_flag[c.pixel] = 0;
			slot.source_row = -1;
		}
	}
	if (delay_x_resample)
		resample_x(dst, tmp_buf.data());
	clamp(dst);
}

void Resampler::clamp(Sample *samples) const
{
	// Equal bounds, the default, turn clamping off. Kernels with negative lobes, such as lanczos4,
	// can overshoot the input's range.
	if (!(lo < hi))
		return;
	for (int i = 0; i < dst_x; i++)
		samples[i] = std::clamp(samples[i], lo, hi);
}

void Resampler::reset_state()
{
	if (m_status != STATUS_OKAY)
		return;
	cur_src_y = 0;
	cur_dst_y = 0;
	// resample_y has counted these down, so a new image needs them built afresh.
	count_row_uses();
	std::fill(src_y_flag.begin(), src_y_flag.end(), 0);
	scan_buf.clear();
}

void Resampler::contributor_lists(const ContributorLists **x, const ContributorLists **y) const
{
	// These lists may themselves be borrowed; their owner must then outlive the next borrower too.
	if (x)
		*x = clist_x;
	if (y)
		*y = clist_y;
}
