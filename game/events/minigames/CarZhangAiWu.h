#pragma once
// A pooled obstacle picture of the car game, reused from frame to frame.
namespace eng { class Node; }

class CarZhangAiWu {
public:
    explicit CarZhangAiWu(eng::Node* node) : node_(node) {}
    bool IsUse = false;  // shown this frame
    eng::Node* Node() const { return node_; }

private:
    eng::Node* node_;
};
