#pragma once

#include "tasks/Task.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class UpdateActivity;

// Where an update comes from and what it must prove.
struct UpdateSource
{
	// The package; its signature is at the same address with ".sig" added.
	std::string url;
	// The offer's line that the signature covers (update_signature::SignedLine).
	std::string signedLine;
	// 64 hex digits; empty when the game was built without a key, which refuses every
	// package.
	std::string publicKeyHex;
	// Puts the new executable in place of the running one; does not return on success.
	// Non-zero when it failed.
	std::function<int(const char *data, unsigned length)> install;
};

// The client's current offer, from the update host, under the key the game was built with.
UpdateSource OfferedUpdateSource();

// Downloads the package, checks its size, magic and signature before it unpacks
// anything, and installs the executable it holds. The activity hears of the end; the
// progress window that owns the task only shows its status and progress.
class UpdateDownloadTask : public Task
{
public:
	UpdateDownloadTask(UpdateSource source, UpdateActivity *activity);

protected:
	bool Work() override;
	void DeliverDone() override;
	void DeliverError() override;

private:
	// What a failed step reports; empty when the step succeeded.
	using Failure = std::optional<std::string>;

	Failure Download(const std::string &url, std::vector<unsigned char> &body);
	Failure Unpack(std::span<const unsigned char> package, std::vector<char> &executable);
	Failure CheckOrigin(std::span<const unsigned char> package);
	Failure Install(const std::vector<char> &executable);
	void BeginStep(const std::string &status);
	bool Fail(const std::string &error);

	UpdateActivity *activity;
	UpdateSource source;
};
