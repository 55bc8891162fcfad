#include "ui/ScreenBase.h"

#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"

ScreenBase::ScreenBase(eng::Node* root, std::string layoutName)
    : root_(root), layoutName_(std::move(layoutName)) {}

void ScreenBase::Init() { Hide(); }

void ScreenBase::Show() { Open(); }

void ScreenBase::Open() {
    isShow_ = true;
    if (root_) {
        root_->SetActive(true);
        root_->SetAsLastSibling();
    }
}

void ScreenBase::Hide() {
    isShow_ = false;
    if (root_) root_->SetActive(false);
}

void ScreenBase::BackClick() {
    PlayBackSound();
    Hide();
    RedrawMain();
}

eng::Node* ScreenBase::Part(std::string_view path) const {
    if (!root_) Missing(path, "cannot be bound: the screen has no layout");
    eng::Node* n = root_->TryFind(path);
    if (!n) Missing(path, "is missing");
    return n;
}

void ScreenBase::OnClick(std::string_view path, std::function<void()> fn) {
    Part<eng::Button>(path)->onClick = std::move(fn);
}

void ScreenBase::AttachRoot(eng::Node* root) {
    root_ = root;
    if (root_) root_->SetActive(isShow_);
}

void ScreenBase::Missing(std::string_view path, const char* what) const {
    throw eng::LayoutError("layouts/" + layoutName_ + ".xml", 0, "part \"" + std::string(path) + "\" " + what);
}

void ScreenBase::PlayBackSound() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
}

void ScreenBase::RedrawMain() {
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}

void ScreenBase::ShowFlyBar(bool show) {
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(show);
}
