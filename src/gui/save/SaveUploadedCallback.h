#pragma once

class SaveInfo;

// Told the record of a save as the online service took it, once an upload has finished.
class SaveUploadedCallback
{
public:
	virtual ~SaveUploadedCallback() = default;
	virtual void SaveUploaded(SaveInfo &) {}
};
