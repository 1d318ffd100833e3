#pragma once

#include "common/Geometry.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// One grid of the cell raster, 225 rows of 400 cells, read as grid->cells[y][x].
template<class T> struct CellGrid
{
	T cells[YCELLS][XCELLS];
};

struct FourierSolver;

// Newtonian gravity: particles deposit mass into a mass map during a frame, a worker
// thread turns a mass map into a field by a Fourier convolution, and once a frame the
// main thread trades its filled mass map for the worker's finished field. Gravity
// walls (wall 14) cut off regions that touch no border: those neither pull nor feel a
// pull. The field lags the mass by at least one frame, so the world is not
// reproducible while this runs; tests call WaitForWorker before each frame.
//
// Ownership of the grids: between exchanges the worker alone touches its side (the
// mass being solved, the last mass, its field, its copies of walls and mask), the main
// thread alone touches its own. The mutex guards the two flags and the exchange.
class NewtonianGravity
{
public:
	using FloatGrid = CellGrid<float>;
	using WallGrid = CellGrid<std::uint8_t>;
	using MaskGrid = CellGrid<std::uint32_t>;

	NewtonianGravity();
	~NewtonianGravity();
	NewtonianGravity(const NewtonianGravity &) = delete;
	NewtonianGravity &operator=(const NewtonianGravity &) = delete;

	// The owner's wall grid; read by UpdateMask and copied to the worker at exchanges.
	void SetWallInput(const std::uint8_t (*walls)[XCELLS]) { wallInput = walls; }

	// Starts (or restarts) the worker with a zero field.
	void StartWorker();
	// Ends the worker, if any, and zeroes the main side.
	void StopWorker();
	bool Enabled() const { return enabled; }

	// Once a frame while enabled: takes a finished field and hands over the mass of the
	// last frame, if the worker is ready; masks the field and empties the mass map.
	void ExchangeFrame();
	// Blocks until the worker has a result ready (returns at once when not enabled).
	void WaitForWorker();

	// Zeroes the main side and opens every cell (mask all ones).
	void Clear();
	// Recomputes which cells lie in regions closed off by gravity walls.
	void UpdateMask();

	// The main side's current grids; they change at every exchange that takes a field.
	float (*GravityX())[XCELLS] { return mainGravityX->cells; }
	float (*GravityY())[XCELLS] { return mainGravityY->cells; }
	float (*Magnitude())[XCELLS] { return mainMagnitude->cells; }
	float (*Mass())[XCELLS] { return mainMass->cells; }
	// All ones where gravity acts, 0 in closed regions and on gravity walls.
	const std::uint32_t (*Mask() const)[XCELLS] { return mask->cells; }

	// A unit mass pulls with 0.6673 / r^2 cells per frame squared at r cells.
	static constexpr float Constant = 1.8536111e-6f;

private:
	void ZeroMainSide();
	// Gives the worker its own copies of the walls and the mask; only while it waits.
	void HandOverInputs();
	void WorkerLoop();
	void PrepareKernel();
	void Compute();
	void ApplyMask(float (*grid)[XCELLS], const std::uint32_t (*bits)[XCELLS]);

	// Worker side.
	std::unique_ptr<FloatGrid> lastMass, solvingMass, workerGravityX, workerGravityY, workerMagnitude;
	std::unique_ptr<WallGrid> workerWalls, lastWalls;
	std::unique_ptr<MaskGrid> workerMask;
	bool resultChanged = false;
	std::unique_ptr<FourierSolver> solver;
	bool prepared = false;
	bool solverFailed = false;

	std::thread worker;
	std::mutex lock;
	std::condition_variable wake;
	bool resultReady = false;
	bool stopRequested = false;

	// Main side.
	std::unique_ptr<MaskGrid> mask;
	bool maskChanged = true;
	std::unique_ptr<FloatGrid> mainMass, mainMagnitude, mainGravityY, mainGravityX;
	const std::uint8_t (*wallInput)[XCELLS] = nullptr;
	bool enabled = false;

	// Scratch of UpdateMask, kept so that a rebuild allocates nothing.
	struct FloodFrame
	{
		int x1, x2, y, next;
		bool below;
	};
	std::vector<FloodFrame> maskFrames;
	std::unique_ptr<CellGrid<int>> regionOf;
	std::vector<std::uint8_t> regionOpen;
};
