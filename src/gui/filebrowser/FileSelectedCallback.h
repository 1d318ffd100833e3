#pragma once

class SaveFile;

// Told which local save file the user chose in the file browser.
class FileSelectedCallback
{
public:
	virtual ~FileSelectedCallback() = default;
	// The callback owns the file from then on.
	virtual void FileSelected(SaveFile *) {}
};
