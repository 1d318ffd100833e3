#pragma once

// Registers the sweep, then every scene, in the order they run. A brief run times only a few frames of each, enough
// to print the table and the hashes quickly, not to measure.
void RegisterBenchmarks(bool brief);
