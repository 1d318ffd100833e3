/*
 * Holds the one ShellState, built on the first call.
 */
#include "shell/ShellState.h"

ShellState &Shell()
{
	static ShellState state;
	return state;
}
