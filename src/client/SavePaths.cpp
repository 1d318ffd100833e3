/*
 * Builds the service's paths for a save from its numbers; save 12 gives "/12" plus the extension,
 * and with date 34 "/12_34", while date 0 adds no date part at all.
 */
#include "client/SavePaths.h"

#include "client/SaveFile.h"
#include "common/Text.h"

std::string SaveDataPath(int saveID, int saveDate)
{
	return "/" + IntegerToString(saveID) + (saveDate ? "_" + IntegerToString(saveDate) : "") + SaveFileExtension;
}

std::string SaveInfoPath(int saveID, int saveDate)
{
	return "/Browse/View.json?ID=" + IntegerToString(saveID) + (saveDate ? "&Date=" + IntegerToString(saveDate) : "");
}

std::string SaveCommentsPath(int saveID, int start, int count)
{
	return "/Browse/Comments.json?ID=" + IntegerToString(saveID) + "&Start=" + IntegerToString(start) +
	       "&Count=" + IntegerToString(count);
}
