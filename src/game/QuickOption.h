#pragma once

#include <memory>
#include <string>
#include <vector>

class GameModel;
class QuickOption;

// Told when an option's value may have changed; the game view's buttons listen.
class QuickOptionListener
{
public:
	virtual ~QuickOptionListener() = default;
	virtual void OnValueChanged(QuickOption * /*option*/) {}
};

// One of the switches in the column at the right of the world: a letter, a tip, and
// what a click does.
class QuickOption
{
public:
	enum Type
	{
		Toggle = 0,
		Multi = 1,
	};

	QuickOption(std::string icon, std::string description, GameModel *model, int type);
	virtual ~QuickOption();
	QuickOption(const QuickOption &) = delete;
	QuickOption &operator=(const QuickOption &) = delete;

	virtual void Perform() {}
	virtual bool GetToggle() { return true; }
	// For a multi-valued option; none of the game's options is one.
	virtual int GetMulti() { return 0; }
	virtual int GetMultiCount() { return 0; }

	// The option takes ownership.
	void AddListener(std::unique_ptr<QuickOptionListener> listener);
	// Tells every listener, in order.
	void Update();

	std::string GetIcon() const { return icon; }
	std::string GetDescription() const { return description; }
	int GetType() const { return type; }

protected:
	std::vector<std::unique_ptr<QuickOptionListener>> listeners;
	GameModel *model;
	int type;
	std::string icon;
	std::string description;
};
