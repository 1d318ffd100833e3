/*
 * Runs the broker's real kinds of request against local HTTP servers: pictures fetched and scaled,
 * thumbnails rendered, and API and plain web calls. The servers keep the requests they receive, so
 * a test can tell a download from an answer out of the cache and can look at the headers sent. The
 * picture tests share the BrokerTest fixture. The check of signed calls runs in a child process,
 * because it depends on hosts that the client reads once.
 */
#include "client/Client.h"
#include "client/http/LoopbackServer.h"
#include "client/requestbroker/APIRequest.h"
#include "client/requestbroker/BrokerFixture.h"
#include "client/requestbroker/WebRequest.h"
#include "common/TemporaryFolder.h"
#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "save/GameSave.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace
{
using namespace std::chrono_literals;

std::string Ok(const std::string &body)
{
	return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A packed picture of the given size, as the static host serves thumbnails.
std::string PackedImage(int width, int height)
{
	std::vector<Pixel> pixels(std::size_t(width * height), 0x336699);
	const std::vector<unsigned char> packed = Canvas::EncodeQZiImage(pixels.data(), width, height);
	return std::string(packed.begin(), packed.end());
}

// A result that holds no picture gives -1 by -1, so the size check fails instead of following a
// null pointer.
std::pair<int, int> SizeOf(RequestResult &result)
{
	const PixelImage *image = result.Get<PixelImage>();
	return image ? std::pair{image->Width(), image->Height()} : std::pair{-1, -1};
}

// Answers each request after a pause, so that the ones asked together meet while it downloads.
LoopbackServer::Script Slowly(std::string reply)
{
	// The first piece is empty and serves only for its pause. The reply is captured by value
	// because the server calls the script after this function has returned.
	return [reply](const std::string &) { return LoopbackServer::Reply{{{"", 50ms}, {reply}}}; };
}

TEST(RequestKindsTest, ThumbnailAndAvatarAddresses)
{
	// A last argument of 0 leaves its part out of the address.
	EXPECT_EQ(RequestBroker::ThumbnailURL("static", 1234, 0), "http://static/1234_small.qzi");
	EXPECT_EQ(RequestBroker::ThumbnailURL("static", 1234, 5678), "http://static/1234_5678_small.qzi");
	// A commenter's name cannot reach another path, a query or the request line.
	EXPECT_EQ(RequestBroker::AvatarURL("static", "a b/../?x&y~._-Z9\r\n%"),
	          "http://static/avatars/a%20b%2F..%2F%3Fx%26y~._-Z9%0D%0A%25.qzi");
}

TEST_F(BrokerTest, TilesAskingForOnePictureTogetherShareOneDownloadAndEachGetItsOwnSize)
{
	LoopbackServer server(Slowly(Ok(PackedImage(64, 32))));
	Heard heard[3];
	Recorder small(broker, heard[0]), tiny(broker, heard[1]), large(broker, heard[2]);
	broker.RetrieveImage(server.URL("/7_small.qzi"), 32, 32, &small);
	broker.RetrieveImage(server.URL("/7_small.qzi"), 16, 16, &tiny);
	broker.RetrieveImage(server.URL("/7_small.qzi"), 100, 100, &large);
	ASSERT_TRUE(DeliverUntil(
	    broker, [&] { return heard[0].ready.size() + heard[1].ready.size() + heard[2].ready.size() == 3; }));
	EXPECT_EQ(server.Requests().size(), 1u);
	// The box is a limit that keeps the shape of the picture: 64 by 32 becomes 32 by 16 in a box
	// of 32, and 100 by 50 in one of 100, so small pictures are enlarged too.
	EXPECT_EQ(SizeOf(heard[0].ready[0].second), std::pair(32, 16));
	EXPECT_EQ(SizeOf(heard[1].ready[0].second), std::pair(16, 8));
	EXPECT_EQ(SizeOf(heard[2].ready[0].second), std::pair(100, 50));
	EXPECT_EQ(heard[0].ready[0].first, 0);
}

TEST_F(BrokerTest, APictureThatDoesNotDecodeIsAnXAndIsNotFetchedAgain)
{
	LoopbackServer server(Ok("no picture"));
	Heard heard;
	Recorder listener(broker, heard);
	broker.RetrieveImage(server.URL("/broken.qzi"), 64, 64, &listener);
	ASSERT_TRUE(DeliverUntil(broker, [&] { return heard.ready.size() == 1; }));
	// Asks for another size than the first time, so the answer must suit this box although nothing
	// is downloaded again.
	broker.RetrieveImage(server.URL("/broken.qzi"), 32, 32, &listener);
	ASSERT_TRUE(DeliverUntil(broker, [&] { return heard.ready.size() == 2; }));
	EXPECT_EQ(server.Requests().size(), 1u);
	const PixelImage *image = heard.ready[1].second.Get<PixelImage>();
	ASSERT_TRUE(image);
	ASSERT_EQ(SizeOf(heard.ready[1].second), std::pair(32, 32));
	EXPECT_EQ(image->At(0, 0), 0u);
	// Any pixel that is not black will do, so the test does not depend on the exact shape of the
	// letter.
	bool white = false;
	for (int y = 14; y < 24; y++)
		for (int x = 14; x < 20; x++)
			white = white || image->At(x, y) != 0;
	EXPECT_TRUE(white) << "the x is drawn at (14, 14)";
	EXPECT_TRUE(heard.Failed().empty());
}

TEST_F(BrokerTest, AMissingPictureIsAFailureWithIdentifierZero)
{
	LoopbackServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
	Heard heard;
	Recorder listener(broker, heard);
	broker.RetrieveImage(server.URL("/gone.qzi"), 16, 16, &listener);
	ASSERT_TRUE(DeliverUntil(broker, [&] { return !heard.Failed().empty(); }));
	// One more delivery, to show that no result was queued beside the failure.
	broker.DeliverCompleted();
	EXPECT_EQ(heard.Failed(), std::vector<int>{0});
	EXPECT_TRUE(heard.ready.empty());
}

TEST_F(BrokerTest, TheCacheKeepsTheLatest256Pictures)
{
	LoopbackServer server(Ok(PackedImage(2, 2)));
	Heard heard;
	Recorder listener(broker, heard);
	const auto ask = [&](int picture) {
		broker.RetrieveImage(server.URL("/" + std::to_string(picture)), 2, 2, &listener);
	};
	// One at a time: the cache keeps pictures in the order they arrive, and requests that
	// run side by side may arrive in any order.
	for (int picture = 0; picture <= 256; picture++) {
		ask(picture);
		ASSERT_TRUE(DeliverUntil(broker, [&] { return heard.ready.size() == std::size_t(picture) + 1; }));
	}
	// Pictures 0 to 256 make 257 downloads, one more than the cache keeps, so the arrival of 256
	// has pushed out 0. Asking for 256 again must therefore add no request, and asking for 0 must
	// add one.
	ASSERT_EQ(server.Requests().size(), 257u);
	ask(256);
	ASSERT_TRUE(DeliverUntil(broker, [&] { return heard.ready.size() == 258; }));
	EXPECT_EQ(server.Requests().size(), 257u);
	ask(0);
	ASSERT_TRUE(DeliverUntil(broker, [&] { return heard.ready.size() == 259; }));
	ASSERT_EQ(server.Requests().size(), 258u);
	EXPECT_TRUE(server.Requests().back().starts_with("GET /0 HTTP/1.1\r\n"));
}

TEST_F(BrokerTest, ARenderedThumbnailIsFittedToTheBox)
{
	const GameSave save(8, 4);
	Heard heard;
	Recorder listener(broker, heard);
	broker.RenderThumbnail(save, 16, 16, &listener);
	ASSERT_TRUE(DeliverUntil(
	    broker, [&] { return heard.ready.size() == 1; }, 60s));
	// The save is twice as wide as high, so the width fills the box and the height comes to 8.
	EXPECT_EQ(SizeOf(heard.ready[0].second), std::pair(16, 8));
}

// Hands the reply's text back, or rejects it.
class TextParser : public APIResultParser
{
public:
	explicit TextParser(bool accept) : accept(accept) {}
	// Ignores the length and reads up to a zero byte, so the body has to be terminated by one. The
	// empty result of a rejecting parser is what makes the request fail.
	RequestResult ProcessResponse(const unsigned char *body, int) override
	{
		if (!accept)
			return {};
		return RequestResult::Of(std::make_unique<std::string>(reinterpret_cast<const char *>(body)));
	}
	bool accept;
};

bool Has(const std::string &request, const std::string &text)
{
	return request.find(text) != std::string::npos;
}

// The client reads its hosts once, from the preferences of the working directory, so this
// runs in a process of its own.
int ServiceCallsRun()
{
	LoopbackServer service(Ok("{\"Status\":1}")), statics(Ok("save bytes"));
	const InTemporaryFolder folder("broker");
	// Must come before the first use of Client::Ref(), or the hosts would be read without it. The
	// stream is a temporary, so the file is written and closed at the end of this statement.
	std::ofstream("quazel.pref") << "{\"ServiceHost\":\"" << service.Host() << "\",\"StaticHost\":\"" << statics.Host()
	                             << "\"}";
	http_init("");
	User user(5, "player");
	user.SessionID = "session-id";
	Client::Ref().SetAuthUser(user);

	RequestBroker broker;
	Heard heard;
	Recorder listener(broker, heard);
	broker.Submit(
	    std::make_unique<APIRequest>(service.URL("/User.json?Name=player"), std::make_unique<TextParser>(true)),
	    &listener, 1);
	broker.Submit(std::make_unique<APIRequest>(service.URL("/Profile.json"), HTTPForm{{"Location", "here"}},
	                                           std::make_unique<TextParser>(false)),
	              &listener, 2);
	broker.Submit(std::make_unique<WebRequest>(statics.URL("/1.czv")), &listener, 3);
	// Two results and one failure are awaited, since the parser of request 2 rejects its reply.
	if (!DeliverUntil(broker, [&] { return heard.ready.size() == 2 && heard.Failed().size() == 1; }))
		return 11;
	int failures = 0;
	const auto check = [&](bool good, int bit) { failures |= good ? 0 : bit; };
	// The two results may arrive in either order. The reference points into heard.ready, so it
	// must not be used after another delivery, which may move the entries.
	const auto resultOf = [&](int identifier) -> RequestResult & {
		return heard.ready[0].first == identifier ? heard.ready[0].second : heard.ready[1].second;
	};
	const std::string *text = resultOf(1).Get<std::string>();
	check(text && *text == "{\"Status\":1}", 1);
	const auto *bytes = resultOf(3).Get<std::vector<unsigned char>>();
	check(bytes && std::string(bytes->begin(), bytes->end()) == "save bytes", 2);
	check(heard.Failed() == std::vector<int>{2}, 4);
	std::vector<std::string> asked = service.Requests();
	check(asked.size() == 2, 8);
	for (const std::string &request : asked)
		check(Has(request, "X-Auth-User-Id: 5\r\nX-Auth-Session-Key: session-id\r\n"), 16);
	// The service may likewise have received its two calls in either order, so the POST is looked
	// up before it is checked.
	const bool postFirst = Has(asked.at(0), "POST /Profile.json");
	const std::string &post = asked.at(postFirst ? 0 : 1);
	check(Has(post, "POST /Profile.json") && Has(post, "name=\"Location\"\r\n\r\nhere\r\n"), 32);
	check(!Has(statics.Requests().at(0), "X-Auth"), 64);

	// With user id 0 nobody is signed in, and the same kind of call must go out without the
	// headers.
	Client::Ref().SetAuthUser(User(0, ""));
	broker.Submit(std::make_unique<APIRequest>(service.URL("/Browse.json"), std::make_unique<TextParser>(true)),
	              &listener, 4);
	if (!DeliverUntil(broker, [&] { return heard.ready.size() == 3; }))
		return 12;
	check(!Has(service.Requests().back(), "X-Auth"), 128);
	broker.Shutdown();
	return failures;
}

TEST(RequestKindsTest, WebCallsAreSignedOnlyTowardsTheServiceAndOnlyForSomebody)
{
	// In this style the child runs the test program afresh instead of continuing from a fork, so
	// it has not read any hosts yet. ServiceCallsRun has returned by the time exit is called, so
	// its servers and temporary folder are already gone.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(std::exit(ServiceCallsRun()), ::testing::ExitedWithCode(0), "");
}
} // namespace
