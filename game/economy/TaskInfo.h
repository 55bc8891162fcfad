#pragma once
// One daily task: its kind, target, progress and reward.
#include <cstdint>
#include <functional>
#include <string>

#include "core/TempData.h"
#include "engine/XmlFwd.h"
#include "core/CellDataInfo.h"

enum TaskType : int32_t {
    task_playads = 0,
    task_childgotoschool = 1,
    task_xiangqin = 2,
    task_yueyu = 3,
    task_jicheng = 4,
    task_workuplvl = 5,
    task_peiban = 6,
    task_bangzhujieti = 7,
    task_kaoshimanfen = 8,
    task_birthchild = 9,
    task_qiuhunchenggong = 10,
    task_biaobaochenggong = 11,
    task_guangjie = 12,
    task_diaoyu = 13,
    task_geiqian = 14,
    task_yaoqian = 15,
    task_duchuxuexi = 16,
    task_count = 17,
};

enum TaskRewardType : int32_t {
    TaskReward_money = 0,
    TaskReward_qs = 1,
    TaskReward_zs = 2,
    TaskReward_yz = 3,
    TaskReward_lx = 4,
    TaskReward_jk = 5,
    TaskReward_ms = 6,
    TaskReward_xq = 7,
    TaskReward_life = 8,
    TaskReward_count = 9,
};

class TaskInfo : public CellDataInfo {
public:
    TaskInfo() = default;

    TaskType TaskId = task_playads;
    TaskRewardType RewardType = TaskReward_money;
    bool IsLingQu = false;
    TempData rewardValue{true};
    TempData maxprocess{true};
    TempData curprocess{true};

    std::string GetName() override;
    std::string GetDes() const;
    std::string GetRewardStr() const;
    int64_t GetRewardValue() const { return rewardValue.GetShowValue(); }
    void SetRewardValue(int64_t v) { rewardValue.SetValue(v); }
    int64_t GetMaxProcess() const { return maxprocess.GetShowValue(); }
    void SetMaxProcess(int64_t v) { maxprocess.SetValue(v); }
    int64_t GetCurProcess() const { return curprocess.GetShowValue(); }
    void SetCurProcess(int64_t v) { curprocess.SetValue(v); }
    // Progress + 1; a task that reaches its target unclaimed lights the main
    // screen's task mark.
    void AddCurProcess();
    bool IsFinish() const { return GetCurProcess() >= GetMaxProcess(); }
    // Pays the reward to the living player and marks the task claimed;
    // false (nothing paid, nothing marked) without one.
    bool LingQuReward();

    // The reach of a stored reward, target and progress (progress counts
    // the day's actions up by one).
    static constexpr int64_t MaxCount = 1000000000000;
    // The largest reward of the kind that a file may hold.
    static int64_t MaxRewardValue(TaskRewardType type);

    std::string Save() const;
    // Reads one task record; throws SaveFormatError on a value the writer
    // never writes.
    void Open(const eng::XmlNode& dateElm);

    // The main screen's task mark: the main screen sets this to its
    // UpdateTaskYuanDian so that a finished task lights the mark.
    static std::function<void(bool)> onUpdateTaskYuanDian;
};
