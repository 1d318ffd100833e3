#pragma once

#include "simulation/elements/ElementList.h"

// Metals, silicon, electrodes, noble gas and iron warm by 10 K each time they take a
// spark, while they are below this temperature and heat is simulated.
constexpr float SPARK_WARMING_LIMIT = 663.0f;

constexpr bool WarmsWhenSparked(int type)
{
	switch (type) {
	case PT_METL:
	case PT_BMTL:
	case PT_BRMT:
	case PT_PSCN:
	case PT_NSCN:
	case PT_ETRD:
	case PT_NBLE:
	case PT_IRON:
		return true;
	default:
		return false;
	}
}
