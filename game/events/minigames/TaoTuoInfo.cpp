/*
 * Puts a tap on a board cell to the game's callback and colours the cell by its type and
 * selection.
 */
#include "events/minigames/TaoTuoInfo.h"

#include "core/MusicManager.h"
#include "engine/ui/Image.h"

void TaoTuoInfo::ClickEvent() {
    if (CellType == Type_start || CellType == Type_null) return;
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn);
    if (!onclickevent || onclickevent(this) != 0) return;
    // One flip serves both cases: the callback has just added the cell to the chain or taken it
    // off.
    IsSelected = !IsSelected;
    UpdateInfo();
}

void TaoTuoInfo::UpdateInfo() {
    if (!node_) return;
    auto* img = node_->Get<eng::Image>();
    if (!img) return;
    if (CellType == Type_null) {
        img->SetColor(eng::Color(136, 146, 150, 255));
    } else if (CellType == Type_canUse && IsSelected) {
        img->SetColor(eng::Color(254, 173, 84, 255));
    } else {
        img->SetColor(eng::Color(8, 155, 171, 255));
    }
}
