#pragma once

#include "client/requestbroker/RequestListener.h"
#include "common/TemporaryFolder.h"
#include "gui/interface/Label.h"
#include "gui/interface/Panel.h"
#include "gui/interface/WindowManager.h"
#include "gui/widgets/WidgetTest.h"

#include <filesystem>
#include <optional>
#include <string>

// Tests of the local screens, each in an empty working directory of its own, so that the
// "Saves" and "stamps" folders they make and read start empty. The client's stamp list is
// read again there.
class ScratchFolderTest : public BrokerWidgetTest
{
protected:
	void SetUp() override
	{
		BrokerWidgetTest::SetUp();
		scratch.emplace("local");
		Client::Ref().ReadStamps();
		Client::Ref().authors = Json::Value();
	}

	void TearDown() override
	{
		manager.CloseAllWindows();
		BrokerWidgetTest::TearDown();
		scratch.reset();
		Client::Ref().ReadStamps();
	}

	template<class WindowClass> WindowClass *TopWindow()
	{
		return dynamic_cast<WindowClass *>(manager.GetCurrentWindow());
	}

	// Whether a label of the window, or of a panel in it, reads the text.
	static bool Shows(const ui::Window *window, const std::string &text)
	{
		if (!window)
			return false;
		for (unsigned i = 0; i < window->GetComponentCount(); i++)
			if (Holds(window->GetComponent(i), text))
				return true;
		return false;
	}

	std::optional<InTemporaryFolder> scratch;

private:
	static bool Holds(ui::Component *component, const std::string &text)
	{
		if (auto *label = dynamic_cast<ui::Label *>(component); label && label->GetText() == text)
			return true;
		if (auto *panel = dynamic_cast<ui::Panel *>(component))
			for (unsigned i = 0; i < panel->GetChildCount(); i++)
				if (Holds(panel->GetChild(i), text))
					return true;
		return false;
	}
};
