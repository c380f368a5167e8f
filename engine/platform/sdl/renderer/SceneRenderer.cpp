/*
 * Asks the World's RenderSystem for cameras and draw lists and its UISystem for canvas batches,
 * and hands both to two drawers that share one painter. Batches are collected once per frame and
 * serve all cameras as well as the overlay pass. Either system may be absent: without a
 * RenderSystem the screen is cleared and overlay canvases are still drawn.
 */
#include "engine/platform/sdl/renderer/SceneRenderer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

// The other members' initialisers use the painter, so the header must keep it declared first. When
// it draws pixels itself, sprites and text get no renderer and so make no textures.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Vector2Int screenSize, std::string spritesFolder,
                             SDL_Surface* target)
    : painter_(renderer, screenSize, target),
      sprites_(painter_.drawsPixels() ? nullptr : renderer, std::move(spritesFolder)),
      text_(painter_.drawsPixels() ? nullptr : renderer),
      worldDrawer_(painter_, sprites_),
      canvasDrawer_(painter_, sprites_, text_) {}

namespace {

// Whether the first camera paints every pixel with its clear colour, so clearing first is wasted.
bool FirstCameraClearsTheScreen(const std::vector<Camera*>& cameras, Vector2Int screen) {
    if (cameras.empty() || cameras.front()->clearFlags != CameraClearFlags::SolidColor) return false;
    // A camera 400 pixels wide on an 800 pixel screen fails this test, so the clear still covers
    // the other half.
    const Rect area = ViewProjector(*cameras.front()).pixelRect();
    return area.XMin() <= 0.0f && area.YMin() <= 0.0f && area.XMax() >= float(screen.x) &&
           area.YMax() >= float(screen.y);
}

}  // namespace

void SceneRenderer::Render(World& world) {
    RenderSystem* render = world.FindSystem<RenderSystem>();
    const std::vector<Camera*> cameras = render ? render->DrawnCameras() : std::vector<Camera*>{};
    if (!FirstCameraClearsTheScreen(cameras, painter_.screenSize())) painter_.Clear(Color::BLACK);
    std::vector<UICanvasBatch> batches;
    if (UISystem* ui = world.FindSystem<UISystem>()) batches = ui->CollectDrawBatches();

    if (render) {
        for (Camera* camera : cameras) {
            std::vector<DepthItem> items;
            const ViewProjector view(*camera);
            for (const UICanvasBatch& batch : batches) {
                if (batch.renderMode != RenderMode::WorldSpace || batch.camera != camera || !batch.canvas)
                    continue;
                const UICanvasBatch* drawn = &batch;
                // A canvas sorts by its farthest point: with its position at 5 and corners at 4
                // and 6, `back` is 6.
                float back = view.DistanceOf(batch.canvas->transform().position());
                if (const RectTransform* rect = batch.canvas->rectTransform()) {
                    for (const Vector3& corner : rect->GetWorldCorners())
                        back = std::max(back, view.DistanceOf(corner));
                }
                // `drawn` points into `batches`, which must not change while this item can still
                // run.
                items.push_back({back, [this, drawn] { canvasDrawer_.DrawBatch(*drawn); }});
            }
            worldDrawer_.DrawCamera(*camera, render->DrawList(*camera), std::move(items));
        }
        if (world.platform().IsDevelopmentBuild()) {
            if (Camera* main = render->MainCamera()) worldDrawer_.DrawGizmos(*main, render->GizmoFrame());
        }
    }
    for (const UICanvasBatch& batch : batches) {
        if (batch.renderMode == RenderMode::ScreenSpaceOverlay) canvasDrawer_.DrawBatch(batch);
    }
    text_.EndFrame();
    painter_.EndFrame();
    // Goes after all drawing, because it may release images.
    sprites_.EndFrame();
}

}  // namespace engine
