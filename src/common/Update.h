#pragma once

#include <string>

// Applying a downloaded update: the new executable takes the place of the running one
// and is started in its stead. The data given here has already passed the download's
// integrity check.

// Writes the new executable beside the running one, makes it executable, renames it
// over the running one and starts it. Returns 1 on every failure, with the running
// executable untouched unless the rename had already succeeded; on success it does not
// return.
int InstallUpdate(const char *data, unsigned length);

// Called by the new program's first start after an update; nothing is left to do on
// this platform. Returns 0.
int FinishUpdate();

// Called after a failed InstallUpdate; nothing is left to do on this platform.
void CleanupUpdate();

// The file steps of InstallUpdate for the executable at path: write path + "-update",
// flush and close it, set its mode to 0755 and rename it over path. On any failure
// the new file is removed, path is left as it was and the result is false.
bool ReplaceExecutable(const std::string &path, const char *data, size_t length);
