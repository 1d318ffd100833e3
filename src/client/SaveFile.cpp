/*
 * Derives the shown name of a local save and copies such saves deeply, so that no two holders
 * share a GameSave or Thumbnail.
 */
#include "client/SaveFile.h"

#include "client/Thumbnail.h"
#include "save/GameSave.h"

std::string SaveFileDisplayName(const std::string &path)
{
	std::string name = path;
	const size_t slash = name.rfind('/');
	// A path that ends in "/" is kept whole, since nothing follows its last slash.
	if (slash != std::string::npos && slash + 1 < name.size())
		name = name.substr(slash + 1);
	const size_t dot = name.rfind('.');
	if (dot != std::string::npos)
		name = name.substr(0, dot);
	return name;
}

// The filename member is declared first, so it is copied before the name is moved from.
SaveFile::SaveFile(std::string name) : filename(name), displayName(std::move(name)) {}

SaveFile::SaveFile(const SaveFile &other)
    : thumbnail(other.thumbnail ? std::make_unique<Thumbnail>(*other.thumbnail) : nullptr),
      gameSave(other.gameSave ? std::make_unique<GameSave>(*other.gameSave) : nullptr), filename(other.filename),
      displayName(other.displayName), loadingError(other.loadingError)
{}

SaveFile::~SaveFile() = default;

void SaveFile::SetGameSave(std::unique_ptr<GameSave> save)
{
	gameSave = std::move(save);
}

void SaveFile::SetThumbnail(std::unique_ptr<Thumbnail> picture)
{
	thumbnail = std::move(picture);
}
