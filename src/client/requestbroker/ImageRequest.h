#pragma once

#include "client/http/HTTP.h"
#include "client/requestbroker/RequestBroker.h"

#include <memory>
#include <string>

class PixelImage;

// A packed image downloaded once, kept in the broker's cache and handed to each
// requester as a PixelImage fitted into the requester's own box.
class ImageRequest : public RequestBroker::Request
{
public:
	ImageRequest(std::string url, int width, int height, RequestListener *listener = nullptr);
	~ImageRequest() override;

	RequestBroker::ProcessResult Process(RequestBroker &broker) override;

	int Width;
	int Height;
	std::string URL;
	std::unique_ptr<HTTPConnection> Connection;

private:
	// The request already downloading this URL, or null.
	ImageRequest *FindDownload(RequestBroker &broker) const;
	const PixelImage *FindCached(const RequestBroker &broker) const;
	const PixelImage &Store(RequestBroker &broker, const unsigned char *body, int length) const;
	void Deliver(const PixelImage &image);
};
