/*
 * Gives the interpreters a base that lets everything through. The event hooks ignore their
 * arguments and return true, so a derived class overrides just the ones it wants to watch or
 * swallow. Command refuses with -1 and leaves its reason in lastError, where GetLastError finds
 * it. Log hands its text to the game model, and GetPropertyOffset searches a fixed table taken
 * from the layout of Particle.
 */
#include "game/CommandInterface.h"

#include "game/GameModel.h"
#include "simulation/Particle.h"

#include <array>
#include <cstddef>

namespace
{
struct NamedField
{
	const char *name;
	// Counted in bytes from the start of a Particle.
	std::size_t offset;
	int format;
};

// The names scripts and the command language give the particle's fields. Flags have
// none; decoration answers to both spellings.
const std::array<NamedField, 14> namedFields{{
    {"type", offsetof(Particle, type), CommandInterface::FormatElement},
    {"life", offsetof(Particle, life), CommandInterface::FormatInt},
    {"ctype", offsetof(Particle, ctype), CommandInterface::FormatInt},
    {"temp", offsetof(Particle, temp), CommandInterface::FormatFloat},
    {"tmp2", offsetof(Particle, tmp2), CommandInterface::FormatInt},
    {"tmp", offsetof(Particle, tmp), CommandInterface::FormatInt},
    {"vy", offsetof(Particle, vy), CommandInterface::FormatFloat},
    {"vx", offsetof(Particle, vx), CommandInterface::FormatFloat},
    {"x", offsetof(Particle, x), CommandInterface::FormatFloat},
    {"y", offsetof(Particle, y), CommandInterface::FormatFloat},
    {"dcolor", offsetof(Particle, dcolour), CommandInterface::FormatInt},
    {"dcolour", offsetof(Particle, dcolour), CommandInterface::FormatInt},
    {"pavg0", offsetof(Particle, pavg0), CommandInterface::FormatFloat},
    {"pavg1", offsetof(Particle, pavg1), CommandInterface::FormatFloat},
}};
} // namespace

CommandInterface::CommandInterface(GameController *controller, GameModel *model) : model(model), controller(controller)
{}

CommandInterface::~CommandInterface() = default;

bool CommandInterface::OnActiveToolChanged(int, Tool *)
{
	return true;
}

bool CommandInterface::OnMouseMove(int, int, int, int)
{
	return true;
}

bool CommandInterface::OnMouseDown(int, int, unsigned)
{
	return true;
}

bool CommandInterface::OnMouseUp(int, int, unsigned, char)
{
	return true;
}

bool CommandInterface::OnMouseWheel(int, int, int)
{
	return true;
}

bool CommandInterface::OnKeyPress(int, char16_t, bool, bool, bool)
{
	return true;
}

bool CommandInterface::OnKeyRelease(int, char16_t, bool, bool, bool)
{
	return true;
}

bool CommandInterface::OnMouseTick()
{
	return true;
}

void CommandInterface::OnTick() {}

int CommandInterface::Command(const std::string &)
{
	lastError = "No interpreter";
	return -1;
}

std::string CommandInterface::FormatCommand(std::string command)
{
	return command;
}

void CommandInterface::Log(int kind, const std::string &message)
{
	// The second argument asks for the echo to standard output. Only LogNotice goes without it, so
	// a kind added later is echoed unless it is excluded here.
	model->Log(message, kind != LogNotice);
}

int CommandInterface::GetPropertyOffset(const std::string &name, int &format) const
{
	for (const NamedField &field : namedFields)
		if (name == field.name) {
			// Set only on a match, so a caller must check the result before it uses the format.
			// Compare with -1 rather than testing for zero, since a field at the very start of
			// Particle has offset 0.
			format = field.format;
			return int(field.offset);
		}
	return -1;
}
