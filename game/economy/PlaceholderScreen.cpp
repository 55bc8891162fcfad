/*
 * Keeps a shown flag in step with the panel's visibility, and still tracks the flag when there is
 * no panel. BackClick sounds, hides the screen and then has the main screen redrawn.
 */
#include "economy/PlaceholderScreen.h"

#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"

void PlaceholderScreen::Init() {
    Hide();
}

// Moved behind its siblings in order, the panel is drawn over the screens opened before it.
void PlaceholderScreen::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void PlaceholderScreen::Show() {
    Open();
}

void PlaceholderScreen::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool PlaceholderScreen::IsShowIng() const { return isShow_; }

void PlaceholderScreen::BackClick() {
    PlayBackSound();
    Hide();
    RedrawMain();
}

void PlaceholderScreen::PlayBackSound() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
}

void PlaceholderScreen::RedrawMain() {
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}

void PlaceholderScreen::ShowFlyBar(bool show) {
    if (GameManager::Instance) GameManager::Instance->IsShowFlyUI(show);
}
