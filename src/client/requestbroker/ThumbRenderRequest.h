#pragma once

#include "client/requestbroker/RequestBroker.h"

#include <memory>

// A save drawn into a PixelImage fitted into width × height, on the worker, by the one
// save renderer that the main thread shares.
class ThumbRenderRequest : public RequestBroker::Request
{
public:
	ThumbRenderRequest(std::unique_ptr<GameSave> save, bool decorations, bool fire, int width, int height,
	                   RequestListener *listener = nullptr);
	~ThumbRenderRequest() override;

	RequestBroker::ProcessResult Process(RequestBroker &broker) override;

	int Width;
	int Height;
	bool Decorations;
	bool Fire;
	std::unique_ptr<GameSave> Save; // null once rendered
};
