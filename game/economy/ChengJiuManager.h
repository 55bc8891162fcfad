#pragma once
// Achievements: one counter per achievement, the claimed list, the date key
// of the real-world day and the daily-task manager, all kept in the
// achievement file "/vestrama_achieve.xml" with its own MD5 tail.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TempData.h"
#include "economy/ChengJiuInfo.h"
#include "economy/TaskManager.h"
#include "core/IdOrderedMap.h"

class CellDataInfo;

struct ChengJiuTempInfo {
    ChengJiuType type = ChengJiuType_begin;
    std::string name;
    int64_t neednum = 1;
    RewardType rewardtype = RewardType_money;
    int64_t rewardnum = 0;
    std::string des;
};

class ChengJiuManager {
public:
    ChengJiuManager();
    ~ChengJiuManager();

    std::unique_ptr<TaskManager> taskM;
    std::vector<int32_t> lingqulist;              // claimed values, in claiming order
    IdOrderedMap<int, TempData> curprocesslist;   // counters, in the order first counted
    int32_t TodayDate = 0;                        // month * 100 + day of the last real-world day seen

    TaskManager* TaskM() const { return taskM.get(); }

    static const std::vector<ChengJiuTempInfo>& chengjiuTempInfo();
    static const ChengJiuTempInfo& GetChengJiuTempInfo(int type);

    void AddCurProcess(ChengJiuType type);
    int64_t GetCurProcess(ChengJiuType type) const;
    bool IsHadLingQu(ChengJiuType type) const;
    void SetHadLingQu(ChengJiuType type);
    static std::unique_ptr<ChengJiuInfo> NewChengJiuInfo(ChengJiuType type);
    // Appends the achievements 1..52 (the caller owns them); returns how many are finished.
    int GetChengJiuList(std::vector<std::unique_ptr<ChengJiuInfo>>& list) const;

    std::string FileKey() const { return "tavilo"; }
    void Init() {}
    void InitInfo() {}
    // The start tag of the file and the claimed and counter elements.
    std::string SaveFileHeader() const;
    // The whole text of the achievement file.
    std::string BuildFileText() const;
    // Writes the achievement file; returns the empty text (no game-file section).
    std::string Save();
    // True when the last Save could write the file.
    bool LastSaveOk() const { return lastSaveOk_; }
    // Reads the achievement file: 0 loaded, -1 no file, -2 changed or unreadable (nothing loaded).
    int Open();
    // The same on a given text.
    int OpenText(const std::string& text);

    // The real-world day (from the network clock) as month * 100 + day.
    void UpdateTodayInfo();
    // The same with a given date key.
    void UpdateTodayInfo(int datekey);
    void BeginNewToday();

private:
    // The claimed values of the file's list; throws on a bad or repeated value.
    static std::vector<int32_t> ReadClaimedList(const std::string& text);

    bool lastSaveOk_ = false;
};
