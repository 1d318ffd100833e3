#pragma once

class SaveFile;

// Told which file the local save dialogue has just written.
class FileSavedCallback
{
public:
	virtual ~FileSavedCallback() = default;
	// The dialogue keeps the file.
	virtual void FileSaved(SaveFile *) {}
};
