#pragma once
// Today's daily tasks (kept in the achievement file, rebuilt on each new
// real-world day).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IDataManager.h"
#include "economy/TaskInfo.h"

class CellDataInfo;
namespace eng { class RandomGen; }

struct TaskTempInfo {
    TaskType taksid = task_playads;
    std::string name;
    std::string des;
};

struct TaskRewardTempInfo {
    TaskRewardType rewardtype = TaskReward_money;
    std::string des;
};

class TaskManager : public IDataManager {
public:
    TaskManager() = default;

    std::vector<std::unique_ptr<TaskInfo>> taskList;

    static const std::vector<TaskTempInfo>& taskTempInfo_arr();
    static const std::vector<TaskRewardTempInfo>& taskrewardTempInfo_arr();
    static const TaskTempInfo& GetTaskTempInfo(int type);
    static const TaskRewardTempInfo& GetTaskRewardTempInfo(int type);
    static std::string GetTaskRewardName(int type, int64_t v);
    // Pays a reward to the living player, then a toast; false (nothing paid)
    // without a living player.
    static bool LingQuReward(int type, int64_t v);

    void Init() override {}
    void DailySettlement() {}
    std::string FileKey() const override { return "taskmanager"; }
    std::string Save() override;
    // Empties the list and reads the tasks of the given `taskmanager` element;
    // throws SaveFormatError on what the writer never writes.
    void Open(const eng::XmlNode& node) override;

    void NewDay() { GeneralTaskList(); }
    void Reset() { taskList.clear(); }
    void GeneralTaskList();
    void GeneralTaskList(eng::RandomGen& rng);
    TaskInfo* CreateTaskInfo(TaskType type, TaskRewardType rewardtype, int64_t rewardv, int64_t maxprocess);
    void AddTaskCount(TaskType type);
    // Builds today's list first when it is empty; returns the number finished.
    int GetTaskList(std::vector<CellDataInfo*>& list);
    // True while a task is unfinished, or finished and unclaimed (the list is
    // built first when empty).
    bool IsHaveCanDoTask();
};
