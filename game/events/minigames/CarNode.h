#pragma once
// One of the two cars: its two lane positions and the lane it is in.
#include "engine/ui/Types.h"
#include "events/minigames/CarState.h"

namespace eng { class Node; }

class CarNode {
public:
    explicit CarNode(eng::Node* node = nullptr) : node_(node) {}

    eng::Vec2 NormalPos{0, 0};
    eng::Vec2 OffSetPos{0, 0};
    ::CarState CarState = car_normal;

    void SetCarState(::CarState state);
    // Red when wrecked, white otherwise.
    void SetDestosy(bool destroyed);
    eng::Node* Node() const { return node_; }

private:
    eng::Node* node_;
};
