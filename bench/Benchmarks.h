#pragma once

// Registers the sweep, then every scene, in the order they run.
void RegisterBenchmarks();
