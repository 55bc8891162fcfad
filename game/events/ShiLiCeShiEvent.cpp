/*
 * Offers a notice whose button opens the spotting game, then turns the game's result into a small
 * mood gain or loss. Control passes from Update to the box callback, from there to the game
 * screen, and back through GameEndCallback, which concludes the event.
 */
#include "events/ShiLiCeShiEvent.h"

#include "core/DataEnum.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Random.h"
#include "events/EventHelpers.h"
#include "events/minigames/HanZIGameUI.h"
#include "people/PeopleInfo.h"

ShiLiCeShiEvent::ShiLiCeShiEvent(int beginTime) : GameEvent(beginTime) {
    EndDay = -1;
    EventType = event_shiliceshi;
    Priority = low;
}

bool ShiLiCeShiEvent::Update(int day) {
    if (!EventHelpers::PlayerOrStop(this)) return false;
    std::string text = LgManager::GetEventLgById(129);
    EventHelpers::RecordAndShow(text, {EventHelpers::OkText()}, [this](int) {
        // The game opens over the notice, which stays up under it: leaving
        // the game by its back button returns here, and OK starts it again.
        auto* game = GameManager::Instance ? GameManager::Instance->GetScreen<HanZIGameUI>(ScreenId_HanZIGameUI) : nullptr;
        if (game) {
            game->Show();
            game->gameEndCallback = [this](bool issucess) { GameEndCallback(issucess); };
        }
        // The event is not finished here: that waits for GameEndCallback, so the notice can start
        // the game again.
        return 1;
    });
    return true;
}

void ShiLiCeShiEvent::GameEndCallback(bool issucess) {
    // One draw of 1 to 3 serves both outcomes: a 2 means +2 when the game is won and -2 when it is
    // lost.
    int a = eng::Random::Range(1, 4);
    std::vector<PeoAttrInfo> changes{PeoAttrInfo(PeoAttr_xq, issucess ? a : -a)};
    if (PeopleInfo* p = GameContext::Player()) p->AddPeoAttr(changes);
    std::string out = LgManager::GetEventLgById(issucess ? 130 : 131) + "\n" + DataEnum::PeoAttrChange(changes);
    EventHelpers::Conclude(this, out);
}
