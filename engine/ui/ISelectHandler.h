#pragma once
// Told when its object becomes the EventSystem's selected object.

namespace engine {

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

}  // namespace engine
