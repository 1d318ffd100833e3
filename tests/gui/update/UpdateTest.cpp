/*
 * Runs the updater from download to replaced file, with a scripted service, freshly generated
 * signing keys and a small shell script as the installed program. A test builds a package, signs
 * the offer's line together with it, queues the replies and calls RunUpdater, which ends when the
 * program stops or after it has answered a failure prompt. The outcome is read from the
 * executable, the "version.update" preference and the requests received. Other tests call the
 * signature and package functions directly, one of them on files made by the signing script.
 */
#include "common/Update.h"
#include "common/Geometry.h"
#include "common/Platform.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/interface/Button.h"
#include "gui/update/UpdateActivity.h"
#include "gui/update/UpdatePackage.h"
#include "gui/update/UpdateSignature.h"
#include "support/OnlineScreenTest.h"

#include <bzlib.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <json/json.h>
#include <sodium.h>
#include <sys/stat.h>

namespace
{
const std::string packagePath = "/QZB/build-42.bin";
// Both programs are 29 bytes long, so only their content tells which one is installed.
const std::string newProgram = "#!/bin/sh\necho the new build\n";
const std::string oldProgram = "#!/bin/sh\necho the old build\n";

// A file that cannot be opened reads as "", which equals neither program.
std::string ReadWhole(const std::string &path)
{
	std::ifstream file(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(file), {});
}

// The mark as the preferences file on disk holds it.
bool UpdateMarkedInFile()
{
	// A missing or malformed file fails to parse and counts as unmarked, as does a file without
	// the entry.
	Json::Value document;
	std::ifstream file("quazel.pref");
	return Json::parseFromStream(Json::CharReaderBuilder(), file, &document, nullptr) &&
	       Client::GetPref(document, "version.update", false).asBool();
}

std::string Compressed(const std::string &data)
{
	// The bzip2 library asks for room of one percent more than the input plus 600 bytes, so that
	// data which does not shrink still fits: 29 bytes get a buffer of 629.
	std::string out(data.size() + data.size() / 100 + 600, '\0');
	// Goes in as the room available and comes back as the bytes written, to which the buffer is
	// then cut.
	unsigned int length = unsigned(out.size());
	EXPECT_EQ(
	    BZ2_bzBuffToBuffCompress(out.data(), &length, const_cast<char *>(data.data()), unsigned(data.size()), 9, 0, 0),
	    BZ_OK);
	out.resize(length);
	return out;
}

// "BuTT", the declared size little-endian, the stream.
std::string Package(const std::string &executable, std::uint32_t declared)
{
	// The declared size is independent of the real one, so a test can make a package that lies
	// about it.
	std::string package = "BuTT";
	// Lowest byte first: 29 becomes 1D 00 00 00, which with the tag makes a header of 8 bytes.
	for (int shift = 0; shift < 32; shift += 8)
		package += char((declared >> shift) & 0xFF);
	return package + Compressed(executable);
}

std::string Package(const std::string &executable)
{
	return Package(executable, std::uint32_t(executable.size()));
}

struct KeyPair
{
	unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
	unsigned char secretKey[crypto_sign_SECRETKEYBYTES];

	KeyPair()
	{
		// The library must be initialised before keys are made. It returns 1 when that was done
		// already and -1 on failure, hence the comparison with 0.
		EXPECT_GE(sodium_init(), 0);
		crypto_sign_keypair(publicKey, secretKey);
	}

	std::string PublicHex() const
	{
		// Two digits for each byte and the closing zero: 32 bytes need 65 characters.
		char hex[2 * crypto_sign_PUBLICKEYBYTES + 1];
		sodium_bin2hex(hex, sizeof hex, publicKey, sizeof publicKey);
		return hex;
	}

	// The line and the package are signed as one message, line first, so a signature holds only
	// for that package under that offer.
	std::string Sign(const std::string &line, const std::string &package) const
	{
		const std::string message = line + package;
		unsigned char signature[crypto_sign_BYTES];
		crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char *>(message.data()),
		                     message.size(), secretKey);
		// The length is given because a signature may contain zero bytes, which would end a plain
		// C string.
		return std::string(reinterpret_cast<const char *>(signature), sizeof signature);
	}
};

class UpdateTest : public OnlineScreenTest
{
protected:
	void SetUp() override
	{
		OnlineScreenTest::SetUp();
		executable = (scratch / "quazelbox-copy").string();
		std::ofstream(executable, std::ios::binary) << oldProgram;
		// A mode the installed file is checked for later, so it must be set explicitly instead of
		// left to the umask.
		chmod(executable.c_str(), 0755);
		// Cleared in memory and then on disk, so a mark found afterwards was set during the test.
		Client::Ref().SetPref("version.update", false);
		Client::Ref().WritePrefs();
	}

	// The line "stable 42\n" must be the one a test signs, or the package is refused.
	UpdateSource Source(int (*install)(const std::string &, const char *, unsigned) = InstallCopy)
	{
		// The function below captures copies and not the fixture, since it travels with the source
		// into the updater.
		const std::string path = executable;
		return {"http://" + service.Host() + packagePath, "stable 42\n", keys.PublicHex(),
		        [path, install](const char *data, unsigned length) { return install(path, data, length); }};
	}

	// Install functions report success as 0, the reverse of the bool that ReplaceExecutable
	// returns.
	static int InstallCopy(const std::string &path, const char *data, unsigned length)
	{
		return ReplaceExecutable(path, data, length) ? 0 : 1;
	}

	static int FailToInstall(const std::string &, const char *, unsigned) { return 1; }

	// Runs the updater to its end; the message of its failure prompt, answered with the
	// given button, or "" when it ended without one.
	std::string RunUpdater(UpdateSource source, const std::string &answer = "Continue")
	{
		// The previous run left the manager stopped, so it is started again; this lets one test
		// run the updater many times.
		manager.Begin(WINDOWW, WINDOWH);
		new UpdateActivity(std::move(source));
		// Success shows no prompt and just stops the program, so the wait has to end on either
		// event.
		EXPECT_TRUE(RunUntil([&] { return !manager.Running || Top<ConfirmPrompt>(); }));
		std::string message;
		if (auto *prompt = Top<ConfirmPrompt>()) {
			// The message is the first child of the panel that is the prompt's second component.
			auto *panel = dynamic_cast<ui::Panel *>(prompt->GetComponent(1));
			message = static_cast<ui::Label *>(panel->GetChild(0))->GetText();
			Answer(*prompt, answer);
		}
		EXPECT_FALSE(manager.Running) << "every ending of the updater ends the program";
		return message;
	}

	// Finds the button by its text and presses the first match; with none, the test is marked as
	// failed.
	static void Answer(ui::Window &prompt, const std::string &button)
	{
		for (unsigned i = 0; i < prompt.GetComponentCount(); i++)
			if (auto *b = dynamic_cast<ui::Button *>(prompt.GetComponent(i)); b && b->GetText() == button)
				return b->DoAction();
		ADD_FAILURE() << "no button " << button;
	}

	std::string InstalledProgram() const { return ReadWhole(executable); }

	static std::string Corrupted(const std::string &reason)
	{
		return "Please go online to manually download a newer version.\nError: Downloaded update is corrupted\n" +
		       reason;
	}

	// The test framework builds a new fixture for each test, so each one signs with keys of its
	// own.
	KeyPair keys;
	std::string executable;
};

TEST_F(UpdateTest, ASignedPackageInstallsAfterMarkingTheUpdateInThePreferences)
{
	const std::string package = Package(newProgram);
	// A slow server too: the download waits for it.
	service.Answer({{packagePath, 200, package, false, false, 0.3},
	                {packagePath + ".sig", 200, keys.Sign("stable 42\n", package)}});
	EXPECT_EQ(RunUpdater(Source()), "");
	EXPECT_EQ(InstalledProgram(), newProgram);
	struct stat info
	{};
	ASSERT_EQ(stat(executable.c_str(), &info), 0);
	// The mask drops the file type bits; what is left must be the mode that SetUp gave the old
	// program.
	EXPECT_EQ(info.st_mode & 0777, 0755u);
	EXPECT_TRUE(UpdateMarkedInFile());

	const auto received = service.Received();
	ASSERT_EQ(received.size(), 2u);
	EXPECT_EQ(received[0].target, packagePath);
	EXPECT_EQ(received[1].target, packagePath + ".sig") << "the signature is fetched after the package";
}

// Nothing that fails to prove itself reaches the executable, and each says why.
TEST_F(UpdateTest, APackageThatDoesNotProveItselfChangesNothing)
{
	const std::string package = Package(newProgram);
	std::string altered = package;
	// Flips one bit in the middle, well past the header, so the format still looks right and the
	// signature has to catch the change.
	altered[altered.size() / 2] ^= 0x20;
	// Signed as build 41 and offered as 42: an old package passed off as new.
	const std::string replayed = keys.Sign("stable 41\n", package);
	const std::string huge = Package(newProgram, 0xFFFFFFFFu);
	// Declares 4 bytes for a program of 29. It is signed correctly below, so it gets as far as
	// unpacking, where the output does not fit.
	const std::string small = Package(newProgram, 4);
	struct Case
	{
		std::vector<Reply> replies;
		std::string message;
	};
	// The messages show the order of the checks. Length and format come first, since those cases
	// fail without a signature being offered; the signature comes next, since the altered package
	// gives no unpacking error; unpacking is last. The 15 bytes of the short case are the header
	// and 7 bytes of the stream.
	const Case cases[] = {
	    {{{packagePath, 200, package}}, Corrupted("Signature is missing or not valid")},
	    {{{packagePath, 200, package}, {packagePath + ".sig", 200, "short"}},
	     Corrupted("Signature is missing or not valid")},
	    {{{packagePath, 200, altered}, {packagePath + ".sig", 200, keys.Sign("stable 42\n", package)}},
	     Corrupted("Signature is missing or not valid")},
	    {{{packagePath, 200, package}, {packagePath + ".sig", 200, replayed}},
	     Corrupted("Signature is missing or not valid")},
	    // Refused before the four gigabytes it declares are allocated or unpacked.
	    {{{packagePath, 200, huge}}, Corrupted("Signature is missing or not valid")},
	    {{{packagePath, 200, small}, {packagePath + ".sig", 200, keys.Sign("stable 42\n", small)}},
	     Corrupted("Unable to decompress update: " + std::to_string(BZ_OUTBUFF_FULL))},
	    {{{packagePath, 200, package.substr(0, 15)}}, Corrupted("Unsufficient data, got 15 bytes")},
	    {{{packagePath, 200, "<html>an error page, not a package</html>"}}, Corrupted("Invalid update format")},
	    {{{packagePath, 404, "Not Found"}},
	     "Please go online to manually download a newer version.\nError: Could not download update: Server "
	     "responded with Status 404"},
	    {{{packagePath, 200, ""}},
	     "Please go online to manually download a newer version.\nError: Server did not return any data"},
	};
	bool cancel = false;
	for (const Case &test : cases) {
		service.Answer(test.replies);
		// The flag flips before it is read, so the first case answers Cancel, the second Continue,
		// and so on; neither button may let the package through.
		EXPECT_EQ(RunUpdater(Source(), (cancel = !cancel) ? "Cancel" : "Continue"), test.message);
		EXPECT_EQ(InstalledProgram(), oldProgram) << test.message;
		EXPECT_FALSE(Client::Ref().GetPrefBool("version.update", false));
	}
}

TEST_F(UpdateTest, WithoutAKeyThePackageIsDownloadedAndRefused)
{
	const std::string package = Package(newProgram);
	// A matching signature is on offer, so the refusal can come only from the key in the source.
	service.Answer({{packagePath, 200, package}, {packagePath + ".sig", 200, keys.Sign("stable 42\n", package)}});
	UpdateSource source = Source();
	source.publicKeyHex = "";
	EXPECT_EQ(RunUpdater(source), Corrupted("No update key is configured"));
	EXPECT_EQ(InstalledProgram(), oldProgram);
	EXPECT_EQ(service.Received().size(), 1u) << "no signature is asked for without a key to check it";
}

TEST_F(UpdateTest, AFailedInstallTakesTheMarkBackAndSaysSo)
{
	const std::string package = Package(newProgram);
	service.Answer({{packagePath, 200, package}, {packagePath + ".sig", 200, keys.Sign("stable 42\n", package)}});
	EXPECT_EQ(RunUpdater(Source(FailToInstall)),
	          "Please go online to manually download a newer version.\nError: Update failed - try downloading a new "
	          "version.");
	EXPECT_TRUE(UpdateMarkedInFile()) << "written before the install was tried";
	// The fallback is true, so false here means the stored value was really taken back. The file
	// checked above still has the mark, because only the value in memory is compared here.
	EXPECT_FALSE(Client::Ref().GetPrefBool("version.update", true));
}

TEST(UpdateSignatureTest, TheSignedLineNamesTheKindAndNumberOfTheOffer)
{
	struct Case
	{
		UpdateInfo::BuildType type;
		std::string line;
	};
	for (const Case &test : {Case{UpdateInfo::Stable, "stable 97\n"}, Case{UpdateInfo::Beta, "beta 97\n"},
	                         Case{UpdateInfo::Snapshot, "snapshot 1700000000\n"}}) {
		// The offer carries both numbers, 1700000000 and 97, so the line reveals which one its
		// type uses: snapshots take the first, stable and beta builds the second.
		UpdateInfo offer(1700000000, "/file", "", test.type);
		offer.Build = 97;
		EXPECT_EQ(update_signature::SignedLine(offer), test.line);
	}
}

// The build names sources relative to the build's top folder, above the test programs'.
std::string SigningScript()
{
	// The first step up removes the program's file name, the second its folder.
	const std::filesystem::path build = std::filesystem::path(Platform::ExecutableName()).parent_path().parent_path();
	// The three steps up cancel tests/gui/update, leaving scripts/sign-update.py under the top
	// folder. An absolute source path replaces the build folder in the join, so that works as
	// well.
	return (build / std::filesystem::path(__FILE__).parent_path() / "../../../scripts/sign-update.py")
	    .lexically_normal()
	    .string();
}

std::vector<unsigned char> Bytes(const std::string &text)
{
	return std::vector<unsigned char>(text.begin(), text.end());
}

// A release made the way the documentation tells, with the script, is one the game takes
// for the offer it names; a number written with a leading zero names the same build.
TEST_F(UpdateTest, AReleaseMadeWithTheSigningScriptProvesItselfForItsOffer)
{
	std::ofstream("program", std::ios::binary) << newProgram;
	// Clears the key of an earlier run before keygen writes one; a missing file is no error.
	std::filesystem::remove("release.key");
	const std::string script = "/usr/bin/python3 " + SigningScript();
	ASSERT_EQ(std::system((script + " keygen release.key > public.hex").c_str()), 0);
	ASSERT_EQ(std::system((script + " pack program package.bin").c_str()), 0);
	ASSERT_EQ(std::system((script + " sign release.key stable 042 package.bin").c_str()), 0);
	std::string publicKey = ReadWhole("public.hex");
	// Cuts the line end that the script's output leaves after the key, which would not be a hex
	// digit.
	publicKey.erase(publicKey.find_last_not_of('\n') + 1);

	const std::vector<unsigned char> package = Bytes(ReadWhole("package.bin"));
	const std::vector<unsigned char> signature = Bytes(ReadWhole("package.bin.sig"));
	UpdateInfo offer(0, "/package.bin", "", UpdateInfo::Stable);
	offer.Build = 42;
	// No value means accepted; otherwise the result is the reason for refusal.
	EXPECT_EQ(update_signature::Verify(package, signature, update_signature::SignedLine(offer), publicKey),
	          std::nullopt);
	// Package, signature and key stay the same, so the refusal shows that the build number is
	// covered by the signature.
	offer.Build = 43;
	EXPECT_EQ(update_signature::Verify(package, signature, update_signature::SignedLine(offer), publicKey),
	          "Signature is missing or not valid");

	EXPECT_EQ(update_package::CheckHeader(package), std::nullopt);
	std::vector<char> executable;
	EXPECT_EQ(update_package::Unpack(package, executable), std::nullopt);
	EXPECT_EQ(std::string(executable.begin(), executable.end()), newProgram);
}

TEST(UpdateSignatureTest, AKeyThatIsNoKeyCountsAsNone)
{
	// Has the full length of a signature, so its size cannot be the reason for the refusal.
	const unsigned char signature[64] = {};
	// No digits, too few digits, and the right length of 64 with characters that are not hex.
	for (const std::string &key : {std::string(), std::string("abcd"), std::string(64, 'x')})
		EXPECT_EQ(update_signature::Verify({}, signature, "stable 1\n", key), "No update key is configured") << key;
}
} // namespace
