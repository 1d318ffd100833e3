#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Checks, where assertions are on, that v lies in 0..h-1, and gives it back.
int resampler_range_check(int v, int h);

// Scales one channel of float samples from src_x × src_y to dst_x × dst_y with a separable
// filter, one row in and one row out at a time: feed source rows in order with feed_line
// and take each destination row with fetch_line as soon as its source rows have arrived.
// Only the rows some destination row still needs are kept. Several resamplers of the same
// geometry (one per colour channel) can share one set of contributor lists.
class Resampler
{
public:
	typedef float Real;
	typedef float Sample;

	// One source sample's share of a destination sample. Indices and counts are 32-bit so
	// that images wider than 65535 samples, or strongly shrunk, stay correct.
	struct Contributor
	{
		Real weight;
		uint32_t pixel;
	};

	struct ContributorList
	{
		uint32_t n;
		const Contributor *p;
	};

	// The lists of one axis, one per destination sample, all pointing into one pool.
	struct ContributorLists
	{
		std::vector<ContributorList> lists;
		std::vector<Contributor> pool;
	};

	enum BoundaryOp
	{
		BOUNDARY_WRAP = 0,
		BOUNDARY_REFLECT = 1,
		BOUNDARY_CLAMP = 2
	};

	enum Status
	{
		STATUS_OKAY = 0,
		STATUS_OUT_OF_MEMORY = 1,
		STATUS_BAD_FILTER_NAME = 2,
		STATUS_SCAN_BUFFER_FULL = 3
	};

	struct FilterEntry
	{
		const char *name;
		Real (*func)(Real t);
		Real support; // the kernel is 0 outside -support..support
	};

	// Source rows that may wait at once for the destination rows that need them.
	static constexpr int MAX_BUFFERED_ROWS = 16384;

	// Sizes must be at least 1. A null filter name means "lanczos4". When sample_low <
	// sample_high every output sample is clamped to that range. Borrowed contributor lists
	// (from contributor_lists of a resampler of the same geometry) must outlive this one.
	// The filter scales widen (above 1) or narrow the kernels; the offsets shift the source.
	Resampler(int src_x, int src_y, int dst_x, int dst_y, BoundaryOp boundary_op = BOUNDARY_CLAMP,
	          Real sample_low = 0.0f, Real sample_high = 0.0f, const char *filter_name = nullptr,
	          const ContributorLists *borrowed_x = nullptr, const ContributorLists *borrowed_y = nullptr,
	          Real filter_x_scale = 1.0f, Real filter_y_scale = 1.0f, Real src_x_ofs = 0.0f, Real src_y_ofs = 0.0f);
	Resampler(const Resampler &) = delete;
	Resampler &operator=(const Resampler &) = delete;
	~Resampler();

	Status status() const { return m_status; }

	// True when the row was taken, or skipped because no destination row needs it; false
	// once all src_y rows were given or on a failure (the status says which).
	bool feed_line(const Sample *src);
	// The next destination row of dst_x samples, valid until the next call; null while
	// source rows are missing and after the last row.
	const Sample *fetch_line();
	// Back to the first source and destination row, for another image of this geometry.
	void reset_state();

	// This resampler's lists, for another resampler to borrow.
	void contributor_lists(const ContributorLists **x, const ContributorLists **y) const;

	static int filter_count();
	// The filter table's row, or null outside 0..filter_count()-1.
	static const FilterEntry *filter_entry(int row);

	// Maps a source index outside 0..size-1 back inside it.
	static int boundary_index(int j, int size, BoundaryOp boundary_op);
	// The lists of one axis; null when no destination sample gets any weight.
	static std::unique_ptr<ContributorLists> build_contributors(int src_size, int dst_size, BoundaryOp boundary_op,
	                                                            Real (*func)(Real), Real support, Real filter_scale,
	                                                            Real src_ofs);

private:
	struct ScanRow
	{
		int source_row = -1; // -1: the slot is free
		std::vector<Sample> samples;
	};

	void construct(const char *filter_name, const ContributorLists *borrowed_x, const ContributorLists *borrowed_y,
	               Real filter_x_scale, Real filter_y_scale, Real src_x_ofs, Real src_y_ofs);
	void count_row_uses();
	void choose_pass_order();
	void resample_x(Sample *dst, const Sample *src) const;
	void resample_y(Sample *dst);
	ScanRow *find_free_slot();
	ScanRow &find_slot(int source_row);
	void clamp(Sample *samples) const;

	// Width of the rows kept between the passes: src_x when the x pass waits for the y
	// pass, dst_x when it runs as each row arrives.
	int intermediateWidth = 0;
	int src_x, src_y, dst_x, dst_y;
	BoundaryOp boundary_op;

	std::vector<Sample> dst_buf;
	std::vector<Sample> tmp_buf; // only when the x pass is delayed

	std::unique_ptr<ContributorLists> own_clist_x;
	std::unique_ptr<ContributorLists> own_clist_y;
	const ContributorLists *clist_x = nullptr;
	const ContributorLists *clist_y = nullptr;

	bool delay_x_resample = false;

	// Per source row: how many destination rows still need it, and whether it is buffered.
	std::vector<int> src_y_count;
	std::vector<unsigned char> src_y_flag;

	std::vector<ScanRow> scan_buf;

	int cur_src_y = 0;
	int cur_dst_y = 0;
	Status m_status = STATUS_OKAY;

	Real lo, hi;
};
