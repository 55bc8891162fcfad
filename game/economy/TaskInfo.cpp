#include "economy/TaskInfo.h"

#include <cstring>

#include "core/SaveFormatError.h"
#include "economy/TaskManager.h"
#include "engine/Format.h"
#include "engine/Log.h"

std::function<void(bool)> TaskInfo::onUpdateTaskYuanDian;

std::string TaskInfo::GetName() { return TaskManager::GetTaskTempInfo(TaskId).name; }

std::string TaskInfo::GetDes() const {
    return eng::Format(TaskManager::GetTaskTempInfo(TaskId).des, static_cast<long long>(GetMaxProcess()));
}

std::string TaskInfo::GetRewardStr() const { return TaskManager::GetTaskRewardName(RewardType, GetRewardValue()); }

void TaskInfo::AddCurProcess() {
    curprocess.AddValue(1);
    if (IsFinish() && !IsLingQu && onUpdateTaskYuanDian) onUpdateTaskYuanDian(true);
}

bool TaskInfo::LingQuReward() {
    // Marked claimed only once its reward was paid.
    if (!TaskManager::LingQuReward(RewardType, GetRewardValue())) return false;
    IsLingQu = true;
    return true;
}

std::string TaskInfo::Save() const {
    std::string s = "<task ";
    s += eng::Format("id=\"{0}\" ", static_cast<int>(TaskId));
    s += eng::Format("rewardtype=\"{0}\" ", static_cast<int>(RewardType));
    s += eng::Format("rewardvalue=\"{0}\" ", static_cast<long long>(GetRewardValue()));
    s += eng::Format("maxprocess=\"{0}\" ", static_cast<long long>(GetMaxProcess()));
    if (GetCurProcess() > 0) s += eng::Format("curprocess=\"{0}\" ", static_cast<long long>(GetCurProcess()));
    if (IsLingQu) s += "islingqu=\"1\" ";
    s += " />";
    return s;
}

void TaskInfo::Open(const eng::XmlNode& e) {
    // Missing attributes keep their defaults; a value the writer never
    // writes (not a number, a kind or reward with no row) refuses the file.
    auto bad = [](const char* what) { throw SaveFormatError(std::string("任务无法读取: ") + what); };
    for (auto a = e.first_attribute(); a; a = a.next_attribute()) {
        const char* n = a.name();
        int32_t i = 0;
        int64_t l = 0;
        if (std::strcmp(n, "id") == 0) {
            if (!eng::ParseInt32(a.value(), i) || i < task_playads || i >= task_count) bad(n);
            TaskId = static_cast<TaskType>(i);
        } else if (std::strcmp(n, "rewardtype") == 0) {
            if (!eng::ParseInt32(a.value(), i) || i < TaskReward_money || i >= TaskReward_count) bad(n);
            RewardType = static_cast<TaskRewardType>(i);
        } else if (std::strcmp(n, "rewardvalue") == 0) {
            if (!eng::ParseInt64(a.value(), l) || l < 0 || l > MaxCount) bad(n);
            SetRewardValue(l);
        } else if (std::strcmp(n, "maxprocess") == 0) {
            if (!eng::ParseInt64(a.value(), l) || l < 1 || l > MaxCount) bad(n);
            SetMaxProcess(l);
        } else if (std::strcmp(n, "curprocess") == 0) {
            if (!eng::ParseInt64(a.value(), l) || l < 0 || l > MaxCount) bad(n);
            SetCurProcess(l);
        } else if (std::strcmp(n, "islingqu") == 0) {
            IsLingQu = true;
        } else {
            eng::Log::Info(std::string("TaskInfo not readdata:") + n);
        }
    }
    // The reward is paid to the player: days of life are added to a day,
    // attribute points to an attribute.
    if (GetRewardValue() > MaxRewardValue(RewardType)) bad("rewardvalue");
}

int64_t TaskInfo::MaxRewardValue(TaskRewardType type) {
    if (type == TaskReward_money) return MaxCount;
    if (type == TaskReward_life) return 100 * 360;
    return 255;
}
