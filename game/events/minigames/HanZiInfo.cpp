/*
 * Passes a cell's tap to the game through a callback and writes the cell's character into its
 * child text.
 */
#include "events/minigames/HanZiInfo.h"

#include "core/MusicManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void HanZiInfo::ClickEvent() {
    if (!IsCanClick) return;
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    if (onclickevent) onclickevent(this);
    // KeyIndex 0 is the odd cell, which keeps its colour when tapped.
    if (KeyIndex != 0 && node_)
        if (auto* img = node_->Get<eng::Image>()) img->SetColor(eng::Color(201, 55, 86, 255));
}

void HanZiInfo::UpdateInfo() {
    if (!node_) return;
    if (eng::Node* t = node_->TryFind("text"))
        if (auto* text = t->Get<eng::Text>()) text->SetText(TextStr);
}
