#include "people/PeopleInfo.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/RecordManager.h"
#include "core/SaveFormatError.h"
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
#include "people/PeopleManager.h"
#include "people/TianFuManager.h"
#include "school/SchoolInfo.h"
#include "school/SchoolLearnInfo.h"
#include "school/SchoolManager.h"
#include "ui/FuncUI.h"

namespace {

GameDataManager* Gdm() { return GameManager::GameDataManager(); }

PeopleManager* Pm() {
    GameDataManager* g = Gdm();
    return g ? g->peopleM.get() : nullptr;
}

FamilyManager* Fm() {
    GameDataManager* g = Gdm();
    return g ? g->familyM.get() : nullptr;
}

GameEventManager* Gem() {
    GameDataManager* g = Gdm();
    return g ? g->gameEventM.get() : nullptr;
}

PeopleInfo* Player() {
    FamilyManager* f = Fm();
    return f ? f->SelfInfo : nullptr;
}

int Today() {
    GameDataManager* g = Gdm();
    return g ? g->Day : 0;
}

PeopleInfo* Lookup(int id) {
    PeopleManager* pm = Pm();
    return pm ? pm->GetPeopleInfo(id) : nullptr;
}

int R(int a, int b) { return eng::Random::Range(a, b); }
float Rf(float a, float b) { return eng::Random::Range(a, b); }

void Queue(std::unique_ptr<GameEvent> ev, bool isforce) {
    if (GameEventManager* g = Gem()) g->AddGameEvent(std::move(ev), isforce);
}

void QueueTips(int day, const std::string& text, bool isforce, const std::string& title = std::string()) {
    auto ev = std::make_unique<TipsEvent>(day, text);
    if (!title.empty()) ev->titlestr = title;
    Queue(std::move(ev), isforce);
}

void RemoveFirst(std::vector<int32_t>& list, int id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

void MoveToEnd(std::vector<int32_t>& list, int id) {
    RemoveFirst(list, id);
    list.push_back(id);
}

bool ParseI32(const char* s, int32_t& v) { return eng::ParseInt32(s, v); }
bool ParseI64(const char* s, int64_t& v) { return eng::ParseInt64(s, v); }

int32_t AttrI32(const eng::XmlAttr& a) {
    int32_t v = 0;
    if (!ParseI32(a.value(), v))
        throw SaveFormatError(std::string("person: bad number in ") + a.name() + "=\"" + a.value() + "\"");
    return v;
}

int64_t AttrI64(const eng::XmlAttr& a) {
    int64_t v = 0;
    if (!ParseI64(a.value(), v))
        throw SaveFormatError(std::string("person: bad number in ") + a.name() + "=\"" + a.value() + "\"");
    return v;
}

int32_t ReqI32(const eng::XmlNode& n, const char* name) {
    eng::XmlAttr a = n.attribute(name);
    if (!a) throw SaveFormatError(std::string("person: missing ") + name);
    return AttrI32(a);
}

int64_t ReqI64(const eng::XmlNode& n, const char* name) {
    eng::XmlAttr a = n.attribute(name);
    if (!a) throw SaveFormatError(std::string("person: missing ") + name);
    return AttrI64(a);
}

const PeoAttr kAttrs[PeoAttr_count] = {PeoAttr_qs, PeoAttr_zs, PeoAttr_yz, PeoAttr_lx,
                                       PeoAttr_jk, PeoAttr_ms, PeoAttr_xq};

}  // namespace

// ===================================================================
// construction

PeopleInfo::PeopleInfo()
    : workinfo(std::make_unique<WorkInfo>()),
      schoolInfo(std::make_unique<SchoolInfo>()),
      xiaoheiwuinfo(std::make_unique<XiaoHeiWuInfo>()) {
    ResetData();
}

PeopleInfo::PeopleInfo(int peoId) : PeopleInfo() { PeoPleID = peoId; }

PeopleInfo::~PeopleInfo() = default;

void PeopleInfo::ResetData() {
    PeoPleID = -1;
    NameStr.clear();
}

// ===================================================================
// attributes, money, knowledge

int PeopleInfo::GetPeoAttr(PeoAttr type) const {
    if (type < 0 || type >= PeoAttr_count) return 0;
    return static_cast<int>(peoattrinfo[static_cast<size_t>(type)].GetShowValue());
}

void PeopleInfo::SetPeoAttr(PeoAttr type, int v) {
    if (type < 0 || type >= PeoAttr_count) return;
    peoattrinfo[static_cast<size_t>(type)].SetValue(std::min(v, CommonData::PeoAttrMax()));
}

void PeopleInfo::AddPeoAttr(PeoAttr type, int v) { SetPeoAttr(type, GetPeoAttr(type) + v); }

void PeopleInfo::AddPeoAttr(const PeoAttrInfo& info) { AddPeoAttr(info.peoAttr, info.num); }

void PeopleInfo::AddPeoAttr(const std::vector<PeoAttrInfo>& infolist) {
    for (const auto& i : infolist) AddPeoAttr(i);
}

void PeopleInfo::AddMoney(int64_t money) { depositmoney.AddValue(money); }
int64_t PeopleInfo::Deposit() const { return depositmoney.GetShowValue(); }
void PeopleInfo::SetInitDeposit(int64_t money) { depositmoney.SetValue(money); }
void PeopleInfo::AddLearnLevel(int v) { learnlevel.AddValue(v); }
int64_t PeopleInfo::GetLearnLevel() const { return learnlevel.GetShowValue(); }
void PeopleInfo::SetLearnLevel(int v) { learnlevel.SetValue(v); }

// ===================================================================
// age and dates

int PeopleInfo::Age() const { return Age2(Today()); }

int PeopleInfo::Age2(int day) const {
    int64_t x = DateOfDead != 0 ? DateOfDead : day;
    int64_t n = std::max<int64_t>(1, x - dateofBirth + 1);
    return static_cast<int>((n - 1) / CommonData::YearNum);
}

void PeopleInfo::SetDateOfBirth(int b) {
    dateofBirth = b;
    float n = CommonData::NormalRand(80.0f, 15.0f);
    int years = static_cast<int>(n);
    years = std::max(years, 20);
    years = std::min(years, 120);
    DateOfYuJiDead = b + years * 360 + CommonData::RandomBirthday();
}

int PeopleInfo::PeoRandId() const {
    uint32_t v = static_cast<uint32_t>(Today()) + static_cast<uint32_t>(NameId) +
                 1000u * static_cast<uint32_t>(SurnameId) - static_cast<uint32_t>(dateofBirth) + 1u;
    return static_cast<int>(v);
}

bool PeopleInfo::IsAdult(int day) const { return Age2(day) >= CommonData::GetAdultAge(); }

int PeopleInfo::GetTargetAgeDay(int curday, int age) const { return curday - age * 360 - dateofBirth; }

// ===================================================================
// names, place, star sign

std::string PeopleInfo::GetSurName() const { return PeopleName::GetSurName(SurnameId); }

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

void PeopleInfo::SetDead(int day) {
    SetPeoAttr(PeoAttr_jk, 0);
    DateOfDead = day;
    BaoMuType = BaoMuType_null;
    HuaiYunTime = 0;
    HuaiYunId = 0;
    schoolInfo->IsFinish = true;
    workinfo->ResetWork();
}

void PeopleInfo::HuaiYunEvent(PeopleInfo* father, int day) {
    HuaiYunTime = day;
    HuaiYunId = father ? father->PeoPleID : 0;
}

void PeopleInfo::ResetHuaiYun() {
    HuaiYunTime = 0;
    HuaiYunId = 0;
}

int PeopleInfo::HaveHuaiYunMonth() const { return (Today() - HuaiYunTime) / 30; }

bool PeopleInfo::IsPlayer() const {
    PeopleInfo* p = Player();
    return p != nullptr && p->PeoPleID == PeoPleID;
}

// ===================================================================
// owned records

void PeopleInfo::EnterXiaoHeiWu(int entertime, int enterdays) {
    xiaoheiwuinfo->BeginDay = entertime;
    xiaoheiwuinfo->EndDay = entertime + enterdays;
    xiaoheiwuinfo->EnterXiaoHeiWu(this);
    schoolInfo->IsFinish = true;
    workinfo->ResetWork();
}

void PeopleInfo::AddXiaoheiWuDay(int adddays) { xiaoheiwuinfo->EndDay += adddays; }

void PeopleInfo::TaoPaoXiaoHeiWu() {
    YueYuCount += 1;
    xiaoheiwuinfo->ChuYu(this);
}

bool PeopleInfo::IsEnterXiaoHeiWu() const { return xiaoheiwuinfo->IsEnter(); }

void PeopleInfo::GotoSchool(SchoolInfo* targetschool, int kaixuetime, int zhuanye) {
    schoolInfo->BeginDay = kaixuetime;
    schoolInfo->Seed = targetschool->Seed;
    schoolInfo->EnterSchool(this, targetschool->SchoolType, zhuanye);
}

bool PeopleInfo::IsStudent() const { return schoolInfo->SchoolType != 0 && !schoolInfo->IsFinish; }

float PeopleInfo::GetStudyLevel() const {
    float a = WorkManager::LinearInterpolation(0, 255, 0, 0.6f, static_cast<float>(GetPeoAttr(PeoAttr_zs)));
    float h = WorkManager::LinearInterpolation(0, 255, 0, 0.02f, static_cast<float>(GetPeoAttr(PeoAttr_jk)));
    float m = WorkManager::LinearInterpolation(0, 255, 0, 0.02f, static_cast<float>(GetPeoAttr(PeoAttr_xq)));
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
    if (f) MoveToEnd(fatheridlist, f->PeoPleID);
}

void PeopleInfo::SetMother(const PeopleInfo* m) {
    if (m) MoveToEnd(motheridlist, m->PeoPleID);
}

PeopleInfo* PeopleInfo::Father() const { return fatheridlist.empty() ? nullptr : Lookup(fatheridlist.back()); }

PeopleInfo* PeopleInfo::Mother() const { return motheridlist.empty() ? nullptr : Lookup(motheridlist.back()); }

void PeopleInfo::GetFatherList(std::vector<int32_t>& datelist) const {
    datelist.insert(datelist.end(), fatheridlist.begin(), fatheridlist.end());
}

void PeopleInfo::GetMotherList(std::vector<int32_t>& datelist) const {
    datelist.insert(datelist.end(), motheridlist.begin(), motheridlist.end());
}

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
        f->TempChengHu = type_b;
        if (!(ishandledeath && f->IsDead())) datelist.push_back(f);
    }
    if (m) {
        m->TempChengHu = type_m;
        if (!(ishandledeath && m->IsDead())) datelist.push_back(m);
    }
}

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
        if (PeopleInfo* p = Lookup(id)) datelist.push_back(p);
    return static_cast<int>(datelist.size());
}

PeopleInfo* PeopleInfo::Spouse() const {
    for (auto it = spoucelist.rbegin(); it != spoucelist.rend(); ++it)
        if (PeopleInfo* p = Lookup(*it)) return p;
    return nullptr;
}

// ===================================================================
// children

void PeopleInfo::AddChildren(const PeopleInfo* info) {
    if (info) AddChildren(info->PeoPleID);
}

void PeopleInfo::AddChildren(int childid) {
    if (std::find(childrenList.begin(), childrenList.end(), childid) != childrenList.end()) return;
    childrenList.push_back(childid);
    SortChildren();
}

void PeopleInfo::SortChildren() {
    struct Key {
        int id;
        bool resolved;
        int birth;
    };
    std::vector<Key> keys;
    keys.reserve(childrenList.size());
    for (int id : childrenList) {
        PeopleInfo* c = Lookup(id);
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
        PeopleInfo* c = Lookup(id);
        if (!c) continue;
        c->TempChengHu = type_c;
        c->TempSex = c->Sex;
        if (ishandleDeath && c->IsDead()) continue;
        childlist.push_back(c);
    }
    return static_cast<int>(childlist.size());
}

int PeopleInfo::GetChildNum(bool ishandleDeath) const {
    std::vector<CellDataInfo*> list;
    return GetChildrenList(list, ishandleDeath);
}

int PeopleInfo::GetChildrenAndSpouceList(std::vector<CellDataInfo*>& datelist) const {
    for (int id : childrenList) {
        PeopleInfo* c = Lookup(id);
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
        if (PeopleInfo* p = Lookup(it.first)) {
            p->TempChengHu = type_null;
            datelist.push_back(p);
        }
    }
}

int PeopleInfo::GetLoversList(std::vector<CellDataInfo*>& datelist) const {
    for (const auto& it : friendlist) {
        if (it.second != PeoPleGuanXi_qinglv) continue;
        if (PeopleInfo* p = Lookup(it.first)) datelist.push_back(p);
    }
    return static_cast<int>(datelist.size());
}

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

void PeopleInfo::GetAllSkillListAndPlayer(std::vector<SkillInfo*>& datelist,
                                          std::vector<std::unique_ptr<SkillInfo>>& blanks) const {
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
    GameDataManager* g = Gdm();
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
    for (CellDataInfo* c : list) n += static_cast<HouseInfo*>(c)->GetPeoNum();
    return n;
}

void PeopleInfo::JiChengBuDongChan(PeopleInfo* targetpeo) {
    if (!targetpeo || targetpeo == this) return;
    for (int id : houseList) targetpeo->AddHouse(id);
    houseList.clear();
}

// ===================================================================
// yearly flags

void PeopleInfo::PrePareData(int day) {
    TempIsCanQiuHun = true;
    TempIsCanHuaiYun = true;
    TempIsAdult = Age2(day) >= CommonData::GetAdultAge();
}

// ===================================================================
// save element

std::string PeopleInfo::ListToString(const std::string& keystr, const std::vector<int32_t>& datelist) {
    if (datelist.empty()) return std::string();
    std::string s = "<" + keystr + ">";
    for (size_t i = 0; i < datelist.size(); ++i) {
        if (i) s += ",";
        s += std::to_string(datelist[i]);
    }
    s += "</" + keystr + ">";
    return s;
}

void PeopleInfo::StringToList(const eng::XmlNode& nodeinfo, std::vector<int32_t>& datelist) {
    datelist.clear();
    if (!nodeinfo) return;
    std::string text = nodeinfo.child_value();
    for (eng::XmlNode c = nodeinfo.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element) throw SaveFormatError("id list: element inside a list");
    }
    if (text.empty()) return;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int32_t v = 0;
        if (!eng::ParseInt32(item, v)) throw SaveFormatError("id list: bad id \"" + item + "\"");
        datelist.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

namespace {

// name="value" followed by a blank
void Attr(std::string& s, const char* name, int64_t v) {
    s += name;
    s += "=\"";
    s += std::to_string(v);
    s += "\" ";
}

}  // namespace

std::string PeopleInfo::Save() const {
    const bool alive = DateOfDead <= 0;
    std::string s;
    s.reserve(512);
    s += "<p ";
    Attr(s, "i", PeoPleID);
    Attr(s, "sd", SurnameId);
    Attr(s, "nd", NameId);
    Attr(s, "pt", static_cast<int>(PlaceType));
    Attr(s, "bh", dateofBirth);
    Attr(s, "qs", GetPeoAttr(PeoAttr_qs));
    Attr(s, "zs", GetPeoAttr(PeoAttr_zs));
    Attr(s, "yz", GetPeoAttr(PeoAttr_yz));
    Attr(s, "lx", GetPeoAttr(PeoAttr_lx));
    Attr(s, "jk", GetPeoAttr(PeoAttr_jk));
    Attr(s, "ms", GetPeoAttr(PeoAttr_ms));
    Attr(s, "xq", GetPeoAttr(PeoAttr_xq));
    if (PeoClass != 0) Attr(s, "pc", static_cast<int>(PeoClass));
    if (GetLearnLevel() != 0) Attr(s, "ln", GetLearnLevel());
    if (WhatLayer != 0) Attr(s, "lr", WhatLayer);
    if (XueLi != 0) Attr(s, "xl", static_cast<int>(XueLi));
    if (Deposit() != 0) Attr(s, "dp", Deposit());
    if (!NameStr.empty()) s += "nst=\"" + NameStr + "\" ";
    if (Sex) s += "sex=\"1\" ";
    if (Sex && alive && HuaiYunTime > 0) {
        Attr(s, "hyt", HuaiYunTime);
        Attr(s, "hyd", HuaiYunId);
    }
    if (YueYuCount > 0) Attr(s, "yy", YueYuCount);
    if (DateOfDead > 0) Attr(s, "si", DateOfDead);
    if (BaoMuType != 0) Attr(s, "baomu", static_cast<int>(BaoMuType));
    if (alive) Attr(s, "yj", DateOfYuJiDead);
    if (alive && IsFinishLearn) s += "isf=\"1\" ";
    s += ">\n";

    auto list = [&](const char* key, const std::vector<int32_t>& l) {
        if (l.empty()) return;
        s += ListToString(key, l);
        s += "\n";
    };
    list("b", fatheridlist);
    list("m", motheridlist);
    list("sp", spoucelist);
    list("hz", childrenList);
    list("fz", houseList);

    if (alive && !skillList.empty()) {
        s += "<skill>";
        for (const auto& it : skillList) {
            s += "\n";
            s += it.second->Save();
        }
        s += "\n</skill>\n";
    }
    if (!geneList.empty()) {
        s += "<gene>";
        for (const auto& it : geneList) {
            s += "\n";
            s += it.second->Save();
        }
        s += "\n</gene>\n";
    }
    if (!tianfuList.empty()) {
        s += "<tf>";
        for (const auto& it : tianfuList) {
            s += "\n";
            s += it.second->Save();
        }
        s += "\n</tf>\n";
    }
    if (alive && !coflist.empty()) {
        s += "<cof>";
        for (const auto& it : coflist) {
            s += "\n<c id=\"";
            s += std::to_string(it.first);
            s += "\" v=\"";
            s += std::to_string(it.second.GetShowValue());
            s += "\"/>";
        }
        s += "\n</cof>\n";
    }
    if (alive && !friendlist.empty()) {
        s += "<friend>";
        for (const auto& it : friendlist) {
            s += "\n<f id=\"";
            s += std::to_string(it.first);
            s += "\" v=\"";
            s += std::to_string(static_cast<int>(it.second));
            s += "\"/>";
        }
        s += "\n</friend>\n";
    }
    std::string xhw = xiaoheiwuinfo->Save();
    if (alive) {
        std::string w = workinfo->Save();
        std::string sc = schoolInfo->Save();
        if (!w.empty()) s += w + "\n";
        if (!sc.empty()) s += sc + "\n";
    }
    if (!xhw.empty()) s += xhw + "\n";
    s += "</p>";
    return s;
}

void PeopleInfo::Open(const eng::XmlNode& dateElm) {
    for (eng::XmlAttr a = dateElm.first_attribute(); a; a = a.next_attribute()) {
        const std::string n = a.name();
        if (n == "i") PeoPleID = AttrI32(a);
        else if (n == "sd") SurnameId = AttrI32(a);
        else if (n == "nd") NameId = AttrI32(a);
        else if (n == "pt") PlaceType = static_cast<::PlaceType>(AttrI32(a));
        else if (n == "bh") dateofBirth = AttrI32(a);
        else if (n == "qs") SetPeoAttr(PeoAttr_qs, AttrI32(a));
        else if (n == "zs") SetPeoAttr(PeoAttr_zs, AttrI32(a));
        else if (n == "yz") SetPeoAttr(PeoAttr_yz, AttrI32(a));
        else if (n == "lx") SetPeoAttr(PeoAttr_lx, AttrI32(a));
        else if (n == "jk") SetPeoAttr(PeoAttr_jk, AttrI32(a));
        else if (n == "ms") SetPeoAttr(PeoAttr_ms, AttrI32(a));
        else if (n == "xq") SetPeoAttr(PeoAttr_xq, AttrI32(a));
        else if (n == "pc") PeoClass = static_cast<::PeoClass>(AttrI32(a));
        else if (n == "ln") learnlevel.SetValue(AttrI64(a));  // written as 64-bit, read back as 64-bit
        else if (n == "lr") WhatLayer = AttrI32(a);
        else if (n == "xl") XueLi = static_cast<XueLiType>(AttrI32(a));
        else if (n == "dp") SetInitDeposit(AttrI64(a));
        else if (n == "nst") NameStr = a.value();
        else if (n == "sex") Sex = true;
        else if (n == "hyt") HuaiYunTime = AttrI32(a);
        else if (n == "hyd") HuaiYunId = AttrI32(a);
        else if (n == "yy") YueYuCount = AttrI32(a);
        else if (n == "si") DateOfDead = AttrI32(a);
        else if (n == "baomu") BaoMuType = static_cast<::BaoMuType>(AttrI32(a));
        else if (n == "yj") DateOfYuJiDead = AttrI32(a);
        else if (n == "isf") IsFinishLearn = true;
        else eng::Log::Info("有未读取的人物属性：" + n);
    }
    IsActive = true;

    for (eng::XmlNode c = dateElm.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
                throw SaveFormatError("person: stray text inside <p>");
            continue;
        }
        const std::string n = c.name();
        if (n == "b") StringToList(c, fatheridlist);
        else if (n == "m") StringToList(c, motheridlist);
        else if (n == "sp") StringToList(c, spoucelist);
        else if (n == "hz") StringToList(c, childrenList);
        else if (n == "fz") StringToList(c, houseList);
        else if (n == "skill") {
            for (eng::XmlNode e = c.first_child(); e; e = e.next_sibling()) {
                if (e.type() != pugi::node_element || std::string(e.name()) != "s")
                    throw SaveFormatError("person: unknown element in <skill>");
                auto info = std::make_unique<SkillInfo>();
                info->Open(e);
                int key = static_cast<int>(info->SkillId);
                if (!skillList.TryAdd(key, std::move(info)).second)
                    throw SaveFormatError("person: skill repeated");
            }
        } else if (n == "gene") {
            for (eng::XmlNode e = c.first_child(); e; e = e.next_sibling()) {
                if (e.type() != pugi::node_element || std::string(e.name()) != "g")
                    throw SaveFormatError("person: unknown element in <gene>");
                auto info = std::make_unique<GeneInfo>();
                info->Open(e);
                int key = static_cast<int>(info->GeneId);
                if (!geneList.TryAdd(key, std::move(info)).second) throw SaveFormatError("person: gene repeated");
            }
        } else if (n == "tf") {
            for (eng::XmlNode e = c.first_child(); e; e = e.next_sibling()) {
                if (e.type() != pugi::node_element || std::string(e.name()) != "t")
                    throw SaveFormatError("person: unknown element in <tf>");
                auto info = std::make_unique<TianFuInfo>();
                info->Open(e);
                int key = static_cast<int>(info->TianFuId);
                if (!tianfuList.TryAdd(key, std::move(info)).second)
                    throw SaveFormatError("person: talent repeated");
            }
        } else if (n == "cof") {
            for (eng::XmlNode e = c.first_child(); e; e = e.next_sibling()) {
                if (e.type() != pugi::node_element || std::string(e.name()) != "c")
                    throw SaveFormatError("person: unknown element in <cof>");
                int32_t id = ReqI32(e, "id");
                int64_t v = ReqI64(e, "v");  // written as 64-bit, read back as 64-bit
                TempData t(true);
                t.SetValue(v);
                if (!coflist.TryAdd(id, t).second) throw SaveFormatError("person: affection repeated");
            }
        } else if (n == "friend") {
            for (eng::XmlNode e = c.first_child(); e; e = e.next_sibling()) {
                if (e.type() != pugi::node_element || std::string(e.name()) != "f")
                    throw SaveFormatError("person: unknown element in <friend>");
                int32_t id = ReqI32(e, "id");
                int32_t v = ReqI32(e, "v");
                if (v != PeoPleGuanXi_friend && v != PeoPleGuanXi_qinglv)
                    throw SaveFormatError("person: unknown link kind");
                if (!friendlist.TryAdd(id, static_cast<PeoPleGuanXi>(v)).second)
                    throw SaveFormatError("person: friend repeated");
            }
        } else if (n == "w") {
            workinfo->Open(c);
        } else if (n == "s") {
            schoolInfo->Open(c);
        } else if (n == "xhw") {
            xiaoheiwuinfo->Open(c);
        }
        // other children are skipped
    }
}

// ===================================================================
// daily rules

void PeopleInfo::DailySettlement(const TimeInfo& curtime) {
    if (DateOfDead > 0) return;
    const int today = curtime.totalDay;
    PeopleInfo* player = Player();
    const bool isplayer = player != nullptr && player->PeoPleID == PeoPleID;
    const bool isadult = isplayer ? Age2(today) >= CommonData::GetAdultAge() : TempIsAdult;

    // life and death
    if (DateOfYuJiDead < today && curtime.yearday == PeopleManager::deadday && player) {
        int damage = R(50, 100);
        if (isplayer) {
            if (GameDataManager* g = Gdm())
                g->recordM->AddRecord(eng::Format(LgManager::GetLgById(237), damage), 0);
        }
        SetPeoAttr(PeoAttr_jk, GetPeoAttr(PeoAttr_jk) - damage);
        if (GetPeoAttr(PeoAttr_jk) <= 0) {
            SetDead(today);
            DeadHandle(today, DeathType_laoshi);
            return;
        }
    } else if (curtime.yearday == 1 && isplayer) {
        if (GetPeoAttr(PeoAttr_jk) <= 10) DateOfYuJiDead -= R(200, 400);
    } else if (curtime.yearday == PeopleManager::yiwaiDay) {
        int r = R(0, 200);
        if (r == PeoPleID % 120 && player && Age() >= 10) {
            if (!isplayer) {
                if (R(0, 100) < 50) {
                    SetDead(today);
                    DeadHandle(today, DeathType_other);
                    return;
                }
            } else if (Age() >= 30 && !IsEnterXiaoHeiWu()) {
                if (workinfo->WorkId == 10013 && R(0, 100) <= 90) {
                    std::string text = eng::Format(LgManager::GetEventLgById(207), LgManager::GetGameDayStr(today),
                                                   workinfo->GetName());
                    QueueTips(today, text, true);
                    SetDead(today);
                    if (GameEventManager* g = Gem()) g->IsStopAddEvent = true;
                    return;
                }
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
        PeopleManager* pm = Pm();
        if (!(pm && pm->IsPlayerChild(this))) Check_School(curtime);
    }
    if (DateOfDead > 0) return;

    if (isadult) {
        BaoMuType = BaoMuType_null;
        Check_HuaiYun(curtime);
        if (DateOfDead > 0) return;
        Check_Lover(curtime);
        if (DateOfDead > 0) return;
        Check_Work(curtime);
        if (DateOfDead > 0) return;
    }
    Check_BirthChild(curtime);
    // a mother who died in childbirth has no further rules today
    if (DateOfDead > 0) return;
    Check_XiaoheiWu(curtime);
}

bool PeopleInfo::Check_Work(const TimeInfo& curtime) {
    // nothing happens on the other days of the year
    if (curtime.yearday != 359 && curtime.yearday != PeopleManager::workyearday) return false;
    if (IsPlayer()) return false;
    const int today = curtime.totalDay;
    if (curtime.yearday == 359) {
        int64_t w = GetWages();
        float s = Sex ? Rf(0.3f, 0.5f) : Rf(0.6f, 0.7f);
        int64_t v = static_cast<int64_t>(s * static_cast<float>(w));
        if (v >= 1) AddMoney(12 * v);
    }
    if (curtime.yearday != PeopleManager::workyearday) return false;
    int a = Age2(today);
    if (a < CommonData::GetTuiXiuAge(Sex)) {
        int th = a < 30 ? 60 : (a < 40 ? 40 : 20);
        if (R(0, 100) < th) {
            if (GameDataManager* g = Gdm()) g->workM->CheckWork(this, curtime);
        }
        workinfo->RandAddCOf();
    } else if (workinfo->WorkId != 0) {
        PeopleManager* pm = Pm();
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
        workinfo->ResetWork();
    }
    return false;
}

bool PeopleInfo::Check_XiaoheiWu(const TimeInfo& curtime) {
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
    __int128 v = static_cast<__int128>(portion) * pct / 100;
    return static_cast<int64_t>(v);
}

void PeopleInfo::DeadHandle(int curday, DeathType deattype) {
    PeopleInfo* player = Player();
    GameDataManager* g = Gdm();
    if (player && player->PeoPleID == PeoPleID) {
        std::string text = eng::Format(LgManager::GetLgById(238), LgManager::GetGameDayStr(curday),
                                       LgManager::RandomBingName(deattype), Age());
        QueueTips(curday, text, true, LgManager::GetLgById(249));
        if (GameEventManager* ge = Gem()) ge->IsStopAddEvent = true;
        if (Age() >= 150 && g && g->chengjiuM) g->chengjiuM->AddCurProcess(ChengJiu_life_150);
        return;
    }
    if (!player) return;

    const int64_t D = Deposit();
    const int64_t cof = GetCofById(player->PeoPleID);
    ChengHuType2 title = type_null;
    bool titleSex = false;
    int64_t playerGot = 0;

    PeopleInfo* spouse = Spouse();
    if (IsCanUse(spouse)) {
        if (spouse->PeoPleID == player->PeoPleID) {
            playerGot = PlayerEstateShare(D, cof);
            player->AddMoney(playerGot);
            title = player->Sex ? type_z : type_q;
        } else {
            spouse->AddMoney(D);
        }
    } else {
        std::vector<CellDataInfo*> kids;
        GetChildrenList(kids, true);
        if (!kids.empty()) {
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
                        titleSex = Sex;
                    } else {
                        p->AddMoney(portion);
                    }
                }
            }
        }
    }
    SetInitDeposit(0);

    std::string titlestr;
    int kind = static_cast<int>(title);
    if (title != type_null) {
        titlestr = ChengHuUI::GetChengHu(title, titleSex, false);
    } else if (PeopleManager* pm = Pm(); pm && pm->IsHaveGuanXi(this)) {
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
    if (!Sex || curtime.day != PeopleManager::huaiyunday || HuaiYunTime > 0 || !TempIsCanHuaiYun || IsPlayer())
        return false;
    const int today = curtime.totalDay;
    PeopleInfo* husband = Spouse();
    if (!husband) return false;
    if (husband->IsDead() || Age2(today) > 50) return false;
    if (husband->IsPlayer() && R(0, 100) != 99) return false;
    if (husband->PeoClass == PeoClass_no && PeoClass == PeoClass_no) return false;
    const size_t n = childrenList.size();
    float rate = CommonData::GetTwoBirthRate(husband, this, today) * 0.9f;
    PeopleManager* pm = Pm();
    float T;
    if ((pm && pm->IsHaveGuanXi(this)) || !Player()) {
        T = n == 0 ? rate : (n <= 2 ? 0.02f : 0.0f);
    } else {
        T = n == 0 ? rate * 0.4f : -1.0f;
    }
    float x = Rf(0.0f, 1.6f);
    if (x < T && FamilyManager::Qinmi(this, husband, today, false)) {
        TempIsCanHuaiYun = false;
        return true;
    }
    return false;
}

bool PeopleInfo::Check_BirthChild(const TimeInfo& curtime) {
    if (!Sex || HuaiYunTime <= 0) return false;
    int due = HuaiYunTime + 270;
    if (curtime.totalDay < due) return false;
    std::vector<PeopleInfo*> list;
    BirthChild(list, due);
    return true;
}

void PeopleInfo::BirthChild(std::vector<PeopleInfo*>& childlist, int day) {
    PeopleInfo* father = Lookup(HuaiYunId);
    PeopleInfo* player = Player();
    PeopleManager* pm = Pm();
    int r = R(50, 100);
    int count = 1;
    if (r == 88) count = (pm && pm->IsPlayerChild(this)) ? 2 : 1;
    else if (r == 66) count = (pm && pm->IsPlayerChild(this)) ? 3 : 1;
    bool fatal = false;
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
            child->SetDead(day);
            SetDead(day);
            DeadHandle(day, DeathType_nanchan);
            state = death_both;
        }
    }
    if (player) {
        std::vector<PeopleInfo*> born(childlist.begin() + static_cast<long>(first), childlist.end());
        HandleBirthReport(born, this, day, state);
    }
    HuaiYunTime = 0;
    HuaiYunId = 0;
}

PeopleInfo* PeopleInfo::DirBirthChild(PeopleInfo* boy, int birthday) {
    PeopleManager* pm = Pm();
    PeopleInfo* child = pm->GeneralPeopleInfo(true);
    child->Sex = R(0, 2) == 1;
    PeopleInfo* from = boy ? boy : this;
    child->SurnameId = from->SurnameId;
    child->PlaceType = from->PlaceType;
    child->NameId = PeopleName::RandomName(child->Sex);
    child->SetDateOfBirth(birthday);
    FamilyManager::HandleBloodLayer(boy, this, child);
    for (PeoAttr a : kAttrs) {
        float f = boy ? static_cast<float>(boy->GetPeoAttr(a)) : static_cast<float>(R(60, 150));
        float m = static_cast<float>(GetPeoAttr(a));
        float w = Rf(0.3f, 0.7f);
        float s = Rf(0.65f, 0.85f);
        if (R(0, 100) < 30) s = Rf(1.0f, 1.2f);
        float v = std::min((w * f + (1.0f - w) * m) * s, 255.0f);
        if (a == PeoAttr_jk) v = static_cast<float>(R(60, 200));
        if (a == PeoAttr_lx && R(0, 100) == 88) v = 0;
        int r = R(0, 100);
        if (r == 11 || r == 33 || r == 77) v = 255;
        child->SetPeoAttr(a, static_cast<int>(v));
    }
    GeneYiChuan(boy, this, child);
    TianFuYiChuan(boy, this, child);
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
    PeopleInfo* pmother = player->Mother();
    if (pmother && pmother->PeoPleID == mother->PeoPleID) {
        if (state != normal) Queue(std::make_unique<MotherBornChildNanChanEvent>(day, child, state), false);
        else Queue(std::make_unique<MotherBornChildNormalEvent>(day, child), false);
        return;
    }
    PeopleInfo* pspouse = player->Spouse();
    bool isself = mother->PeoPleID == player->PeoPleID;
    if (isself || (pspouse && pspouse->PeoPleID == mother->PeoPleID)) {
        if (!mother->IsDead()) {
            Queue(std::make_unique<SelfBornChildNormalEvent>(day, mother, childlist), true);
        } else if (isself) {
            Queue(std::make_unique<SelfNanChanEvent>(day, state), true);
            if (GameEventManager* g = Gem()) g->IsStopAddEvent = true;
        } else {
            Queue(std::make_unique<SelfQiZiNanChanEvent>(day, mother, state), true);
        }
        GameDataManager* g = Gdm();
        if (g && g->chengjiuM && g->chengjiuM->taskM) g->chengjiuM->taskM->AddTaskCount(task_birthchild);
    }
}

// ===================================================================
// heredity

void PeopleInfo::GeneYiChuan(PeopleInfo* f, PeopleInfo* m, PeopleInfo* c) {
    std::vector<GeneInfo*> pool;
    if (f) f->GetGeneList(pool);
    if (m) m->GetGeneList(pool);
    const int n = static_cast<int>(pool.size());
    if (n == 0) {
        FamilyManager::RandomAddGene(c);
    } else {
        int r = R(0, 100);
        int k = 0;
        if (r >= 10 && r <= 59) k = 1;
        else if (r == 70) k = 2;
        else if (r == 80) k = 3;
        std::vector<int> idx(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) idx[static_cast<size_t>(i)] = i;
        for (int i = 0; i < n; ++i) std::swap(idx[static_cast<size_t>(i)], idx[static_cast<size_t>(R(i, n))]);
        int count = std::min(n, k);
        std::vector<GeneType> kinds;
        for (int i = 0; i < count; ++i) {
            GeneType g = pool[static_cast<size_t>(idx[static_cast<size_t>(i)])]->GeneId;
            if (std::find(kinds.begin(), kinds.end(), g) == kinds.end()) kinds.push_back(g);
        }
        for (GeneType g : kinds) c->AddGeneInfo(std::make_unique<GeneInfo>(g));
    }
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
    if (curtime.day != PeopleManager::loverday && curtime.day != PeopleManager::marryday) return false;
    if (IsPlayer()) return false;
    const int today = curtime.totalDay;
    const int a = Age2(today);
    PeopleManager* pm = Pm();

    if (curtime.day == PeopleManager::loverday) {
        float p = std::min(6.0f, a < 50 ? static_cast<float>(a - 18) * 0.25f : 0.0f) + 1.0f;
        float x = Rf(0.0f, 100.0f);
        if (x >= p) return false;
        PeopleInfo* spouse = Spouse();
        std::vector<CellDataInfo*> lovers;
        GetLoversList(lovers);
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
            return true;
        }
    }

    if (curtime.day != PeopleManager::marryday) return false;
    float p = std::min(5.0f, a < 50 ? static_cast<float>(a - 18) * 0.15f : 0.0f) + 1.0f;
    float x = Rf(0.0f, 100.0f);
    if (x >= p) return false;
    std::vector<CellDataInfo*> lovers;
    GetLoversList(lovers);
    if (lovers.empty()) return false;
    for (CellDataInfo* c : lovers) {
        if (static_cast<PeopleInfo*>(c)->IsDead() && R(0, 100) < 60) return false;
    }
    if (R(0, 100) >= 50) return false;
    if (IsStudent()) return false;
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
        if (!TempIsCanQiuHun) return true;
        TempIsCanQiuHun = false;
        Queue(std::make_unique<NpcToPlayerMarryEvent>(today, this, player), false);
        return true;
    }
    FamilyManager::JieHun(this, target);
    if (pm && (pm->IsPlayerChild(this) || pm->IsPlayerChild(target))) {
        PeopleInfo* child = pm->IsPlayerChild(target) ? target : this;
        PeopleInfo* other = child == target ? this : target;
        int page = player ? player->Age() : 0;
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
    if (IsFinishLearn) return false;
    const int today = curtime.totalDay;
    const int d = today - dateofBirth;
    if (curtime.yearday == 360 && IsStudent()) {
        schoolInfo->DailySettlement(curtime, this);
        return true;
    }
    PeopleManager* pm = Pm();
    if (IsPlayer()) {
        if (d == 1080) {
            QueueTips(today, LgManager::GetLgById(64), false);
            if (GameManager::Instance)
                if (auto* f = GameManager::Instance->GetScreen<FuncUI>(ScreenId_FuncUI)) f->UpdateSchoolYuanDian(true);
        }
        return false;
    }
    if (pm && pm->IsPlayerChild(this)) {
        if (d >= 1080 && d < 1440) {
            eng::Log::Info(eng::Format("{0} day = {1}", GetName(), d - 1080));
            QueueTips(today, eng::Format(LgManager::GetLgById(117), GetName()), false);
        } else if (schoolInfo->GetSchLvl() == 0) {
            GameEventManager* g = Gem();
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
    SchoolManager::GetSchoolByLvl(static_cast<int>(XueLi) + 1, schools, false);
    if (schools.empty()) return false;
    bool enrolled = false;
    SchoolInfo* target = nullptr;
    int score = 0, total = 0;
    if (XueLi > 2 && R(0, 100) < 3 * static_cast<int>(XueLi)) {
        IsFinishLearn = true;
    } else {
        score = schoolInfo->GetKaoSiFenShu();
        total = schoolInfo->GetKaoSiTotalFenShu();
        std::vector<SchoolInfo*> cands;
        for (size_t i = schools.size(); i-- > 0;)
            if (schools[i]->GetFSX() <= score) cands.push_back(schools[i].get());
        if (cands.empty()) {
            IsFinishLearn = true;
        } else {
            target = cands[static_cast<size_t>(R(0, static_cast<int>(cands.size())))];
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
