#pragma once
// A check of what a screen shows a player's eyes and fingers, in screen pixels through the
// cameras that draw it (overlay canvases as their scaler sizes them, world-space canvases through
// their camera), from the same draw list and text layout the renderer draws:
//
// - a control to tap (an active, enabled, interactable handler of taps with a visible,
//   raycastable graphic; its size is what those graphics cover) is at least `minControl` pixels
//   either way round, or its own minimum by name;
// - a text to read (visible, non-empty) shows its font at least `minTextHeight` pixels high,
//   its lines lie inside its panel (the nearest drawn image above it that holds the text's
//   centre), its clip and the screen, and its lines break only between words. A text a scroll
//   view shows only in part is checked once scrolled into view; one an opaque image drawn later
//   hides is not checked, except that no text of a world-space canvas lies under a panel of an
//   overlay.
//
// Objects below an exempt name are not for the player and are left out.

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/OffscreenRenderer.h"
#include "engine/platform/sdl/renderer/CanvasDrawer.h"
#include "engine/platform/sdl/renderer/SceneRenderer.h"
#include "engine/platform/sdl/renderer/TextRenderer.h"
#include "engine/platform/sdl/renderer/ViewProjector.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace testing_support {

struct ScreenAuditRules {
    engine::Vector2 minControl{120, 60};
    // Controls held to more than `minControl`, by object name.
    std::map<std::string, engine::Vector2> minControlNamed;
    float minTextHeight = 36.0f;
    // Objects (and what is below them) that are not for the player.
    std::vector<std::string> exempt;
    // Pixels a text's lines may pass its panel by (a glyph's antialiased edge).
    float tolerance = 2.0f;
};

class ScreenAudit {
public:
    explicit ScreenAudit(ScreenAuditRules rules, engine::Vector2Int screen = {1080, 1920})
        : rules_(std::move(rules)), screen_(screen), renderer_(screen) {}

    bool IsReady() const { return renderer_.IsReady(); }

    // A text as it shows now: its layout on screen, and the clip a mask above it sets.
    struct ShownText {
        const engine::Text* text = nullptr;
        engine::TextLayout layout;
        bool clipped = false;
        engine::Rect clip;
    };

    // What fails on the screen the world shows now, one line each, headed by `screenName`.
    std::vector<std::string> Check(engine::World& world, const std::string& screenName) {
        std::vector<std::string> findings;
        if (!world.FindSystem<engine::UISystem>() || !renderer_.IsReady())
            return {screenName + ": nothing to audit"};
        covers_.clear();
        int order = 0;
        ForEachBatch(world, [&](const engine::UICanvasBatch& batch, const engine::ViewProjector* view) {
            for (const engine::UIDrawItem& item : batch.items) {
                ++order;
                if (!dynamic_cast<const engine::Image*>(item.graphic) || item.color.a < PANEL) continue;
                if (const Shown shown = OnScreen(item, view); shown.visible)
                    covers_.push_back(
                        {shown.rect, order, &item.graphic->gameObject(), item.color.a >= OPAQUE,
                         !view && !Inside({0, 0, float(screen_.x), float(screen_.y)}, shown.rect)});
            }
        });
        std::map<engine::GameObject*, engine::Rect> controls;
        order = 0;
        ForEachBatch(world, [&](const engine::UICanvasBatch& batch, const engine::ViewProjector* view) {
            Audit(batch, view, order, screenName, controls, findings);
        });
        for (const auto& [handler, area] : controls) {
            const engine::Vector2 least = MinimumFor(*handler);
            const float longSide = std::max(area.width, area.height),
                        shortSide = std::min(area.width, area.height);
            if (longSide + 0.5f < std::max(least.x, least.y) ||
                shortSide + 0.5f < std::min(least.x, least.y)) {
                findings.push_back(screenName + ": control " + PathOf(*handler) + " is " + Size(area) +
                                   " px, under " + Size(least));
            }
        }
        return findings;
    }

    // Every visible text of the screen the world shows now, exempt ones too.
    std::vector<ShownText> Texts(engine::World& world) {
        std::vector<ShownText> texts;
        if (!renderer_.IsReady()) return texts;
        ForEachBatch(world, [&](const engine::UICanvasBatch& batch, const engine::ViewProjector* view) {
            for (const engine::UIDrawItem& item : batch.items) {
                const auto* text = dynamic_cast<const engine::Text*>(item.graphic);
                if (!text || item.color.a <= 0.0f || !OnScreen(item, view).visible) continue;
                ShownText shown{text, Layout(*text, item, view), item.clipped, item.clipRect};
                if (!shown.layout.lines.empty()) texts.push_back(std::move(shown));
            }
        });
        return texts;
    }

private:
    // An image this opaque hides what it covers; one of an overlay half as opaque, smaller than
    // the screen (not a backdrop), is a panel a text of the world must not lie under.
    static constexpr float OPAQUE = 0.99f;
    static constexpr float PANEL = 0.5f;

    struct Shown {
        engine::Rect rect;
        bool visible = false;
    };
    // An opaque image on screen, and its place in the drawing order.
    struct Cover {
        engine::Rect rect;
        int order = 0;
        const engine::GameObject* object = nullptr;
        bool opaque = false;
        bool overlayPanel = false;
    };

    void Audit(const engine::UICanvasBatch& batch, const engine::ViewProjector* view, int& order,
               const std::string& screenName, std::map<engine::GameObject*, engine::Rect>& controls,
               std::vector<std::string>& findings) {
        std::map<const engine::GameObject*, engine::Rect> panels;
        for (const engine::UIDrawItem& item : batch.items) {
            ++order;
            if (!item.graphic || item.color.a <= 0.0f) continue;
            engine::GameObject& object = item.graphic->gameObject();
            const Shown shown = OnScreen(item, view);
            if (!shown.visible || IsExempt(object)) continue;
            if (dynamic_cast<const engine::Image*>(item.graphic)) panels[&object] = shown.rect;
            if (item.raycastable) {
                if (engine::GameObject* handler = TapHandler(object)) {
                    auto [entry, fresh] = controls.try_emplace(handler, shown.rect);
                    if (!fresh) entry->second = Union(entry->second, shown.rect);
                }
            }
            if (const auto* text = dynamic_cast<const engine::Text*>(item.graphic)) {
                if (item.clipped && !Inside(shown.rect, item.clipRect) &&
                    object.GetComponentInParent<engine::ScrollRect>())
                    continue;
                CheckText(*text, item, view, order, Panel(object, shown.rect.Center(), panels), screenName,
                          findings);
            }
        }
    }

    // The canvases drawn now, each with the camera that draws it (nullptr for an overlay).
    template <class F>
    static void ForEachBatch(engine::World& world, F&& visit) {
        auto* ui = world.FindSystem<engine::UISystem>();
        auto* render = world.FindSystem<engine::RenderSystem>();
        if (!ui) return;
        const std::vector<engine::Camera*> drawn =
            render ? render->DrawnCameras() : std::vector<engine::Camera*>{};
        for (const engine::UICanvasBatch& batch : ui->CollectDrawBatches()) {
            if (batch.renderMode != engine::RenderMode::WorldSpace) {
                visit(batch, nullptr);
            } else if (batch.camera && std::find(drawn.begin(), drawn.end(), batch.camera) != drawn.end()) {
                const engine::ViewProjector view(*batch.camera);
                visit(batch, &view);
            }
        }
    }

    engine::TextLayout Layout(const engine::Text& text, const engine::UIDrawItem& item,
                              const engine::ViewProjector* view) {
        engine::Rect rect;
        engine::TextStyle style;
        if (!engine::CanvasDrawer::TextOnScreen(text, item, view, rect, style)) return {};
        engine::SceneRenderer& drawer = *renderer_.sceneRenderer();
        return drawer.text().Arrange(drawer.sprites(), text.Runs(), rect, style);
    }

    void CheckText(const engine::Text& text, const engine::UIDrawItem& item,
                   const engine::ViewProjector* view, int order, const engine::Rect* panel,
                   const std::string& screenName, std::vector<std::string>& findings) {
        if (text.text.find_first_not_of(" \t\r\n") == std::string::npos) return;
        const engine::TextLayout layout = Layout(text, item, view);
        if (layout.lines.empty() || IsCovered(text.gameObject(), layout.bounds, order)) return;
        // A text of the world under a panel of the screen's overlay is hidden by mistake.
        if (view) {
            for (const Cover& cover : covers_) {
                if (cover.overlayPanel && cover.order > order && cover.rect.Overlaps(layout.bounds)) {
                    findings.push_back(screenName + ": text " + PathOf(text.gameObject()) + " \"" +
                                       text.text + "\" lies under " + PathOf(*cover.object));
                }
            }
        }
        const std::string name =
            screenName + ": text " + PathOf(text.gameObject()) + " \"" + text.text + "\"";
        if (layout.fontSize + 0.5f < rules_.minTextHeight) {
            findings.push_back(name + " is " + Number(layout.fontSize) + " px high, under " +
                               Number(rules_.minTextHeight));
        }
        const auto outside = [&](const engine::Rect& box, const char* what) {
            if (!Inside(layout.bounds, box)) {
                findings.push_back(name + " runs out of its " + what + " (lines " + Box(layout.bounds) +
                                   ", " + what + " " + Box(box) + ")");
            }
        };
        outside({0, 0, float(screen_.x), float(screen_.y)}, "screen");
        if (panel) outside(*panel, "panel");
        if (item.clipped) outside(item.clipRect, "clip");
        std::vector<std::string> shown;
        for (const engine::TextLayout::Line& line : layout.lines) {
            shown.insert(shown.end(), line.words.begin(), line.words.end());
        }
        if (shown != Words(text.Runs())) findings.push_back(name + " is wrapped inside a word");
    }

    // The words of the text as written, inline sprites as "<sprite name>".
    static std::vector<std::string> Words(const std::vector<engine::TextRun>& runs) {
        std::vector<std::string> words;
        bool open = false;
        for (const engine::TextRun& run : runs) {
            if (run.kind == engine::TextRun::Kind::Sprite) {
                if (!open) words.emplace_back();
                words.back() += "<sprite " + run.spriteName + ">";
                open = true;
                continue;
            }
            for (char c : run.text) {
                if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                    open = false;
                } else {
                    if (!open) words.emplace_back();
                    words.back().push_back(c);
                    open = true;
                }
            }
        }
        return words;
    }

    Shown OnScreen(const engine::UIDrawItem& item, const engine::ViewProjector* view) const {
        Shown shown;
        engine::Vector2 corners[4];
        if (!engine::CanvasDrawer::ScreenCorners(item, view, corners)) return shown;
        engine::Vector2 low = corners[0], high = corners[0];
        for (const engine::Vector2& corner : corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        shown.rect = engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
        engine::Rect seen = Intersection(shown.rect, {0, 0, float(screen_.x), float(screen_.y)});
        if (item.clipped) seen = Intersection(seen, item.clipRect);
        shown.visible = seen.width > 0.5f && seen.height > 0.5f;
        return shown;
    }

    // The object that takes a tap on `object`, when it is a control a player can use now.
    static engine::GameObject* TapHandler(engine::GameObject& object) {
        engine::GameObject* handler =
            engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(&object);
        if (!handler) handler = engine::ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(&object);
        if (!handler) return nullptr;
        if (const auto* selectable = handler->GetComponent<engine::Selectable>();
            selectable && (!selectable->isActiveAndEnabled() || !selectable->IsInteractable()))
            return nullptr;
        return handler;
    }

    // Whether an opaque image drawn later (and not part of the object) hides all of `bounds`:
    // a text under it is not one to read.
    bool IsCovered(const engine::GameObject& object, const engine::Rect& bounds, int order) const {
        for (const Cover& cover : covers_) {
            if (!cover.opaque || cover.order <= order || !Inside(bounds, cover.rect)) continue;
            bool below = false;
            for (const engine::Transform* up = &cover.object->transform(); up && !below; up = up->parent())
                below = &up->gameObject() == &object;
            if (!below) return true;
        }
        return false;
    }

    // The nearest drawn image above the object that holds `centre`.
    static const engine::Rect* Panel(const engine::GameObject& object, engine::Vector2 centre,
                                     const std::map<const engine::GameObject*, engine::Rect>& panels) {
        for (const engine::Transform* up = object.transform().parent(); up; up = up->parent()) {
            if (auto it = panels.find(&up->gameObject()); it != panels.end() && it->second.Contains(centre))
                return &it->second;
        }
        return nullptr;
    }

    bool IsExempt(const engine::GameObject& object) const {
        for (const engine::Transform* up = &object.transform(); up; up = up->parent()) {
            const std::string& name = up->gameObject().name;
            if (std::find(rules_.exempt.begin(), rules_.exempt.end(), name) != rules_.exempt.end())
                return true;
        }
        return false;
    }

    engine::Vector2 MinimumFor(const engine::GameObject& object) const {
        const auto it = rules_.minControlNamed.find(object.name);
        return it == rules_.minControlNamed.end() ? rules_.minControl : it->second;
    }

    bool Inside(const engine::Rect& inner, const engine::Rect& outer) const {
        const float t = rules_.tolerance;
        return inner.XMin() >= outer.XMin() - t && inner.XMax() <= outer.XMax() + t &&
               inner.YMin() >= outer.YMin() - t && inner.YMax() <= outer.YMax() + t;
    }

    static engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
        return engine::Rect::MinMaxRect(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()),
                                        std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax()));
    }
    static engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
        const float xMin = std::max(a.XMin(), b.XMin()), yMin = std::max(a.YMin(), b.YMin());
        return engine::Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(a.XMax(), b.XMax())),
                                        std::max(yMin, std::min(a.YMax(), b.YMax())));
    }

    static std::string PathOf(const engine::GameObject& object) {
        std::string path = object.name;
        for (const engine::Transform* up = object.transform().parent(); up; up = up->parent()) {
            path = up->gameObject().name + "/" + path;
        }
        return path;
    }
    static std::string Number(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", double(value));
        return text;
    }
    static std::string Size(engine::Vector2 size) { return Number(size.x) + "x" + Number(size.y); }
    static std::string Size(const engine::Rect& rect) {
        return Size(engine::Vector2{rect.width, rect.height});
    }
    static std::string Box(const engine::Rect& rect) {
        return Size(rect) + " at " + Number(rect.x) + "," + Number(rect.y);
    }

    ScreenAuditRules rules_;
    std::vector<Cover> covers_;
    engine::Vector2Int screen_;
    engine::OffscreenRenderer renderer_;
};

}  // namespace testing_support
