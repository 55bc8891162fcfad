#pragma once
// Draws the message box on its layout (layouts/popbox.xml) and sends the
// presses of its buttons back to the box.
#include "ui/PopBoxUI.h"

namespace eng { class Node; }

class PopBoxNodeView : public PopBoxView {
public:
    // Loads the layout under `parent` and plugs itself into the box.
    PopBoxNodeView(PopBoxUI* box, eng::Node* parent);
    ~PopBoxNodeView() override;

    void SetActive(bool active) override;
    void BringToFront() override;
    void Refresh() override;

    eng::Node* Root() const { return root_; }

private:
    PopBoxUI* box_;
    eng::Node* root_ = nullptr;
};
