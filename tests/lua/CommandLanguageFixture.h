#pragma once

#include "gui/game/GameControllerTest.h"
#include "lua/QZBScriptInterface.h"

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What the console shows for a line: the status and the answer text.
struct Answer
{
	int status;
	std::string text;
	bool operator==(const Answer &) const = default;
};

inline std::ostream &operator<<(std::ostream &out, const Answer &answer)
{
	return out << "{" << answer.status << ", \"" << answer.text << "\"}";
}

// The command language run against the game's own world and controller, without a
// display, on the game screen's shared fixture (one world for the suite, cleared before
// each test).
class CommandLanguageTest : public GameControllerTest
{
public:
	static void SetUpTestSuite()
	{
		GameControllerTest::SetUpTestSuite();
		interpreter = std::make_unique<QZBScriptInterface>(controller.get(), controller->GetModel());
	}

	static void TearDownTestSuite()
	{
		interpreter.reset();
		GameControllerTest::TearDownTestSuite();
	}

	static Answer Run(const std::string &line)
	{
		const int status = interpreter->Command(line);
		return {status, interpreter->GetLastError()};
	}
	static Answer Ok(const std::string &text) { return {0, text}; }
	static Answer Error(const std::string &text) { return {-1, text}; }
	// Each line fails with its message.
	static void ExpectErrors(const std::vector<std::pair<std::string, std::string>> &failures)
	{
		for (const auto &[line, message] : failures)
			EXPECT_EQ(Run(line), Error(message)) << line;
	}

	static int LiveCount()
	{
		int count = 0;
		for (int i = 0; i <= Sim().lastActiveIndex; i++)
			count += Sim().parts[i].type != 0;
		return count;
	}

	static inline std::unique_ptr<QZBScriptInterface> interpreter;
};
