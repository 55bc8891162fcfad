/*
 * Holds a person's state and answers questions about it. Relations are stored as ids and looked up
 * through Person() on each query, so an id that no longer resolves yields null or is skipped. In
 * the parent and spouse lists the last entry is the current one, while children stay sorted by
 * birth. Several list queries also write display labels such as TempChengHu into the persons they
 * return, so a later query can overwrite the labels of an earlier one. Work, school and XiaoHeiWu
 * records are created with the person and are used without null checks.
 */
#include "people/PeopleInfo.h"

// The person record and its relations: attributes, dates, names, parents,
// spouses, children, friends and what the person owns. The save element is in
// PeopleInfoSave.cpp, the daily rules with birth and heredity in PeopleInfoRules.cpp.

#include <algorithm>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "economy/HouseInfo.h"
#include "economy/HouseManager.h"
#include "economy/SkillInfo.h"
#include "economy/SkillManager.h"
#include "economy/WorkInfo.h"
#include "economy/WorkManager.h"
#include "engine/SlotPool.h"
#include "events/XiaoHeiWuInfo.h"
#include "names/PeopleName.h"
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
using GameContext::Person;
using GameContext::Player;
using GameContext::Today;

// Erases one occurrence and keeps the order of the rest, which matters where the last entry has a
// meaning. An absent id changes nothing.
void RemoveFirst(std::vector<int32_t>& list, int id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

// Makes id the current entry without leaving a duplicate: [3, 7] with id 3 becomes [7, 3], and
// with id 9 becomes [3, 7, 9].
void MoveToEnd(std::vector<int32_t>& list, int id) {
    RemoveFirst(list, id);
    list.push_back(id);
}

}  // namespace

// ===================================================================
// construction

namespace {

// The day loop visits every person on many days, in registry order: the
// records are carved from large chunks, so that persons made one after
// another lie side by side, thousands to a chunk, instead of between the
// many small blocks each person owns. A freed record's place is reused by
// the next one made; the chunks live as long as the program. Under the
// address checker every record has a block of its own, so that a record
// read after it was freed is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSlots = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// This test has an inner #if of its own because a compiler without __has_feature could not parse
// the call, even behind a defined() check on the same line.
constexpr bool kSlots = false;
#else
constexpr bool kSlots = true;
#endif
#else
constexpr bool kSlots = true;
#endif

eng::SlotPool& Slots() {
    // never destroyed: a record may be freed during the static teardown
    static auto* slots = new eng::SlotPool(sizeof(PeopleInfo), alignof(PeopleInfo));
    return *slots;
}

// Operator new and operator delete must both decide by this one test, or memory would go back to
// an allocator it did not come from. A derived class of another size fails it and uses the global
// heap.
bool IsSlotSized(std::size_t size, std::align_val_t align) {
    return kSlots && size == sizeof(PeopleInfo) && align == std::align_val_t(alignof(PeopleInfo));
}

}  // namespace

void* PeopleInfo::operator new(std::size_t size, std::align_val_t align) {
    return IsSlotSized(size, align) ? Slots().Take() : ::operator new(size, align);
}

void PeopleInfo::operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
    if (!p) return;
    if (IsSlotSized(size, align)) Slots().Give(p);
    else ::operator delete(p, align);
}

PeopleInfo::PeopleInfo()
    : workinfo(std::make_unique<WorkInfo>()),
      schoolInfo(std::make_unique<SchoolInfo>()),
      xiaoheiwuinfo(std::make_unique<XiaoHeiWuInfo>()) {
    ResetData();
}

// The delegated constructor runs first and its ResetData sets the id to -1, so the real id can
// only be assigned in the body.
PeopleInfo::PeopleInfo(int peoId) : PeopleInfo() { PeoPleID = peoId; }

PeopleInfo::~PeopleInfo() = default;

void PeopleInfo::ResetData() {
    PeoPleID = -1;
    NameStr.clear();
}

// ===================================================================
// attributes, money, knowledge

int PeopleInfo::GetPeoAttr(PeoAttr type) const {
    // The type is used as an array index, so the count marker and anything outside the range reads
    // as 0; SetPeoAttr ignores the same values.
    if (type < 0 || type >= PeoAttr_count) return 0;
    return static_cast<int>(peoattrinfo[static_cast<size_t>(type)].GetShowValue());
}

void PeopleInfo::SetPeoAttr(PeoAttr type, int v) {
    if (type < 0 || type >= PeoAttr_count) return;
    peoattrinfo[static_cast<size_t>(type)].SetValue(std::min(v, CommonData::PeoAttrMax()));
}

// Goes through SetPeoAttr, so the sum is capped too: with a maximum of 255, 250 plus 10 would
// store 255.
void PeopleInfo::AddPeoAttr(PeoAttr type, int v) { SetPeoAttr(type, GetPeoAttr(type) + v); }

void PeopleInfo::AddPeoAttr(const PeoAttrInfo& info) { AddPeoAttr(info.peoAttr, info.num); }

void PeopleInfo::AddPeoAttr(const std::vector<PeoAttrInfo>& infolist) {
    for (const auto& i : infolist) AddPeoAttr(i);
}

void PeopleInfo::AddMoney(int64_t money) {
    // Savings grow without bound over generations of heirs; they stop at the
    // bound a save holds, so no sum of them overflows.
    const __int128 v = static_cast<__int128>(Deposit()) + money;
    // The sum was formed in 128 bits, so the addition cannot wrap before the clamp sees it. Debts
    // are bounded the same way below zero.
    depositmoney.SetValue(static_cast<int64_t>(std::clamp<__int128>(v, -CommonData::MoneyLimit, CommonData::MoneyLimit)));
}
int64_t PeopleInfo::Deposit() const { return depositmoney.GetShowValue(); }
void PeopleInfo::SetInitDeposit(int64_t money) { depositmoney.SetValue(money); }
void PeopleInfo::AddLearnLevel(int v) { learnlevel.AddValue(v); }
int64_t PeopleInfo::GetLearnLevel() const { return learnlevel.GetShowValue(); }
void PeopleInfo::SetLearnLevel(int v) { learnlevel.SetValue(v); }

// ===================================================================
// age and dates

int PeopleInfo::Age() const { return Age2(Today()); }

// Completed years, counted to the day of death once there is one, so a dead person stops ageing
// whatever day is passed. n counts the birth day as 1, and n - 1 is the days lived. A day before
// the birth is held at n = 1: born on day 100 and asked for day 50, the result is 0 rather than
// negative.
int PeopleInfo::Age2(int day) const {
    int64_t x = DateOfDead != 0 ? DateOfDead : day;
    int64_t n = std::max<int64_t>(1, x - dateofBirth + 1);
    return static_cast<int>((n - 1) / CommonData::YearNum);
}

// Also draws the expected day of death, so each call replaces the earlier draw. The drawn years
// lose their fraction and are held within 20 to 120: a draw of 83.7 becomes 83, giving b + 29880
// plus RandomBirthday().
void PeopleInfo::SetDateOfBirth(int b) {
    dateofBirth = b;
    float n = CommonData::NormalRand(80.0f, 15.0f);
    int years = static_cast<int>(n);
    years = std::max(years, 20);
    years = std::min(years, 120);
    DateOfYuJiDead = b + years * 360 + CommonData::RandomBirthday();
}

// Repeatable for one person on one day and one higher the next day, as long as the name ids stay
// the same. Day 500, NameId 12, SurnameId 3 and birth day 100 give 500 + 12 + 3000 - 100 + 1 =
// 3413. Different persons can share a value, so it is no key. Unsigned arithmetic makes any wrap
// well defined.
int PeopleInfo::PeoRandId() const {
    uint32_t v = static_cast<uint32_t>(Today()) + static_cast<uint32_t>(NameId) +
                 1000u * static_cast<uint32_t>(SurnameId) - static_cast<uint32_t>(dateofBirth) + 1u;
    return static_cast<int>(v);
}

bool PeopleInfo::IsAdult(int day) const { return Age2(day) >= CommonData::GetAdultAge(); }

// Days passed since the person reached the given age, negative before then. Born on day 100, age
// 18 falls on day 100 + 6480, so day 6580 gives 0 and day 6570 gives -10.
int PeopleInfo::GetTargetAgeDay(int curday, int age) const { return curday - age * 360 - dateofBirth; }

// ===================================================================
// names, place, star sign

std::string PeopleInfo::GetSurName() const { return PeopleName::GetSurName(SurnameId); }

// A non-empty NameStr takes precedence over the name that Sex and NameId select.
std::string PeopleInfo::GetNamestr() const {
    if (!NameStr.empty()) return NameStr;
    return PeopleName::GetName(Sex, NameId);
}

std::string PeopleInfo::GetName() { return GetSurName() + GetNamestr(); }
std::string PeopleInfo::GetName() const { return GetSurName() + GetNamestr(); }

std::string PeopleInfo::GetPlaceName() const { return DataEnum::PlaceName(PlaceType); }
XingZuo PeopleInfo::GetXingZuo() const { return DataEnum::GetXingZuo(dateofBirth); }
std::string PeopleInfo::GetXingZuoName() const { return DataEnum::XingZuoName(GetXingZuo()); }

// ===================================================================
// life state

bool PeopleInfo::IsCanUse(const PeopleInfo* info) { return info != nullptr && info->DateOfDead <= 0; }

// Ends what only a living person can have going on: the BaoMuType role, a pending HuaiYun, school
// and work. Family lists and houses stay as they are, so relatives can still be found, and handing
// on the houses takes a separate call to JiChengBuDongChan.
void PeopleInfo::SetDead(int day) {
    SetPeoAttr(PeoAttr_jk, 0);
    DateOfDead = day;
    BaoMuType = BaoMuType_null;
    HuaiYunTime = 0;
    HuaiYunId = 0;
    schoolInfo->IsFinish = true;
    workinfo->ResetWork();
}

// A null father is stored as id 0, the same value ResetHuaiYun leaves.
void PeopleInfo::HuaiYunEvent(PeopleInfo* father, int day) {
    HuaiYunTime = day;
    HuaiYunId = father ? father->PeoPleID : 0;
    WatchQuietDays();
}

// Reports this person to the PeopleManager and does nothing when there is none. The methods here
// call it after changing the state concerned, so the manager finds the new values.
void PeopleInfo::WatchQuietDays() const {
    if (PeopleManager* pm = GameContext::People()) pm->WatchQuietDays(this);
}

void PeopleInfo::ResetHuaiYun() {
    HuaiYunTime = 0;
    HuaiYunId = 0;
}

// Whole blocks of 30 days: 95 days after HuaiYunTime gives 3. It means something only while
// HuaiYunTime is set, since after a reset the count would run from day 0.
int PeopleInfo::HaveHuaiYunMonth() const { return (Today() - HuaiYunTime) / 30; }

bool PeopleInfo::IsPlayer() const {
    PeopleInfo* p = Player();
    return p != nullptr && p->PeoPleID == PeoPleID;
}

// ===================================================================
// owned records

void PeopleInfo::EnterXiaoHeiWu(int entertime, int enterdays) {
    // Both days are written before the record's own EnterXiaoHeiWu runs, so it sees the full term.
    // Entering on day 200 for 30 days gives EndDay 230, and AddXiaoheiWuDay(10) moves that to 240.
    xiaoheiwuinfo->BeginDay = entertime;
    xiaoheiwuinfo->EndDay = entertime + enterdays;
    xiaoheiwuinfo->EnterXiaoHeiWu(this);
    // TaoPaoXiaoHeiWu does not clear this flag, so it is only a hint; IsEnterXiaoHeiWu asks the
    // record itself.
    mayBeDetained_ = true;
    WatchQuietDays();
    schoolInfo->IsFinish = true;
    workinfo->ResetWork();
}

void PeopleInfo::AddXiaoheiWuDay(int adddays) { xiaoheiwuinfo->EndDay += adddays; }

void PeopleInfo::TaoPaoXiaoHeiWu() {
    YueYuCount += 1;
    xiaoheiwuinfo->ChuYu(this);
}

bool PeopleInfo::IsEnterXiaoHeiWu() const { return xiaoheiwuinfo->IsEnter(); }

// targetschool must not be null. BeginDay and Seed are set first so that they are in place when
// EnterSchool runs.
void PeopleInfo::GotoSchool(SchoolInfo* targetschool, int kaixuetime, int zhuanye) {
    schoolInfo->BeginDay = kaixuetime;
    schoolInfo->Seed = targetschool->Seed;
    schoolInfo->EnterSchool(this, targetschool->SchoolType, zhuanye);
}

// SchoolType 0 means no school. SetDead and EnterXiaoHeiWu end the student state through IsFinish
// alone and do not touch SchoolType here.
bool PeopleInfo::IsStudent() const { return schoolInfo->SchoolType != 0 && !schoolInfo->IsFinish; }

float PeopleInfo::GetStudyLevel() const {
    float a = WorkManager::LinearInterpolation(0, 255, 0, 0.6f, static_cast<float>(GetPeoAttr(PeoAttr_zs)));
    float h = WorkManager::LinearInterpolation(0, 255, 0, 0.02f, static_cast<float>(GetPeoAttr(PeoAttr_jk)));
    float m = WorkManager::LinearInterpolation(0, 255, 0, 0.02f, static_cast<float>(GetPeoAttr(PeoAttr_xq)));
    // The attributes and the fixed 0.6 are capped at 1.2 before the tianfu_xueba bonus, so only
    // that bonus can lift the result above 1.2. A base of 1.2 with a bonus of 0.4 makes 1.6, which
    // the last line cuts to 1.4.
    float s = std::min(a + 0.6f + h + m, 1.2f);
    if (TianFuInfo* t = GetTianFu(tianfu_xueba)) {
        s += WorkManager::LinearInterpolation(0, static_cast<float>(TianFuManager::GetTianFuMaxLvl()), 0.01f,
                                              0.4f, static_cast<float>(t->GetTianFuLvl()));
    }
    return std::min(std::max(0.1f, s), 1.4f);
}

int64_t PeopleInfo::GetWages() const { return workinfo->GetWages(); }

void PeopleInfo::ResetWorkInfo() { workinfo->ResetWork(); }

// ===================================================================
// parents

void PeopleInfo::SetFather(const PeopleInfo* f) {
    // The newest father becomes the current one while earlier ones stay in the list; a null
    // argument changes nothing.
    if (f) MoveToEnd(fatheridlist, f->PeoPleID);
}

void PeopleInfo::SetMother(const PeopleInfo* m) {
    if (m) MoveToEnd(motheridlist, m->PeoPleID);
}

// Only the last id is tried. If it does not resolve the result is null, even when an earlier
// father would; Spouse() differs here and searches on.
PeopleInfo* PeopleInfo::Father() const { return fatheridlist.empty() ? nullptr : Person(fatheridlist.back()); }

PeopleInfo* PeopleInfo::Mother() const { return motheridlist.empty() ? nullptr : Person(motheridlist.back()); }

void PeopleInfo::GetFatherList(std::vector<int32_t>& datelist) const {
    datelist.insert(datelist.end(), fatheridlist.begin(), fatheridlist.end());
}

void PeopleInfo::GetMotherList(std::vector<int32_t>& datelist) const {
    datelist.insert(datelist.end(), motheridlist.begin(), motheridlist.end());
}

// Looks among the fathers first and touches the mothers only if the id was not found there.
// Removing the last entry makes the one before it current again.
void PeopleInfo::RemoveParent(int parentid) {
    auto it = std::find(fatheridlist.begin(), fatheridlist.end(), parentid);
    if (it != fatheridlist.end()) {
        fatheridlist.erase(it);
        return;
    }
    RemoveFirst(motheridlist, parentid);
}

void PeopleInfo::GetParentList(std::vector<CellDataInfo*>& datelist, bool ishandledeath) const {
    PeopleInfo* f = Father();
    PeopleInfo* m = Mother();
    if (f) {
        // The label is written before the death test, so a dead parent who is left out of the list
        // is relabelled all the same.
        f->TempChengHu = type_b;
        if (!(ishandledeath && f->IsDead())) datelist.push_back(f);
    }
    if (m) {
        m->TempChengHu = type_m;
        if (!(ishandledeath && m->IsDead())) datelist.push_back(m);
    }
}

// Takes the parents as arguments, either of which may be null, so it can be asked before a child
// record exists. Without a player the answer is false.
bool PeopleInfo::IsPlayerChild(const PeopleInfo* f, const PeopleInfo* m) {
    PeopleInfo* p = Player();
    if (!p) return false;
    if (f && f->PeoPleID == p->PeoPleID) return true;
    if (m && m->PeoPleID == p->PeoPleID) return true;
    return false;
}

bool PeopleInfo::IsPlayerChild() const { return IsPlayerChild(Father(), Mother()); }

// ===================================================================
// spouses

void PeopleInfo::AddSpouce(const PeopleInfo* peo) {
    if (peo) MoveToEnd(spoucelist, peo->PeoPleID);
}

void PeopleInfo::RemoveSpouce(int spouceid) { RemoveFirst(spoucelist, spouceid); }

int PeopleInfo::GetSpouceList(std::vector<PeopleInfo*>& datelist) const {
    for (int id : spoucelist)
        if (PeopleInfo* p = Person(id)) datelist.push_back(p);
    // The length of the whole list, including what the caller had in it before. Pass an empty list
    // to get a count; the child, lover and house queries return their size the same way.
    return static_cast<int>(datelist.size());
}

// Searches from the newest spouse back to the oldest and returns the first id that still resolves.
PeopleInfo* PeopleInfo::Spouse() const {
    for (auto it = spoucelist.rbegin(); it != spoucelist.rend(); ++it)
        if (PeopleInfo* p = Person(*it)) return p;
    return nullptr;
}

// ===================================================================
// children

void PeopleInfo::AddChildren(const PeopleInfo* info) {
    if (info) AddChildren(info->PeoPleID);
}

void PeopleInfo::AddChildren(int childid) {
    // A repeated id is ignored, so one child reached through several calls is listed once.
    if (std::find(childrenList.begin(), childrenList.end(), childid) != childrenList.end()) return;
    childrenList.push_back(childid);
    SortChildren();
}

// Orders the children from eldest to youngest. Birth days are looked up once into keys, so the
// comparison does no lookups, and the id settles ties to give one fixed order. With 5 and 2 both
// born on day 300, 7 on day 120 and 9 unresolved, the result is 7, 2, 5, 9.
void PeopleInfo::SortChildren() {
    struct Key {
        int id;
        bool resolved;
        int birth;
    };
    std::vector<Key> keys;
    keys.reserve(childrenList.size());
    for (int id : childrenList) {
        PeopleInfo* c = Person(id);
        keys.push_back({id, c != nullptr, c ? c->dateofBirth : 0});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) {
        if (x.resolved != y.resolved) return x.resolved;  // unresolved ids last
        if (x.resolved && x.birth != y.birth) return x.birth < y.birth;
        return x.id < y.id;
    });
    for (size_t i = 0; i < keys.size(); ++i) childrenList[i] = keys[i].id;
}

void PeopleInfo::RemoveChild(int childid) { RemoveFirst(childrenList, childid); }

int PeopleInfo::GetChildrenList(std::vector<CellDataInfo*>& childlist, bool ishandleDeath) const {
    for (int id : childrenList) {
        PeopleInfo* c = Person(id);
        if (!c) continue;
        c->TempChengHu = type_c;
        c->TempSex = c->Sex;
        // With ishandleDeath set the dead are left out, but their labels have already been written
        // above.
        if (ishandleDeath && c->IsDead()) continue;
        childlist.push_back(c);
    }
    return static_cast<int>(childlist.size());
}

// Counts through GetChildrenList, so even this query rewrites TempChengHu and TempSex on the
// children. Ids that do not resolve are not counted.
int PeopleInfo::GetChildNum(bool ishandleDeath) const {
    std::vector<CellDataInfo*> list;
    return GetChildrenList(list, ishandleDeath);
}

// Puts each child's spouse directly behind the child, so the list can be read as couples. Dead
// children are included, unlike in GetChildrenList with its flag set.
int PeopleInfo::GetChildrenAndSpouceList(std::vector<CellDataInfo*>& datelist) const {
    for (int id : childrenList) {
        PeopleInfo* c = Person(id);
        if (!c) continue;
        c->TempChengHu = type_c;
        c->TempSex = c->Sex;
        datelist.push_back(c);
        if (PeopleInfo* s = c->Spouse()) {
            s->TempChengHu = c->Sex ? type_cz : type_cq;
            datelist.push_back(s);
        }
    }
    return static_cast<int>(datelist.size());
}

// ===================================================================
// friends, lovers, affection

void PeopleInfo::ChangePeoPleGuanXi(const PeopleInfo* peo, PeoPleGuanXi guanxi) {
    if (peo) ChangePeoPleGuanXi(peo->PeoPleID, guanxi);
}

void PeopleInfo::ChangePeoPleGuanXi(int peokey, PeoPleGuanXi guanxi) { friendlist.Put(peokey, guanxi); }

void PeopleInfo::DelFriend(int peokey) { friendlist.Erase(peokey); }

void PeopleInfo::GetNormalFriendlist(std::vector<CellDataInfo*>& datelist) const {
    for (const auto& it : friendlist) {
        if (it.second != PeoPleGuanXi_friend) continue;
        if (PeopleInfo* p = Person(it.first)) {
            // Clears any label left by an earlier family query, which would otherwise still be on
            // the person; GetLoversList leaves the label alone.
            p->TempChengHu = type_null;
            datelist.push_back(p);
        }
    }
}

int PeopleInfo::GetLoversList(std::vector<CellDataInfo*>& datelist) const {
    for (const auto& it : friendlist) {
        if (it.second != PeoPleGuanXi_qinglv) continue;
        if (PeopleInfo* p = Person(it.first)) datelist.push_back(p);
    }
    return static_cast<int>(datelist.size());
}

// Someone without an entry counts as 0, as in GetCofById, so the first change becomes the value
// itself: adding 5 and then 3 gives 5 and then 8.
void PeopleInfo::AddCof(int peokey, int64_t addvalue) {
    if (TempData* t = coflist.Find(peokey)) {
        t->AddValue(addvalue);
        return;
    }
    TempData t(true);
    t.SetValue(addvalue);
    coflist.TryAdd(peokey, t);
}

void PeopleInfo::SetCof(int peokey, int64_t newvalue) {
    if (TempData* t = coflist.Find(peokey)) {
        t->SetValue(newvalue);
        return;
    }
    TempData t(true);
    t.SetValue(newvalue);
    coflist.TryAdd(peokey, t);
}

int64_t PeopleInfo::GetCofById(int peokey) const {
    const TempData* t = coflist.Find(peokey);
    return t ? t->GetShowValue() : 0;
}

// ===================================================================
// traits

void PeopleInfo::AddSkillInfo(std::unique_ptr<SkillInfo> info) {
    if (!info) return;
    // The key is read out first, because the next statement moves info away.
    int key = static_cast<int>(info->SkillId);
    skillList.TryAdd(key, std::move(info));
}

void PeopleInfo::SetSkillInfo(std::unique_ptr<SkillInfo> info) {
    if (!info) return;
    int key = static_cast<int>(info->SkillId);
    skillList.Put(key, std::move(info));
}

SkillInfo* PeopleInfo::GetSkillInfo(int skillid) const {
    const auto* p = skillList.Find(skillid);
    return p ? p->get() : nullptr;
}

void PeopleInfo::GetSkillList(std::vector<SkillInfo*>& datelist) const {
    for (const auto& it : skillList) datelist.push_back(it.second.get());
}

// Gives one entry per skill appended to blanks: the person's own record where there is one,
// otherwise the blank. datelist then points into blanks, which must live at least as long as
// datelist is used.
void PeopleInfo::GetAllSkillListAndPlayer(std::vector<SkillInfo*>& datelist,
                                          std::vector<std::unique_ptr<SkillInfo>>& blanks) const {
    // Blanks the caller already had are skipped, so several calls can share one vector.
    size_t first = blanks.size();
    SkillManager::GetSkillList(blanks);
    for (size_t i = first; i < blanks.size(); ++i) {
        SkillInfo* own = GetSkillInfo(static_cast<int>(blanks[i]->SkillId));
        datelist.push_back(own ? own : blanks[i].get());
    }
}

void PeopleInfo::AddGeneInfo(std::unique_ptr<GeneInfo> info) {
    if (!info) return;
    int key = static_cast<int>(info->GeneId);
    geneList.TryAdd(key, std::move(info));
}

void PeopleInfo::SetGeneInfo(std::unique_ptr<GeneInfo> info) {
    if (!info) return;
    int key = static_cast<int>(info->GeneId);
    geneList.Put(key, std::move(info));
}

GeneInfo* PeopleInfo::GetGeneInfo(GeneType genetype) const {
    const auto* p = geneList.Find(static_cast<int>(genetype));
    return p ? p->get() : nullptr;
}

void PeopleInfo::GetGeneList(std::vector<GeneInfo*>& datelist) const {
    for (const auto& it : geneList) datelist.push_back(it.second.get());
}

TianFuInfo* PeopleInfo::AddTianFuInfo(std::unique_ptr<TianFuInfo> info) {
    if (!info) return nullptr;
    int key = static_cast<int>(info->TianFuId);
    // Returns the record the map holds, since info has been moved from and can no longer be used.
    return tianfuList.TryAdd(key, std::move(info)).first->get();
}

TianFuInfo* PeopleInfo::GetTianFu(TianFuType type) const {
    const auto* p = tianfuList.Find(static_cast<int>(type));
    return p ? p->get() : nullptr;
}

void PeopleInfo::GetTianFuList(std::vector<TianFuInfo*>& datelist) const {
    for (const auto& it : tianfuList) datelist.push_back(it.second.get());
}

// ===================================================================
// houses

void PeopleInfo::DelHouse(int houseid) { RemoveFirst(houseList, houseid); }

int PeopleInfo::GetHouseList(std::vector<CellDataInfo*>& datelist) const {
    GameDataManager* g = Data();
    // Without game data or a house manager nothing is added, and the caller gets its list back
    // unchanged.
    if (g && g->houseM) {
        for (int id : houseList)
            if (HouseInfo* h = g->houseM->GetHouseInfo(id)) datelist.push_back(h);
    }
    return static_cast<int>(datelist.size());
}

int PeopleInfo::GetHouseCanZhuPeo() const {
    std::vector<CellDataInfo*> list;
    GetHouseList(list);
    int n = 0;
    // The cast holds because the list started empty and GetHouseList adds nothing but HouseInfo.
    for (CellDataInfo* c : list) n += static_cast<HouseInfo*>(c)->GetPeoNum();
    return n;
}

void PeopleInfo::JiChengBuDongChan(PeopleInfo* targetpeo) {
    // Inheriting from oneself has to stop here: the clear below would leave the person with no
    // houses at all.
    if (!targetpeo || targetpeo == this) return;
    for (int id : houseList) targetpeo->AddHouse(id);
    houseList.clear();
}

// ===================================================================
// yearly flags

void PeopleInfo::PrePareData(int day) {
    // Both flags start out true on each call, and TempIsAdult is a snapshot for the given day that
    // does not follow later birthdays until this runs again.
    TempIsCanQiuHun = true;
    TempIsCanHuaiYun = true;
    TempIsAdult = Age2(day) >= CommonData::GetAdultAge();
    // a child grown up with a nanny lets the nanny go on the next day
    if (HasQuietDayRules()) WatchQuietDays();
}
