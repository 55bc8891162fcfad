#include "people/InputNameUI.h"

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/MusicManager.h"
#include "engine/ui/Node.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

void InputNameUI::Init() {
    Hide();
}

void InputNameUI::Open() {
    isShow_ = true;
    if (panel_) {
        panel_->SetActive(true);
        panel_->SetAsLastSibling();
    }
}

void InputNameUI::Show() {
    Open();
}

void InputNameUI::Hide() {
    isShow_ = false;
    if (panel_) panel_->SetActive(false);
}

bool InputNameUI::IsShowIng() const { return isShow_; }

void InputNameUI::BackClick() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
    Hide();
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
}

std::string InputNameUI::DelSpecialStr(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\'' || c == '"' || c == '&' || c == '<' || c == '>') c = '-';
    return out;
}
