/*
 * Keeps the player's family: who the player and the root ancestor are, stamina and fame, and the
 * operations that change kin links between two persons. A new game goes through GeneralBaseInfo
 * and GenerateFamily, which make two parents, marry them, let days pass and then bear the player;
 * a saved one goes through Open. Marriage, divorce and adoption change the links on both sides,
 * and HandleBloodLayer hands family membership and generation down to a child. GetJiaZuList walks
 * the resulting child lists from the root.
 */
#include "people/FamilyManager.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "core/GameContext.h"
#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/SaveCodec.h"
#include "core/SaveFormatError.h"
#include "economy/SheChiPinManager.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "events/GameEventManager.h"
#include "names/PeopleName.h"
#include "people/GeneInfo.h"
#include "people/JiaZuCellInfo.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "people/TianFuInfo.h"
#include "people/TianFuManager.h"
#include "school/SchoolInfo.h"
#include "school/SchoolLearnInfo.h"
#include "school/SchoolManager.h"

namespace {

using GameContext::Data;
using GameContext::People;

// The upper bound is left out, which ShuffledKinds needs: it uses R(i, n) as an index into n
// entries.
int R(int a, int b) { return eng::Random::Range(a, b); }
float Rf(float a, float b) { return eng::Random::Range(a, b); }

// Returns a list of its own, so callers can add and remove children on the persons while they loop
// over it.
std::vector<PeopleInfo*> AllChildren(const PeopleInfo* p) {
    std::vector<CellDataInfo*> list;
    p->GetChildrenList(list, false);
    std::vector<PeopleInfo*> out;
    out.reserve(list.size());
    for (CellDataInfo* c : list) out.push_back(static_cast<PeopleInfo*>(c));
    return out;
}

// The shared endowment shape of genes and talents: how many kinds (0..4)
// from one draw, then a shuffle of the n kinds that always runs.
int EndowCount() {
    // Of the 100 possible draws, 84 give nothing, ten give one kind, three give two, two give
    // three and one gives four.
    int r = R(0, 100);
    if (r < 10) return 1;
    if (r == 20 || r == 60 || r == 90) return 2;
    if (r == 77 || r == 88) return 3;
    if (r == 99) return 4;
    return 0;
}

std::vector<int> ShuffledKinds(int n) {
    std::vector<int> kinds(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) kinds[static_cast<size_t>(i)] = i;
    // Each place swaps with itself or a later one, so every kind stays in the list exactly once
    // and the first entries are distinct. Callers take up to four of them, so n must be at least
    // 4.
    for (int i = 0; i < n; ++i) std::swap(kinds[static_cast<size_t>(i)], kinds[static_cast<size_t>(R(i, n))]);
    return kinds;
}

}  // namespace

FamilyManager::FamilyManager() {
    tili.SetValue(0);
    shengwang.SetValue(0);
}

// ===================================================================
// section

namespace {

// The section's values, read whole before the family changes.
struct FamilyRecord {
    int32_t root = 0;
    int32_t self = 0;
    int32_t tili = 0;
    int32_t tilicount = 0;
    int64_t sw = 0;
};

// Person ids (they must name persons of the registry, checked on opening);
// stamina as held (cut back to its maximum on opening); the stamina ads
// watched this year, counted up from 0; fame, which moves by small steps, so
// that this bound keeps its sums exact. Fame is always written, but files
// from before it was kept have none.
const SaveCodec<FamilyRecord>& Codec() {
    using C = SaveCodec<FamilyRecord>;
    static const C codec(
        "family", {
                      C::Int32("root", &FamilyRecord::root, SaveDomain::Range(1, PeopleManager::MaxPeopleKey)),
                      C::Int32("self", &FamilyRecord::self, SaveDomain::Range(1, PeopleManager::MaxPeopleKey)),
                      C::Int32("tili", &FamilyRecord::tili, SaveDomain::Any()),
                      C::Int32("tilicount", &FamilyRecord::tilicount, SaveDomain::Range(0, INT32_MAX)),
                      C::Int64("sw", &FamilyRecord::sw,
                               SaveDomain::Range(-FamilyManager::MaxShengWang, FamilyManager::MaxShengWang))
                          .When([](const FamilyRecord&) { return true; }),
                  });
    return codec;
}

}  // namespace

std::string FamilyManager::Save() {
    // The values are matched to FamilyRecord by position, so their order has to follow the order
    // of its fields.
    const FamilyRecord r{rootinfoKey, selfinfoKey, GetTili(), TiliCount, GetShengWang()};
    return Codec().Element("familymanager", r, " />");
}

// Both ids are looked up in the people registry, so the persons must be loaded first. The throws
// come before the first member is set, so a broken section leaves this object as it was.
void FamilyManager::Open(const eng::XmlNode& dateElm) {
    if (!dateElm) throw SaveFormatError("family: no section");
    // validate everything before anything changes; fame stays when absent
    FamilyRecord r;
    r.sw = GetShengWang();
    Codec().Read(dateElm, r);
    PeopleManager* pm = People();
    PeopleInfo* player = pm ? pm->GetPeopleInfo(r.self) : nullptr;
    if (!player) throw SaveFormatError("family: the player " + std::to_string(r.self) + " is not in the people list");
    if (!pm->GetPeopleInfo(r.root))
        throw SaveFormatError("family: the family root " + std::to_string(r.root) + " is not in the people list");

    rootinfoKey = r.root;
    // the records the old pointers referred to are gone with the old registry
    SelfInfo = nullptr;
    fatherInfo = nullptr;
    motherInfo = nullptr;
    selfinfoKey = r.self;
    ChangeSelfInfoKey(player);
    tili.SetValue(r.tili);
    LimitTiLi();
    TiliCount = r.tilicount;
    shengwang.SetValue(r.sw);
}

// ===================================================================
// the player

void FamilyManager::ChangeSelfInfoKey(PeopleInfo* newselfInfo) {
    if (!newselfInfo) return;
    PeopleManager* pm = People();
    // selfinfoKey must still hold the old id during the test below. The looked-up pointer is
    // compared with old before old is read, so a record that is gone is not touched.
    PeopleInfo* old = SelfInfo;
    // only touch the previous player while it is still a record of this registry
    if (old && old != newselfInfo && pm && pm->GetPeopleInfo(selfinfoKey) == old &&
        old->PeoClass == PeoClass_yes_player) {
        old->PeoClass = PeoClass_yes;
    }
    SelfInfo = newselfInfo;
    selfinfoKey = newselfInfo->PeoPleID;
    newselfInfo->PeoClass = PeoClass_yes_player;
    fatherInfo = newselfInfo->Father();
    motherInfo = newselfInfo->Mother();
}

void FamilyManager::DelAllData() {
    selfinfoKey = 0;
    fatherInfo = nullptr;
    motherInfo = nullptr;
    SelfInfo = nullptr;
    shengwang.SetValue(0);
    GameDataManager* g = Data();
    if (g && g->shechipinm) g->shechipinm->DelAllData();
}

// A price of 0 is met even without a player. Otherwise a missing player counts as holding 0, and
// savings equal to m are enough: 500 against 500 passes. Nothing is deducted here.
bool FamilyManager::SelfDespotIsEnough(int64_t m, bool isTips) const {
    if (m == 0) return true;
    int64_t d = SelfInfo ? SelfInfo->Deposit() : 0;
    if (d < m && isTips) {
        GameContext::Toast(LgManager::GetLgById(39), true);
    }
    return d >= m;
}

// ===================================================================
// stamina and reputation

void FamilyManager::YearBeginEvent() {
    tili.SetValue(GetTiLiMax());
    LimitTiLi();
    TiliCount = 0;
}

int FamilyManager::GetTili() const { return static_cast<int>(tili.GetShowValue()); }

void FamilyManager::SetTiLi(int v) {
    tili.SetValue(v);
    LimitTiLi();
}

void FamilyManager::AddTiLi(int v) {
    tili.AddValue(v);
    LimitTiLi();
}

// Cuts from above only: with a maximum of 100, 120 becomes 100, while 40 or a negative value
// stays.
void FamilyManager::LimitTiLi() { tili.SetValue(std::min(GetTili(), GetTiLiMax())); }

int64_t FamilyManager::GetShengWang() const { return shengwang.GetShowValue(); }
void FamilyManager::SetShengwang(int64_t v) { shengwang.SetValue(v); }
void FamilyManager::AddShengWang(int v) { shengwang.AddValue(v); }

// ===================================================================
// new family

void FamilyManager::GeneralBaseInfo(int dateofbirth) {
    SelfInfo = nullptr;
    CommonData::ResetRandSeed();
    GenerateFamily(dateofbirth);
}

// The steps build on each other: attributes and genes before HandleGeneEvent, birth date and job
// before the savings, the wedding before the days are lived. The player is born last and is set
// without ChangeSelfInfoKey, which works because both parent pointers are already in place.
void FamilyManager::GenerateFamily(int dateofbirth) {
    SelfInfo = nullptr;
    eng::Log::Info("init familyinfo");
    GameDataManager* g = Data();
    PeopleManager* pm = g->peopleM.get();
    const int today = g->Day;

    PeopleInfo* father = pm->GeneralPeopleInfo(true);
    fatherInfo = father;
    rootinfoKey = father->PeoPleID;
    const int a = R(20, 50);
    // The mother's age is drawn around the father's with a spread of 4 and kept within 20 to 55; a
    // itself runs from 20 to 49.
    const int b = std::clamp(static_cast<int>(CommonData::NormalRand(static_cast<float>(a), 4.0f)), 20, 55);
    father->XueLi = static_cast<XueLiType>(std::min(CommonData::RandList({5, 10, 20, 30, 30, 20, 10, 5}), 7));
    father->IsFinishLearn = true;
    father->Sex = false;
    float jiaoyulvl = Rf(0.2f, SchoolManager::GetJiaoYuLvl());
    float kewailvl = Rf(0.1f, 0.4f);
    RandLearnInfoByXueLi(father, jiaoyulvl, kewailvl);
    father->PeoClass = PeoClass_yes;
    father->WhatLayer = 1;
    const int xl = static_cast<int>(father->XueLi);
    for (int i = 0; i < PeoAttr_count; ++i) {
        // Higher schooling lifts the range by 5 a level: level 4 gives 110 to 179. Five draws in
        // 200 (e from 0 to 4) add half again, so 120 becomes 180.
        int d = R(5 * xl + 90, 5 * xl + 160);
        int e = R(0, 200);
        int v = e > 4 ? d : static_cast<int>(static_cast<float>(d) * 1.5f);
        father->SetPeoAttr(static_cast<PeoAttr>(i), v);
    }
    father->SurnameId = PeopleName::RandomSurName();
    father->NameId = PeopleName::RandomName(false);
    father->SetDateOfBirth(today + CommonData::RandomBirthday() - 360 * a);
    father->PlaceType = static_cast<::PlaceType>(R(0, 27));
    RandomAddGene(father);
    RandomAddTianFu(father);
    HandleGeneEvent(father);
    g->workM->CheckWork(father, CommonData::GetTimeInfo(today));
    SetInitDespot(father);

    PeopleInfo* mother = GeneralLover(today, father);
    motherInfo = mother;
    // GeneralLover gave her a birth date near the father's. It is replaced to match the age b, and
    // the job and savings are then worked out for that age.
    mother->SetDateOfBirth(today + CommonData::RandomBirthday() - 360 * b);
    g->workM->CheckWork(mother, CommonData::GetTimeInfo(today));
    SetInitDespot(mother);
    RandomAddGene(mother);
    RandomAddTianFu(mother);
    HandleGeneEvent(mother);

    // With a young parent the range is reversed; the engine's range draw then
    // gives its lower bound, a day within the last year, and no day is lived.
    const int w = R(std::max(father->dateofBirth, mother->dateofBirth) + 6840, today - 360);
    JieHun(father, mother);

    g->gameEventM->IsStopAddEvent = true;
    // The earliest wedding day is 6840 days, 19 years of 360, after the younger parent's birth. If
    // today is 20000 and w is 15000, days 15000 to 19279 are lived; with a wedding in the last 720
    // days the loop does not run.
    for (int d = w; d < today - 720; ++d) g->DailySettlement(CommonData::GetTimeInfo(d));
    // A pregnancy begun in the lived days must not run on beside the player's birth below.
    mother->ResetHuaiYun();
    eng::Log::Info(eng::Format("开局随机父母结婚后发展:时间：<{0}>~<{1}>", LgManager::GetGameDayStr(w),
                               LgManager::GetGameDayStr(today - 720)));
    g->gameEventM->IsStopAddEvent = false;

    PeopleInfo* player = BirthChild(father, mother, dateofbirth);
    SelfInfo = player;
    selfinfoKey = player->PeoPleID;
    player->SetInitDeposit(R(1000, 5000));
    player->PeoClass = PeoClass_yes_player;
}

PeopleInfo* FamilyManager::GeneralLover(int curday, PeopleInfo* targetinfo) {
    PeopleManager* pm = People();
    const int x = static_cast<int>(targetinfo->XueLi);
    PeopleInfo* p = pm->GeneralPeopleInfo(true);
    p->Sex = !targetinfo->Sex;
    p->SurnameId = PeopleName::RandomSurName();
    p->NameId = PeopleName::RandomName(p->Sex);
    p->PlaceType = static_cast<::PlaceType>(R(0, 27));
    int k = R(-3, 3);
    int r1 = CommonData::RandomBirthday();
    int r2 = CommonData::RandomBirthday();
    // The earlier day wins, so a young target cannot make the partner too young. A target born on
    // day 10000 with k = 2 and r1 = 50 gives 10770; curday 16000 with r2 = 100 gives 9620, which
    // is taken.
    p->SetDateOfBirth(std::min(targetinfo->dateofBirth + 360 * k + r1, curday + r2 - 360 * 18));
    for (int i = 0; i < PeoAttr_count; ++i) {
        float t = static_cast<float>(targetinfo->GetPeoAttr(static_cast<PeoAttr>(i)));
        p->SetPeoAttr(static_cast<PeoAttr>(i), static_cast<int>(Rf(0.8f * t, 1.2f * t)));
    }
    // Half of the partners get one level less, 35 in 100 the same, five one more up to 7, and ten
    // XueLi_null.
    int r = R(0, 100);
    int xl;
    if (r <= 49) xl = std::max(0, x - 1);
    else if (r <= 84) xl = x;
    else if (r <= 89) xl = std::min(x + 1, 7);
    else xl = XueLi_null;
    p->XueLi = static_cast<XueLiType>(xl);
    p->IsFinishLearn = true;
    float jiaoyulvl = Rf(0.2f, SchoolManager::GetJiaoYuLvl());
    float kewailvl = Rf(0.1f, 0.4f);
    RandLearnInfoByXueLi(p, jiaoyulvl, kewailvl);
    SetInitDespot(p);
    QingLv(targetinfo, p);
    targetinfo->SetCof(p->PeoPleID, R(50, 80));
    p->SetCof(targetinfo->PeoPleID, R(50, 80));
    RandomAddGene(p);
    RandomAddTianFu(p);
    HandleGeneEvent(p);
    return p;
}

void FamilyManager::RandLearnInfoByXueLi(PeopleInfo* targetpeo, float jiaoyulvl, float kewailvl) {
    const int xl = static_cast<int>(targetpeo->XueLi);
    targetpeo->SetLearnLevel(SchoolManager::GetLearnLvlByXueLi(xl, jiaoyulvl, kewailvl));
    if (xl < XueLi_benke || !targetpeo->IsFinishLearn) return;
    bool arts = R(0, 100) < (targetpeo->Sex ? 40 : 30);
    int major = arts ? R(33, 44) : R(12, 31);
    int c = 0;
    float s = 0;
    c = SchoolManager::GetSchoolLearnLvlMax(5);
    if (xl >= 6) c += SchoolManager::GetSchoolLearnLvlMax(6);
    if (xl >= 7) c += SchoolManager::GetSchoolLearnLvlMax(7);
    SchoolManager::GetSchoolLearnRate(std::min(xl, 7), s);
    float cf = static_cast<float>(c);
    // The share s counts in full, the remainder only by kewailvl. With c = 1000, s = 0.6,
    // jiaoyulvl = 0.5 and kewailvl = 0.2 this is 300 + 40 = 340.
    int knowledge = static_cast<int>(cf * s * jiaoyulvl + cf * (1.0f - s) * jiaoyulvl * kewailvl);
    auto info = std::make_unique<SchoolLearnInfo>();
    info->LearnType = major;
    info->AddLearnLevel(knowledge);
    targetpeo->GetSchoolInfo()->AddLearnInfo(std::move(info));
}

void FamilyManager::SetInitDespot(PeopleInfo* peo) {
    float q = CommonData::NormalRand(peo->Sex ? 0.18f : 0.28f, 0.1f);
    q = std::clamp(q, 0.05f, 0.45f);
    int64_t wage = peo->GetWages();
    if (peo->Age() - CommonData::GetWorkAge() <= 0) {
        peo->SetInitDeposit(R(10, 1000));
    } else {
        // the factor is the working age itself, not the years worked
        int64_t qw = static_cast<int64_t>(q * static_cast<float>(wage));
        // Dividing and multiplying by 100 rounds down to whole hundreds: qw = 2505 gives 360720,
        // stored as 360700.
        peo->SetInitDeposit((16 * qw * 9) / 100 * 100);
    }
}

// ===================================================================
// genes and talents of a generated person

void FamilyManager::RandomAddGene(PeopleInfo* targetpeo) {
    int count = EndowCount();
    std::vector<int> kinds = ShuffledKinds(gene_count);
    for (int i = 0; i < count; ++i)
        targetpeo->AddGeneInfo(std::make_unique<GeneInfo>(static_cast<GeneType>(kinds[static_cast<size_t>(i)])));
}

void FamilyManager::RandomAddTianFu(PeopleInfo* targetpeo) {
    int count = EndowCount();
    std::vector<int> kinds = ShuffledKinds(tianf_count);
    for (int i = 0; i < count; ++i)
        TianFuManager::AddTianFu(targetpeo, static_cast<TianFuType>(kinds[static_cast<size_t>(i)]));
}

void FamilyManager::HandleGeneEvent(PeopleInfo* targetpeo) {
    // Overwrites the attribute with 0 to 19, so it has to run after attributes and genes are set;
    // earlier it would find no gene, or its value would be replaced.
    if (targetpeo->GetGeneInfo(gene_tangshi)) targetpeo->SetPeoAttr(PeoAttr_zs, R(0, 20));
}

// ===================================================================
// relationships

void FamilyManager::QingLv(PeopleInfo* peo0, PeopleInfo* peo1) {
    peo0->ChangePeoPleGuanXi(peo1, PeoPleGuanXi_qinglv);
    peo1->ChangePeoPleGuanXi(peo0, PeoPleGuanXi_qinglv);
}

void FamilyManager::FenShou(PeopleInfo* peo0, PeopleInfo* peo1) {
    peo0->ChangePeoPleGuanXi(peo1, PeoPleGuanXi_friend);
    peo1->ChangePeoPleGuanXi(peo0, PeoPleGuanXi_friend);
}

void FamilyManager::ShanChu(PeopleInfo* peo0, PeopleInfo* peo1) {
    peo0->DelFriend(peo1->PeoPleID);
    peo1->DelFriend(peo0->PeoPleID);
}

void FamilyManager::FocreFenShou(PeopleInfo* peo0, PeopleInfo* forepeo) {
    ShanChu(peo0, forepeo);
    forepeo->IsActive = false;
}

void FamilyManager::JieHun(PeopleInfo* peo0, PeopleInfo* peo1) {
    PeopleInfo* man = peo0->Sex ? peo1 : peo0;
    PeopleInfo* woman = man == peo0 ? peo1 : peo0;
    // The friend entries go before the spouse entries are added, so a partner is not kept as both.
    ShanChu(man, woman);
    man->AddSpouce(woman);
    woman->AddSpouce(man);
    // Both lists are taken before any child is added. Taken later, the woman's would already hold
    // the man's children, and the second loop would set her as their mother.
    std::vector<PeopleInfo*> mk = AllChildren(man);
    std::vector<PeopleInfo*> wk = AllChildren(woman);
    for (PeopleInfo* c : mk) {
        c->SetFather(man);
        HandleBloodLayer(man, woman, c);
        woman->AddChildren(c);
    }
    for (PeopleInfo* c : wk) {
        c->SetMother(woman);
        HandleBloodLayer(man, woman, c);
        man->AddChildren(c);
    }
}

void FamilyManager::LiHun(PeopleInfo* peo0, PeopleInfo* peo1) {
    PeopleInfo* man = peo0->Sex ? peo1 : peo0;
    PeopleInfo* woman = man == peo0 ? peo1 : peo0;
    const bool manIsPlayer = man->IsPlayer();
    const bool womanIsPlayer = woman->IsPlayer();
    // the odd yuan of the pooled savings is lost, as the game always did
    int64_t half = (man->Deposit() + woman->Deposit()) / 2;
    man->SetInitDeposit(half);
    woman->SetInitDeposit(half);
    std::vector<PeopleInfo*> kids = AllChildren(man);
    int c = R(0, 2);
    for (size_t i = 0; i < kids.size(); ++i) {
        PeopleInfo* k = kids[i];
        // The children are dealt out in turn: with c = 0 and three of them, the first and third
        // stay with the man and the second with the woman. A child whose keeping parent is not the
        // player becomes PeoClass_no.
        if (static_cast<int>(i % 2) == c) {
            if (!manIsPlayer) k->PeoClass = PeoClass_no;
            woman->RemoveChild(k->PeoPleID);
            k->RemoveParent(woman->PeoPleID);
        } else {
            if (!womanIsPlayer) k->PeoClass = PeoClass_no;
            man->RemoveChild(k->PeoPleID);
            k->RemoveParent(man->PeoPleID);
        }
    }
    man->RemoveSpouce(woman->PeoPleID);
    woman->RemoveSpouce(man->PeoPleID);
    // The pair become friends only after the spouse links are gone. Each side then draws its own
    // value from -600 to -999.
    FenShou(man, woman);
    man->SetCof(woman->PeoPleID, -R(600, 1000));
    woman->SetCof(man->PeoPleID, -R(600, 1000));
}

// Unlike LiHun, nothing is shared out: the listed children stay with peo0, forcepeo loses the
// links to them and is made inactive, and the savings are not touched.
void FamilyManager::ForceLiHun(PeopleInfo* peo0, PeopleInfo* forcepeo) {
    std::vector<CellDataInfo*> list;
    peo0->GetChildrenList(list, true);
    for (CellDataInfo* ci : list) {
        auto* k = static_cast<PeopleInfo*>(ci);
        forcepeo->RemoveChild(k->PeoPleID);
        k->RemoveParent(forcepeo->PeoPleID);
    }
    peo0->RemoveSpouce(forcepeo->PeoPleID);
    forcepeo->RemoveSpouce(peo0->PeoPleID);
    ShanChu(peo0, forcepeo);
    forcepeo->IsActive = false;
}

void FamilyManager::Adpot(PeopleInfo* peo, PeopleInfo* child) {
    // The sex of peo picks the parent slot, and a spouse takes the other one. Without a spouse
    // that slot is left alone, and HandleBloodLayer accepts the null.
    if (peo->Sex) child->SetMother(peo);
    else child->SetFather(peo);
    PeopleInfo* s = peo->Spouse();
    if (s) {
        if (peo->Sex) child->SetFather(s);
        else child->SetMother(s);
        s->AddChildren(child);
    }
    peo->AddChildren(child);
    HandleBloodLayer(peo, s, child);
}

PeopleInfo* FamilyManager::BirthChild(PeopleInfo* info0, PeopleInfo* info1, int dateofbirth) {
    PeopleInfo* woman = info0->Sex ? info0 : info1;
    PeopleInfo* man = woman == info0 ? info1 : info0;
    return woman->DirBirthChild(man, dateofbirth);
}

void FamilyManager::HandleBloodLayer(PeopleInfo* peo0, PeopleInfo* peo1, PeopleInfo* child) {
    int c0 = peo0 ? static_cast<int>(peo0->PeoClass) : 0;
    int c1 = peo1 ? static_cast<int>(peo1->PeoClass) : 0;
    // One parent in the family is enough to bring the child in. The player is left out, as this
    // would replace PeoClass_yes_player.
    if ((c0 != PeoClass_no || c1 != PeoClass_no) && !child->IsPlayer()) child->PeoClass = PeoClass_yes;
    int m = std::max(peo0 ? peo0->WhatLayer : 0, peo1 ? peo1->WhatLayer : 0);
    // The deeper parent counts: layers 2 and 0 give 3. With both at 0 the child keeps its layer.
    if (m > 0) child->WhatLayer = m + 1;
}

// ===================================================================
// intimacy, birth odds, wedding cost

bool FamilyManager::Qinmi(PeopleInfo* peo0, PeopleInfo* peo1, int day, bool flag) {
    PeopleInfo* woman = peo0->Sex ? peo0 : peo1;
    if (!woman->Sex) return false;
    PeopleInfo* man = woman == peo0 ? peo1 : peo0;
    if (man->Age() < CommonData::GetAdultAge()) return false;
    if (woman->Age() < CommonData::GetAdultAge()) return false;
    if (woman->HuaiYunTime > 0) return false;
    if (!IsCanHuaiYun(man, woman, day, flag)) return false;
    // The day lies 1 to 360 days ahead, never on the same day: day 1000 gives 1001 to 1360. A
    // value above 0 also makes the test above refuse a second pregnancy.
    woman->HuaiYunTime = day + R(0, 360) + 1;
    woman->HuaiYunId = man->PeoPleID;
    woman->WatchQuietDays();
    return true;
}

bool FamilyManager::IsCanHuaiYun(PeopleInfo* peo, PeopleInfo* peo1, int day, bool flag) {
    float p = GetTwoBirthRate(peo, peo1, day);
    float r = eng::Random::Value();
    eng::Log::Info("怀孕几率：" + eng::ToText(p) + "   随机值:" + eng::ToText(r));
    return r < p;
}

float FamilyManager::GetTwoBirthRate(PeopleInfo* peo, PeopleInfo* peo1, int day) {
    if (peo->GetGeneInfo(gene_buyunbuxu) || peo1->GetGeneInfo(gene_buyunbuxu)) return 0;
    // The two rates multiply: two young adults have 0.45 * 0.45 = 0.2025. Ages are taken for the
    // given day, which need not be today.
    return GetPeoBirthRate(peo->Age2(day), peo->Sex) * GetPeoBirthRate(peo1->Age2(day), peo1->Sex);
}

float FamilyManager::GetPeoBirthRate(int age, bool sex) {
    if (age < 18) return 0;
    if ((sex && age <= 50) || (!sex && age <= 70)) return 0.45f;
    float x0 = sex ? 50.0f : 70.0f;
    // Past the limit the rate drops from 0.45 to a line that runs from 0.1 down to 0.01 at age
    // 200: a woman of 80 is 30 of 150 years along it, which gives 0.082.
    float v = WorkManager::LinearInterpolation(x0, 200.0f, 0.1f, 0.01f, static_cast<float>(age));
    return std::max(v, 0.01f);
}

void FamilyManager::GetJieHunCost(PeopleInfo* npc, PeopleInfo* player, int64_t& caili, int64_t& cost) {
    float wN = static_cast<float>(
        static_cast<int64_t>(std::max(8000.0f, static_cast<float>(npc->GetWages()))));
    float wP = static_cast<float>(
        static_cast<int64_t>(std::max(10000.0f, static_cast<float>(player->GetWages()))));
    // The better paid side weighs 0.8 in d. Wages of 8000 for npc and 20000 for player give 1600 +
    // 16000 = 17600.
    float k = wN >= wP ? 0.8f : 0.2f;
    int64_t d = static_cast<int64_t>(k * wN + (1.0f - k) * wP);
    int64_t e = 0;
    if (!player->Sex) e = std::clamp<int64_t>(player->Deposit() / 100, 0, 1000000);
    // Rounded down to a multiple of 2000: d = 17600 and e = 5000 make 173000, so caili is 172000.
    caili = ((5 * d + e + 80000) / 2000) * 2000;
    int64_t na = npc->Age();
    int64_t pa = player->Age();
    // Each year of age over 18 adds 6000 for npc and 5000 for player: ages 25 and 27 add 42000 +
    // 45000. With the same d and e the sum is 297600, rounded down to 295000.
    cost = ((e + (6000 * na - 108000) + (5000 * pa - 90000) + 6 * d + 100000) / 5000) * 5000;
}

// ===================================================================
// family tree

void FamilyManager::GetJiaZuList(std::vector<JiaZuCellInfo>& datalist) const {
    PeopleManager* pm = People();
    PeopleInfo* root = pm ? pm->GetPeopleInfo(rootinfoKey) : nullptr;
    if (!root) return;
    // 0 stands for no parent in the tree, as the person ids accepted from a save start at 1.
    root->TempTreeFrontID = 0;
    JiaZuCellInfo first;
    first.Layer = 1;
    first.AddPeoPleInfo(root);
    datalist.push_back(std::move(first));
    // Everyone placed in an earlier generation: a child of two members of
    // different generations, or a loop in broken kin lists, is placed once.
    std::unordered_set<int32_t> placed{root->PeoPleID};
    std::vector<PeopleInfo*> parents;
    std::vector<CellDataInfo*> kids;
    for (int layer = 2; layer <= kJiaZuMaxLayer; ++layer) {
        parents.clear();
        datalist.back().GetPeopleList(parents);
        std::vector<CellDataInfo*> candidates;
        for (PeopleInfo* p : parents) {
            kids.clear();
            p->GetChildrenList(kids, false);
            for (CellDataInfo* c : kids) {
                auto* child = static_cast<PeopleInfo*>(c);
                if (placed.count(child->PeoPleID)) continue;
                // A child of two members of this generation passes here twice, as placed is filled
                // only further down; the later parent stays in TempTreeFrontID.
                child->TempTreeFrontID = p->PeoPleID;
                candidates.push_back(child);
            }
        }
        if (candidates.empty()) break;
        JiaZuCellInfo gen;
        gen.Layer = layer;
        gen.AddPeoPleList(candidates);
        // The ids must be noted before the move below gives the contents of gen away.
        for (const auto& it : gen.peopleDict) placed.insert(it.first);
        datalist.push_back(std::move(gen));
    }
}
