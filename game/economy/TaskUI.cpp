#include "economy/TaskUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/TaskManager.h"

bool TaskUI::IsHaveCanDoTask() {
    auto* gdm = GameManager::GameDataManager();
    if (!gdm || !gdm->ChengJiuM()) return false;
    return gdm->ChengJiuM()->taskM->IsHaveCanDoTask();
}
