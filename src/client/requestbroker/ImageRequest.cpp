#include "client/requestbroker/ImageRequest.h"

#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"

namespace
{
// What a tile shows for a picture that came but cannot be read: a white "x" on black.
std::unique_ptr<PixelImage> UnreadableImage()
{
	auto image = std::make_unique<PixelImage>(32, 32);
	image->SetGlyph(14, 14, 'x', 255, 255, 255, 255);
	return image;
}

std::unique_ptr<PixelImage> Fitted(const PixelImage &image, int width, int height)
{
	auto copy = std::make_unique<PixelImage>(image);
	copy->Resize(width, height, true, true);
	return copy;
}
} // namespace

ImageRequest::ImageRequest(std::string url, int width, int height, RequestListener *listener)
    : Request(RequestBroker::Image, listener), Width(width), Height(height), URL(std::move(url))
{}

ImageRequest::~ImageRequest() = default;

RequestBroker::ProcessResult ImageRequest::Process(RequestBroker &broker)
{
	if (const PixelImage *cached = FindCached(broker)) {
		Deliver(*cached);
		return RequestBroker::Finished;
	}
	if (!Connection) {
		if (ImageRequest *download = FindDownload(broker)) {
			broker.JoinActive(*this, *download);
			return RequestBroker::Duplicate;
		}
		Connection = http_request_begin(nullptr, URL, nullptr, 0, false);
		return RequestBroker::Processing;
	}
	if (!http_request_poll(*Connection))
		return RequestBroker::Processing;
	int status = 0, length = 0;
	const MallocString body = http_request_finish(Connection, &status, &length);
	if (status != 200 || !body)
		return RequestBroker::Failed;
	Deliver(Store(broker, reinterpret_cast<const unsigned char *>(body.get()), length));
	return RequestBroker::Finished;
}

// Only a request that is downloading can be joined: one that is itself waiting for
// another would never pass the picture on.
ImageRequest *ImageRequest::FindDownload(RequestBroker &broker) const
{
	for (const auto &active : broker.ActiveRequests()) {
		auto *other = dynamic_cast<ImageRequest *>(active.get());
		if (other && other != this && other->Connection && other->URL == URL)
			return other;
	}
	return nullptr;
}

const PixelImage *ImageRequest::FindCached(const RequestBroker &broker) const
{
	for (auto entry = broker.imageCache.rbegin(); entry != broker.imageCache.rend(); ++entry)
		if (entry->first == URL)
			return entry->second.get();
	return nullptr;
}

const PixelImage &ImageRequest::Store(RequestBroker &broker, const unsigned char *body, int length) const
{
	std::unique_ptr<PixelImage> image = Canvas::DecodeQZiImage(body, length);
	if (!image)
		image = UnreadableImage();
	if (broker.imageCache.size() >= RequestBroker::IMAGE_CACHE_SIZE)
		broker.imageCache.pop_front();
	broker.imageCache.emplace_back(URL, std::move(image));
	return *broker.imageCache.back().second;
}

// Every requester gets a copy of its own size: nobody shares or alters the cached picture.
void ImageRequest::Deliver(const PixelImage &image)
{
	Result = RequestResult::Of(Fitted(image, Width, Height));
	for (auto &child : Children)
		if (const auto *waiting = dynamic_cast<const ImageRequest *>(child.get()))
			child->Result = RequestResult::Of(Fitted(image, waiting->Width, waiting->Height));
}
