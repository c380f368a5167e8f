#pragma once
// The user interface's part in the frame. In the Input phase it brings layouts up to date and
// lets the current EventSystem dispatch the fingers; in the Render phase it brings layouts up to
// date again for drawing. It also keeps the lists of canvases, raycasters, layout groups and
// event systems that are enabled.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Canvas;
class EventSystem;
class InputField;
class LayoutGroup;
class RectTransform;

class UISystem : public WorldSystem {
public:
    void Input() override;
    void Render() override;
    void EndOfFrame() override;
    void SceneUnloading(Scene& scene) override;

    // Every enabled canvas that draws on its own (roots, and nested canvases that override
    // sorting), back to front: world-space canvases first, then overlays by sorting order and
    // hierarchy order. Each batch lists its graphics in draw order.
    std::vector<UICanvasBatch> CollectDrawBatches();
    // The same batches for hit tests, gathered once per frame: again only when a rectangle or a
    // layout moved, a canvas came or went, or the event system ran pointer handlers (which may
    // change anything). Other changes made during a frame (activation, sibling order, canvas
    // groups) are seen from the next frame, as the player sees them. Valid until the next call.
    const std::vector<UICanvasBatch>& HitTestBatches();
    // Makes the next HitTestBatches() gather them again.
    void InvalidateHitTestBatches() { hitTestValid_ = false; }
    // Runs every enabled layout group and content size fitter whose inputs changed.
    void RefreshLayouts();

    // The first enabled event system (in the order they were enabled), or nullptr.
    EventSystem* currentEventSystem() const;

    // The input field that takes typed text, or nullptr.
    InputField* focusedInputField() const { return focusedField_.Get(); }

    // Registration, by the components themselves.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(EventSystem& system);
    void Remove(EventSystem& system);
    void Add(LayoutGroup& group);
    void Remove(LayoutGroup& group);
    void SetFocusedInputField(InputField* field);

private:
    // What a walk of the canvas trees depends on beyond its driven elements' own inputs.
    struct TreeWalkKey {
        uint64_t rectEpoch = 0, structure = 0, drivers = 0, canvases = 0;
        friend bool operator==(const TreeWalkKey&, const TreeWalkKey&) = default;
    };
    TreeWalkKey CurrentTreeWalkKey() const;
    // Syncs every active element of the root canvases' trees, top down. While the key stands
    // still since a walk that changed nothing, the other elements' syncs would change nothing
    // either, and only the driven elements are synced again, in the same order.
    void SyncCanvasTrees(const std::vector<Canvas*>& canvases);

    std::vector<Canvas*> canvases_;
    uint64_t canvasesVersion_ = 0;
    bool treeWalkSettled_ = false;
    TreeWalkKey lastTreeWalk_;
    std::vector<RectTransform*> drivenInWalk_;
    std::vector<EventSystem*> eventSystems_;
    std::vector<LayoutGroup*> layoutGroups_;
    Ref<InputField> focusedField_;

    std::vector<UICanvasBatch> hitTestBatches_;
    bool hitTestValid_ = false;
    int hitTestFrame_ = 0;
    uint64_t hitTestLayoutEpoch_ = 0;
};

}  // namespace engine
