/*
 * Carries one person through one day, from ageing and accidents to school, conception, love, work,
 * birth and detention. DailySettlement is the entry point: it tests the calendar and the person's
 * flags, then calls the Check_ methods in a fixed order and stops as soon as one of them leaves
 * the person dead. A rule acts by drawing random numbers, changing this record and its kin, and
 * queuing events for the player through Queue and QueueTips. Conception, birth and death chain
 * together: Check_HuaiYun hands over to FamilyManager, Check_BirthChild to BirthChild, and a fatal
 * birth to DeadHandle, which shares out the savings. The date tests at the top also decide which
 * days count as quiet, so they must stay in step with the rules.
 */
#include "people/PeopleInfo.h"

// The person's daily rules: work, the dark room, pregnancy and birth with
// heredity, death and the estate, love and marriage, schooling.

#include <algorithm>
#include <cmath>
#include <map>
#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/SaveFormatError.h"
#include "core/ScreenInterfaces.h"
#include "economy/ChengJiuManager.h"
#include "economy/HouseInfo.h"
#include "economy/HouseManager.h"
#include "economy/SkillInfo.h"
#include "economy/SkillManager.h"
#include "economy/TaskManager.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/ChildGetLoverEvent.h"
#include "events/ChildMarryEvent.h"
#include "events/GameEventManager.h"
#include "events/JuBaoChildNotGoSchoolEvent.h"
#include "events/MotherBornChildNanChanEvent.h"
#include "events/MotherBornChildNormalEvent.h"
#include "events/NpcToPlayerMarryEvent.h"
#include "events/QinQiLoverEvent.h"
#include "events/QinQiMarryEvent.h"
#include "events/SelfBornChildNormalEvent.h"
#include "events/SelfNanChanEvent.h"
#include "events/SelfQiZiNanChanEvent.h"
#include "events/TipsEvent.h"
#include "events/XiaoHeiWuInfo.h"
#include "names/PeopleName.h"
#include "people/ChengHuUI.h"
#include "people/FamilyManager.h"
#include "people/GeneInfo.h"
#include "people/PeopleManager.h"
#include "people/TianFuInfo.h"
#include "people/TianFuManager.h"
#include "school/SchoolInfo.h"
#include "school/SchoolLearnInfo.h"
#include "school/SchoolManager.h"

namespace {

using GameContext::Data;
using GameContext::Events;
using GameContext::People;
using GameContext::Person;
using GameContext::Player;
using GameContext::Today;

// The upper bound is excluded: callers index lists with R(0, size), and R(0, 2) == 1 is the coin
// toss for a child's sex. R(50, 100) therefore gives 50 to 99.
int R(int a, int b) { return eng::Random::Range(a, b); }
float Rf(float a, float b) { return eng::Random::Range(a, b); }

// Takes ownership of the event. With no event manager the event is simply destroyed, so callers
// need not test for one.
void Queue(std::unique_ptr<GameEvent> ev, bool isforce) {
    if (GameEventManager* g = Events()) g->AddGameEvent(std::move(ev), isforce);
}

// An empty title leaves the title that TipsEvent set for itself.
void QueueTips(int day, const std::string& text, bool isforce, const std::string& title = std::string()) {
    auto ev = std::make_unique<TipsEvent>(day, text);
    if (!title.empty()) ev->titlestr = title;
    Queue(std::move(ev), isforce);
}

// The days on which a rule can do anything, tested before the rule is called:
// on most days a person's rules end here.
bool MayConceiveToday(const PeopleInfo& p, const TimeInfo& t) {
    // The cheap part of the conception test, reading fields of the person's record alone.
    // DailySettlement, Check_HuaiYun and FetchDayReads share it, so a change here reaches all
    // three.
    return t.day == PeopleManager::huaiyunday && p.TempIsCanHuaiYun && p.HuaiYunTime <= 0 && p.Sex;
}
bool IsLoveDay(const TimeInfo& t) { return t.day == PeopleManager::loverday || t.day == PeopleManager::marryday; }
// Year day 359 pays the year's wages; workyearday deals with job changes and retirement.
// Check_Work tells the two apart itself.
bool IsWorkDay(const TimeInfo& t) { return t.yearday == 359 || t.yearday == PeopleManager::workyearday; }
bool IsPregnant(const PeopleInfo& p) { return p.HuaiYunTime > 0 && p.Sex; }

// The day of death checks, of accidents, of schooling, of work or of love
// and conception: any of the rules below may act for anyone.
bool IsRuleDay(const TimeInfo& t) {
    // Has to name every date on which DailySettlement may act for an ordinary person. IsQuietDay
    // is its negation, so a rule put on a new date but not added here would fall on days that
    // count as quiet and be missed for most people.
    return t.yearday == 1 || t.yearday == 360 || t.yearday == PeopleManager::deadday ||
           t.yearday == PeopleManager::yiwaiDay || IsWorkDay(t) || IsLoveDay(t) || t.day == PeopleManager::huaiyunday;
}

// DirBirthChild makes its random draws in this order, so reordering the array changes which
// attribute gets which draw.
const PeoAttr kAttrs[PeoAttr_count] = {PeoAttr_qs, PeoAttr_zs, PeoAttr_yz, PeoAttr_lx,
                                       PeoAttr_jk, PeoAttr_ms, PeoAttr_xq};

}  // namespace

// ===================================================================
// daily rules

bool PeopleInfo::IsQuietDay(const TimeInfo& curtime) { return !IsRuleDay(curtime); }

// Must be true for each day on which FetchDayReads has something to fetch, namely the conception
// day and the two work days.
bool PeopleInfo::FetchesOn(const TimeInfo& curtime) {
    return curtime.day == PeopleManager::huaiyunday || IsWorkDay(curtime);
}

// Changes nothing and only hints to the cache, so leaving a call out costs time but never alters a
// result. The stages must run in order, because each one follows a pointer or id whose memory the
// previous stage asked for.
void PeopleInfo::FetchDayReads(const TimeInfo& curtime, int stage) const {
    if (!TempIsAdult || DateOfDead > 0) return;
    // the conception check's chain: the lists' line, the spouse list's
    // block, the husband's record
    if (MayConceiveToday(*this, curtime) && Age2(curtime.totalDay) <= 50) {
        // The age limit of 50 above mirrors the one in Check_HuaiYun: older women never get as far
        // as reading the husband there. This stage only takes addresses inside the record and
        // follows no pointer.
        if (stage == 0) {
            __builtin_prefetch(&spoucelist);
            __builtin_prefetch(&childrenList);
            __builtin_prefetch(&PeoClass);
        } else if (stage == 1) {
            // back() is undefined on an empty vector, hence the test here and in the next stage.
            if (!spoucelist.empty()) __builtin_prefetch(&spoucelist.back());
        } else if (!spoucelist.empty()) {
            // Reads the id that stage 1 fetched. The id may resolve to nobody, so the result is
            // tested before use. Two addresses are fetched because PeoClass lies beyond the
            // record's first group of fields.
            if (const PeopleInfo* h = Person(spoucelist.back())) {
                __builtin_prefetch(h);
                __builtin_prefetch(&h->PeoClass);
            }
        }
    }
    // the job's record and the savings
    if (IsWorkDay(curtime)) {
        if (stage == 0) {
            __builtin_prefetch(&workinfo);
            __builtin_prefetch(&depositmoney);
        } else if (stage == 1) {
            // Viewed as bytes so that + 64 means the next 64-byte cache line of the job record
            // rather than the next WorkInfo.
            const auto* w = reinterpret_cast<const char*>(workinfo.get());
            __builtin_prefetch(w);
            __builtin_prefetch(w + 64);
        }
    }
}

// Looks the player up on each call; a loop over many people should use the other overload and look
// the player up once.
void PeopleInfo::DailySettlement(const TimeInfo& curtime) { DailySettlement(curtime, Player()); }

// The order matters: death rules come first, and DateOfDead is tested again after each rule that
// could kill, so that a dead person neither conceives, marries, earns nor gives birth later the
// same day. The player may be null, in which case the ageing and accident rules do nothing.
void PeopleInfo::DailySettlement(const TimeInfo& curtime, PeopleInfo* player) {
    if (DateOfDead > 0) return;
    const int today = curtime.totalDay;
    const bool isplayer = player != nullptr && player->PeoPleID == PeoPleID;
    // The player's age is worked out afresh each day, while everyone else relies on the stored
    // TempIsAdult flag, which must be up to date before this runs.
    const bool isadult = isplayer ? Age2(today) >= CommonData::GetAdultAge() : TempIsAdult;

    // life and death
    if (curtime.yearday == PeopleManager::deadday && DateOfYuJiDead < today && player) {
        // Passing the expected day of death does not kill by itself; it costs 50 to 99 points of
        // PeoAttr_jk on each deadday. With 120 points and a damage of 70 the person keeps 50 and
        // lives on; if nothing raises the value, the next hit is fatal.
        int damage = R(50, 100);
        if (isplayer) {
            if (GameDataManager* g = Data())
                g->recordM->AddRecord(eng::Format(LgManager::GetLgById(237), damage), 0);
        }
        SetPeoAttr(PeoAttr_jk, GetPeoAttr(PeoAttr_jk) - damage);
        if (GetPeoAttr(PeoAttr_jk) <= 0) {
            SetDead(today);
            DeadHandle(today, DeathType_laoshi);
            return;
        }
    } else if (curtime.yearday == 1 && isplayer) {
        // A player with 10 points or fewer at the start of the year has the expected day of death
        // moved 200 to 399 days earlier, so the yearly damage above begins sooner.
        if (GetPeoAttr(PeoAttr_jk) <= 10) DateOfYuJiDead -= R(200, 400);
    } else if (curtime.yearday == PeopleManager::yiwaiDay) {
        // One value in 200 matches a given person: for id 250 it is 250 % 120 = 10. Those under 10
        // years are spared. The 50 in 100 draw that follows for others than the player brings the
        // chance to about 1 in 400.
        int r = R(0, 200);
        if (r == PeoPleID % 120 && player && Age() >= 10) {
            if (!isplayer) {
                if (R(0, 100) < 50) {
                    SetDead(today);
                    DeadHandle(today, DeathType_other);
                    return;
                }
            } else if (Age() >= 30 && !IsEnterXiaoHeiWu()) {
                // For this job 91 of the 100 values (0 to 90) are fatal. The branch queues its own
                // text and sets the stop flag itself instead of calling DeadHandle, which would
                // queue a second death notice.
                if (workinfo->WorkId == 10013 && R(0, 100) <= 90) {
                    std::string text = eng::Format(LgManager::GetEventLgById(207), LgManager::GetGameDayStr(today),
                                                   workinfo->GetName());
                    QueueTips(today, text, true);
                    SetDead(today);
                    if (GameEventManager* g = Events()) g->IsStopAddEvent = true;
                    return;
                }
                // Also reached in job 10013 when the draw above was 91 or more, so the total there
                // is 91 + 9 * 0.5 = 95.5 in 100, against 50 in other jobs.
                if (R(0, 100) < 50) {
                    SetDead(today);
                    DeadHandle(today, DeathType_other);
                    return;
                }
            }
        }
    }

    // school
    // the player every day; the player's children on year day 360; everyone
    // else on year days 360 and 1
    if (isplayer) {
        Check_School(curtime);
    } else if (curtime.yearday == 360) {
        Check_School(curtime);
    } else if (curtime.yearday == 1) {
        PeopleManager* pm = People();
        if (!(pm && pm->IsPlayerChild(this))) Check_School(curtime);
    }
    if (DateOfDead > 0) return;

    // Conception, love and work are for adults. The date tests are repeated inside the Check_
    // methods, so calling those directly on another day is harmless; testing here saves the call.
    if (isadult) {
        // written only when set: a store would dirty the line on every day
        if (BaoMuType != BaoMuType_null) BaoMuType = BaoMuType_null;
        if (MayConceiveToday(*this, curtime)) {
            Check_HuaiYun(curtime);
            if (DateOfDead > 0) return;
        }
        if (IsLoveDay(curtime)) {
            Check_Lover(curtime);
            if (DateOfDead > 0) return;
        }
        if (IsWorkDay(curtime)) {
            Check_Work(curtime);
            if (DateOfDead > 0) return;
        }
    }
    // Stands outside the adult block, so a pregnancy runs to its end whatever the adult flag says.
    if (IsPregnant(*this)) {
        Check_BirthChild(curtime);
        // a mother who died in childbirth has no further rules today
        if (DateOfDead > 0) return;
    }
    // Check_XiaoheiWu returns false once the record is no longer entered. The flag is thus cleared
    // on the first walk that finds the person released, and until then QuietRulesFrom keeps
    // returning 1 for them.
    if (mayBeDetained_ && !Check_XiaoheiWu(curtime)) mayBeDetained_ = false;
}

// Returns false on every path, so the result tells the caller nothing; the effects are the money,
// the job and the notice.
bool PeopleInfo::Check_Work(const TimeInfo& curtime) {
    // nothing happens on the other days of the year
    if (!IsWorkDay(curtime) || IsPlayer()) return false;
    const int today = curtime.totalDay;
    if (curtime.yearday == 359) {
        // A share of the monthly wage is kept and credited for twelve months at once: 0.3 to 0.5
        // for women, 0.6 to 0.7 for men. A wage of 5000 with a share of 0.4 gives 2000, so 24000
        // is added. The share is cut to a whole number before the multiplication, and a share
        // below 1 pays nothing.
        int64_t w = GetWages();
        float s = Sex ? Rf(0.3f, 0.5f) : Rf(0.6f, 0.7f);
        int64_t v = static_cast<int64_t>(s * static_cast<float>(w));
        if (v >= 1) AddMoney(12 * v);
    }
    if (curtime.yearday != PeopleManager::workyearday) return false;
    int a = Age2(today);
    if (a < CommonData::GetTuiXiuAge(Sex)) {
        // The chance of a job check falls with age: 60 in 100 up to 29, 40 from 30 to 39, and 20
        // from 40 until retirement.
        int th = a < 30 ? 60 : (a < 40 ? 40 : 20);
        if (R(0, 100) < th) {
            if (GameDataManager* g = Data()) g->workM->CheckWork(this, curtime);
        }
        // Runs every year before retirement age, whether or not the job check was drawn.
        workinfo->RandAddCOf();
    } else if (workinfo->WorkId != 0) {
        PeopleManager* pm = People();
        // Stays type_null for anyone but the player's father, mother or spouse, and those people
        // retire without a notice. For a spouse the title follows the sex of the one retiring.
        ChengHuType2 t = type_null;
        if (pm) {
            if (pm->IsPlayerFather(this)) t = type_b;
            else if (pm->IsPlayerMother(this)) t = type_m;
            else if (pm->IsPlayerSpouce(this)) t = Sex ? type_q : type_z;
        }
        if (t != type_null) {
            std::string text = eng::Format(LgManager::GetEventLgById(206), ChengHuUI::GetChengHu(t, false, false),
                                           GetName(), workinfo->GetName(), CommonData::MoneySplit(GetWages()));
            QueueTips(today, text, false);
        }
        // Must come after the notice, which still reads the job's name and wages. It also clears
        // WorkId, the test that leads here, so retirement is handled once.
        workinfo->ResetWork();
    }
    return false;
}

bool PeopleInfo::Check_XiaoheiWu(const TimeInfo& curtime) {
    // False means not detained and makes DailySettlement drop its flag. On the day the record
    // settles the answer is still true, even if that settlement ends the detention.
    if (!xiaoheiwuinfo->IsEnter()) return false;
    xiaoheiwuinfo->DailySettlement(curtime, this);
    return true;
}

// ===================================================================
// death and estate

int64_t PeopleInfo::PlayerEstateShare(int64_t portion, int64_t cof) {
    // f = min(1, max(0.1, cof / 100)); the share is trunc(f * portion),
    // computed exactly in whole numbers.
    int64_t pct = std::clamp<int64_t>(cof, 10, 100);
    // The product is formed in 128 bits because a large portion times 100 would overflow 64. The
    // percentage is at most 100, so the result fits again. For a portion of 1005, cof 45 gives
    // 452, cof 3 counts as 10 and gives 100, and cof 250 counts as 100 and gives the full 1005.
    __int128 v = static_cast<__int128>(portion) * pct / 100;
    return static_cast<int64_t>(v);
}

// Does not mark the person dead; callers do that with SetDead first. For the player it queues the
// final notice and stops there. For anyone else the savings go to the first group that exists:
// spouse, then children, then parents. The player's notice is built last from the amounts recorded
// on the way.
void PeopleInfo::DeadHandle(int curday, DeathType deattype) {
    PeopleInfo* player = Player();
    GameDataManager* g = Data();
    if (player && player->PeoPleID == PeoPleID) {
        std::string text = eng::Format(LgManager::GetLgById(238), LgManager::GetGameDayStr(curday),
                                       LgManager::RandomBingName(deattype), Age());
        QueueTips(curday, text, true, LgManager::GetLgById(249));
        if (GameEventManager* ge = Events()) ge->IsStopAddEvent = true;
        // The achievement counts only a player who dies at 150 or older.
        if (Age() >= 150 && g && g->chengjiuM) g->chengjiuM->AddCurProcess(ChengJiu_life_150);
        return;
    }
    if (!player) return;

    const int64_t D = Deposit();
    // This is the dead person's affection for the player, not the reverse; it sets what part of a
    // share the player receives.
    const int64_t cof = GetCofById(player->PeoPleID);
    ChengHuType2 title = type_null;
    bool titleSex = false;
    int64_t playerGot = 0;

    PeopleInfo* spouse = Spouse();
    if (IsCanUse(spouse)) {
        if (spouse->PeoPleID == player->PeoPleID) {
            // What the affection factor withholds from the player goes to no other heir. With
            // savings of 10000 and cof 60 the player gets 6000.
            playerGot = PlayerEstateShare(D, cof);
            player->AddMoney(playerGot);
            // The title names the dead person as the player would, so a female player has lost a
            // type_z and a male one a type_q.
            title = player->Sex ? type_z : type_q;
        } else {
            spouse->AddMoney(D);
        }
    } else {
        std::vector<CellDataInfo*> kids;
        GetChildrenList(kids, true);
        if (!kids.empty()) {
            // Whole-number division: 1001 between two children is 500 each, and the odd 1 goes to
            // nobody. If one of them is the player with cof 40, that child gets 200 and the other
            // still 500.
            const int64_t portion = D / static_cast<int64_t>(kids.size());
            for (CellDataInfo* c : kids) {
                auto* k = static_cast<PeopleInfo*>(c);
                if (k->PeoPleID == player->PeoPleID) {
                    playerGot = PlayerEstateShare(portion, cof);
                    k->AddMoney(playerGot);
                    title = Sex ? type_m : type_b;
                } else {
                    k->AddMoney(portion);
                }
            }
        } else {
            // Reached only without a usable spouse or any listed child. One usable parent takes
            // the whole sum, two take half each, and with none the savings vanish.
            std::vector<PeopleInfo*> parents;
            PeopleInfo* f = Father();
            PeopleInfo* m = Mother();
            if (IsCanUse(f)) parents.push_back(f);
            if (IsCanUse(m)) parents.push_back(m);
            if (!parents.empty()) {
                const int64_t portion = D / static_cast<int64_t>(parents.size());
                for (PeopleInfo* p : parents) {
                    if (p->PeoPleID == player->PeoPleID) {
                        playerGot = PlayerEstateShare(portion, cof);
                        p->AddMoney(playerGot);
                        title = type_c;
                        // Here the dead person is the player's child, and type_c needs the child's
                        // sex to become the right word.
                        titleSex = Sex;
                    } else {
                        p->AddMoney(portion);
                    }
                }
            }
        }
    }
    // Clears the account after the heirs are paid, including any remainder. The notice below uses
    // the copy in D and still shows the full estate.
    SetInitDeposit(0);

    std::string titlestr;
    int kind = static_cast<int>(title);
    if (title != type_null) {
        // People who left the player nothing still get a title if they are related. An empty title
        // means a stranger, whose death is logged but not announced.
        titlestr = ChengHuUI::GetChengHu(title, titleSex, false);
    } else if (PeopleManager* pm = People(); pm && pm->IsHaveGuanXi(this)) {
        titlestr = pm->GetChengHuStr(this);
        if (const GuanXiInfo* gi = pm->GetGuanXiInfo(this)) kind = static_cast<int>(gi->chenghu);
    }
    eng::Log::Info(eng::Format("{0} ---- 死亡! ch = {1}", GetName(), kind));
    if (titlestr.empty()) return;
    std::string text = eng::Format(LgManager::GetLgById(250), LgManager::GetGameDayStr(curday),
                                   titlestr + " " + GetName(), LgManager::RandomBingName(deattype), Age(),
                                   CommonData::MoneySplit(D), CommonData::MoneySplit(playerGot));
    QueueTips(curday, text, true, LgManager::GetLgById(249));
}

// ===================================================================
// pregnancy and birth

bool PeopleInfo::Check_HuaiYun(const TimeInfo& curtime) {
    if (!MayConceiveToday(*this, curtime) || IsPlayer()) return false;
    const int today = curtime.totalDay;
    // the own age first: finding the spouse reads other blocks
    if (Age2(today) > 50) return false;
    // May be null, or may be a husband who has died; either ends the check.
    PeopleInfo* husband = Spouse();
    if (!husband || husband->IsDead()) return false;
    // When the husband is the player, one value in a hundred lets the check go on.
    if (husband->IsPlayer() && R(0, 100) != 99) return false;
    // At least one of the couple has to belong to the family line; two outsiders have no children
    // here.
    if (husband->PeoClass == PeoClass_no && PeoClass == PeoClass_no) return false;
    const size_t n = childrenList.size();
    // T is compared with a draw between 0 and 1.6, so the real chance is T / 1.6. For a childless
    // relative a rate of 0.8 means 50 in 100, and for an unrelated woman 0.8 * 0.4 = 0.32 means
    // 20. With one or two children a relative has 0.02 / 1.6, or 1.25 in 100. A T of 0 or -1 can
    // never be met.
    float rate = CommonData::GetTwoBirthRate(husband, this, today) * 0.9f;
    PeopleManager* pm = People();
    float T;
    if ((pm && pm->IsHaveGuanXi(this)) || !Player()) {
        T = n == 0 ? rate : (n <= 2 ? 0.02f : 0.0f);
    } else {
        T = n == 0 ? rate * 0.4f : -1.0f;
    }
    float x = Rf(0.0f, 1.6f);
    // Qinmi is called only after the draw succeeds, and its own result decides. Clearing the flag
    // on success keeps MayConceiveToday false until the flag is set again.
    if (x < T && FamilyManager::Qinmi(this, husband, today, false)) {
        TempIsCanHuaiYun = false;
        return true;
    }
    return false;
}

bool PeopleInfo::Check_BirthChild(const TimeInfo& curtime) {
    if (!IsPregnant(*this)) return false;
    // The same 270 days stand in QuietRulesFrom, which tells the day loop when to look at her
    // again; change both together. A pregnancy from day 1000 is due on day 1270. The child is
    // given the due day as birthday even if this runs later.
    int due = HuaiYunTime + 270;
    if (curtime.totalDay < due) return false;
    std::vector<PeopleInfo*> list;
    BirthChild(list, due);
    return true;
}

// Appends the newborn to the list, which may already hold others. HuaiYunId is read at the top and
// cleared at the end; without the reset of HuaiYunTime she would give birth again the next day.
void PeopleInfo::BirthChild(std::vector<PeopleInfo*>& childlist, int day) {
    PeopleInfo* father = Person(HuaiYunId);
    PeopleInfo* player = Player();
    PeopleManager* pm = People();
    int r = R(50, 100);
    int count = 1;
    // Twins and triplets come only to the player's own children, each on one value out of the 50
    // between 50 and 99. Everyone else has a single child whatever is drawn.
    if (r == 88) count = (pm && pm->IsPlayerChild(this)) ? 2 : 1;
    else if (r == 66) count = (pm && pm->IsPlayerChild(this)) ? 3 : 1;
    bool fatal = false;
    // Two values in a hundred make the birth fatal, but only while there is a player. The count is
    // put back to 1, so the mother's death and estate are handled once.
    if (R(0, 100) < 2 && player) {
        fatal = true;
        count = 1;
    }
    BirthState state = normal;
    size_t first = childlist.size();
    for (int i = 0; i < count; ++i) {
        PeopleInfo* child = DirBirthChild(father, day);
        childlist.push_back(child);
        if (fatal) {
            // Mother and child die together, hence death_both. DeadHandle runs for the mother
            // alone, since a newborn has no estate to settle here.
            child->SetDead(day);
            SetDead(day);
            DeadHandle(day, DeathType_nanchan);
            state = death_both;
        }
    }
    if (player) {
        // Copies out only the children of this birth, leaving earlier entries of the caller's list
        // out of the report. It runs after the deaths are recorded, because HandleBirthReport
        // chooses its event by whether the mother is dead.
        std::vector<PeopleInfo*> born(childlist.begin() + static_cast<long>(first), childlist.end());
        HandleBirthReport(born, this, day, state);
    }
    HuaiYunTime = 0;
    HuaiYunId = 0;
}

// Called on the mother; boy is the father and may be null, in which case the surname and place
// come from her. Needs the people registry to exist, as the child is created there.
PeopleInfo* PeopleInfo::DirBirthChild(PeopleInfo* boy, int birthday) {
    PeopleManager* pm = People();
    PeopleInfo* child = pm->GeneralPeopleInfo(true);
    child->Sex = R(0, 2) == 1;
    PeopleInfo* from = boy ? boy : this;
    child->SurnameId = from->SurnameId;
    child->PlaceType = from->PlaceType;
    child->NameId = PeopleName::RandomName(child->Sex);
    child->SetDateOfBirth(birthday);
    FamilyManager::HandleBloodLayer(boy, this, child);
    for (PeoAttr a : kAttrs) {
        // Each value is a weighted mean of both parents, scaled and capped at 255. With father
        // 100, mother 200, weight 0.5 and scale 0.8 the child gets 150 * 0.8 = 120. In 30 of 100
        // cases the scale is 1.0 to 1.2 instead, so a child can surpass both parents. An unknown
        // father counts as 60 to 149.
        float f = boy ? static_cast<float>(boy->GetPeoAttr(a)) : static_cast<float>(R(60, 150));
        float m = static_cast<float>(GetPeoAttr(a));
        float w = Rf(0.3f, 0.7f);
        float s = Rf(0.65f, 0.85f);
        if (R(0, 100) < 30) s = Rf(1.0f, 1.2f);
        float v = std::min((w * f + (1.0f - w) * m) * s, 255.0f);
        // This attribute ignores the parents and is simply 60 to 199; the blend above is still
        // computed, so its draws are used up as for the others.
        if (a == PeoAttr_jk) v = static_cast<float>(R(60, 200));
        if (a == PeoAttr_lx && R(0, 100) == 88) v = 0;
        // Three values in a hundred give the maximum. This comes last and so overrides the special
        // cases above, even a zero just set for PeoAttr_lx.
        int r = R(0, 100);
        if (r == 11 || r == 33 || r == 77) v = 255;
        child->SetPeoAttr(a, static_cast<int>(v));
    }
    GeneYiChuan(boy, this, child);
    TianFuYiChuan(boy, this, child);
    // Kinship is stored on both sides, so each parent is linked in both directions. Each parent
    // also starts with an affection of 10 to 49 for the child. Without a father only the mother's
    // links are made.
    if (boy) {
        child->SetFather(boy);
        boy->AddChildren(child);
        boy->SetCof(child->PeoPleID, R(10, 50));
    }
    child->SetMother(this);
    AddChildren(child);
    SetCof(child->PeoPleID, R(10, 50));
    return child;
}

void PeopleInfo::HandleBirthReport(const std::vector<PeopleInfo*>& childlist, PeopleInfo* mother, int day,
                                   BirthState state) {
    if (childlist.empty() || !mother) return;
    PeopleInfo* child = childlist.front();
    PeopleInfo* player = Player();
    if (!player) return;
    // The player's mother is tested first: her child is a sibling of the player, and its events
    // take just the first child of the list.
    PeopleInfo* pmother = player->Mother();
    if (pmother && pmother->PeoPleID == mother->PeoPleID) {
        if (state != normal) Queue(std::make_unique<MotherBornChildNanChanEvent>(day, child, state), false);
        else Queue(std::make_unique<MotherBornChildNormalEvent>(day, child), false);
        return;
    }
    PeopleInfo* pspouse = player->Spouse();
    bool isself = mother->PeoPleID == player->PeoPleID;
    if (isself || (pspouse && pspouse->PeoPleID == mother->PeoPleID)) {
        // Relies on BirthChild having called SetDead already. A living mother reports all the
        // children; a dead one is either the player, which also sets the stop flag, or the
        // player's spouse.
        if (!mother->IsDead()) {
            Queue(std::make_unique<SelfBornChildNormalEvent>(day, mother, childlist), true);
        } else if (isself) {
            Queue(std::make_unique<SelfNanChanEvent>(day, state), true);
            if (GameEventManager* g = Events()) g->IsStopAddEvent = true;
        } else {
            Queue(std::make_unique<SelfQiZiNanChanEvent>(day, mother, state), true);
        }
        GameDataManager* g = Data();
        // Counts once per birth, so twins add one, and a fatal birth counts as well.
        if (g && g->chengjiuM && g->chengjiuM->taskM) g->chengjiuM->taskM->AddTaskCount(task_birthchild);
    }
}

// ===================================================================
// heredity

void PeopleInfo::GeneYiChuan(PeopleInfo* f, PeopleInfo* m, PeopleInfo* c) {
    // Both parents' genes go into one pool without merging, so a kind that both carry is twice as
    // likely to be picked.
    std::vector<GeneInfo*> pool;
    if (f) f->GetGeneList(pool);
    if (m) m->GetGeneList(pool);
    const int n = static_cast<int>(pool.size());
    if (n == 0) {
        FamilyManager::RandomAddGene(c);
    } else {
        // Of the 100 values, 50 pass on one gene, one passes on two, one passes on three, and the
        // other 48 pass on none.
        int r = R(0, 100);
        int k = 0;
        if (r >= 10 && r <= 59) k = 1;
        else if (r == 70) k = 2;
        else if (r == 80) k = 3;
        std::vector<int> idx(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = i;
        // A shuffle that swaps each position with itself or a later one, so the first count
        // entries are a random pick without repeats. R(i, n) never returns n, which keeps the
        // index in range.
        for (int i = 0; i < n; ++i) std::swap(idx[static_cast<size_t>(i)], idx[static_cast<size_t>(R(i, n))]);
        int count = std::min(n, k);
        std::vector<GeneType> kinds;
        for (int i = 0; i < count; ++i) {
            GeneType g = pool[static_cast<size_t>(idx[static_cast<size_t>(i)])]->GeneId;
            // The same kind may be picked from both parents and is kept once, so the child can end
            // up with fewer than count genes.
            if (std::find(kinds.begin(), kinds.end(), g) == kinds.end()) kinds.push_back(g);
        }
        // The child gets new records of its own; the pool only borrows those of the parents.
        for (GeneType g : kinds) c->AddGeneInfo(std::make_unique<GeneInfo>(g));
    }
    // Runs in every case, including when nothing was inherited.
    FamilyManager::HandleGeneEvent(c);
}

void PeopleInfo::TianFuYiChuan(PeopleInfo* f, PeopleInfo* m, PeopleInfo* c) {
    std::vector<TianFuInfo*> pool;
    if (f) f->GetTianFuList(pool);
    if (m) m->GetTianFuList(pool);
    const int n = static_cast<int>(pool.size());
    if (n == 0) {
        FamilyManager::RandomAddTianFu(c);
        return;
    }
    // Works like GeneYiChuan with other odds: 60 values in 100 pass on one, 4 pass on two, 3 pass
    // on three and 33 none. Only an empty pool leads to a random talent; drawing none from a
    // filled pool leaves the child without an inherited one.
    int r = R(0, 100);
    int k = 0;
    if (r >= 10 && r <= 69) k = 1;
    else if (r >= 70 && r <= 73) k = 2;
    else if (r >= 74 && r <= 76) k = 3;
    std::vector<int> idx(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = i;
    for (int i = 0; i < n; ++i) std::swap(idx[static_cast<size_t>(i)], idx[static_cast<size_t>(R(i, n))]);
    int count = std::min(n, k);
    std::vector<TianFuType> kinds;
    for (int i = 0; i < count; ++i) {
        TianFuType t = pool[static_cast<size_t>(idx[static_cast<size_t>(i)])]->TianFuId;
        if (std::find(kinds.begin(), kinds.end(), t) == kinds.end()) kinds.push_back(t);
    }
    for (TianFuType t : kinds) TianFuManager::AddTianFu(c, t);
}

// ===================================================================
// love and marriage

bool PeopleInfo::Check_Lover(const TimeInfo& curtime) {
    // nothing happens on the other days of the month
    if (!IsLoveDay(curtime) || IsPlayer()) return false;
    const int today = curtime.totalDay;
    const int a = Age2(today);
    PeopleManager* pm = People();

    if (curtime.day == PeopleManager::loverday) {
        // The chance in percent rises with age: at 30 it is 12 * 0.25 + 1 = 4, from 42 it stays at
        // 7, and from 50 it drops to 1.
        float p = std::min(6.0f, a < 50 ? static_cast<float>(a - 18) * 0.25f : 0.0f) + 1.0f;
        float x = Rf(0.0f, 100.0f);
        if (x >= p) return false;
        PeopleInfo* spouse = Spouse();
        std::vector<CellDataInfo*> lovers;
        GetLoversList(lovers);
        // Either a person with neither spouse nor lover, or a widowed member of the family line
        // who is related to the player and at most 54. Someone who already has a lover never gains
        // another here.
        bool comes = (!spouse && lovers.empty()) ||
                     (lovers.empty() && pm && pm->IsHaveGuanXi(this) && spouse && spouse->IsDead() && a <= 54 &&
                      PeoClass == PeoClass_yes);
        if (comes) {
            PeopleInfo* lover = FamilyManager::GeneralLover(today, this);
            std::string rel;
            if (pm && pm->IsPlayerChild(this)) {
                Queue(std::make_unique<ChildGetLoverEvent>(today, this, lover), false);
                rel = "IsPlayerChild";
            } else if (pm && pm->IsHaveGuanXi(this)) {
                Queue(std::make_unique<QinQiLoverEvent>(today, pm->GetChengHuStr(this), this, lover), false);
                rel = "have guanxi: " + pm->GetChengHuStr(this);
            } else {
                rel = " not guanxi";
            }
            eng::Log::Info(eng::Format("{0}&{1}谈恋爱啦～关系:{2}", GetName(), lover->GetName(), rel));
            // Leaves before the marriage part, so a new couple cannot marry on the day they meet,
            // even if both rules share a day.
            return true;
        }
    }

    if (curtime.day != PeopleManager::marryday) return false;
    // Same shape with smaller steps: at 30 it is 12 * 0.15 + 1 = 2.8 percent, at 49 it reaches
    // 5.65, and from 50 it is 1.
    float p = std::min(5.0f, a < 50 ? static_cast<float>(a - 18) * 0.15f : 0.0f) + 1.0f;
    float x = Rf(0.0f, 100.0f);
    if (x >= p) return false;
    std::vector<CellDataInfo*> lovers;
    GetLoversList(lovers);
    if (lovers.empty()) return false;
    // Each dead lover on the list has a 60 in 100 chance of ending the attempt for this day.
    for (CellDataInfo* c : lovers) {
        if (static_cast<PeopleInfo*>(c)->IsDead() && R(0, 100) < 60) return false;
    }
    if (R(0, 100) >= 50) return false;
    if (IsStudent()) return false;
    // One lover is drawn and not redrawn: if that one is dead, a student or has a living spouse,
    // there is no wedding today.
    auto* target = static_cast<PeopleInfo*>(lovers[static_cast<size_t>(R(0, static_cast<int>(lovers.size())))]);
    if (target->IsDead()) return false;
    PeopleInfo* ts = target->Spouse();
    if (ts && !ts->IsDead()) return false;
    if (target->IsStudent()) return false;
    // nobody marries while their own spouse lives
    PeopleInfo* own = Spouse();
    if (own && !own->IsDead()) return false;

    PeopleInfo* player = Player();
    if (target->IsPlayer()) {
        // The player is never married off here. A proposal event is queued instead, and the flag
        // is cleared so that this person does not ask again until it is set anew. True is returned
        // even when no proposal was made.
        if (!TempIsCanQiuHun) return true;
        TempIsCanQiuHun = false;
        Queue(std::make_unique<NpcToPlayerMarryEvent>(today, this, player), false);
        return true;
    }
    FamilyManager::JieHun(this, target);
    if (pm && (pm->IsPlayerChild(this) || pm->IsPlayerChild(target))) {
        // If both are children of the player, the target counts as the child and this person as
        // the partner.
        PeopleInfo* child = pm->IsPlayerChild(target) ? target : this;
        PeopleInfo* other = child == target ? this : target;
        int page = player ? player->Age() : 0;
        // Grows with the player's age and never falls below 10000: at age 30 it is 240000, at age
        // 1 it is 10000.
        int64_t gift = static_cast<int64_t>(std::max(10000.0f, 8000.0f * static_cast<float>(page)));
        Queue(std::make_unique<ChildMarryEvent>(today, child, other, gift), false);
    } else if (pm && (pm->IsHaveGuanXi(this) || pm->IsHaveGuanXi(target))) {
        PeopleInfo* rel = pm->IsHaveGuanXi(target) ? target : this;
        PeopleInfo* other = rel == target ? this : target;
        int64_t gift = std::max<int64_t>(400, player ? GetCofById(player->PeoPleID) : 0);
        Queue(std::make_unique<QinQiMarryEvent>(today, pm->GetChengHuStr(rel), rel, other, gift), false);
    }
    return true;
}

// ===================================================================
// schooling

bool PeopleInfo::Check_School(const TimeInfo& curtime) {
    // Set below when a person leaves education for good; from then on no school rule acts for
    // them.
    if (IsFinishLearn) return false;
    const int today = curtime.totalDay;
    const int d = today - dateofBirth;
    // Anyone enrolled, the player included, has the school year settled here and is not considered
    // for a new school on the same day.
    if (curtime.yearday == 360 && IsStudent()) {
        schoolInfo->DailySettlement(curtime, this);
        return true;
    }
    PeopleManager* pm = People();
    if (IsPlayer()) {
        // The exact comparison works because the player is checked every day, so this notice comes
        // once. The player's children are checked on year day 360 only and therefore use ranges of
        // days below.
        if (d == 1080) {
            QueueTips(today, LgManager::GetLgById(64), false);
            if (IMainScreen* main = GameContext::MainScreen()) main->UpdateSchoolYuanDian(true);
        }
        return false;
    }
    if (pm && pm->IsPlayerChild(this)) {
        if (d >= 1080 && d < 1440) {
            eng::Log::Info(eng::Format("{0} day = {1}", GetName(), d - 1080));
            QueueTips(today, eng::Format(LgManager::GetLgById(117), GetName()), false);
        } else if (schoolInfo->GetSchLvl() == 0) {
            // For a child still at school level 0 the event's last argument rises from 0 to 2 with
            // age. At 4000 days it is 1; between 4320 and 5399 days nothing is queued. The two
            // later stages also set the stop flag.
            GameEventManager* g = Events();
            if (d >= 3600 && d < 3960) {
                Queue(std::make_unique<JuBaoChildNotGoSchoolEvent>(today, this, 0), false);
            } else if (d >= 3960 && d < 4320) {
                Queue(std::make_unique<JuBaoChildNotGoSchoolEvent>(today, this, 1), false);
                if (g) g->IsStopAddEvent = true;
            } else if (d >= 5400 && d < 5760) {
                Queue(std::make_unique<JuBaoChildNotGoSchoolEvent>(today, this, 2), false);
                if (g) g->IsStopAddEvent = true;
            }
        }
        return false;
    }
    if (d < 1080 || IsStudent() || XueLi > 6) return false;
    std::vector<std::unique_ptr<SchoolInfo>> schools;
    // Asks for schools one level above the present XueLi. The vector owns them and target points
    // into it, so it has to live until the notice at the end has read the name.
    SchoolManager::GetSchoolByLvl(static_cast<int>(XueLi) + 1, schools, false);
    if (schools.empty()) return false;
    bool enrolled = false;
    SchoolInfo* target = nullptr;
    int score = 0, total = 0;
    // Above XueLi 2 some give up before any exam: at 4 it is 12 in 100, at 6 it is 18.
    if (XueLi > 2 && R(0, 100) < 3 * static_cast<int>(XueLi)) {
        IsFinishLearn = true;
    } else {
        score = schoolInfo->GetKaoSiFenShu();
        total = schoolInfo->GetKaoSiTotalFenShu();
        std::vector<SchoolInfo*> cands;
        // Counts down with an unsigned index; testing before the decrement ends the loop at 0
        // without wrapping. Schools whose GetFSX is no higher than the score qualify, and one of
        // them is drawn evenly, not the best.
        for (size_t i = schools.size(); i-- > 0;)
            if (schools[i]->GetFSX() <= score) cands.push_back(schools[i].get());
        if (cands.empty()) {
            IsFinishLearn = true;
        } else {
            target = cands[static_cast<size_t>(R(0, static_cast<int>(cands.size())))];
            // Level 5 draws a major from those open to the person's KeMuType, levels 6 and 7 carry
            // on with the present one, and other levels keep 0.
            int major = 0;
            int lvl = target->GetSchLvl();
            if (lvl == 5) {
                std::vector<SchoolLearnType> majors;
                SchoolManager::GetDaxueZhuanYeList(target->SchoolType, schoolInfo->KeMuType, majors);
                int k = R(0, static_cast<int>(majors.size()));
                if (!majors.empty()) major = majors[static_cast<size_t>(k)];
            } else if (lvl == 6 || lvl == 7) {
                major = schoolInfo->GetZhuanYe();
            }
            GotoSchool(target, today, major);
            enrolled = true;
        }
    }
    // Only a sibling of the player is reported. Not enrolled here means that education has ended,
    // either by giving up or for want of a school within the score.
    if (pm && pm->IsPlayerBrother(this)) {
        std::string title = pm->GetChengHuStr(this);
        std::string text;
        if (enrolled) {
            text = eng::Format(LgManager::GetEventLgById(155), title, GetName(), target->GetName());
            if (score > 0 && total > 0) text += "\n" + eng::Format(LgManager::GetEventLgById(208), score, total);
        } else {
            text = eng::Format(LgManager::GetEventLgById(156), title, GetName());
        }
        QueueTips(today, text, false);
    }
    return false;
}
