#pragma once

#include <memory>
#include <string>

class GameSave;
class Thumbnail;

// The extension of a save file, on the player's disk and on the service's static host.
inline constexpr char SaveFileExtension[] = ".czv";

// The name a save file goes by in the save browser, the save dialogue and the bottom bar:
// "Saves/My.Save.czv" is "My.Save". Saving under it writes into the save folder.
std::string SaveFileDisplayName(const std::string &path);

// A save or stamp on the local disk. Screens hand each other copies, so that every
// holder owns its own save and picture.
class SaveFile
{
public:
	explicit SaveFile(std::string filename);
	SaveFile(const SaveFile &other);
	SaveFile &operator=(const SaveFile &) = delete;
	virtual ~SaveFile();

	std::string GetName() const { return filename; }
	void SetFileName(std::string name) { filename = std::move(name); }
	std::string GetDisplayName() const { return displayName; }
	void SetDisplayName(std::string name) { displayName = std::move(name); }
	std::string GetError() const { return loadingError; }
	void SetLoadingError(std::string error) { loadingError = std::move(error); }

	// Borrowed; null when the file did not load.
	GameSave *GetGameSave() const { return gameSave.get(); }
	void SetGameSave(std::unique_ptr<GameSave> save);
	Thumbnail *GetThumbnail() const { return thumbnail.get(); }
	void SetThumbnail(std::unique_ptr<Thumbnail> picture);

private:
	std::unique_ptr<Thumbnail> thumbnail;
	std::unique_ptr<GameSave> gameSave;
	std::string filename;
	std::string displayName;
	// Why the file did not load; empty otherwise.
	std::string loadingError;
};
