/*
 * Keeps held events in a function-local static deque, built on first use, filled at the back and
 * emptied from the front before SDL is polled.
 */
#include "shell/EventQueue.h"

#include <deque>

namespace
{
std::deque<SDL_Event> &HeldEvents()
{
	static std::deque<SDL_Event> events;
	return events;
}
} // namespace

void HoldEvent(const SDL_Event &event)
{
	HeldEvents().push_back(event);
}

bool NextEvent(SDL_Event &event)
{
	auto &held = HeldEvents();
	if (!held.empty()) {
		event = held.front();
		held.pop_front();
		return true;
	}
	return SDL_PollEvent(&event) == 1;
}

void DropHeldEvents()
{
	HeldEvents().clear();
}
