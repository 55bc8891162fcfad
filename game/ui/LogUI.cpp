#include "ui/LogUI.h"

#include "engine/Scheduler.h"
#include "engine/ui/Node.h"
#include "engine/ui/Widgets.h"

namespace {

// The toast on its scene nodes.
class LogNodeView : public LogView {
public:
    LogNodeView(LogUI& toast, eng::Node* root, eng::Text* text) : toast_(toast), root_(root), text_(text) {}
    void SetActive(bool active) override { root_->SetActive(active); }
    void BringToFront() override { root_->SetAsLastSibling(); }
    void Refresh() override { text_->SetText(toast_.desText); }

private:
    LogUI& toast_;
    eng::Node* root_;
    eng::Text* text_;
};

}  // namespace

LogUI::LogUI() = default;

bool LogUI::BindNode(eng::Node* root) {
    if (!root) return false;
    eng::Node* n = root->TryFind("pill/desText");
    eng::Text* text = n ? n->Get<eng::Text>() : nullptr;
    if (!text) return false;
    nodeView_ = std::make_unique<LogNodeView>(*this, root, text);
    view_ = nodeView_.get();
    view_->SetActive(isActive_);
    return true;
}

LogUI::~LogUI() { eng::Scheduler::Kill(SequenceId); }

void LogUI::Init() { Hide(); }

void LogUI::Show() {
    isActive_ = true;
    if (view_) {
        view_->SetActive(true);
        view_->BringToFront();
    }
}

void LogUI::Hide() {
    isActive_ = false;
    if (view_) view_->SetActive(false);
}

void LogUI::Show(const std::string& des, LogType type) {
    desText = des;
    if (view_) view_->Refresh();
    Show();
    // One toast at a time: every call restarts the full time.
    eng::Scheduler::Kill(SequenceId);
    eng::Scheduler::NewSequence().Interval(ShowSeconds).Callback([this] { Hide(); }).SetId(SequenceId).Play();
}
