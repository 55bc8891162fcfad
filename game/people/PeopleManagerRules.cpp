/*
 * Draws the random days of a year, rebuilds the player-relation cache and turns the player's age,
 * family and calendar day into queued events. PrepareData has to run before a year's daily checks,
 * because those compare the year day with the static numbers it draws. Check_PlayerAndFriend
 * passes its events through Queue, and on year day 360 it goes through YearEndJieSuan to
 * BuildYearEndAccount. The account itself only computes: it reads wages, relatives and lovers,
 * draws random costs and returns a text and a total without changing the savings.
 */
#include "people/PeopleManager.h"

// The people's rules around the player: the year's shared day numbers and
// the player's relations drawn on day 1, the player's own daily checks with
// the events they queue, and the year-end household account.

#include <algorithm>

#include "core/GameContext.h"
#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/LgManager.h"
#include "economy/SheChiPinManager.h"
#include "economy/WorkInfo.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/AdultSelfEvent.h"
#include "events/FaXianQingRenEvent.h"
#include "events/GameEventManager.h"
#include "events/NpcBirthdayEvent.h"
#include "events/NpcWenTiEvent.h"
#include "events/PlayerBirthdayEvent.h"
#include "events/TipsEvent.h"
#include "events/XiaoheiWuFenShouEvent.h"
#include "events/XiaoheiWuLiHunEvent.h"
#include "events/XuGouWorldlEvent.h"
#include "events/YearEndJieSuanEvent.h"
#include "events/ZhouSuiSelfEvent.h"
#include "people/ChengHuUI.h"
#include "people/FriendUI.h"
#include "people/GuanXIUI.h"
#include "people/PeopleInfo.h"
#include "school/KaoShiInfo.h"
#include "school/KaoShiManager.h"
#include "school/SchoolInfo.h"

int PeopleManager::marryday = 0;
int PeopleManager::loverday = 0;
int PeopleManager::huaiyunday = 0;
int PeopleManager::workyearday = 0;
int PeopleManager::deadday = 0;
int PeopleManager::wentiday = 0;
int PeopleManager::faxianqinrenday = 0;
int PeopleManager::xqLowDay = 0;
int PeopleManager::yiwaiDay = 0;

namespace {

using GameContext::Data;
using GameContext::Family;
using GameContext::Player;

// Takes ownership of the event. Without game data or an event manager the event is destroyed here
// and nothing is queued.
void Queue(std::unique_ptr<GameEvent> ev, bool isforce) {
    GameDataManager* g = Data();
    if (g && g->gameEventM) g->gameEventM->AddGameEvent(std::move(ev), isforce);
}

// The upper bound is exclusive, which the code below relies on: R(0, 6) indexes an array of six,
// and R(0, 100) <= 14 holds in 15 of 100 cases.
int R(int a, int b) { return eng::Random::Range(a, b); }
float Rf(float a, float b) { return eng::Random::Range(a, b); }

// True on the exact day the person reaches age n and on no other, so a day that is not checked is
// not made up for later.
bool IsBirthday(const PeopleInfo* p, int today, int n) { return p->GetTargetAgeDay(today, n) == 0; }

std::string SpouseTitle(const PeopleInfo* s) { return ChengHuUI::GetChengHu(s->Sex ? type_q : type_z, false, false); }

}  // namespace

// ===================================================================
// the year's shared day numbers and the player's relations

void PeopleManager::PrepareData(int day) {
    // Adding 1 to a draw of 0 to 29 gives a day from 1 to 30; the draws over 360 give 1 to 360 in
    // the same way.
    marryday = R(0, 30) + 1;
    loverday = R(0, 30) + 1;
    huaiyunday = R(0, 30) + 1;
    workyearday = R(0, 360) + 1;
    deadday = R(0, 360) + 1;
    // These four fall on 2 to 358, so they never meet day 1, when they are drawn, or the year-end
    // account on day 360.
    wentiday = R(2, 359);
    faxianqinrenday = R(2, 359);
    xqLowDay = R(2, 359);
    yiwaiDay = R(2, 359);
    playerguanxidict.clear();
    // Runs after the draws, so a person's own preparation can already read the new year's numbers.
    // Inactive persons and those with a date of death are left out.
    for (auto& it : peopleList) {
        PeopleInfo* p = it.second.get();
        if (p->IsActive && p->DateOfDead <= 0) p->PrePareData(day);
    }
    // Without a player the cache stays empty, as it was cleared above.
    if (!Player()) return;
    // The order of the lists matters, because a person found in several keeps the entry of the
    // first: the GuanXIUI tabs come before the lovers, and the lovers before the friends.
    for (int tab = FunGuanXI_home; tab <= FunGuanXI_zhishengbei; ++tab) {
        std::vector<CellDataInfo*> list;
        GuanXIUI::GetPeoList(static_cast<FunGuanXI>(tab), list);
        AddGuanXiInfo(list, static_cast<FunGuanXI>(tab));
    }
    {
        std::vector<CellDataInfo*> list;
        FriendUI::GetPeoList(PeoPleGuanXi_qinglv, list);
        AddGuanXiInfo(list, FunGuanXI_other);
    }
    {
        std::vector<CellDataInfo*> list;
        FriendUI::GetPeoList(PeoPleGuanXi_friend, list);
        AddGuanXiInfo(list, FunGuanXI_other);
    }
}

void PeopleManager::AddGuanXiInfo(const std::vector<CellDataInfo*>& datelist, FunGuanXI funguanxi) {
    for (CellDataInfo* c : datelist) {
        auto* p = static_cast<PeopleInfo*>(c);
        if (playerguanxidict.count(p->PeoPleID)) continue;
        GuanXiInfo gi;
        // The title data is copied from the person's Temp fields as they stand now, so a later
        // change to those fields does not reach the cached entry.
        gi.chenghu = p->TempChengHu;
        gi.tempsex = p->TempSex;
        gi.tempisbig = p->TempIsBig;
        gi.funguanxi = funguanxi;
        playerguanxidict.emplace(p->PeoPleID, gi);
    }
}

// ===================================================================
// the player's own daily checks

void PeopleManager::Check_PlayerAndFriend(const TimeInfo& curtime) {
    PeopleInfo* P = Player();
    if (!PeopleInfo::IsCanUse(P)) return;
    const int today = curtime.totalDay;
    PeopleInfo* S = P->Spouse();

    // 1. milestone birthdays
    if (IsBirthday(P, today, 1)) {
        // The milestones form one chain: on such a day neither the tips nor the spouse's birthday
        // event below is considered.
        eng::Log::Info(" add ZhouSuiSelfEvent");
        Queue(std::make_unique<ZhouSuiSelfEvent>(today), false);
    } else if (IsBirthday(P, today, CommonData::GetAdultAge())) {
        Queue(std::make_unique<AdultSelfEvent>(today), false);
    } else if (IsBirthday(P, today, 1000)) {
        Queue(std::make_unique<XuGouWorldlEvent>(today), false);
    } else {
        // This tip needs the absence of any spouse; one who exists but fails IsCanUse still
        // suppresses it.
        if ((IsBirthday(P, today, 25) || IsBirthday(P, today, 35) || IsBirthday(P, today, 45)) && !S)
            Queue(std::make_unique<TipsEvent>(today, LgManager::GetEventLgById(201)), false);
        if ((IsBirthday(P, today, 21) || IsBirthday(P, today, 27) || IsBirthday(P, today, 37)) &&
            P->GetWorkInfo()->WorkId == 0)
            Queue(std::make_unique<TipsEvent>(today, LgManager::GetEventLgById(202)), false);
        if (PeopleInfo::IsCanUse(S) && S->GetCofById(P->PeoPleID) >= 60) {
            // Only round ages from 10 to 120 count. One day can match a single age, so the search
            // stops at the first.
            for (int n = 10; n <= 120; n += 10) {
                if (IsBirthday(P, today, n)) {
                    Queue(std::make_unique<PlayerBirthdayEvent>(today, S, SpouseTitle(S)), false);
                    break;
                }
            }
        }
    }

    // 2. year end
    if (curtime.yearday == 360) YearEndJieSuan(curtime);

    // 3. the spouse finds a lover
    if (curtime.yearday == faxianqinrenday && PeopleInfo::IsCanUse(S) && R(0, 100) <= 14) {
        std::vector<CellDataInfo*> lovers;
        P->GetLoversList(lovers);
        if (!lovers.empty()) {
            int n = static_cast<int>(lovers.size());
            for (CellDataInfo* c : lovers) {
                auto* l = static_cast<PeopleInfo*>(c);
                if (!PeopleInfo::IsCanUse(l)) continue;
                // Each usable lover is picked with a chance of 1 in n, where n also counts the
                // unusable ones. A single lover is picked for certain; with three usable ones all
                // are passed over in 8 of 27 cases, and no event follows.
                if (R(0, n) == 0) {
                    Queue(std::make_unique<FaXianQingRenEvent>(today, S, l), true);
                    break;
                }
            }
        }
    }

    // 4. low mood
    if (curtime.yearday == xqLowDay && P->GetPeoAttr(PeoAttr_xq) <= 20 && R(0, 100) <= 19) {
        Queue(std::make_unique<TipsEvent>(today, LgManager::GetEventLgById(205)), false);
        // Besides the tip, the low mood has lasting effects: 100 to 399 days come off
        // DateOfYuJiDead and 5 to 9 points off PeoAttr_jk.
        P->DateOfYuJiDead -= R(100, 400);
        P->AddPeoAttr(PeoAttr_jk, -R(5, 10));
    }

    // 5. relatives' birthdays
    if (PeopleInfo* f = P->Father(); PeopleInfo::IsCanUse(f)) {
        // The amount is drawn every day, before AddNpcBirthdayEvent tests for a birthday, so these
        // draws advance the random sequence even when nothing is queued. The father's lies between
        // 200 and 1000 in steps of 100.
        int64_t v = static_cast<int64_t>(R(2, 11)) * 100;
        AddNpcBirthdayEvent(f, ChengHuUI::GetChengHu(type_b, false, false), v, curtime);
    }
    if (PeopleInfo* m = P->Mother(); PeopleInfo::IsCanUse(m)) {
        int64_t v = static_cast<int64_t>(R(3, 15)) * 100;
        AddNpcBirthdayEvent(m, ChengHuUI::GetChengHu(type_m, false, false), v, curtime);
    }
    if (PeopleInfo::IsCanUse(S)) {
        static const int64_t kHongbao[6] = {520, 666, 888, 1314, 6666, 8888};
        int64_t v = kHongbao[R(0, 6)];
        AddNpcBirthdayEvent(S, SpouseTitle(S), v, curtime);
    }
    {
        std::vector<CellDataInfo*> kids;
        P->GetChildrenList(kids, true);
        for (CellDataInfo* c : kids) {
            auto* k = static_cast<PeopleInfo*>(c);
            // A child's amount follows the age instead of a draw: 200 at 10, 400 at 20.
            int64_t v = static_cast<int64_t>(k->Age()) * 20;
            AddNpcBirthdayEvent(k, ChengHuUI::GetChengHu(type_c, k->Sex, false), v, curtime);
        }
    }

    // 6. detention or homework
    if (P->IsEnterXiaoHeiWu()) {
        if (curtime.month == 2 && curtime.day == 14) {
            PeopleInfo* S2 = P->Spouse();
            int r = R(0, 100);
            if (r <= 9 && PeopleInfo::IsCanUse(S2) && !S2->IsHuaiYun() && !P->IsHuaiYun()) {
                // The divisor lies between 2 and 10, so the sum is at most half of the deposit and
                // the division never meets zero.
                int64_t money = P->Deposit() / R(2, 11);
                Queue(std::make_unique<XiaoheiWuLiHunEvent>(today, S2, SpouseTitle(S2), money), true);
            }
            std::vector<CellDataInfo*> lovers;
            P->GetLoversList(lovers);
            for (CellDataInfo* c : lovers) {
                auto* l = static_cast<PeopleInfo*>(c);
                // Each lover gets a separate draw of 20 in 100 and the loop does not stop at a
                // hit, so several can break up on the same day.
                if (PeopleInfo::IsCanUse(l) && R(0, 100) <= 19) {
                    std::string t = ChengHuUI::GetChengHu(l->Sex ? type_gf : type_bf, false, false);
                    Queue(std::make_unique<XiaoheiWuFenShouEvent>(today, l, t), true);
                }
            }
        }
    } else if (curtime.yearday == wentiday && P->Age() >= 6 && R(0, 100) <= 49) {
        std::vector<CellDataInfo*> list;
        // One of three groups is chosen with equal chance. If it holds no usable student, nothing
        // is asked this year; the other groups are not tried.
        int g = R(0, 3);
        if (g == 0) P->GetChildrenList(list, true);
        else if (g == 1) ChengHuUI::GetSunBeiList(P, list);
        else ChengHuUI::GetZhiShengList(P, list);
        int n = static_cast<int>(list.size());
        for (CellDataInfo* c : list) {
            auto* p = static_cast<PeopleInfo*>(c);
            if (!PeopleInfo::IsCanUse(p) || !p->IsStudent()) continue;
            if (R(0, n) == 0) {
                // A refusal, for the school level or for want of a question, lets the loop go on
                // to the next student; a queued event ends it.
                if (AddNpcWenTiEvent(p, curtime)) break;
            }
        }
    }
}

void PeopleManager::AddNpcBirthdayEvent(PeopleInfo* targetpeo, const std::string& chenghustr, int64_t hongbao,
                                        const TimeInfo& curtime) {
    // Queues at most one event, and only when the person turns a multiple of ten up to 120 today.
    for (int n = 10; n <= 120; n += 10) {
        if (IsBirthday(targetpeo, curtime.totalDay, n)) {
            Queue(std::make_unique<NpcBirthdayEvent>(curtime.totalDay, targetpeo, chenghustr, hongbao), false);
            return;
        }
    }
}

// Returns true only when an event was queued. The subject is drawn from 2 to 10.
bool PeopleManager::AddNpcWenTiEvent(PeopleInfo* targetpeo, const TimeInfo& curtime) {
    SchoolInfo* si = targetpeo->GetSchoolInfo();
    if (si->GetSchLvl() > 4) return false;
    int subject = R(2, 11);
    std::vector<std::unique_ptr<KaoShiInfo>> questions;
    KaoShiManager::GetKaoShiList(si->SchoolType, subject, questions, 0, 1);
    if (questions.empty()) return false;
    std::string title = ChengHuUI::GetChengHu(targetpeo->TempChengHu, targetpeo->TempSex, targetpeo->TempIsBig);
    // the event keeps its own copy of the question
    Queue(std::make_unique<NpcWenTiEvent>(curtime.totalDay, targetpeo, title, questions.front().get()), false);
    return true;
}

// ===================================================================
// year-end household account

bool PeopleManager::BuildYearEndAccount(std::string& text, int64_t& total) {
    // Both outputs are reset first, so a false return leaves an empty text and a total of 0. The
    // costs are drawn anew on each call, so two calls on the same day can give different accounts;
    // text and total must come from the same call.
    PeopleInfo* P = Player();
    text.clear();
    total = 0;
    if (!PeopleInfo::IsCanUse(P)) return false;
    GameDataManager* g = Data();
    const int64_t W = P->GetWages();
    const int64_t I = (g && g->shechipinm) ? g->shechipinm->ProduceIncome() : 0;
    const int page = P->Age();
    auto line = [](int lgid, int64_t v) { return LgManager::GetKeyValue(lgid, CommonData::MoneySplit(v)); };

    // Up to the age of 18 the account holds nothing but the luxury goods' income, and there is no
    // account at all without such income.
    if (page <= 18) {
        if (I < 1) return false;
        text = LgManager::GetLgById(267) + "\n" + line(342, I) + "\n";
        total = I;
        return true;
    }

    PeopleInfo* S = P->Spouse();
    const bool sAlive = PeopleInfo::IsCanUse(S);
    const int retire = CommonData::GetTuiXiuAge(P->Sex);

    // 1. base
    const float B = static_cast<float>(static_cast<int64_t>(std::max(2000.0f, static_cast<float>(W))) +
                                       static_cast<int64_t>(static_cast<float>(I) / 480.0f));
    // 2. own expenses
    int m = R(300, 500);
    float f = Rf(0.10f, 0.15f);
    if (P->Sex) {
        m = R(500, 800);
        f = Rf(0.14f, 0.18f);
    }
    // The multiplication comes before the integer division, so the year's sum is rounded down to a
    // full 100. With B = 5000, f = 0.125 and m = 357 this is (625 + 357) * 12 = 11784, hence
    // 11700.
    const int64_t E = (static_cast<int64_t>(f * B) + m) * 12 / 100 * 100;

    // 3. spouse
    int64_t H = 0, J = 0;
    bool lineH = false, lineJ = false;
    if (sAlive) {
        // The player's Sex decides the direction: if set, the spouse contributes H to the income,
        // otherwise the spouse costs J.
        if (P->Sex) {
            int64_t h = 0;
            int64_t Ws = S->GetWages();
            if (Ws >= 1) {
                int64_t c = S->GetCofById(P->PeoPleID);
                // The contributed share of the wages grows with affection and is held within 0.05
                // and 0.6, the latter reached at 625. An affection of 250 gives 0.3, so wages of
                // 5010 yield 1503, rounded down to 1500 a month.
                float share = std::min(0.6f, std::max(0.05f, 0.1f + 0.4f * static_cast<float>(c) / 500.0f));
                h = static_cast<int64_t>(share * static_cast<float>(Ws)) / 50 * 50;
            }
            H = h * 12 / 50 * 50;
            // Set even when the spouse earns nothing, so the text then shows a contribution of 0.
            lineH = true;
        } else {
            int t = R(300, 500);
            float ff = Rf(0.10f, 0.12f);
            if (S->Sex) {
                t = R(600, 900);
                ff = Rf(0.11f, 0.13f);
            }
            J = (static_cast<int64_t>(ff * B) + t) * 12 / 100 * 100;
            lineJ = true;
        }
    }

    // 4. children
    int64_t A = 0, K = 0, N = 0;
    std::vector<CellDataInfo*> kids;
    P->GetChildrenList(kids, true);
    for (CellDataInfo* ci : kids) {
        auto* k = static_cast<PeopleInfo*>(ci);
        int a = k->Age();
        if (a > 18) {
            // A grown child costs nothing, and supports the player only from the retirement age on
            // and with wages of at least 2000.
            if (page >= retire) {
                int64_t c = k->GetCofById(P->PeoPleID);
                int64_t w = k->GetWages();
                if (w >= 2000) {
                    // The share starts at 0.05 for an affection of 40, gains 0.001 per point and
                    // stays within 0 and 0.3. An affection of 140 gives 0.15, which is 601 of
                    // wages of 4010.
                    float share = std::max(0.0f, std::min(0.3f, static_cast<float>(c - 40) * 0.001f + 0.05f));
                    A += std::max<int64_t>(0, static_cast<int64_t>(share * static_cast<float>(w)));
                }
            }
        } else {
            int c;
            float ff;
            int kk;
            if (k->Sex) {
                c = R(1000, 2000);
                ff = Rf(0.15f, 0.20f);
                kk = 50;
            } else {
                c = R(900, 1800);
                ff = Rf(0.14f, 0.19f);
                kk = 30;
            }
            // K and N collect monthly sums; they become yearly ones further down. The age adds kk
            // per year, so 300 for a ten-year-old at 30.
            K += static_cast<int64_t>(ff * B) + c + static_cast<int64_t>(a) * kk;
            if (k->BaoMuType != BaoMuType_null) N += DataEnum::GetBaoMuTempInfo(k->BaoMuType).moneycost;
        }
    }

    // 5. parents
    int64_t G = 0;
    PeopleInfo* fa = P->Father();
    PeopleInfo* mo = P->Mother();
    // A living parent costs money only past an age limit, over 60 for the father and over 50 for
    // the mother.
    if (PeopleInfo::IsCanUse(fa) && fa->Age() > 60) {
        int r = R(500, 800);
        G += r + static_cast<int64_t>(Rf(0.07f, 0.09f) * B);
    }
    if (PeopleInfo::IsCanUse(mo) && mo->Age() > 50) {
        int r = R(600, 900);
        G += r + static_cast<int64_t>(Rf(0.09f, 0.11f) * B);
    }
    bool lineG = false;
    if (G >= 1) {
        // Turns the month's sum into the year's, rounded down to a full 50: 1234 becomes 14808 and
        // then 14800.
        G = G * 12 / 50 * 50;
        lineG = true;
    }
    // 6.
    bool lineK = false;
    if (K >= 1) {
        K = K * 12 / 50 * 50;
        lineK = true;
    }
    // 7.
    bool lineA = false;
    if (page >= retire) {
        A = A * 12 / 50 * 50;
        // A retired player sees this line even when no child contributed.
        lineA = true;
    } else {
        A = 0;
    }
    // 8. lovers (a dead lover costs nothing)
    int64_t V = 0;
    {
        std::vector<CellDataInfo*> lovers;
        P->GetLoversList(lovers);
        for (CellDataInfo* ci : lovers) {
            auto* l = static_cast<PeopleInfo*>(ci);
            if (!PeopleInfo::IsCanUse(l)) continue;
            int d;
            float ff;
            // With a living spouse each lover falls into the dearest range, whatever the lover's
            // Sex; only without one does Sex choose the range.
            if (sAlive) {
                d = R(3000, 6000);
                ff = Rf(0.1f, 0.2f);
            } else if (l->Sex) {
                d = R(1000, 3000);
                ff = Rf(0.08f, 0.10f);
            } else {
                d = R(500, 1000);
                ff = Rf(0.05f, 0.08f);
            }
            V += static_cast<int64_t>(ff * B) + d;
        }
    }
    bool lineV = false;
    if (V >= 1) {
        V = V * 12 / 100 * 100;
        lineV = true;
    }
    // 9. nannies
    bool lineN = false;
    if (N >= 1) {
        // Unlike the other costs, this one is not rounded.
        N = N * 12;
        lineN = true;
    }
    // 10. rent
    int64_t Rt = 0;
    bool lineRt = false;
    if (P->GetHouseNum() == 0) {
        // The rent counts the whole children list, grown ones included, plus two, and rises with
        // the player's age. At 40 with two children it is 4 * 610 * 12 = 29280, rounded down to
        // 29250.
        Rt = (static_cast<int64_t>(kids.size()) + 2) * (static_cast<int64_t>(page) * 5 + 410) * 12 / 50 * 50;
        lineRt = true;
    }
    // 11., 12.
    const int64_t wageYear = W * 12;
    // The income of the luxury goods has no bound of its own: the sum is
    // held within the savings' bound.
    const __int128 sum = static_cast<__int128>(wageYear) + I + H + A - E - J - G - K - V - N - Rt;
    // The sum is built in 128 bits so that it cannot overflow before it is clamped.
    total = static_cast<int64_t>(std::clamp<__int128>(sum, -CommonData::MoneyLimit, CommonData::MoneyLimit));

    text = LgManager::GetLgById(267) + "\n";
    text += line(268, E) + "\n";
    if (lineJ) text += line(269, J) + "\n";
    if (lineH) text += line(320, H) + "\n";
    if (lineG) text += line(276, G) + "\n";
    if (lineK) text += line(270, K) + "\n";
    if (lineV) {
        // The same amount V gets a different caption without a living spouse, one that names the
        // lover by a title chosen from the player's Sex.
        if (sAlive) {
            text += line(274, V) + "\n";
        } else {
            std::string who = ChengHuUI::GetChengHu(P->Sex ? type_bf : type_gf, false, false);
            text += LgManager::GetKeyValue(eng::Format(LgManager::GetLgById(271), who), CommonData::MoneySplit(V)) +
                    "\n";
        }
    }
    if (lineN) text += line(318, N) + "\n";
    if (lineRt) text += line(283, Rt) + "\n";
    if (lineA) text += line(277, A) + "\n";
    if (I >= 1) text += line(342, I) + "\n";
    text += line(272, wageYear) + "\n";
    text += line(273, total);
    return true;
}

void PeopleManager::YearEndJieSuan(const TimeInfo& curtime) {
    std::string text;
    int64_t total = 0;
    // No account means no event, as for a minor without income from goods.
    if (!BuildYearEndAccount(text, total)) return;
    Queue(std::make_unique<YearEndJieSuanEvent>(curtime.totalDay, text, total), true);
}
