/*
 * Hands overlays the window manager's canvas, which must be set before they draw.
 */
#include "gui/game/debug/DebugInfo.h"

#include "gui/interface/WindowManager.h"

Canvas &DebugInfo::Surface()
{
	return *ui::WindowManager::Instance().DrawingCanvas;
}
