/*
 * Turns a mass map into a gravity field on a worker thread, by multiplying the spectrum of the
 * mass with two precomputed kernel spectra and transforming back. The main thread and the worker
 * trade grids by swapping pointers in ExchangeFrame, which happens only while the worker sleeps
 * with resultReady set; clearing that flag sends it back to work. UpdateMask flood-fills the cells
 * between gravity walls into a bit mask, which blanks mass before a solve and the x and y fields
 * at each exchange. The worker sees walls and mask only as copies, so the main thread can edit its
 * own while a solve runs.
 */
#include "simulation/Gravity.h"

#include <fftw3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iostream>

namespace
{
// The convolution runs on a grid twice the field in each direction, with the mass in
// one quadrant, so that no mass reaches round the wrap of the transform.
constexpr int transformRows = 2 * YCELLS;                 // 450
constexpr int transformColumns = 2 * XCELLS;              // 800
// The spectrum of real input is conjugate-symmetric, so FFTW stores only 800 / 2 + 1 = 401 of its
// 800 columns.
constexpr int spectrumColumns = transformColumns / 2 + 1; // 401
constexpr std::size_t spaceSize = std::size_t(transformRows) * transformColumns;
constexpr std::size_t spectrumSize = std::size_t(transformRows) * spectrumColumns;
// FFTW's planner keeps process-wide state: two worlds planning at once must take turns.
// Executing a plan needs no lock.
std::mutex plannerLock;

template<class T> class FftwBuffer
{
public:
	// fftwf_malloc aligns the memory for FFTW's vector code and returns null on failure. Nothing
	// is thrown here, so Prepare checks every buffer before it plans.
	explicit FftwBuffer(std::size_t count) : data(static_cast<T *>(fftwf_malloc(sizeof(T) * count))) {}
	~FftwBuffer() { fftwf_free(data); }
	FftwBuffer(const FftwBuffer &) = delete;
	FftwBuffer &operator=(const FftwBuffer &) = delete;
	T *get() const { return data; }

private:
	T *data;
};

class FftwPlan
{
public:
	FftwPlan() = default;
	~FftwPlan() { Reset(); }
	FftwPlan(const FftwPlan &) = delete;
	FftwPlan &operator=(const FftwPlan &) = delete;
	// Destroys the plan held, if any, and takes ownership of the replacement. An empty holder
	// takes no lock, which is what lets Prepare call this while it holds plannerLock itself; on a
	// holder already filled, that would lock a non-recursive mutex twice.
	void Reset(fftwf_plan replacement = nullptr)
	{
		if (plan) {
			std::lock_guard guard(plannerLock);
			fftwf_destroy_plan(plan);
		}
		plan = replacement;
	}
	void Execute() const { fftwf_execute(plan); }
	explicit operator bool() const { return plan != nullptr; }

private:
	fftwf_plan plan = nullptr;
};

// Stops at the first cell that differs. Mass is compared with < and >, so a NaN on either side
// counts as no difference.
bool MassOrWallsDiffer(const float (*mass)[XCELLS], const float (*lastMass)[XCELLS],
                       const std::uint8_t (*walls)[XCELLS], const std::uint8_t (*lastWalls)[XCELLS])
{
	for (int y = 0; y < YCELLS; y++)
		for (int x = 0; x < XCELLS; x++)
			if (mass[y][x] < lastMass[y][x] || mass[y][x] > lastMass[y][x] || walls[y][x] != lastWalls[y][x])
				return true;
	return false;
}

constexpr int gravityWall = 14;
} // namespace

// The transforms, their buffers and the spectra of the two kernels (the x and y
// components of the pull of a unit mass).
struct FourierSolver
{
	FftwBuffer<float> massInput{spaceSize}, outputX{spaceSize}, outputY{spaceSize};
	FftwBuffer<fftwf_complex> kernelSpectrumX{spectrumSize}, kernelSpectrumY{spectrumSize};
	FftwBuffer<fftwf_complex> massSpectrum{spectrumSize}, spectrumX{spectrumSize}, spectrumY{spectrumSize};
	// The plans keep the addresses of the buffers above, so a buffer must not be replaced once
	// Prepare has run.
	FftwPlan massForward, backwardX, backwardY;

	bool Prepare();
	void Solve(const float (*mass)[XCELLS], float (*gravityX)[XCELLS], float (*gravityY)[XCELLS],
	           float (*magnitude)[XCELLS]);

private:
	bool BuffersAllocated() const;
	static void FillKernels(float *kernelX, float *kernelY);
};

bool FourierSolver::BuffersAllocated() const
{
	return massInput.get() && outputX.get() && outputY.get() && kernelSpectrumX.get() && kernelSpectrumY.get() &&
	       massSpectrum.get() && spectrumX.get() && spectrumY.get();
}

void FourierSolver::FillKernels(float *kernelX, float *kernelY)
{
	for (int i = 0; i < transformRows; i++)
		for (int j = 0; j < transformColumns; j++) {
			// The kernel's origin sits at row 225, column 400, and Solve shifts the mass by the
			// same amount, so the two shifts make one whole period and cancel. Mass at x = 10 lies
			// in column 410; for output column 13 it meets kernel column 13 - 410 + 800 = 403,
			// where dx = 3.
			const int dx = j - XCELLS, dy = i - YCELLS;
			float *cellX = &kernelX[i * transformColumns + j], *cellY = &kernelY[i * transformColumns + j];
			// A cell does not pull on itself, and the division below would be by zero.
			if (dx == 0 && dy == 0) {
				*cellX = *cellY = 0.0f;
				continue;
			}
			const float r = std::sqrt(static_cast<float>(double(dx) * dx + double(dy) * dy));
			// dx / r^3 is the direction dx / r times the strength 1 / r^2. For dx = 3, dy = 4, r
			// is 5 and inverseCube 0.008, so the x pull is -0.024 times Constant: negative, back
			// towards the mass.
			const double inverseCube = 1.0 / (double(r) * r * r);
			*cellX = static_cast<float>(static_cast<float>(dx * -NewtonianGravity::Constant) * inverseCube);
			*cellY = static_cast<float>(static_cast<float>(dy * -NewtonianGravity::Constant) * inverseCube);
		}
}

bool FourierSolver::Prepare()
{
	// Needed only until the kernel spectra exist; these arrays and the two forward plans below are
	// released on return.
	FftwBuffer<float> kernelX{spaceSize}, kernelY{spaceSize};
	if (!BuffersAllocated() || !kernelX.get() || !kernelY.get())
		return false;
	// Measuring plans overwrites their arrays, so every plan is made before any data.
	FftwPlan forwardX, forwardY;
	{
		std::lock_guard guard(plannerLock);
		forwardX.Reset(fftwf_plan_dft_r2c_2d(transformRows, transformColumns, kernelX.get(), kernelSpectrumX.get(), 0));
		forwardY.Reset(fftwf_plan_dft_r2c_2d(transformRows, transformColumns, kernelY.get(), kernelSpectrumY.get(), 0));
		massForward.Reset(
		    fftwf_plan_dft_r2c_2d(transformRows, transformColumns, massInput.get(), massSpectrum.get(), 0));
		backwardX.Reset(fftwf_plan_dft_c2r_2d(transformRows, transformColumns, spectrumX.get(), outputX.get(), 0));
		backwardY.Reset(fftwf_plan_dft_c2r_2d(transformRows, transformColumns, spectrumY.get(), outputY.get(), 0));
	}
	if (!forwardX || !forwardY || !massForward || !backwardX || !backwardY)
		return false;
	FillKernels(kernelX.get(), kernelY.get());
	forwardX.Execute();
	forwardY.Execute();
	// Solve rewrites one quadrant and the forward transform leaves its input intact, so the other
	// three quadrants stay zero from here on.
	std::fill_n(massInput.get(), spaceSize, 0.0f);
	return true;
}

void FourierSolver::Solve(const float (*mass)[XCELLS], float (*gravityX)[XCELLS], float (*gravityY)[XCELLS],
                          float (*magnitude)[XCELLS])
{
	for (int y = 0; y < YCELLS; y++)
		std::copy_n(mass[y], XCELLS, &massInput.get()[(y + YCELLS) * transformColumns + XCELLS]);
	massForward.Execute();
	// Convolution is a product of spectra. The transforms are left unnormalised: the
	// constant of the kernel already carries the factor of 800 x 450 they add.
	for (std::size_t k = 0; k < spectrumSize; k++) {
		const float re = massSpectrum.get()[k][0], im = massSpectrum.get()[k][1];
		const float kxr = kernelSpectrumX.get()[k][0], kxi = kernelSpectrumX.get()[k][1];
		const float kyr = kernelSpectrumY.get()[k][0], kyi = kernelSpectrumY.get()[k][1];
		spectrumX.get()[k][0] = re * kxr - im * kxi;
		spectrumX.get()[k][1] = re * kxi + im * kxr;
		spectrumY.get()[k][0] = re * kyr - im * kyi;
		spectrumY.get()[k][1] = re * kyi + im * kyr;
	}
	// A complex-to-real transform in two dimensions overwrites its input. spectrumX and spectrumY
	// are therefore scratch, rebuilt by every solve, while the kernel spectra are only read.
	backwardX.Execute();
	backwardY.Execute();
	for (int y = 0; y < YCELLS; y++)
		for (int x = 0; x < XCELLS; x++) {
			const float gx = outputX.get()[y * transformColumns + x];
			const float gy = outputY.get()[y * transformColumns + x];
			gravityX[y][x] = gx;
			gravityY[y][x] = gy;
			magnitude[y][x] = std::sqrt(static_cast<float>(double(gx) * gx + double(gy) * gy));
		}
}

// make_unique zeroes each grid, the mask included, and a zero mask closes every cell: the field is
// blanked until Clear or UpdateMask has run.
NewtonianGravity::NewtonianGravity()
    : lastMass(std::make_unique<FloatGrid>()), solvingMass(std::make_unique<FloatGrid>()),
      workerGravityX(std::make_unique<FloatGrid>()), workerGravityY(std::make_unique<FloatGrid>()),
      workerMagnitude(std::make_unique<FloatGrid>()), workerWalls(std::make_unique<WallGrid>()),
      lastWalls(std::make_unique<WallGrid>()), workerMask(std::make_unique<MaskGrid>()),
      mask(std::make_unique<MaskGrid>()), mainMass(std::make_unique<FloatGrid>()),
      mainMagnitude(std::make_unique<FloatGrid>()), mainGravityY(std::make_unique<FloatGrid>()),
      mainGravityX(std::make_unique<FloatGrid>()), regionOf(std::make_unique<CellGrid<int>>())
{}

// Defined here, where FourierSolver is a complete type, as the unique_ptr to it requires. The
// thread must be joined before the members it uses are destroyed.
NewtonianGravity::~NewtonianGravity()
{
	StopWorker();
}

void NewtonianGravity::ZeroMainSide()
{
	*mainGravityX = {};
	*mainGravityY = {};
	*mainMagnitude = {};
	*mainMass = {};
}

void NewtonianGravity::StartWorker()
{
	if (enabled)
		StopWorker();
	// No worker exists at this point, so the flags and the worker's grids can be written without
	// the lock. Setting maskChanged forces a mask copy even if the mask is unchanged since the
	// last run.
	stopRequested = false;
	resultReady = false;
	maskChanged = true;
	HandOverInputs();
	worker = std::thread(&NewtonianGravity::WorkerLoop, this);
	enabled = true;
	ZeroMainSide();
}

void NewtonianGravity::StopWorker()
{
	if (enabled) {
		{
			std::lock_guard guard(lock);
			// Set under the lock, so that the worker cannot test the flag, miss the notification
			// and then sleep for good. A worker in the middle of a solve finishes it first, and
			// join waits for that.
			stopRequested = true;
		}
		wake.notify_all();
		worker.join();
		enabled = false;
	}
	ZeroMainSide();
}

// Called with the worker either not yet started or asleep under the lock; at other times it would
// change the walls and mask in the middle of a solve.
void NewtonianGravity::HandOverInputs()
{
	if (wallInput)
		std::memcpy(workerWalls->cells, wallInput, sizeof(workerWalls->cells));
	else
		*workerWalls = {};
	if (maskChanged) {
		*workerMask = *mask;
		maskChanged = false;
	}
}

void NewtonianGravity::ExchangeFrame()
{
	{
		std::lock_guard guard(lock);
		// If the worker is still busy, the main side keeps its old field and this frame's mass is
		// dropped when the mass map is emptied below.
		if (resultReady) {
			if (resultChanged) {
				std::swap(mainGravityY, workerGravityY);
				std::swap(mainGravityX, workerGravityX);
				std::swap(mainMagnitude, workerMagnitude);
			}
			// The worker gets the filled map; the main side gets back the one already solved,
			// which is emptied at the end of this method.
			std::swap(mainMass, solvingMass);
			HandOverInputs();
			resultReady = false;
			wake.notify_all();
		}
	}
	// The mask may have changed since the worker took its copy, and an old field may be kept for
	// several frames, so the current mask is applied every time.
	ApplyMask(mainGravityX->cells, mask->cells);
	ApplyMask(mainGravityY->cells, mask->cells);
	*mainMass = {};
}

void NewtonianGravity::WaitForWorker()
{
	if (!enabled)
		return;
	std::unique_lock guard(lock);
	// Only ExchangeFrame clears the flag again during a run, so a second call before the next
	// exchange returns at once.
	wake.wait(guard, [this] { return resultReady; });
}

void NewtonianGravity::Clear()
{
	ZeroMainSide();
	std::fill_n(&mask->cells[0][0], XCELLS * YCELLS, ~0u);
	maskChanged = true;
}

void NewtonianGravity::ApplyMask(float (*grid)[XCELLS], const std::uint32_t (*bits)[XCELLS])
{
	// Works on the bits: a mask of ~0u keeps a value exactly, and 0 turns any value, NaN included,
	// into +0.
	for (int y = 0; y < YCELLS; y++)
		for (int x = 0; x < XCELLS; x++)
			grid[y][x] = std::bit_cast<float>(std::bit_cast<std::uint32_t>(grid[y][x]) & bits[y][x]);
}

void NewtonianGravity::WorkerLoop()
{
	*lastMass = {};
	*solvingMass = {};
	*workerGravityX = {};
	*workerGravityY = {};
	*workerMagnitude = {};
	// Both flags outlive a restart, so plans and kernels are made once per object and a failed
	// attempt is not repeated. Running here keeps the slow planning off the main thread.
	if (!prepared && !solverFailed)
		PrepareKernel();
	for (;;) {
		Compute();
		std::unique_lock guard(lock);
		resultReady = true;
		wake.notify_all();
		// The wait releases the lock, and only from then on can ExchangeFrame swap the grids. The
		// condition also covers a stop requested during the solve, which is seen without sleeping.
		wake.wait(guard, [this] { return !resultReady || stopRequested; });
		if (stopRequested)
			return;
	}
}

void NewtonianGravity::PrepareKernel()
{
	auto fresh = std::make_unique<FourierSolver>();
	if (!fresh->Prepare()) {
		std::cerr << "Newtonian gravity is off: the Fourier transform buffers or plans could not be made" << std::endl;
		solverFailed = true;
		return;
	}
	solver = std::move(fresh);
	prepared = true;
}

void NewtonianGravity::Compute()
{
	// With the same mass and walls the field would come out the same, so the transforms are
	// skipped and ExchangeFrame leaves the field grids unswapped.
	if (!MassOrWallsDiffer(solvingMass->cells, lastMass->cells, workerWalls->cells, lastWalls->cells)) {
		resultChanged = false;
	} else {
		// Without a solver the field stays zero: there is nothing new to publish.
		resultChanged = prepared;
		// Mass in closed regions is removed before the solve, so it pulls on nothing outside.
		ApplyMask(solvingMass->cells, workerMask->cells);
		if (prepared)
			solver->Solve(solvingMass->cells, workerGravityX->cells, workerGravityY->cells, workerMagnitude->cells);
	}
	*lastMass = *solvingMass;
	*lastWalls = *workerWalls;
}

// A region of cells free of gravity walls is open when one of the flood calls that
// built it started on the border. The flood is the recursive row fill run with an
// explicit stack, visiting its calls in the recursive order: which cells start calls
// decides whether a region counts as open.
void NewtonianGravity::UpdateMask()
{
	// Without a wall grid every cell is free: the first flood starts at (0, 0), on the border, and
	// opens the whole field.
	const auto isFree = [this](int x, int y) { return !wallInput || wallInput[y][x] != gravityWall; };
	auto &region = regionOf->cells;
	std::fill_n(&region[0][0], XCELLS * YCELLS, -1);
	regionOpen.clear();

	const auto fillable = [&](int x, int y) { return isFree(x, y) && region[y][x] < 0; };
	// Fills the free run around a start cell that must itself be fillable, and pushes a frame to
	// scan the rows above and below it. Only the start cell is tested for the border, not the rest
	// of the run.
	const auto enter = [&](int x, int y, int id) {
		if (x == 0 || y == 0 || x == XCELLS - 1 || y == YCELLS - 1)
			regionOpen[id] = 1;
		int x1 = x, x2 = x;
		while (x1 > 0 && fillable(x1 - 1, y))
			x1--;
		while (x2 < XCELLS - 1 && fillable(x2 + 1, y))
			x2++;
		for (int i = x1; i <= x2; i++)
			region[y][i] = id;
		maskFrames.push_back({x1, x2, y, x1, false});
	};

	for (int x = 0; x < XCELLS; x++)
		for (int y = 0; y < YCELLS; y++) {
			if (!fillable(x, y))
				continue;
			const int id = int(regionOpen.size());
			regionOpen.push_back(0);
			enter(x, y, id);
			while (!maskFrames.empty()) {
				FloodFrame &frame = maskFrames.back();
				const int row = frame.below ? frame.y + 1 : frame.y - 1;
				if (row >= 0 && row < YCELLS) {
					// Resumes where the last child call left off. With a parent run of 2 to 8 and
					// a wall at 5 in this row, the first child starts at 2 and next becomes 3; on
					// return 3 and 4 are taken, 5 is a wall, and the second child starts at 6.
					int i = frame.next;
					while (i <= frame.x2 && !fillable(i, row))
						i++;
					if (i <= frame.x2) {
						frame.next = i + 1;
						enter(i, row, id); // may move the frames: frame is not used after this
						continue;
					}
				}
				// The row above is exhausted, so the same run is scanned again from its left end
				// for the row below; after that the frame is done.
				if (!frame.below) {
					frame.below = true;
					frame.next = frame.x1;
					continue;
				}
				maskFrames.pop_back();
			}
		}

	// Wall cells still hold -1. That is tested first, so they get 0 and never index regionOpen.
	for (int y = 0; y < YCELLS; y++)
		for (int x = 0; x < XCELLS; x++)
			mask->cells[y][x] = region[y][x] >= 0 && regionOpen[region[y][x]] ? ~0u : 0u;
	maskChanged = true;
}
