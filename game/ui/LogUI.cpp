#include "ui/LogUI.h"

#include "engine/Scheduler.h"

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
