#pragma once
// Progress of a background operation (scene load, asset release).

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
public:
    float progress = 0;
    bool isDone = false;
    int priority = 0;
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;
};

}  // namespace engine
