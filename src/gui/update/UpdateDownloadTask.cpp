/*
 * Fetches an update package, checks it, unpacks it in memory and hands the executable to the
 * installer. Work runs the steps in order and stops at the first Failure, which Fail reports; an
 * empty Failure means go on. Unpack itself checks the header, then the signature, and only then
 * decompresses. The outcome reaches the activity through DeliverDone or DeliverError.
 */
#include "gui/update/UpdateDownloadTask.h"

#include "client/Client.h"
#include "client/http/HTTP.h"
#include "common/Update.h"
#include "gui/update/UpdateActivity.h"
#include "gui/update/UpdatePackage.h"
#include "gui/update/UpdateSignature.h"

#include <chrono>
#include <thread>

namespace
{
// Between looks at a download that has nothing new; a package takes many seconds anyway.
constexpr auto pollPause = std::chrono::milliseconds(10);
const std::string corrupted = "Downloaded update is corrupted\n";

int PercentReceived(const HTTPConnection &connection)
{
	int total = 0, received = 0;
	http_request_progress(connection, &total, &received);
	// The division is done in double because received * 100 would overflow an int past about 21
	// MB. 3,000,000 of 12,000,000 gives 25; with no total known the result is -1, which BeginStep
	// also uses for a moving bar.
	return total > 0 ? int(double(received) / total * 100) : -1;
}

// The copy lets the bytes outlive the response buffer, which belongs to a local of the caller.
std::vector<unsigned char> BytesOf(const MallocString &data, int length)
{
	const auto *bytes = reinterpret_cast<const unsigned char *>(data.get());
	return {bytes, bytes + length};
}
} // namespace

UpdateSource OfferedUpdateSource()
{
	Client &client = Client::Ref();
	const UpdateInfo offer = client.GetUpdateInfo();
	return {"http://" + client.UpdateHost() + "/QZB" + offer.File, update_signature::SignedLine(offer),
	        update_signature::BuiltInPublicKey(), InstallUpdate};
}

UpdateDownloadTask::UpdateDownloadTask(UpdateSource source, UpdateActivity *activity)
    : activity(activity), source(std::move(source))
{}

bool UpdateDownloadTask::Work()
{
	BeginStep("Downloading update");
	std::vector<unsigned char> package;
	if (Failure failure = Download(source.url, package))
		return Fail(*failure);

	BeginStep("Unpacking update");
	std::vector<char> executable;
	// Header, signature and decompression failures all share the "corrupted" prefix, with the
	// specific reason on the second line.
	if (Failure failure = Unpack(package, executable))
		return Fail(corrupted + *failure);

	BeginStep("Applying update");
	if (Failure failure = Install(executable))
		return Fail(*failure);
	return true;
}

UpdateDownloadTask::Failure UpdateDownloadTask::Download(const std::string &url, std::vector<unsigned char> &body)
{
	std::unique_ptr<HTTPConnection> connection = http_request_begin(nullptr, url, nullptr, 0, false);
	while (!http_request_advance(*connection)) {
		ReportProgress(PercentReceived(*connection));
		std::this_thread::sleep_for(pollPause);
	}
	int status = 0, length = 0;
	const MallocString data = http_request_finish(connection, &status, &length);
	// Checked before the body, so the text of an error page is not taken for a package.
	if (status != 200)
		return "Could not download update: Server responded with Status " + std::to_string(status);
	if (!data || length <= 0)
		return "Server did not return any data";
	body = BytesOf(data, length);
	return std::nullopt;
}

// The size the package declares is allocated only once the package has proved itself.
UpdateDownloadTask::Failure UpdateDownloadTask::Unpack(std::span<const unsigned char> package,
                                                       std::vector<char> &executable)
{
	if (Failure failure = update_package::CheckHeader(package))
		return failure;
	if (Failure failure = CheckOrigin(package))
		return failure;
	return update_package::Unpack(package, executable);
}

UpdateDownloadTask::Failure UpdateDownloadTask::CheckOrigin(std::span<const unsigned char> package)
{
	std::vector<unsigned char> signature;
	// With no key nothing is fetched, as Verify refuses an empty key before it looks at the
	// signature.
	if (!source.publicKeyHex.empty()) {
		int status = 0, length = 0;
		const MallocString data = http_get(source.url + ".sig", &status, &length);
		// A failed fetch is not reported by itself: the signature stays empty and Verify refuses
		// it by its length.
		if (status == 200 && data && length > 0)
			signature = BytesOf(data, length);
	}
	return update_signature::Verify(package, signature, source.signedLine, source.publicKeyHex);
}

// The next start finishes the update when it finds the mark in the preferences file.
UpdateDownloadTask::Failure UpdateDownloadTask::Install(const std::vector<char> &executable)
{
	Client &client = Client::Ref();
	// Set and written before installing, because a successful install does not return and nothing
	// after it would run.
	client.SetPref("version.update", true);
	client.WritePrefs();
	if (source.install(executable.data(), unsigned(executable.size())) == 0)
		return std::nullopt;
	client.SetPref("version.update", false);
	CleanupUpdate();
	return "Update failed - try downloading a new version.";
}

// Each step shows its name, and a moving bar until it knows how far it has come.
void UpdateDownloadTask::BeginStep(const std::string &status)
{
	ReportStatus(status);
	ReportProgress(-1);
}

bool UpdateDownloadTask::Fail(const std::string &error)
{
	ReportError(error);
	return false;
}

void UpdateDownloadTask::DeliverDone()
{
	activity->NotifyDone(this);
}

void UpdateDownloadTask::DeliverError()
{
	activity->NotifyError(this);
}
