#pragma once
// One person of the world: identity, life dates, attributes, savings and
// knowledge, the owned job, school and detention records, the kin lists and
// relation maps (all by person id), and the daily life rules.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/DataEnum.h"
#include "core/PeoAttr.h"
#include "core/TempData.h"
#include "engine/XmlFwd.h"
#include "people/ChengHuType2.h"
#include "core/IdOrderedMap.h"
#include "core/CellDataInfo.h"

class GeneInfo;
class SchoolInfo;
class SkillInfo;
class TianFuInfo;
class WorkInfo;
class XiaoHeiWuInfo;
struct TimeInfo;
enum GeneType : int;
enum TianFuType : int;

enum PeoClass : int {
    PeoClass_no = 0,          // outside the family line
    PeoClass_yes = 1,         // member of the family line
    PeoClass_yes_player = 2,  // the current player
};

enum PeoPleGuanXi : int {
    PeoPleGuanXi_friend = 0,
    PeoPleGuanXi_qinglv = 1,  // lover
};

enum DeathType : int {
    DeathType_laoshi = 0,   // old age
    DeathType_nanchan = 1,  // childbirth
    DeathType_other = 2,
};

enum BirthState : int {
    normal = 0,
    death_child = 1,
    death_mother = 2,
    death_both = 3,
};

class alignas(64) PeopleInfo : public CellDataInfo {
public:
    PeopleInfo();
    explicit PeopleInfo(int peoId);
    ~PeopleInfo() override;
    PeopleInfo(const PeopleInfo&) = delete;
    PeopleInfo& operator=(const PeopleInfo&) = delete;
    // Records are carved from large blocks of their own (see PeopleInfo.cpp).
    static void* operator new(std::size_t size, std::align_val_t align);
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept;

    // ---- fields ----
    // What the day loop reads of every person on a day of rules comes
    // first, so that on most such days a person costs one cache line (the
    // record is aligned to one).
    int32_t PeoPleID = -1;
    int32_t DateOfDead = 0;
    int32_t DateOfYuJiDead = 0;
    int32_t dateofBirth = 0;
    int32_t HuaiYunTime = 0;
    ::BaoMuType BaoMuType = BaoMuType_null;
    bool IsActive = false;
    bool Sex = false;  // true = female
    // transient, never saved (with the Temp fields below)
    bool TempIsAdult = false;
    bool TempIsCanHuaiYun = false;

private:
    // Set whenever a detention may have begun (entered, or read from a save),
    // cleared by the day loop once it finds the record released: the
    // detention record, a block of its own, is read only while this is set.
    bool mayBeDetained_ = false;

public:
    int32_t SurnameId = 0;
    int32_t NameId = 0;
    std::string NameStr;
    ::PeoClass PeoClass = PeoClass_no;
    TempData learnlevel{true};
    int32_t WhatLayer = 0;
    XueLiType XueLi = XueLi_null;
    bool IsFinishLearn = false;
    ::PlaceType PlaceType = PlaceType_0;
    int32_t YueYuCount = 0;
    TempData depositmoney{true};
    int32_t HuaiYunId = 0;
    std::array<TempData, PeoAttr_count> peoattrinfo{TempData(true), TempData(true), TempData(true),
                                                   TempData(true), TempData(true), TempData(true),
                                                   TempData(true)};
    std::unique_ptr<WorkInfo> workinfo;
    std::unique_ptr<SchoolInfo> schoolInfo;
    std::unique_ptr<XiaoHeiWuInfo> xiaoheiwuinfo;
    std::vector<int32_t> fatheridlist;
    std::vector<int32_t> motheridlist;
    std::vector<int32_t> spoucelist;
    std::vector<int32_t> childrenList;
    IdOrderedMap<int, std::unique_ptr<SkillInfo>> skillList;   // by SkillType
    IdOrderedMap<int, std::unique_ptr<GeneInfo>> geneList;     // by GeneType
    IdOrderedMap<int, std::unique_ptr<TianFuInfo>> tianfuList; // by TianFuType
    std::vector<int32_t> houseList;
    IdOrderedMap<int, PeoPleGuanXi> friendlist;
    IdOrderedMap<int, TempData> coflist;
    // transient, never saved
    ChengHuType2 TempChengHu = type_null;
    bool TempSex = false;
    bool TempIsBig = false;
    int32_t TempTreeFrontID = 0;
    bool TempIsCanQiuHun = false;

    // ---- attributes, money, knowledge ----
    int GetPeoAttr(PeoAttr type) const;
    void SetPeoAttr(PeoAttr type, int v);
    void AddPeoAttr(PeoAttr type, int v);
    void AddPeoAttr(const PeoAttrInfo& info);
    void AddPeoAttr(const std::vector<PeoAttrInfo>& infolist);
    void AddMoney(int64_t money);
    int64_t Deposit() const;
    void SetInitDeposit(int64_t money);
    void AddLearnLevel(int v);
    int64_t GetLearnLevel() const;
    void SetLearnLevel(int v);

    // ---- age and dates ----
    int Age() const;
    int Age2(int day) const;
    int DateOfBirth() const { return dateofBirth; }
    // Stores the birth day and draws the expected day of death (three global draws).
    void SetDateOfBirth(int b);
    int PeoRandId() const;
    bool IsAdult(int day) const;
    int GetTargetAgeDay(int curday, int age) const;

    // ---- names, place, star sign ----
    std::string GetSurName() const;
    std::string GetNamestr() const;
    std::string GetName() override;
    std::string GetName() const;
    std::string GetPlaceName() const;
    XingZuo GetXingZuo() const;
    std::string GetXingZuoName() const;

    // ---- life state ----
    static bool IsCanUse(const PeopleInfo* info);
    bool IsDead() const { return DateOfDead > 0; }
    void SetDead(int day);
    bool IsHuaiYun() const { return HuaiYunTime > 0; }
    void HuaiYunEvent(PeopleInfo* father, int day);
    void ResetHuaiYun();
    int HaveHuaiYunMonth() const;
    bool IsPlayer() const;

    // ---- owned records ----
    XiaoHeiWuInfo* GetXiaoHeiWuInfo() const { return xiaoheiwuinfo.get(); }
    SchoolInfo* GetSchoolInfo() const { return schoolInfo.get(); }
    WorkInfo* GetWorkInfo() const { return workinfo.get(); }
    void EnterXiaoHeiWu(int entertime, int enterdays);
    void AddXiaoheiWuDay(int adddays);
    void TaoPaoXiaoHeiWu();
    bool IsEnterXiaoHeiWu() const;
    void GotoSchool(SchoolInfo* targetschool, int kaixuetime, int zhuanye);
    bool IsStudent() const;
    float GetStudyLevel() const;
    int64_t GetWages() const;
    void ResetWorkInfo();

    // ---- parents ----
    void SetFather(const PeopleInfo* f);
    void SetMother(const PeopleInfo* m);
    PeopleInfo* Father() const;
    PeopleInfo* Mother() const;
    void GetFatherList(std::vector<int32_t>& datelist) const;
    void GetMotherList(std::vector<int32_t>& datelist) const;
    void RemoveParent(int parentid);
    void GetParentList(std::vector<CellDataInfo*>& datelist, bool ishandledeath) const;
    static bool IsPlayerChild(const PeopleInfo* f, const PeopleInfo* m);
    bool IsPlayerChild() const;

    // ---- spouses ----
    void AddSpouce(const PeopleInfo* peo);
    void RemoveSpouce(int spouceid);
    int GetTotalSpouceSize() const { return static_cast<int>(spoucelist.size()); }
    int GetSpouceList(std::vector<PeopleInfo*>& datelist) const;
    PeopleInfo* Spouse() const;

    // ---- children ----
    void AddChildren(const PeopleInfo* info);
    void AddChildren(int childid);
    // Earlier birth days first, then lower ids. Ids that no longer resolve
    // (a person who left the game before a reload) sort last, by id.
    void SortChildren();
    void RemoveChild(int childid);
    int GetChildrenList(std::vector<CellDataInfo*>& childlist, bool ishandleDeath) const;
    int GetChildNum(bool ishandleDeath) const;
    int GetChildrenAndSpouceList(std::vector<CellDataInfo*>& datelist) const;

    // ---- friends, lovers, affection ----
    void ChangePeoPleGuanXi(const PeopleInfo* peo, PeoPleGuanXi guanxi);
    void ChangePeoPleGuanXi(int peokey, PeoPleGuanXi guanxi);
    void DelFriend(int peokey);
    void GetNormalFriendlist(std::vector<CellDataInfo*>& datelist) const;
    int GetLoversList(std::vector<CellDataInfo*>& datelist) const;
    void AddCof(int peokey, int64_t addvalue);
    void SetCof(int peokey, int64_t newvalue);
    int64_t GetCofById(int peokey) const;

    // ---- traits ----
    void AddSkillInfo(std::unique_ptr<SkillInfo> info);
    void SetSkillInfo(std::unique_ptr<SkillInfo> info);
    SkillInfo* GetSkillInfo(int skillid) const;
    void GetSkillList(std::vector<SkillInfo*>& datelist) const;
    // Always 15 records in skill order: the person's own, else the table's
    // blank record (owned by `blanks`).
    void GetAllSkillListAndPlayer(std::vector<SkillInfo*>& datelist,
                                  std::vector<std::unique_ptr<SkillInfo>>& blanks) const;
    void AddGeneInfo(std::unique_ptr<GeneInfo> info);
    void SetGeneInfo(std::unique_ptr<GeneInfo> info);
    GeneInfo* GetGeneInfo(GeneType genetype) const;
    void GetGeneList(std::vector<GeneInfo*>& datelist) const;
    // Returns the record the person holds for that kind afterwards.
    TianFuInfo* AddTianFuInfo(std::unique_ptr<TianFuInfo> info);
    TianFuInfo* GetTianFu(TianFuType type) const;
    void GetTianFuList(std::vector<TianFuInfo*>& datelist) const;

    // ---- houses ----
    void AddHouse(int houseid) { houseList.push_back(houseid); }
    void DelHouse(int houseid);
    int GetHouseNum() const { return static_cast<int>(houseList.size()); }
    int GetHouseList(std::vector<CellDataInfo*>& datelist) const;
    int GetHouseCanZhuPeo() const;
    void JiChengBuDongChan(PeopleInfo* targetpeo);

    // ---- yearly flags ----
    void PrePareData(int day);

    // ---- save element ----
    std::string FileKey() const { return "p"; }
    std::string Save() const;
    // Throws SaveFormatError on a bad number, a repeated key or an unknown kind.
    void Open(const eng::XmlNode& dateElm);
    // "<b>3,4</b>", or "" for an empty list.
    static std::string ListToString(const std::string& keystr, const std::vector<int32_t>& datelist);
    // Fills the list from the node's text "9,11"; an absent node or empty text
    // gives an empty list. Throws SaveFormatError on a bad id.
    static void StringToList(const eng::XmlNode& nodeinfo, std::vector<int32_t>& datelist);

    // ---- daily rules ----
    void DailySettlement(const TimeInfo& curtime);
    // The same with the player looked up by the caller, once for the whole
    // registry's day.
    void DailySettlement(const TimeInfo& curtime, PeopleInfo* player);
    // A day on which none of the rules of the year's or the month's days
    // acts: then only the player's rules and those of the persons with
    // HasQuietDayRules() can do anything.
    static bool IsQuietDay(const TimeInfo& curtime);
    // What today's rules will read of this person beyond the record's first
    // line: the day loop asks for it a few persons ahead, in stages 0, 1, 2
    // (each stage reads what the one before fetched). On the day of
    // conception checks a woman's spouse list and her husband's record, on
    // the days of work and wages the job's record. `FetchesOn` says whether
    // a day has such reads at all.
    static bool FetchesOn(const TimeInfo& curtime);
    void FetchDayReads(const TimeInfo& curtime, int stage) const;
    // Tells the day loop that this person may now have a rule of the quiet
    // days (see PeopleManager::WatchQuietDays). Called wherever a pregnancy,
    // a detention or an adult's nanny begins outside the day loop's own walk.
    void WatchQuietDays() const;
    // Pregnant, detained, or an adult whose nanny is still to be let go.
    bool HasQuietDayRules() const { return QuietRulesFrom() != 0; }
    // The first day on which a quiet day's rules can act for this person: 0
    // for none, the day the child is due for a pregnancy alone (nothing
    // happens to her before), else 1 (every day).
    int32_t QuietRulesFrom() const {
        if (mayBeDetained_ || (TempIsAdult && BaoMuType != BaoMuType_null)) return 1;
        if (HuaiYunTime > 0 && Sex) return HuaiYunTime > INT32_MAX - 270 ? INT32_MAX : HuaiYunTime + 270;
        return 0;
    }
    bool Check_Work(const TimeInfo& curtime);
    bool Check_XiaoheiWu(const TimeInfo& curtime);
    bool Check_School(const TimeInfo& curtime);
    bool Check_HuaiYun(const TimeInfo& curtime);
    bool Check_BirthChild(const TimeInfo& curtime);
    bool Check_Lover(const TimeInfo& curtime);
    void DeadHandle(int curday, DeathType deattype);

    // ---- pregnancy, birth, heredity ----
    void BirthChild(std::vector<PeopleInfo*>& childlist, int day);
    PeopleInfo* DirBirthChild(PeopleInfo* boy, int birthday);
    void HandleBirthReport(const std::vector<PeopleInfo*>& childlist, PeopleInfo* mother, int day,
                           BirthState state);
    void GeneYiChuan(PeopleInfo* f, PeopleInfo* m, PeopleInfo* c);
    void TianFuYiChuan(PeopleInfo* f, PeopleInfo* m, PeopleInfo* c);

    // The estate share of the player: trunc(f * portion) with
    // f = min(1, max(0.1, 0.01 * cof)), in whole-number arithmetic.
    static int64_t PlayerEstateShare(int64_t portion, int64_t cof);

private:
    void ResetData();
};
