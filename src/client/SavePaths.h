#pragma once

#include <string>

// Where the service keeps the pieces of an online save. A date of 0 names the save's
// latest version.

// The save's world, on the static-content host.
std::string SaveDataPath(int saveID, int saveDate);
// The save's record, on the main service host.
std::string SaveInfoPath(int saveID, int saveDate);
// count comments from the start'th on, newest first, on the main service host.
std::string SaveCommentsPath(int saveID, int start, int count);
