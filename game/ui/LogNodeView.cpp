/*
 * Mirrors a toast onto its own hidden copy of the log layout, registering as the toast's view
 * while it lives and pulling the text on Refresh.
 */
#include "ui/LogNodeView.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "engine/ui/Widgets.h"

LogNodeView::LogNodeView(LogUI* log, eng::Node* parent) : log_(log) {
    root_ = eng::LoadLayout("log", parent);
    root_->SetActive(false);
    if (log_) log_->SetView(this);
}

LogNodeView::~LogNodeView() {
    // The toast must outlive this view, since it is called here.
    if (log_) log_->SetView(nullptr);
}

void LogNodeView::SetActive(bool active) { root_->SetActive(active); }

void LogNodeView::BringToFront() { root_->SetAsLastSibling(); }

void LogNodeView::Refresh() {
    if (!log_) return;
    if (eng::Node* n = root_->TryFind("pill/desText"))
        if (auto* t = n->Get<eng::Text>()) t->SetText(log_->desText);
}
