/*
 * Stores an option's texts and its listeners, and passes the option itself to each listener on
 * Update.
 */
#include "game/QuickOption.h"

QuickOption::QuickOption(std::string icon, std::string description, GameModel *model, int type)
    : model(model), type(type), icon(std::move(icon)), description(std::move(description))
{}

QuickOption::~QuickOption() = default;

void QuickOption::AddListener(std::unique_ptr<QuickOptionListener> listener)
{
	listeners.push_back(std::move(listener));
}

void QuickOption::Update()
{
	// Listeners must not add others during this loop, since push_back can invalidate its
	// iterators.
	for (auto &listener : listeners)
		listener->OnValueChanged(this);
}
