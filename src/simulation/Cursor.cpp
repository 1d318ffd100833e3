/*
 * Samples what the world holds at one pixel, switches the edge mode and repacks pairs of ints as
 * bytes. The sample is a copy, so later changes to the world do not reach it. Switching the edge
 * mode also rewrites the outermost ring of wall cells.
 */
#include "simulation/Cursor.h"

#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

CursorSample SampleAt(const Simulation &sim, int x, int y)
{
	CursorSample sample{};
	sample.x = x;
	sample.y = y;
	sample.particleCount = sim.particleCount;
	sample.inside = InWorld(x, y);
	// Outside the world the map lookups below would run past their arrays, so the remaining fields
	// stay zero.
	if (!sample.inside)
		return sample;

	const MapEntry entry = sim.photons[y][x] ? sim.photons[y][x] : sim.pmap[y][x];
	if (entry) {
		sample.slot = SlotOf(entry);
		sample.particle = sim.parts[sample.slot];
	}
	const int cx = x / CELL, cy = y / CELL;
	sample.wall = sim.wallMap[cy][cx];
	sample.pressure = sim.pressure[cy][cx];
	sample.ambientHeat = sim.ambientHeat[cy][cx];
	sample.velocityX = sim.velocityX[cy][cx];
	sample.velocityY = sim.velocityY[cy][cx];
	if (sim.newtonianGravity->Enabled()) {
		sample.gravityMagnitude = sim.gravityMagnitude[cy][cx];
		sample.gravityX = sim.gravityX[cy][cx];
		sample.gravityY = sim.gravityY[cy][cx];
	}
	return sample;
}

void Simulation::ApplyEdgeMode(int mode)
{
	if (mode != EDGE_VOID && mode != EDGE_SOLID && mode != EDGE_LOOP)
		mode = EDGE_VOID;
	edgeMode = mode;
	// Any mode but solid erases the border ring, including walls drawn there by hand.
	const std::uint8_t border = mode == EDGE_SOLID ? WL_WALL : WL_ERASE;
	for (int x = 0; x < XCELLS; x++)
		wallMap[0][x] = wallMap[YCELLS - 1][x] = border;
	for (int y = 1; y < YCELLS - 1; y++)
		wallMap[y][0] = wallMap[y][XCELLS - 1] = border;
}

void Simulation::UnpackOrbitBytes(int a, int b, int outA[4], int outB[4])
{
	for (int k = 0; k < 4; k++) {
		// Shifting as unsigned handles negative ints bit for bit: -1 gives 255 four times, and
		// 0x04030201 gives 1, 2, 3, 4.
		outA[k] = int((unsigned(a) >> (8 * k)) & 0xFF);
		outB[k] = int((unsigned(b) >> (8 * k)) & 0xFF);
	}
}

void Simulation::PackOrbitBytes(int &a, int &b, const int inA[4], const int inB[4])
{
	unsigned packedA = 0, packedB = 0;
	for (int k = 0; k < 4; k++) {
		packedA |= (unsigned(inA[k]) & 0xFF) << (8 * k);
		packedB |= (unsigned(inB[k]) & 0xFF) << (8 * k);
	}
	a = int(packedA);
	b = int(packedB);
}
