#pragma once
// The job manager: the job tables, the generator of a job's terms, the job
// market (rebuilt from its seed) and the careers of persons other than the
// player. Its section of the game file holds the market seed only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IDataManager.h"
#include "core/PeoAttr.h"
#include "core/TimeInfo.h"
#include "economy/WorkInfo.h"
#include "economy/WorkTermInfo.h"

class CellDataInfo;
class PeopleInfo;
namespace eng { class RandomGen; }

// The anchors of one job's terms at level 0 and level 30.
struct WorkAnchorInfo {
    struct Attr {
        PeoAttr attr;
        int v0;
        int v30;
    };
    int32_t workid = 0;
    const char* name = "";
    float k0 = 0, k30 = 0;     // knowledge factors
    int w0 = 0, w30 = 0;       // monthly wage anchors
    std::vector<Attr> attrs;   // attribute bounds, in generation order
    int major = 0;             // professional jobs: the major
    int skill = 0;             // skill jobs: the skill
    float m0 = 0, m30 = 0;     // major factors
};

class WorkManager : public IDataManager {
public:
    WorkManager() = default;

    // The market offers (built lazily from Seed) and the market seed.
    std::vector<std::unique_ptr<WorkInfo>> marketworklist;
    int32_t Seed = 0;
    // A new market's seed is drawn in MinSeed..MaxSeed-1.
    static constexpr int32_t MinSeed = -9999999;
    static constexpr int32_t MaxSeed = 9999999;

    // ---- IDataManager ----
    // A new game: a new market seed and an empty market.
    void Init() override { RefreshWorklist(); }
    std::string FileKey() const override { return "workmanager"; }
    std::string Save() override;
    // Throws SaveFormatError when `sd` is missing or not a number.
    void Open(const eng::XmlNode& node) override;

    // ---- market ----
    void RefreshWorklist();
    void YearBeginEvent() { RefreshWorklist(); }
    void InitMarketWork();
    void GetMarketWorkList(std::vector<CellDataInfo*>& datelist);
    // Changes each time the offers are built anew, so a screen can tell that
    // its rows show offers that have gone (their addresses may be reused).
    uint64_t MarketEdition() const { return marketEdition_; }
    static std::unique_ptr<WorkInfo> CreateWorkInfo(int type);
    static std::unique_ptr<WorkInfo> CreateWorkInfo(int type, eng::RandomGen& rng);

    // ---- tables ----
    static const std::vector<WorkTempInfo>& workTempInfo_normal_arr();
    static const std::vector<WorkTempInfo>& workTempInfo_zhuanye_arr();
    static const std::vector<WorkTempInfo>& workTempInfo_skill_arr();
    static const WorkTempInfo& GetWorkTempInfo(int workid);
    // The anchors of a job (null for a marker id or an unknown one).
    static const WorkAnchorInfo* GetWorkAnchorInfo(int workid);
    static int GetWorkMaxLvl() { return 30; }
    static void GetWorkTypeByLearnType(int learntype, std::vector<int>& worktypelist);

    // ---- terms ----
    // The terms of a job at a level, drawn from a generator of their own
    // seeded with the job's seed: a wage read in the middle of another
    // seeded computation changes nothing there.
    static WorkTermInfo GetWorkTerminfo(int workid, int worklvl, int seed);
    // The same builders drawing from the given generator (the seeded overload
    // passes one made from the seed; tests pass scripted draws).
    static WorkTermInfo GetWorkTerminfo(int workid, int worklvl, eng::RandomGen& rng);
    static WorkTermInfo GetWorkTerminfo(const WorkInfo& work);
    // Only the wage of those terms (the same draws up to the wage, nothing after).
    static int GetWorkWages(int workid, int worklvl, int seed);
    static int GetWorkWages(int workid, int worklvl, eng::RandomGen& rng);
    // Appends the terms text of the job at the record's level; true when the
    // person meets every term.
    static bool GetWorkTermStr(const WorkInfo& workInfo, PeopleInfo* targetpeo, bool isaddmyd, std::string& termsStr);
    static bool IsFuHe(const WorkInfo& workinfo, PeopleInfo* targetpeo, bool isaddmyd);
    static std::string GetWorkTimeStr(const WorkInfo& workinfo);

    // ---- careers of persons other than the player ----
    void CheckWork(PeopleInfo* targetpeo, const TimeInfo& curtime);
    WorkInfo* FindWork_Npc(PeopleInfo* targetpeo, const TimeInfo& curtime);
    WorkInfo* FindWork(PeopleInfo* targetpeo, const std::vector<int>& worktypelist, const TimeInfo& curtime);
    static void RecordWork(PeopleInfo* targetpeo, const WorkInfo* oldwork, const WorkInfo* newwork,
                           const TimeInfo& curtime);

    // c + (d - c) * ((x0 - a) / (b - a)) in single precision, not clamped.
    static float LinearInterpolation(float a, float b, float c, float d, float x0) {
        return c + (d - c) * ((x0 - a) / (b - a));
    }

private:
    // The offer found by the last search (the person's record holds a copy).
    std::unique_ptr<WorkInfo> lastFound_;
    uint64_t marketEdition_ = 0;
    static inline uint64_t lastEdition_ = 0;
};
