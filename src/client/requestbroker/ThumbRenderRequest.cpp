#include "client/requestbroker/ThumbRenderRequest.h"

#include "graphics/PixelImage.h"
#include "render/SaveRenderer.h"
#include "save/GameSave.h"

ThumbRenderRequest::ThumbRenderRequest(std::unique_ptr<GameSave> save, bool decorations, bool fire, int width,
                                       int height, RequestListener *listener)
    : Request(RequestBroker::ThumbnailRender, listener), Width(width), Height(height), Decorations(decorations),
      Fire(fire), Save(std::move(save))
{}

ThumbRenderRequest::~ThumbRenderRequest() = default;

// The save renderer takes one render at a time, so a render here never meets one of
// the main thread's.
RequestBroker::ProcessResult ThumbRenderRequest::Process(RequestBroker &)
{
	if (!Save)
		return RequestBroker::Failed;
	std::unique_ptr<PixelImage> image = SaveRenderer::Ref().RenderSave(Save.get(), Decorations, Fire);
	Save.reset();
	if (!image)
		return RequestBroker::Failed;
	image->Resize(Width, Height, true, true);
	Result = RequestResult::Of(std::move(image));
	return RequestBroker::Finished;
}
