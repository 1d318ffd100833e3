#pragma once

#include "client/SaveFile.h"
#include "client/requestbroker/RequestListener.h"
#include "gui/interface/WindowActivity.h"

#include <memory>
#include <string>

class FileSavedCallback;
class PixelImage;

namespace ui
{
class Textbox;
}

// The "Save to computer:" dialogue: writes the world it is given to a file of the
// "Saves" folder under the name the player types, asking before it overwrites a file, and
// tells its opener which file it wrote. A thumbnail of the world shows while it is open.
class LocalSaveActivity : public WindowActivity, public RequestListener
{
public:
	// The file carries the world and, when one is open, the current file's name and path.
	// Takes the callback, which must not be null.
	LocalSaveActivity(const SaveFile &save, FileSavedCallback *callback);
	~LocalSaveActivity() override;

	// The "Save" button.
	virtual void Save();
	// Writes the world, with a local author record, to the path; reports a failure and
	// stays open, or tells the callback and exits.
	void WriteSaveFile(const std::string &path);

	void OnDraw() override;
	void OnResponseReady(RequestResult result, int identifier) override;

	static constexpr int Width = 220;
	static constexpr int Height = 200;

	class CancelAction;
	class SaveAction;

private:
	void StampAuthors(const std::string &path);

	SaveFile save;
	// The rendered world; null until the request broker delivers it.
	std::unique_ptr<PixelImage> thumbnail;
	ui::Textbox *filenameField;
	std::unique_ptr<FileSavedCallback> callback;
};
