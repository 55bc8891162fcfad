#include "economy/WorkInfo.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/SaveFormatError.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"
#include "engine/Random.h"

void WorkInfo::UpLvl() {
    if (GetLvl() >= WorkManager::GetWorkMaxLvl()) return;
    levelinfo.AddValue(1);
    bosscofinfo.SetValue(0);
}

void WorkInfo::RandAddCOf() {
    if (WorkId == WorkType_null) return;
    if (GetCOF() < 100) AddCOF(eng::Random::Range(10, 120));
    else AddCOF(eng::Random::Range(0, 10));
}

void WorkInfo::ResetWork() {
    WorkId = WorkType_null;
    bosscofinfo.SetValue(0);
}

void WorkInfo::CopyWork(const WorkInfo& o) {
    WorkId = o.WorkId;
    levelinfo.SetValue(o.GetLvl());
    WorkTimeType = o.WorkTimeType;
    WorkRestType = o.WorkRestType;
    Seed = o.Seed;
    bosscofinfo.SetValue(0);
}

int WorkInfo::GetWorkYear(const TimeInfo& now) const {
    return CommonData::GetTimeInfo(std::max(1, now.totalDay - EntryTime + 1)).year - 1;
}

std::string WorkInfo::GetGongLingStr() const {
    auto* gdm = GameManager::GameDataManager();
    int y = gdm ? GetWorkYear(gdm->GetTimeInfo()) : 0;
    if (y <= 0) return LgManager::GetLgById(102);
    return eng::Format("{0}{1}", y, LgManager::GetLgById(101));
}

const WorkTempInfo& WorkInfo::GetWorkTempInfo() const { return WorkManager::GetWorkTempInfo(WorkId); }

std::string WorkInfo::GetName() { return static_cast<const WorkInfo*>(this)->GetName(); }

std::string WorkInfo::GetName() const { return eng::Format("{0} (Lv.{1})", GetWorkTempInfo().name, GetLvl()); }

WorkTermInfo WorkInfo::GetWorkTermInfo() const { return WorkManager::GetWorkTerminfo(*this); }

int64_t WorkInfo::GetWages() const {
    if (WorkId == WorkType_null) return 0;
    return WorkManager::GetWorkWages(WorkId, GetLvl(), Seed);
}

bool WorkInfo::IsCanUpLvl(PeopleInfo* targetpeo) { return WorkManager::IsFuHe(*this, targetpeo, true); }

std::string WorkInfo::Save() const {
    if (WorkId == WorkType_null) return "";
    return eng::Format("<w id=\"{0}\" et=\"{1}\" wt=\"{2}\" rt=\"{3}\" sd=\"{4}\" lv=\"{5}\" c=\"{6}\"/>", WorkId,
                       EntryTime, WorkTimeType, WorkRestType, Seed, GetLvl(), GetCOF());
}

void WorkInfo::Open(const eng::XmlNode& e) {
    auto get = [&](const char* name) {
        int32_t v = 0;
        if (!eng::ParseInt32(e.attribute(name).value(), v))
            throw SaveFormatError(std::string("job record: bad ") + name);
        return v;
    };
    // Every attribute is read before any field changes.
    int32_t id = get("id"), et = get("et"), wt = get("wt"), rt = get("rt"), sd = get("sd"), lv = get("lv"), c = get("c");
    WorkId = id;
    EntryTime = et;
    WorkTimeType = wt;
    WorkRestType = rt;
    Seed = sd;
    levelinfo.SetValue(lv);
    bosscofinfo.SetValue(c);
}
