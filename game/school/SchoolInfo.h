#pragma once
// A person's education record: the current or last school, its seed and
// stream, the last graduation scores and one knowledge record per subject
// ever studied (kept in the order first studied). Saved as the element `s`
// inside the person's element.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Data_2.h"
#include "core/PeoAttr.h"
#include "core/TempData.h"
#include "core/TimeInfo.h"
#include "engine/XmlFwd.h"
#include "core/IdOrderedMap.h"
#include "school/SchoolLearnInfo.h"
#include "school/SchoolManager.h"
#include "core/CellDataInfo.h"

class PeopleInfo;

class SchoolInfo : public CellDataInfo {
public:
    SchoolInfo() = default;

    int32_t SchoolType = 0;  // the school id; 0 until the first enrolment
    int32_t BeginDay = 0;    // day of the enrolment
    bool IsFinish = false;
    int32_t Seed = 0;        // the school's seed, 0..9999999
    int32_t KeMuType = 0;    // the senior-school stream
    TempData kaoshiFenshu{true};
    TempData kaoshiTotalFenshu{true};
    IdOrderedMap<int, std::unique_ptr<SchoolLearnInfo>> alreadyLearnList;

    // ---- scores ----
    int GetKaoSiFenShu() const { return static_cast<int>(kaoshiFenshu.GetShowValue()); }
    void SetKaoSiFenShu(int v) { kaoshiFenshu.SetValue(v); }
    int GetKaoSiTotalFenShu() const { return static_cast<int>(kaoshiTotalFenshu.GetShowValue()); }
    void SetKaoSiTotalFenShu(int v) { kaoshiTotalFenshu.SetValue(v); }

    // ---- level and time ----
    int GetSchLvl() const { return SchoolType == 0 ? 0 : SchoolType / 100 + 1; }
    // School year of the current game day (1 on the enrolment day).
    int GetGrade() const;
    int GetGrade(int today) const { return (today - BeginDay) / 360 + 1; }
    int GetWhatYear(const TimeInfo& curtime) const;

    // ---- table lookups ----
    const SchoolTempInfo& GetConfigInfo() const { return SchoolManager::GetSchoolTempInfo(SchoolType); }
    std::string GetName() override { return GetConfigInfo().name; }
    std::string GetLvlDes() const { return GetConfigInfo().lvldes; }
    float GetJiaoYuLvl() const { return GetConfigInfo().jiaoyulevel; }
    int64_t GetXueFei() const { return GetConfigInfo().money * SchoolManager::GetSchoolYearNum(GetSchLvl()); }
    int GetFSX() const { return SchoolManager::GetSchoolEnterFSX(SchoolType); }
    std::string GetName2() const;

    // ---- subjects ----
    SchoolLearnInfo* GetLearnInfo(int t) const;
    // Adds the record unless one for its subject is already held (then it is dropped).
    void AddLearnInfo(std::unique_ptr<SchoolLearnInfo> info);
    void AddLearnInfo(SchoolLearnInfo* info);
    void GetCurLearnList(std::vector<SchoolLearnInfo*>& list) const;
    void GetAllLearnList(std::vector<SchoolLearnInfo*>& list) const;
    int GetZhuanYe() const;
    std::string GetZhuanYeStr() const;

    // ---- enrolment, stream, finishing ----
    void EnterSchool(PeopleInfo* targetpeo, int type, int zhuanye);
    void InitSchoolLearnList(int zhuanye);
    void FenKe(int kemutype);
    void FinishSchool(PeopleInfo* targetpeo);
    void CopyInfo(const SchoolInfo& other);

    // A new classmate of the person in this school and grade (registered, named
    // and with attributes drawn around the person's).
    PeopleInfo* GeneralDeskMate(PeopleInfo* target, bool sex);

    // ---- study ----
    // One study of the person: the amount is added to the person's knowledge.
    int StudySettlement(PeopleInfo* targetpeo, int type, SchoolLearnInfo* learninfo);
    // The yearly school step (year day 360).
    void DailySettlement(const TimeInfo& curtime, PeopleInfo* targetpeo);

    // ---- graduation ----
    void BiYeHandelStandardLearnInfo(int zhuanye);
    static int JiSuanKaoShiScore(SchoolLearnInfo* learninfo, int maxscore, int schoolLvl, PeopleInfo* targetpeo);
    void GetXueXiaoPeoNum(int& banjipeo, int& nianjipeo, float& bannum) const;
    void GetTotalScoreRank(Data_2& banji, Data_2& nianji) const;
    void AddPeoAttrInfo(std::vector<PeoAttrInfo>& attrlist, PeopleInfo* targetpeo) const;

    // ---- save element ----
    std::string FileKey() const { return "s"; }
    std::string Save() const;
    // Throws SaveFormatError on what the writer never writes: a bad number, a
    // subject listed twice, a school id outside the ladder.
    void Open(const eng::XmlNode& dateElm);
};
