#include "client/SaveFile.h"

#include "client/Thumbnail.h"
#include "save/GameSave.h"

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
