/*
 * Draws a message box on a layout it loads itself. Construction wires each button to its index and
 * only then registers as the box's view; the destructor unregisters. Refresh copies the box's
 * fields to the nodes, while presses travel back through BtnClickEvent.
 */
#include "ui/PopBoxNodeView.h"

#include <string>

#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "engine/ui/Widgets.h"

namespace {
// A missing node or text component is skipped silently, so the remaining parts still get their
// text.
void SetText(eng::Node* root, const char* path, const std::string& text) {
    if (!root) return;
    if (eng::Node* n = root->TryFind(path))
        if (auto* t = n->Get<eng::Text>()) t->SetText(text);
}
}  // namespace

PopBoxNodeView::PopBoxNodeView(PopBoxUI* box, eng::Node* parent) : box_(box) {
    root_ = eng::LoadLayout("popbox", parent);
    root_->SetActive(false);
    for (int k = 0; k < PopBoxInfo::btnSize; ++k) {
        eng::Node* b = root_->TryFind("plane/btnlist/" + std::to_string(k));
        if (!b) continue;
        // The index is captured by value, so button 2 still reports 2 after the loop ends.
        if (auto* btn = b->Get<eng::Button>()) btn->onClick = [this, k] {
            if (box_) box_->BtnClickEvent(k);
        };
    }
    if (box_) box_->SetView(this);
}

PopBoxNodeView::~PopBoxNodeView() {
    if (box_) box_->SetView(nullptr);
}

void PopBoxNodeView::SetActive(bool active) { root_->SetActive(active); }

void PopBoxNodeView::BringToFront() { root_->SetAsLastSibling(); }

void PopBoxNodeView::Refresh() {
    if (!box_) return;
    SetText(root_, "plane/title", box_->titletext);
    SetText(root_, "plane/des", box_->destext);
    SetText(root_, "plane/footer/version", box_->versionText);
    SetText(root_, "plane/footer/date", box_->rilitext);
    for (int k = 0; k < PopBoxInfo::btnSize; ++k) {
        eng::Node* b = root_->TryFind("plane/btnlist/" + std::to_string(k));
        if (!b) continue;
        b->SetActive(box_->funcBtn[k].active);
        // A hidden button keeps its old label, which is overwritten once the button is active
        // again.
        if (box_->funcBtn[k].active) SetText(b, "Text", box_->funcBtn[k].text);
    }
    if (eng::Node* grid = root_->TryFind("plane/btnlist"))
        if (auto* g = grid->Get<eng::GridLayout>()) g->SetCellWidth(box_->btngridCellWidth);
}
