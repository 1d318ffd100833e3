#pragma once

#include <string>

// The two help texts of the online save dialogue, with highlighted phrases.
const std::string &PublishingInfoText();
const std::string &UploadRulesText();
