/*
 * Fills and runs a card on one person's job, from the person's job record and the terms
 * WorkManager words for it. Both ways of opening end in the plain Show, which clears the closing
 * callback, opens the screen and calls UpdateInfo; leaving the courses calls UpdateInfo again.
 * targetPeo carries the person through these steps and on to the courses, and closing empties it.
 */
#include "economy/WorkBoxUI.h"

#include <string>

#include "core/CommonData.h"
#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "economy/TiShengUI.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "economy/WorkUI.h"
#include "engine/ui/Text.h"
#include "people/GuanXIUI.h"
#include "people/PeopleInfo.h"

WorkBoxUI::WorkBoxUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    targetnametext = Part<eng::Text>("card/targetnametext");
    chenghutext = Part<eng::Text>("card/chenghutext");
    worknameText = Part<eng::Text>("card/worknameText");
    entryTimeText = Part<eng::Text>("card/entryTimeText");
    workTimeText = Part<eng::Text>("card/workTimeText");
    wagesText = Part<eng::Text>("card/wagesText");
    bosscoftext = Part<eng::Text>("card/bosscoftext");
    termsText = Part<eng::Text>("card/termsText");
    OnClick("helpbtn", [this] { HelpClick(); });
    OnClick("backbtn", [this] { BackClick(); });
}

void WorkBoxUI::Show(PeopleInfo* peo) {
    targetPeo = peo;
    Show();
}

void WorkBoxUI::Show() {
    // A callback left by an earlier opener must not run when this opening is closed.
    onCloseEvent = nullptr;
    Open();
    UpdateInfo();
}

void WorkBoxUI::UpdateInfo() {
    // The choice is stored in targetPeo and not just in p, so HelpClick hands the same person to
    // the courses.
    if (!targetPeo) targetPeo = GameContext::Player();
    PeopleInfo* p = targetPeo;
    if (!p) return;
    targetnametext->SetText(p->GetName());
    chenghutext->SetText(GuanXIUI::GetPeoChengHustr(p));
    WorkInfo* w = p->GetWorkInfo();
    if (!w || w->WorkId == WorkType_null) {
        // No job (only the player's own card can show one): the relatives
        // screen's no-job mark, a wage of 0 and nothing to be promoted in.
        worknameText->SetText("---");
        for (eng::Text* t : {entryTimeText, workTimeText, bosscoftext, termsText}) t->SetText("");
        wagesText->SetText(CommonData::MoneySplit(0));
        return;
    }
    worknameText->SetText(w->GetName());
    entryTimeText->SetText(w->GetGongLingStr());
    workTimeText->SetText(WorkManager::GetWorkTimeStr(*w));
    wagesText->SetText(CommonData::MoneySplit(w->GetWages()));
    bosscoftext->SetText(WorkUI::FavourText(*w));
    // Unlike the job screen, the card lists the terms at the top level too.
    std::string terms;
    // The result is not needed: the text itself marks unmet terms in red.
    WorkManager::GetWorkTermStr(*w, p, true, terms);
    termsText->SetText(LgManager::GetKeyValue(98, terms));
}

void WorkBoxUI::HelpClick() {
    GameManager* gm = GameManager::Instance;
    auto* courses = gm ? gm->GetScreen<TiShengUI>(ScreenId_TiShengUI) : nullptr;
    if (!courses) return;
    courses->Show(targetPeo);
    // A course can change the attributes the terms ask for, so the card is drawn again on return.
    courses->onCloseEvent = [this](int t) { HelpCallBack(t); };
}

void WorkBoxUI::HelpCallBack(int) { UpdateInfo(); }

void WorkBoxUI::BackClick() {
    targetPeo = nullptr;
    PlayBackSound();
    Hide();
    if (onCloseEvent) {
        // The callback may open this card again, and Show would then clear onCloseEvent while it
        // runs; the copy stays alive.
        CommonClickDelegate cb = onCloseEvent;
        cb(0);
    }
}

void WorkBoxUI::ForgetGame() {
    targetPeo = nullptr;
    onCloseEvent = nullptr;
    // Hides without BackClick, so neither the sound nor the opener's callback runs.
    if (IsShowIng()) Hide();
}
