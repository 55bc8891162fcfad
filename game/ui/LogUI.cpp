#include "ui/LogUI.h"

#include "engine/Scheduler.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"

LogUI::LogUI() : ScreenBase(nullptr, "log") {}

bool LogUI::BindNode(eng::Node* root) {
    if (!root) return false;
    eng::Node* n = root->TryFind("pill/desText");
    eng::Text* text = n ? n->Get<eng::Text>() : nullptr;
    if (!text) return false;
    AttachRoot(root);
    // A toast shows over every screen and message box, whichever came to the
    // front last: a message never hides behind the question it explains.
    root->SetStaysOnTop(true);
    text_ = text;
    return true;
}

LogUI::~LogUI() { eng::Scheduler::Kill(SequenceId); }

void LogUI::Show(const std::string& des, LogType type) {
    desText = des;
    if (text_) text_->SetText(desText);
    Show();
    // One toast at a time: every call restarts the full time.
    eng::Scheduler::Kill(SequenceId);
    eng::Scheduler::NewSequence().Interval(ShowSeconds).Callback([this] { Hide(); }).SetId(SequenceId).Play();
}
