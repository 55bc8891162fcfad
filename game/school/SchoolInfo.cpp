/*
 * Carries a person's schooling from enrolment through yearly study to graduation, and saves and
 * loads it. SchoolType gives the level, and the exam list for that level and stream decides which
 * records in alreadyLearnList are marked IsLearnIng; records of dropped subjects stay, with their
 * knowledge. DailySettlement drives a year: study, stream choice, then on the last day the
 * graduation steps, where BiYeHandelStandardLearnInfo sets the rates that JiSuanKaoShiScore turns
 * into marks, and the stored totals feed AddPeoAttrInfo. Seed drives separate generators, so
 * school sizes and the standard student can be recomputed without being saved.
 */
#include "school/SchoolInfo.h"

#include <algorithm>
#include <cmath>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/SaveCodec.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/ChildBiYeTipsEvent.h"
#include "events/GameEventManager.h"
#include "events/SelfFinishSchoolEvent.h"
#include "events/WenLiFenKeEvent.h"
#include "names/PeopleName.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"

namespace {
int CurrentDay() {
    auto* gdm = GameManager::GameDataManager();
    return gdm ? gdm->Day : 1;
}

// With the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

int SchoolInfo::GetGrade() const { return GetGrade(CurrentDay()); }

int SchoolInfo::GetWhatYear(const TimeInfo& curtime) const {
    // Counts days with the enrolment day as day 1: BeginDay 361 and totalDay 720 give day 360. A
    // date before the enrolment is held at day 1.
    return CommonData::GetTimeInfo(std::max(1, curtime.totalDay - BeginDay + 1)).year;
}

std::string SchoolInfo::GetName2() const {
    return eng::Format("{0} ({1})", GetConfigInfo().name, SchoolManager::GetSchoolGradeStr(GetSchLvl(), GetGrade()));
}

// ---- subjects ----

SchoolLearnInfo* SchoolInfo::GetLearnInfo(int t) const {
    auto* p = alreadyLearnList.Find(t);
    return p ? p->get() : nullptr;
}

void SchoolInfo::AddLearnInfo(std::unique_ptr<SchoolLearnInfo> info) {
    if (!info) return;
    // Read before the move, because the order in which call arguments are evaluated is not fixed.
    int key = info->LearnType;
    alreadyLearnList.TryAdd(key, std::move(info));
}

// Takes ownership of the raw pointer: the caller must not delete it, nor use it afterwards, as a
// record for a subject already held is destroyed here.
void SchoolInfo::AddLearnInfo(SchoolLearnInfo* info) { AddLearnInfo(std::unique_ptr<SchoolLearnInfo>(info)); }

void SchoolInfo::GetCurLearnList(std::vector<SchoolLearnInfo*>& list) const {
    // Appends without clearing the list; the pointers stay owned by alreadyLearnList.
    for (auto& it : alreadyLearnList)
        if (it.second->IsLearnIng) list.push_back(it.second.get());
}

void SchoolInfo::GetAllLearnList(std::vector<SchoolLearnInfo*>& list) const {
    for (auto& it : alreadyLearnList) list.push_back(it.second.get());
}

int SchoolInfo::GetZhuanYe() const {
    // Levels up to 4 report 0. Above that the result is the last current subject in the order
    // first studied, or 0 if none is current.
    if (GetSchLvl() <= 4) return 0;
    std::vector<SchoolLearnInfo*> cur;
    GetCurLearnList(cur);
    return cur.empty() ? 0 : cur.back()->LearnType;
}

std::string SchoolInfo::GetZhuanYeStr() const {
    int z = GetZhuanYe();
    return z == 0 ? std::string() : SchoolManager::GetSchoolActivityName(z);
}

// ---- enrolment, stream, finishing ----

void SchoolInfo::EnterSchool(PeopleInfo*, int type, int zhuanye) {
    // SchoolType is set first because InitSchoolLearnList takes the level from it. BeginDay, Seed
    // and KeMuType keep their values, and KeMuType also shapes the subject list.
    SchoolType = type;
    IsFinish = false;
    InitSchoolLearnList(zhuanye);
}

void SchoolInfo::InitSchoolLearnList(int zhuanye) {
    // All marks are cleared first, then set again for the subjects on the exam list. A subject met
    // before keeps its record and knowledge; a new one gets a fresh record.
    for (auto& it : alreadyLearnList) it.second->IsLearnIng = false;
    std::vector<KaoShiResultInfo> list;
    SchoolManager::GetSchoolKaoShiList(GetSchLvl(), list, KeMuType, zhuanye);
    for (const auto& e : list) {
        SchoolLearnInfo* rec = GetLearnInfo(e.type);
        if (!rec) {
            auto n = std::make_unique<SchoolLearnInfo>();
            n->LearnType = e.type;
            rec = n.get();
            alreadyLearnList.TryAdd(e.type, std::move(n));
        }
        rec->IsLearnIng = true;
    }
}

void SchoolInfo::FenKe(int kemutype) {
    KeMuType = kemutype;
    // Relies on the three subject ids of each group being consecutive. KeMuType_like switches off
    // the group starting at Learn_lishi, any other value the one starting at Learn_huaxue;
    // knowledge is kept.
    int from = kemutype == KeMuType_like ? Learn_lishi : Learn_huaxue;
    for (int t = from; t < from + 3; ++t)
        if (auto* r = GetLearnInfo(t)) r->IsLearnIng = false;
}

void SchoolInfo::FinishSchool(PeopleInfo* targetpeo) {
    // The IsFinish check makes a repeated call harmless to XueLi, which rises by one step per
    // school. A null person still marks the school finished.
    if (IsFinish || SchoolType == 0) return;
    IsFinish = true;
    if (targetpeo) targetpeo->XueLi = static_cast<XueLiType>(static_cast<int>(targetpeo->XueLi) + 1);
}

void SchoolInfo::CopyInfo(const SchoolInfo& o) {
    // Scores and subject records are not copied, so a new SchoolInfo filled this way still has no
    // subjects.
    SchoolType = o.SchoolType;
    BeginDay = o.BeginDay;
    KeMuType = o.KeMuType;
    IsFinish = o.IsFinish;
    Seed = o.Seed;
}

PeopleInfo* SchoolInfo::GeneralDeskMate(PeopleInfo* target, bool sex) {
    auto* gdm = GameManager::GameDataManager();
    if (!gdm || !target) return nullptr;
    CommonData::ResetRandSeed();
    PeopleInfo* p = gdm->PeopleM()->GeneralPeopleInfo(true);
    p->Sex = sex;
    p->SurnameId = PeopleName::RandomSurName();
    p->NameId = PeopleName::RandomName(sex);
    int age = SchoolManager::GetStudentAge(GetSchLvl(), GetGrade());
    // Age is turned into days at 360 a year, so age 7 puts the birth 2520 days back, shifted by
    // the random birthday.
    p->SetDateOfBirth(gdm->Day + (CommonData::RandomBirthday() - age * 360));
    p->PlaceType = target->PlaceType;
    if (SchoolInfo* s = p->GetSchoolInfo()) s->CopyInfo(*this);
    p->XueLi = target->XueLi;
    for (int i = 0; i < PeoAttr_count; ++i) {
        PeoAttr at = static_cast<PeoAttr>(i);
        float b = static_cast<float>(target->GetPeoAttr(at));
        float h = b * 1.2f;
        // The top of the range is capped at 150, or at 190 in 8 of 100 draws. An attribute of 100
        // draws from 80 to 120; one of 130 would reach 156, so it draws from 104 to 150 or,
        // rarely, to 190.
        if (h > 150.0f) h = eng::Random::Range(0, 100) < 8 ? 190.0f : 150.0f;
        p->SetPeoAttr(at, static_cast<int>(eng::Random::Range(b * 0.8f, h)));
    }
    // Knowledge below 10 counts as 10, so the classmate of a person who knows nothing still draws
    // between 8 and 12.
    float L = static_cast<float>(std::max<int64_t>(10, target->GetLearnLevel()));
    // A classmate's knowledge is held as an int: a draw around knowledge past
    // its range is held at its top (2^31 - 128, the last float below 2^31).
    p->SetLearnLevel(static_cast<int>(std::min(eng::Random::Range(0.8f * L, 1.2f * L), 2147483520.0f)));
    FamilyManager::RandomAddGene(p);
    FamilyManager::RandomAddTianFu(p);
    FamilyManager::HandleGeneEvent(p);
    return p;
}

// ---- study ----

int SchoolInfo::StudySettlement(PeopleInfo* targetpeo, int type, SchoolLearnInfo* learninfo) {
    // Without a person the study runs at level 1.0 and the amount is only returned.
    int result = SchoolManager::HandleStudy(this, targetpeo ? targetpeo->GetStudyLevel() : 1.0f, type, learninfo);
    if (targetpeo) targetpeo->AddLearnLevel(result);
    return result;
}

void SchoolInfo::DailySettlement(const TimeInfo& curtime, PeopleInfo* P) {
    if (SchoolType == 0 || IsFinish || !P) return;
    auto* gdm = GameManager::GameDataManager();
    PeopleManager* pm = gdm ? gdm->PeopleM() : nullptr;
    GameEventManager* em = gdm ? gdm->GameEventM() : nullptr;
    bool child = pm && pm->IsPlayerChild(P);
    bool isplayer = P->IsPlayer();

    StudySettlement(P, 0, nullptr);

    if (child && P->BaoMuType != BaoMuType_null) {
        float j = DataEnum::GetBaoMuTempInfo(P->BaoMuType).jiaoyulevel;
        std::vector<SchoolLearnInfo*> C;
        GetCurLearnList(C);
        if (!C.empty()) {
            // The number of extra study sessions grows with the jiaoyulevel of the BaoMuType. Each
            // session draws its subject anew, so one subject can come up several times.
            int k = RoundEven(WorkManager::LinearInterpolation(0, 1, 6, 15, j));
            for (int i = 0; i < k; ++i) {
                int pick = eng::Random::Range(0, static_cast<int32_t>(C.size()));
                StudySettlement(P, 1, C[static_cast<size_t>(pick)]);
            }
        }
    }

    int L = GetSchLvl();
    // True only within the first 360 days of level 4: with BeginDay 1 it holds on day 360 and no
    // longer on day 720. The player gets an event to choose the stream, while others draw
    // KeMuType_wenke with 60 in 100 if Sex is true and 50 if not.
    if (L == 4 && curtime.totalDay - BeginDay + 1 <= 360) {
        if (isplayer) {
            if (em) em->AddGameEvent(std::make_unique<WenLiFenKeEvent>(curtime.totalDay), false);
        } else {
            int limit = P->Sex ? 60 : 50;
            FenKe(eng::Random::Range(0, 100) < limit ? KeMuType_wenke : KeMuType_like);
        }
    }

    // The enrolment day counts as the first school day: with BeginDay 1 and 1080 school days,
    // graduation waits until day 1080.
    if (curtime.totalDay < BeginDay + SchoolManager::GetSchoolDay(L) - 1) return;
    int zhuanye = GetZhuanYe();
    // Has to run before any marks are worked out, because JiSuanKaoShiScore reads the rates it
    // stores in the subject records.
    BiYeHandelStandardLearnInfo(zhuanye);
    // For the player only the rates are prepared and the event queued; marks, attributes and
    // FinishSchool are not handled on this path.
    if (isplayer) {
        if (em) em->AddGameEvent(std::make_unique<SelfFinishSchoolEvent>(curtime.totalDay, P), false);
        return;
    }
    std::vector<KaoShiResultInfo> E, R;
    SchoolManager::GetSchoolKaoShiList(L, E, KeMuType, zhuanye);
    int sum = 0, full = 0;
    for (const auto& e : E) {
        SchoolLearnInfo* rec = GetLearnInfo(e.type);
        // A subject without a record counts neither in the sum nor in the full marks, so it does
        // not lower the ratio.
        if (!rec) continue;
        int s = JiSuanKaoShiScore(rec, e.totalfenshu, L, P);
        KaoShiResultInfo copy = e;
        copy.pingshifenshu = s;
        R.push_back(copy);
        sum += s;
        full += e.totalfenshu;
    }
    // Both totals are stored before AddPeoAttrInfo, which reads them back to size the attribute
    // gain.
    SetKaoSiFenShu(sum);
    SetKaoSiTotalFenShu(full);
    if (child && em) em->AddGameEvent(std::make_unique<ChildBiYeTipsEvent>(curtime.totalDay, P, R), false);
    std::vector<PeoAttrInfo> attrs;
    AddPeoAttrInfo(attrs, P);
    FinishSchool(P);
}

// ---- graduation ----

void SchoolInfo::BiYeHandelStandardLearnInfo(int zhuanye) {
    // The standard student is a seeded computation: it runs on its own generator.
    eng::RandomGen rng(Seed);
    // T is the standard student: it climbs from level 1 to this level, takes the last school
    // offered at each, and studies there at level 1.0 for each school year. All its draws come
    // from rng, so their order must not change or the same Seed yields another standard.
    int L = GetSchLvl();
    SchoolInfo T;
    T.CopyInfo(*this);
    for (int l = 1; l <= L; ++l) {
        // The offers draw their seeds from the seeded sequence. A level with
        // no schools (past the ladder) ends the simulation.
        std::vector<std::unique_ptr<SchoolInfo>> offers;
        if (SchoolManager::GetSchoolByLvl(l, offers, false, rng) == 0) break;
        T.SchoolType = offers.back()->SchoolType;
        T.InitSchoolLearnList(zhuanye);
        for (int y = 0; y < SchoolManager::GetSchoolYearNum(l); ++y)
            SchoolManager::HandleStudy(&T, 1.0f, 2, nullptr, rng);
    }
    float q = GetJiaoYuLvl();
    std::vector<SchoolLearnInfo*> cur;
    GetCurLearnList(cur);
    for (auto* c : cur) {
        // Both rates start at the school's own level and keep it if the standard student has no
        // record of the subject.
        c->TempXueXiaoScoreRate = q;
        c->TempStandardScoreRate = q;
        SchoolLearnInfo* t = T.GetLearnInfo(c->LearnType);
        if (!t) continue;
        float s = static_cast<float>(t->GetLearnLevel());
        float v = static_cast<float>(c->GetLearnLevel());
        // The school's bar is its share of the standard, at least 100, which also keeps the
        // divisor below from reaching zero. With q 0.8, s 1000 and v 640, M is 800: the school
        // rate is (640 - 480) / 320 = 0.5 and the standard rate 0.64. Knowledge at or under 60% of
        // M gives a school rate of 0.
        float M = std::max(100.0f, q * s);
        c->TempXueXiaoScoreRate = std::clamp((v - M * 0.6f) / (M - M * 0.6f), 0.0f, 1.0f);
        c->TempStandardScoreRate = s > 0 ? std::clamp(v / s, 0.0f, 1.0f) : 1.0f;
    }
}

int SchoolInfo::JiSuanKaoShiScore(SchoolLearnInfo* learninfo, int maxscore, int schoolLvl, PeopleInfo*) {
    if (!learninfo) return 0;
    // The mark scatters around the standard rate: 0.8 of 150 centres on 120. The clamp keeps
    // extreme draws within 0 and maxscore, and the cast drops the fraction.
    float x = CommonData::NormalRand(learninfo->TempStandardScoreRate, 0.02f) * static_cast<float>(maxscore);
    x = std::clamp(x, 0.0f, static_cast<float>(maxscore));
    int s = static_cast<int>(x);
    if (s == maxscore) {
        // A full mark is sometimes lowered by 1 or 2 points, more often at higher levels: level 3
        // gives 4 + 5 = 9 in 100, level 4 gives 6 + 5 = 11.
        if (eng::Random::Range(0, 100) < static_cast<int>(1.5f * static_cast<float>(schoolLvl)) + 5)
            s = maxscore - eng::Random::Range(1, 3);
    }
    return s;
}

void SchoolInfo::GetXueXiaoPeoNum(int& banjipeo, int& nianjipeo, float& bannum) const {
    // Seeded afresh on each call, so the same Seed, level and stream give the same sizes. The
    // class size has to stay the first draw, or the sizes of existing schools change.
    eng::RandomGen rng(Seed);
    banjipeo = rng.Range(50, 80);
    switch (GetSchLvl()) {
        case 1: bannum = rng.Range(2.0f, 4.0f); break;
        case 2: bannum = rng.Range(4.0f, 8.0f); break;
        case 3: bannum = rng.Range(9.0f, 13.0f); break;
        case 4:
            bannum = rng.Range(14.0f, 18.0f);
            // After the stream choice only part of the classes count: 15 classes become 6 for
            // KeMuType_wenke and 9 for KeMuType_like.
            if (KeMuType == KeMuType_wenke) bannum *= 0.4f;
            else if (KeMuType == KeMuType_like) bannum *= 0.6f;
            break;
        default: bannum = rng.Range(9.0f, 15.0f); break;
    }
    nianjipeo = static_cast<int>(bannum * static_cast<float>(banjipeo));
}

void SchoolInfo::GetTotalScoreRank(Data_2& banji, Data_2& nianji) const {
    std::vector<KaoShiResultInfo> E;
    SchoolManager::GetSchoolKaoShiList(GetSchLvl(), E, KeMuType, GetZhuanYe());
    float q = GetJiaoYuLvl();
    float lo = 0, hi = 0;
    for (const auto& e : E) {
        if (!GetLearnInfo(e.type)) continue;
        // lo and hi span the scores expected at this school, from 60% of its weighted full marks
        // up to all of them.
        lo += q * static_cast<float>(e.totalfenshu) * 0.6f;
        hi += q * static_cast<float>(e.totalfenshu);
    }
    float t = static_cast<float>(GetKaoSiFenShu());
    int classsize = 0, gradesize = 0;
    float c = 0;
    GetXueXiaoPeoNum(classsize, gradesize, c);
    banji.v2 = classsize;
    nianji.v2 = gradesize;
    int rank = classsize;
    // The score's place between lo and hi is mapped onto the class. With lo 360, hi 600, a score
    // of 540 and 60 pupils, it is three quarters up, so the rank is about 15. The clamp gives rank
    // 1 at or above hi and last place at or below lo; with no counted subjects the rank is last.
    if (hi > lo) rank = static_cast<int>((1.0f - (t - lo) / (hi - lo)) * static_cast<float>(classsize));
    rank = std::clamp(rank, 1, std::max(1, classsize));
    banji.v1 = rank;
    // Drawn from the shared generator, not the seeded one, so repeated calls can give different
    // grade ranks. It is never better than the class rank: rank 15 with 3 classes draws from 15 to
    // 44.
    nianji.v1 = eng::Random::Range(rank, static_cast<int>(c * static_cast<float>(rank)));
}

void SchoolInfo::AddPeoAttrInfo(std::vector<PeoAttrInfo>& attrlist, PeopleInfo* targetpeo) const {
    // The floor of 10 avoids dividing by zero before any exam has been stored.
    float ratio = std::min(1.0f, static_cast<float>(GetKaoSiFenShu()) /
                                     static_cast<float>(std::max(10, GetKaoSiTotalFenShu())));
    float q = GetJiaoYuLvl();
    float points = SchoolManager::GetSchoolAddAttrPoint(GetSchLvl());
    float d = static_cast<float>(RoundEven((ratio * 0.6f + q * 0.39999998f) * points));
    int c = 7;
    for (int i = 0; i < 7; ++i) {
        // Each attribute draws around an equal share of what is left, and the seventh takes the
        // rest. A pool of 14 starts around 14 / 7 = 2; if 2 is taken, the next draws around 12 / 6
        // = 2. A draw below 1 is skipped and its share stays in the pool.
        float x = i == 6 ? d : CommonData::NormalRand(d / static_cast<float>(c), d * 0.3f / static_cast<float>(c));
        x = std::min(x, d);
        if (static_cast<int>(x) >= 1) {
            attrlist.emplace_back(static_cast<PeoAttr>(i), RoundEven(x));
            d -= x;
        }
        if (d < 1) break;
        --c;
    }
    if (targetpeo) targetpeo->AddPeoAttr(attrlist);
}

// ---- save element ----

namespace {

// 0 (no school yet) or a school of its level's table; the last row of each
// table closes it and names no school.
bool IsSchoolId(int64_t id) {
    if (id == 0) return true;
    // Must come before the tables are indexed by id / 100.
    if (id < 0 || id / 100 + 1 > static_cast<int>(SchoolLvl::boshi)) return false;
    // The order has to follow the levels, since id / 100 picks the table and id % 100 the row: id
    // 305 is row 5 of the fourth table.
    static const std::vector<SchoolTempInfo>& (*const tables[])() = {
        SchoolManager::schoolTempInfo_yey,     SchoolManager::schoolTempInfo_xiaoxue,
        SchoolManager::schoolTempInfo_chuzhong, SchoolManager::schoolTempInfo_gaozhong,
        SchoolManager::schoolTempInfo_benke,   SchoolManager::schoolTempInfo_shuosi,
        SchoolManager::schoolTempInfo_boshi,
    };
    return id % 100 + 1 < static_cast<int64_t>(tables[id / 100]().size());
}

bool IsLearnType(int64_t t) { return t >= 0 && t < static_cast<int64_t>(SchoolManager::schoollearnTempInfo().size()); }

// A graduation's scores are sums of a few subjects' marks.
constexpr int64_t kScoreMax = 100000;

const SaveCodec<SchoolInfo>& Codec() {
    using C = SaveCodec<SchoolInfo>;
    // Both scores depend on the total being above 0, not on their own value, so a graduation with
    // 0 marks still counts as one.
    static const C codec(
        "school record",
        {
            C::Int32("i", &SchoolInfo::SchoolType, SaveDomain::Where(IsSchoolId)),
            C::Int32("sd", &SchoolInfo::Seed, SaveDomain::Any()),  // only seeds a generator
            C::Int32("bt", &SchoolInfo::BeginDay, SaveDomain::Days()).When([](const SchoolInfo& s) { return s.BeginDay > 0; }),
            C::Flag("isf", &SchoolInfo::IsFinish),
            C::Int32("km", &SchoolInfo::KeMuType, SaveDomain::Range(KeMuType_all, KeMuType_wenke))
                .When([](const SchoolInfo& s) { return s.KeMuType != 0; }),
            C::Masked32("s0", &SchoolInfo::kaoshiFenshu, SaveDomain::Range(0, kScoreMax))
                .When([](const SchoolInfo& s) { return s.GetKaoSiTotalFenShu() > 0; }),
            C::Masked32("s1", &SchoolInfo::kaoshiTotalFenshu, SaveDomain::Range(0, kScoreMax))
                .When([](const SchoolInfo& s) { return s.GetKaoSiTotalFenShu() > 0; }),
        },
        {false, ""});
    return codec;
}

const SaveCodec<SchoolLearnInfo>& LearnCodec() {
    using C = SaveCodec<SchoolLearnInfo>;
    static const C codec("school record", {
                                              C::Int32("id", &SchoolLearnInfo::LearnType, SaveDomain::Where(IsLearnType)),
                                              C::Int32("ising", &SchoolLearnInfo::IsLearnIng, SaveDomain::Range(0, 1)),
                                              C::Masked64("v", &SchoolLearnInfo::learnlevel, SaveDomain::Range(0, CommonData::KnowledgeLimit)),
                                          });
    return codec;
}

}  // namespace

std::string SchoolInfo::Save() const {
    // A person with neither a school nor any subject saves as an empty string, without an element.
    if (SchoolType == 0 && alreadyLearnList.empty()) return "";
    SaveWriter w;
    w.Begin("s");
    Codec().Write(w, *this);
    // Closes the opening tag, so the attributes have to be written before this and the subjects
    // after it.
    w.Raw(" >\n");
    if (!alreadyLearnList.empty()) {
        w.Raw("<learns>");
        for (auto& it : alreadyLearnList) {
            w.Raw("\n");
            w.Raw(LearnCodec().Element("learn", *it.second, " />"));
        }
        w.Raw("\n</learns>\n");
    }
    w.End("s");
    return w.Take();
}

void SchoolInfo::Open(const eng::XmlNode& e) {
    SaveNode n(e, Codec().What());
    Codec().Read(n, *this);
    // Drops earlier subjects, which would otherwise mix with the loaded ones or make them look
    // repeated.
    alreadyLearnList.Clear();
    for (const SaveNode& c : n.Children({"learns"})) {
        if (c.Name() != "learns") continue;
        for (const SaveNode& l : c.Records("learn")) {
            auto rec = std::make_unique<SchoolLearnInfo>();
            LearnCodec().Read(l, *rec);
            // Taken before rec is moved into the map.
            int key = rec->LearnType;
            // The writer names each subject once.
            if (!alreadyLearnList.TryAdd(key, std::move(rec)).second) n.Refuse("repeated learn id");
        }
    }
}
