#pragma once

#include <string>

class UpdateInfo;

// The texts of an update offer: the notification's line for an offer of that kind (empty
// for a kind the game does not know), the offered version, and the question asked before
// the updater runs.
std::string UpdateOfferText(int type);
std::string UpdateVersionText(const UpdateInfo &info);
std::string UpdateConfirmationText(const UpdateInfo &info);
