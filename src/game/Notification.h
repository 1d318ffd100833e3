#pragma once

#include <string>

// One entry of the list shown above the world: a message, and what happens when the
// player clicks it. The game model owns the entries; removing one deletes it.
class Notification
{
public:
	explicit Notification(std::string message) : message(std::move(message)) {}
	virtual ~Notification() = default;
	virtual void Action() {}

	std::string message;
};
