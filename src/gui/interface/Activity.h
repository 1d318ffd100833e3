#pragma once

// A screen that can be shown, hidden and ended.
class Activity
{
public:
	virtual ~Activity() = default;
	virtual void Exit() {}
	virtual void Show() {}
	virtual void Hide() {}
};
