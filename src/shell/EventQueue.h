#pragma once

#include <SDL/SDL.h>

// Where the frame loop takes its events from. While a paste waits for its reply only
// clipboard traffic is served; every other event is held here, and the frame loop gets
// the held ones, in the order they came, before anything still waiting in SDL's queue.
void HoldEvent(const SDL_Event &event);

// The next event, held ones first; false when none is pending. Never blocks.
bool NextEvent(SDL_Event &event);

// Forgets every held event.
void DropHeldEvents();
