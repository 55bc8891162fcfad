/*
 * Gives the life events their common ways to ask, log and end. An event usually checks the player
 * with PlayerOrStop, puts up a box with Show or RecordAndShow, and lets the callback call Finish;
 * Conclude joins the logging, the last box and the finish. Finishing only sets IsDone and frees
 * nothing, so the event's owner must remove it later. No player is kept between calls: the helpers
 * that need one fetch it each time.
 */
#include "events/EventHelpers.h"

#include <utility>

#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/ScreenRegistry.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "events/GameEvent.h"
#include "names/PeopleName.h"
#include "people/FamilyManager.h"
#include "people/PeoPleListUI.h"
#include "people/PeopleInfo.h"

namespace EventHelpers {

using GameContext::Data;
using GameContext::Player;
using GameContext::Toast;

PeopleInfo* PlayerOrStop(GameEvent* ev) {
    PeopleInfo* p = Player();
    if (PeopleInfo::IsCanUse(p)) return p;
    if (ev) ev->IsDone = true;
    return nullptr;
}

bool Show(const std::string& title, const std::string& des, std::initializer_list<std::string> btns,
          PopBoxDelegate cb) {
    PopBoxInfo info(title);
    info.des = des;
    int i = 0;
    for (const auto& b : btns) {
        // Buttons beyond btnSize are dropped, which keeps the write below inside the title array.
        if (i >= PopBoxInfo::btnSize) break;
        info.btnTitle[static_cast<size_t>(i++)] = b;
    }
    info.onClickEvent = std::move(cb);
    return GameContext::ShowBox(info);
}

const std::string& OkText() { return LgManager::GetLgById(27); }

int FinishQuiet(GameEvent* ev) {
    if (ev) ev->IsDone = true;
    return 0;
}

int Finish(GameEvent* ev) {
    FinishQuiet(ev);
    if (GameManager::Instance) GameManager::Instance->UpdateInfo();
    return 0;
}

void Record(const std::string& text) {
    GameDataManager* d = Data();
    // Without game data or a record manager the line is dropped without notice.
    if (d && d->RecordM()) d->RecordM()->AddRecord(text, 0);
}

bool RecordAndShow(const std::string& text, std::initializer_list<std::string> btns, PopBoxDelegate cb) {
    Record(text);
    return Show("", text, btns, std::move(cb));
}

void Conclude(GameEvent* ev, const std::string& text, const std::string& btn) {
    // The lambda keeps the raw event pointer, so the event must outlive this box.
    RecordAndShow(text, {btn}, [ev](int) { return Finish(ev); });
}

void ChangeCofToast(PeopleInfo* peo, int a) {
    PeopleInfo* p = Player();
    if (peo && p) peo->AddCof(p->PeoPleID, a);
    Toast(LgManager::HaoGanDuStr(a), false);
}

void ShowPeople(const std::string& title, const std::vector<PeopleInfo*>& peoples) {
    if (!GameManager::Instance) return;
    auto* ui = GameManager::Instance->GetScreen<PeoPleListUI>(ScreenId_PeoPleListUI);
    if (!ui) return;
    PeopleListInfo req;
    req.titleStr = title;
    // Null entries are left out, so a caller may pass a person who may be missing.
    for (PeopleInfo* p : peoples)
        if (p) req.dateInfoList.push_back(p);
    ui->Show(req);
}

void ShowPeopleUnstamped(const std::string& title, const std::vector<PeopleInfo*>& peoples) {
    // The cleared stamp is written into the persons themselves, not into a copy made for the list.
    for (PeopleInfo* p : peoples)
        if (p) p->TempChengHu = type_null;
    ShowPeople(title, peoples);
}

void ShowCouple(PeopleInfo* a, PeopleInfo* b) {
    // Sex is true for a woman, so a woman in first place is swapped back. Only the local pointers
    // change; a must not be null.
    if (a->Sex) std::swap(a, b);
    ShowPeopleUnstamped(LgManager::GetLgById(212), {a, b});
}

std::string Couple(PeopleInfo* a, PeopleInfo* b) {
    if (a->Sex) std::swap(a, b);
    return eng::Format("{0} & {1}", a->GetName(), b->GetName());
}

int SeededRange(int a, int b) {
    PeopleInfo* p = Player();
    // A fresh generator leaves the global stream untouched. As the seed is the same within a day,
    // two calls with equal bounds return the same number.
    eng::RandomGen rng(p ? p->PeoRandId() : 0);
    return rng.Range(a, b);
}

int PlayerAge() {
    PeopleInfo* p = Player();
    return p ? p->Age() : 0;
}

std::string Classmate(bool& sex, int32_t& surnameid, int32_t& nameid, int flip) {
    PeopleInfo* p = Player();
    sex = p ? p->Sex : false;
    // A flip of 0 keeps the sex, 100 reverses it for sure, and 30 reverses it on draws 0 to 29.
    if (eng::Random::Range(0, 100) < flip) sex = !sex;
    int s = 0, n = 0;
    PeopleName::RandomFullName(sex, s, n);
    surnameid = s;
    nameid = n;
    return PeopleName::GetFullName(sex, s, n);
}

bool CanPay(int64_t money) {
    PeopleInfo* p = Player();
    // Savings equal to the price are enough. Nothing is deducted here; the caller takes the money
    // itself.
    if (p && p->Deposit() >= money) return true;
    Toast(LgManager::GetLgById(39), true);
    return false;
}

}  // namespace EventHelpers
