#pragma once
// Base of every popup: a scene singleton with Show and Hide, two notifications and a fade on
// real time. Show brings the popup in front of its siblings; Hide leaves the order alone. There
// is no popup stack: showing one popup never hides another.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/core/MonoSingleton.h"
#include "game/framework/ui/CanvasVisibilityController.h"
#include "game/framework/ui/IBasePopup.h"
#include "game/framework/ui/PopupManager.h"

namespace game {

template <class T>
class BasePopup : public MonoSingleton<T>, public IBasePopup {
public:
    engine::Event<> PopupShownEvent;
    engine::Event<> PopupHiddenEvent;
    bool isShown = false;
    engine::Ref<CanvasVisibilityController> visibility;

    void Awake() override {
        MonoSingleton<T>::Awake();
        visibility = this->template GetComponent<CanvasVisibilityController>();
        if (visibility) visibility->alpha.useUnscaledTime = true;
    }

    void Start() override {
        if (PopupManager::instance)
            PopupManager::instance->AllPopupsHiddenEvent.AddListener(this, &BasePopup::HideAll);
    }

    void Show() override {
        this->transform().SetAsLastSibling();
        isShown = true;
        if (visibility) visibility->Show();
        PopupShownEvent.Raise();
    }

    void Hide() override {
        isShown = false;
        if (visibility) visibility->Hide();
        PopupHiddenEvent.Raise();
    }

    bool IsShown() const override { return isShown; }

    engine::EventToken SubscribeShown(std::function<void()> handler, const engine::Object* owner) override {
        return PopupShownEvent.AddListener(std::move(handler), owner);
    }
    void UnsubscribeShown(engine::EventToken token) override { PopupShownEvent.RemoveListener(token); }
    engine::EventToken SubscribeHidden(std::function<void()> handler, const engine::Object* owner) override {
        return PopupHiddenEvent.AddListener(std::move(handler), owner);
    }
    void UnsubscribeHidden(engine::EventToken token) override { PopupHiddenEvent.RemoveListener(token); }

private:
    // Reaches a subclass's Hide override.
    void HideAll() { Hide(); }
};

}  // namespace game
