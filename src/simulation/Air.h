#pragma once

#include "common/Geometry.h"

#include <cstdint>
#include <xmmintrin.h>

class Simulation;

// The air of the world on the cell grid: pressure, air velocity and the ambient heat of
// the air. Once a frame the frame start advances the flow and, while ambient heat is on,
// the heat; particles, tools, walls and fans push on it in between. Every pass reads only
// the previous pass's values: it writes scratch grids and copies them back, or writes a
// grid itself where each row reads only its own old values. So a pass's rows may be worked
// out in bands on the simulation's helper threads, and come out the same.
class AirField
{
public:
	enum Mode
	{
		modeOn = 0,
		modePressureOff = 1,
		modeVelocityOff = 2,
		modeOff = 3,
		modeNoUpdate = 4,
	};

	explicit AirField(Simulation &owner);

	// One frame of pressure and velocity; nothing in mode 4.
	void UpdateFlow();
	// One frame of the air's heat.
	void UpdateAmbientHeat();
	void ClearFlow();
	void ResetAmbientHeat();
	// Negates pressure and velocity, sign bit and all (0 becomes -0).
	void InvertFlow();
	// The particle part of the block maps, after a save has put particles down.
	void RebuildBlockMaps();

	Simulation &owner;
	int airMode = modeOn;
	// Kelvin; the rim of the heat grid is held at it.
	float ambientAirTemp = 295.15f;

	// Cells per frame along +x (right) and +y (down); pressure has no unit; heat in kelvin.
	float velocityX[YCELLS][XCELLS];
	float velocityY[YCELLS][XCELLS];
	float pressure[YCELLS][XCELLS];
	float heat[YCELLS][XCELLS];

	// Nonzero: the cell stops air.
	std::uint8_t blockAir[YCELLS][XCELLS];
	// The bit blockHeatWall stops the exchange of air heat; values below it count the
	// insulating particles seen in the cell, towards that bit.
	std::uint8_t blockHeat[YCELLS][XCELLS];
	static constexpr std::uint8_t blockHeatWall = 8;
	// The 64-bit words that hold one bit for each group of four cells of a row.
	static constexpr int groupWords = 2;

	// Gaussian blur, k[dy + 1][dx + 1] = exp(-2 (dx^2 + dy^2)) over the sum of all nine.
	float kernel[3][3];

private:
	void DampEdges();
	void PressureFromDivergence();
	void VelocityFromPressure();
	bool IsStill() const;
	bool RowHasFan(int y) const;
	// Whether row y of pressure and both velocities is all +0, bit for bit, as last noted.
	bool FlowAtRest(int y) const;
	void NoteRowAtRest(int y);
	void BlurAndAdvect();
	void BlurRow(int y);
	void BlurOpenRow(int y);
	void BlurRimRow(int y);
	void RedoCellsBesideBlocks(int y);
	void BlurFourBesideBlocks(int x, int y, const int (&rows)[3], const std::uint8_t *const (&blocks)[3]);
	void BlurCell(int x, int y);
	void AdvectRow(int y);
	void StillGroupsAround(int y, std::uint64_t (&groups)[groupWords]) const;
	void TraceLanesBackToWall(int x, int y, int lanes, __m128 dx, __m128 dy, __m128 &tx, __m128 &ty) const;
	void TraceBackToWall(int x, int y, float dx, float dy, float &tx, float &ty) const;
	void ResetHeatRim();
	// One row of the heat pass: each cell's blurred heat and air velocity.
	struct HeatRow
	{
		float heat[XCELLS];
		float velocityX[XCELLS];
		float velocityY[XCELLS];
	};
	// The y velocities a row of the heat pass reads lifted by warm air: the row above and the row itself (its cells
	// left of the one blurred). The rest it reads as the frame found them.
	struct LiftedRows
	{
		const float *above;
		const float *row;
	};
	void BlurAndAdvectHeat(int first, int end, bool buoyant);
	const float *LiftedRow(int y, bool buoyant, float *into) const;
	void BlurHeatRow(int y, const LiftedRows &lifted, HeatRow &row) const;
	void BlurHeatCell(int x, int y, const LiftedRows &lifted, HeatRow &row) const;
	void AdvectHeatRow(int y, const HeatRow &row);
	void RaiseBlockHeat(int cx, int cy);

	float velocityXNext[YCELLS][XCELLS];
	float velocityYNext[YCELLS][XCELLS];
	float pressureNext[YCELLS][XCELLS];
	float heatNext[YCELLS][XCELLS];
	// Whether each row of a grid is all +0, bit for bit: noted by the flow frame's first pass over the rows and kept up
	// to date by its passes until the blur, and read by nothing else. Each grid has notes of its own, so that a band
	// may note its rows of one grid while the others read theirs of another.
	bool velocityXAtRest[YCELLS];
	bool velocityYAtRest[YCELLS];
	bool pressureAtRest[YCELLS];
	// For each row but the last, the groups of four cells whose velocities the velocity pass left +0 (bit x / 4 % 64
	// of word x / 256 for the group from cell x).
	std::uint64_t velocityGroupsAtRest[YCELLS][groupWords];
	// The rows the last flow frame found at rest and left out, whose next rows it did not write.
	bool restingRows[YCELLS];
	// The heat pass's y velocity, lifted by warm air, until the pass is over.
	float liftedVelocityY[YCELLS][XCELLS];
};
