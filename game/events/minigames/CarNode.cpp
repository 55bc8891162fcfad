/*
 * Puts a car straight into its lane and tints its picture; without a node only the lane is
 * remembered.
 */
#include "events/minigames/CarNode.h"

#include "engine/ui/Image.h"

void CarNode::SetCarState(::CarState state) {
    CarState = state;
    if (node_) node_->anchoredPosition = state == car_offset ? OffSetPos : NormalPos;
}

void CarNode::SetDestosy(bool destroyed) {
    if (!node_) return;
    if (auto* img = node_->Get<eng::Image>()) img->SetColor(destroyed ? eng::Color(255, 0, 0, 255) : eng::colors::White);
}
