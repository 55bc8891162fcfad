#pragma once
// Draws the toast on its layout (layouts/log.xml).
#include "ui/LogUI.h"

namespace eng { class Node; }

class LogNodeView : public LogView {
public:
    // Loads the layout under `parent` and plugs itself into the toast.
    LogNodeView(LogUI* log, eng::Node* parent);
    ~LogNodeView() override;

    void SetActive(bool active) override;
    void BringToFront() override;
    void Refresh() override;

    eng::Node* Root() const { return root_; }

private:
    LogUI* log_;
    eng::Node* root_ = nullptr;
};
