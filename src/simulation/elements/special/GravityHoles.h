#pragma once

#include "common/Numbers.h"

// How much mass a gravity hole adds to (or takes from) its cell of the Newtonian mass
// map each frame: its tmp in thousandths, within 0.1..51.2; 0.1 when tmp is 0.
inline float HoleMass(int tmp)
{
	return tmp ? ClampFloat(float(tmp * 0.001), 0.1f, 51.2f) : 0.1f;
}
