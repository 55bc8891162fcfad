/*
 * Resolves the shared game objects afresh on each call, going from GameManager to a manager, a
 * person or a screen. Nothing is cached here, and the manager pointers are borrowed: the data
 * holder's unique_ptr members keep owning them. Each step tests for null before going on, which
 * lets Player and Person build on Family and People.
 */
#include "core/GameContext.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/ScreenRegistry.h"
#include "people/FamilyManager.h"
#include "people/PeopleManager.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"

namespace GameContext {

GameDataManager* Data() { return GameManager::GameDataManager(); }

PeopleManager* People() {
    GameDataManager* d = Data();
    return d ? d->peopleM.get() : nullptr;
}

FamilyManager* Family() {
    GameDataManager* d = Data();
    return d ? d->familyM.get() : nullptr;
}

GameEventManager* Events() {
    GameDataManager* d = Data();
    return d ? d->gameEventM.get() : nullptr;
}

SheChiPinManager* FamilyAssets() {
    GameDataManager* d = Data();
    return d ? d->shechipinm.get() : nullptr;
}

PeopleInfo* Player() {
    FamilyManager* f = Family();
    return f ? f->SelfInfo : nullptr;
}

PeopleInfo* Person(int id) {
    PeopleManager* p = People();
    return p ? p->GetPeopleInfo(id) : nullptr;
}

int Today() {
    GameDataManager* d = Data();
    // 0 stands for having no data holder, so test Data() where that difference matters.
    return d ? d->Day : 0;
}

IMainScreen* MainScreen() {
    return GameManager::Instance ? GameManager::Instance->GetScreen<IMainScreen>(ScreenId_FuncUI) : nullptr;
}

PopBoxUI* Box() { return GameManager::Instance ? GameManager::Instance->PopBoxUI() : nullptr; }

bool ShowBox(const PopBoxInfo& info) {
    ::PopBoxUI* box = Box();
    if (!box) return false;
    box->Show(info);
    return true;
}

void HideBox() {
    if (::PopBoxUI* box = Box()) box->Hide();
}

bool BoxIsShowing() {
    ::PopBoxUI* box = Box();
    return box && box->IsShowIng();
}

void Toast(const std::string& text, bool error) {
    // LogUI() is tested apart from the instance; without it the text is dropped.
    if (GameManager::Instance && GameManager::Instance->LogUI())
        GameManager::Instance->LogUI()->Show(text, error ? LogType_error : LogType_good);
}

}  // namespace GameContext
