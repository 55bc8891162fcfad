/*
 * Runs an adoption from the list of conditions to the new kin links. UpdateInfo fills isok and the
 * texts, and AdpotClick reads that stored result without testing again, so a change to the player
 * counts only after the next UpdateInfo. A lucky attempt makes a child in InitChild, and childpeo
 * holds it while the offer box is open. AppotBoxClick then shows it in the people list, hands it
 * to FamilyManager or leaves it.
 */
#include "people/AdpotUI.h"

#include <algorithm>

#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/ScreenRegistry.h"
#include "economy/ChengJiuManager.h"
#include "economy/SheChiPinManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "names/PeopleName.h"
#include "people/FamilyManager.h"
#include "people/PeoPleListUI.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "people/PeopleScreenKit.h"

namespace kit = PeopleScreenKit;

namespace {
// The upper bound is left out, so R(0, 100) gives 0 to 99.
int R(int a, int b) { return eng::Random::Range(a, b); }

// Texts of the seven conditions, in order.
constexpr int kFirstTermText = 196;
constexpr int kAdoptAge = 30;
constexpr int kMaxLivingChildren = 4;
}  // namespace

AdpotUI::AdpotUI(eng::Node* root) : ScreenBase(root, "adpot") {
    adpotttermstext = Part<eng::Text>("panel/adpotttermstext");
    costtilitext = Part<eng::Text>("costtilitext");
    OnClick("adpotbtn", [this] { AdpotClick(); });
    OnClick("backbtn", [this] { BackClick(); });
}

void AdpotUI::Show() {
    childpeo = nullptr;
    Open();
    UpdateInfo();
    ShowFlyBar(true);
}

void AdpotUI::UpdateInfo() {
    // The tests below only clear entries, so without this reset a condition once failed would stay
    // red.
    isok.fill(true);
    PeopleInfo* self = GameContext::Player();
    GameDataManager* data = GameContext::Data();
    if (self) {
        if (self->Age() < kAdoptAge) isok[3] = false;
        if (self->GetHouseNum() <= 0) isok[4] = false;
        // The wage counts twelve times a year: 50,000 gives 600,000, and ProduceIncome then has to
        // add 400,000 to reach the 1,000,000 that IncomeMet needs.
        int64_t income = 12 * self->GetWages();
        if (data && data->shechipinm) income += data->shechipinm->ProduceIncome();
        if (!IncomeMet(income)) isok[5] = false;
        std::vector<CellDataInfo*> living;
        // Four children still pass, the fifth fails.
        if (self->GetChildrenList(living, true) > kMaxLivingChildren) isok[6] = false;
    }
    termsStr.clear();
    for (int i = 0; i < kConditionCount; ++i) {
        const char* wrap = isok[static_cast<size_t>(i)] ? "<color=#888c96ff>{0}</color>" : "<color=#c93756ff>{0}</color>";
        termsStr += eng::Format(wrap, LgManager::GetLgById(kFirstTermText + i)) + "\n";
    }
    costStr = eng::Format("({0} {1})", LgManager::GetLgById(47), kNeedTili);
    adpotttermstext->SetText(termsStr);
    costtilitext->SetText(costStr);
}

void AdpotUI::AdpotClick() {
    kit::Sound(SoundType_btn);
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->IsCanClick(true)) return;
    if (std::find(isok.begin(), isok.end(), false) != isok.end()) {
        GameContext::Toast(LgManager::GetLgById(203), true);
        return;
    }
    // Paying comes after the conditions, so a refused click costs nothing, and before the draw, so
    // a search that finds no child has still used up the stamina.
    if (gm->CostMoneyAndTili(0, kNeedTili, true) != 0) return;
    if (R(0, 100) < 60) {
        kit::ShowBox("", LgManager::GetLgById(204), {27}, [this](int b) { return CommonBoxClick(b); });
        return;
    }
    InitChild();
    kit::ShowBox("", LgManager::GetLgById(205), {140, 206, 207}, [this](int b) { return AppotBoxClick(b); });
}

void AdpotUI::InitChild() {
    PeopleManager* pm = GameContext::People();
    if (!pm) return;
    PeopleInfo* c = pm->GeneralPeopleInfo(false);
    childpeo = c;
    c->IsFinishLearn = false;
    c->XueLi = XueLi_null;
    c->Sex = R(0, 2) == 0;
    for (int i = PeoAttr_qs; i <= PeoAttr_xq; ++i) {
        int v = R(30, 60);
        // Five draws in a hundred (0 to 4) double the value, as R(2, 3) can only give 2: 45
        // becomes 90.
        if (R(0, 100) <= 4) v *= R(2, 3);
        c->SetPeoAttr(static_cast<PeoAttr>(i), v);
    }
    const int a = std::max(1, R(1, 4));
    const int lx = R(0, 200);
    if (lx == 77 || lx == 134) c->SetPeoAttr(PeoAttr_lx, 0);
    c->SurnameId = PeopleName::RandomSurName();
    c->NameId = PeopleName::RandomName(c->Sex);
    // With a from 1 to 3 the birth date never lies in the future: a = 1 and a draw of 359 give
    // today, a = 3 and a draw of 0 give today - 1079.
    c->SetDateOfBirth(GameContext::Today() + R(0, 360) - 360 * a + 1);
    c->PlaceType = DataEnum::RandomPlace();
    FamilyManager::RandomAddGene(c);
    FamilyManager::RandomAddTianFu(c);
}

int AdpotUI::AppotBoxClick(int button) {
    if (button == 0) {
        auto* list = GameManager::Instance ? GameManager::Instance->GetScreen<PeoPleListUI>(ScreenId_PeoPleListUI)
                                           : nullptr;
        if (list && childpeo) {
            PeopleListInfo req;
            req.titleStr = LgManager::GetLgById(209);
            req.dateInfoList.push_back(childpeo);
            list->Show(req);
        }
        return 1;
    }
    PeopleInfo* self = GameContext::Player();
    if (button == 1 && childpeo && self) {
        childpeo->IsActive = true;
        FamilyManager::Adpot(self, childpeo);
        const std::string text = eng::Format(LgManager::GetLgById(208), childpeo->GetName());
        kit::ShowBox("", text, {27}, [this](int b) { return CommonBoxClick(b); });
        kit::Record(text);
        if (GameDataManager* data = GameContext::Data(); data && data->chengjiuM)
            data->chengjiuM->AddCurProcess(ChengJiu_adpot_10);
        return 1;
    }
    UpdateInfo();
    return 0;
}

// Ends both the failed search and the finished adoption. An adopted child counts towards the limit
// of children, so the conditions are tested again.
int AdpotUI::CommonBoxClick(int) {
    UpdateInfo();
    return 0;
}

// childpeo is a bare pointer to a person of the game being left, so it must not outlive that game.
void AdpotUI::ForgetGame() {
    childpeo = nullptr;
    if (IsShowIng()) Hide();
}
