/*
 * Changes a job record, answers questions about it and turns it into its save element. WorkId
 * decides whether there is a job at all; level and seed then pick the terms and the wage, which
 * WorkManager works out again on demand. Promotion, leaving and taking over another job each set
 * the favour back to 0.
 */
#include "economy/WorkInfo.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/SaveCodec.h"
#include "economy/WorkManager.h"
#include "engine/Format.h"
#include "engine/Random.h"

void WorkInfo::UpLvl() {
    if (GetLvl() >= WorkManager::GetWorkMaxLvl()) return;
    levelinfo.AddValue(1);
    // Favour is spent by a promotion, so IsCanUpLvl asks for it to be earned again at the new
    // level.
    bosscofinfo.SetValue(0);
}

void WorkInfo::RandAddCOf() {
    if (WorkId == WorkType_null) return;
    // The upper bound is left out: a favour below 100 gains 10 to 119, a higher one 0 to 9.
    if (GetCOF() < 100) AddCOF(eng::Random::Range(10, 120));
    else AddCOF(eng::Random::Range(0, 10));
}

void WorkInfo::ResetWork() {
    WorkId = WorkType_null;
    bosscofinfo.SetValue(0);
}

// EntryTime is not copied, since an offer has no hiring day; FindWork sets it after this call.
void WorkInfo::CopyWork(const WorkInfo& o) {
    WorkId = o.WorkId;
    levelinfo.SetValue(o.GetLvl());
    WorkTimeType = o.WorkTimeType;
    WorkRestType = o.WorkRestType;
    Seed = o.Seed;
    bosscofinfo.SetValue(0);
}

int WorkInfo::GetWorkYear(const TimeInfo& now) const {
    // The hiring day counts as day 1 of a calendar of its own, and year 1 there means 0 years
    // served. An entry day later than now is held at day 1.
    return CommonData::GetTimeInfo(std::max(1, now.totalDay - EntryTime + 1)).year - 1;
}

std::string WorkInfo::GetGongLingStr() const {
    auto* gdm = GameManager::GameDataManager();
    int y = gdm ? GetWorkYear(gdm->GetTimeInfo()) : 0;
    if (y <= 0) return LgManager::GetLgById(102);
    return eng::Format("{0}{1}", y, LgManager::GetLgById(101));
}

const WorkTempInfo& WorkInfo::GetWorkTempInfo() const { return WorkManager::GetWorkTempInfo(WorkId); }

// The cast picks the const overload; without it this method would call itself without end.
std::string WorkInfo::GetName() { return static_cast<const WorkInfo*>(this)->GetName(); }

std::string WorkInfo::GetName() const { return eng::Format("{0} (Lv.{1})", GetWorkTempInfo().name, GetLvl()); }

WorkTermInfo WorkInfo::GetWorkTermInfo() const { return WorkManager::GetWorkTerminfo(*this); }

int64_t WorkInfo::GetWages() const {
    if (WorkId == WorkType_null) return 0;
    const int lvl = GetLvl();
    // A change of job, level or seed is noticed here, so no setter has to clear the remembered
    // wage.
    if (WorkId != wageWorkId_ || lvl != wageLvl_ || Seed != wageSeed_) {
        wage_ = WorkManager::GetWorkWages(WorkId, lvl, Seed);
        wageWorkId_ = WorkId;
        wageLvl_ = lvl;
        wageSeed_ = Seed;
    }
    return wage_;
}

bool WorkInfo::IsCanUpLvl(PeopleInfo* targetpeo) { return WorkManager::IsFuHe(*this, targetpeo, true); }

namespace {

// A job of the three job tables (the only ones the market offers).
bool IsJob(int64_t id) { return WorkManager::GetWorkAnchorInfo(static_cast<int>(id)) != nullptr; }

// The boss's favour rises by a few tens an action and falls by a third at a
// failed promotion; a lifetime of actions stays far inside this. The rules
// only compare it, so a favour below 0 does no harm.
constexpr int64_t kFavourMax = 1000000000LL;

const SaveCodec<WorkInfo>& Codec() {
    using C = SaveCodec<WorkInfo>;
    static const C codec("job record",
                         {
                             C::Int32("id", &WorkInfo::WorkId, SaveDomain::Where(IsJob)),
                             C::Int32("et", &WorkInfo::EntryTime, SaveDomain::Days()),
                             C::Int32("wt", &WorkInfo::WorkTimeType, SaveDomain::Range(0, WorkTimeType_count - 1)),
                             C::Int32("rt", &WorkInfo::WorkRestType, SaveDomain::Range(0, WorkRestType_count - 1)),
                             C::Int32("sd", &WorkInfo::Seed, SaveDomain::Any()),  // only seeds the terms' generator
                             C::Masked32("lv", &WorkInfo::levelinfo, SaveDomain::Range(0, WorkManager::GetWorkMaxLvl())),
                             C::Masked32("c", &WorkInfo::bosscofinfo, SaveDomain::Range(-kFavourMax, kFavourMax)),
                         });
    return codec;
}

}  // namespace

std::string WorkInfo::Save() const {
    // Id 0 has no row in the job table and so lies outside the codec's domain for ids.
    if (WorkId == WorkType_null) return "";
    return Codec().Element("w", *this, "/>");
}

void WorkInfo::Open(const eng::XmlNode& e) { Codec().Read(e, *this); }
