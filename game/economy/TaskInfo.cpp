/*
 * Turns one task record into the text its row shows, counts its progress, claims its reward and
 * moves it to and from XML. Wording comes from TaskManager's tables by TaskId and RewardType, so
 * the record itself keeps just numbers and a flag. Progress and claim are separate: AddCurProcess
 * raises the count, while LingQuReward sets the flag once TaskManager has paid. Save and Open
 * share one codec.
 */
#include "economy/TaskInfo.h"

#include <cstring>

#include "core/SaveCodec.h"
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

// The hook runs on each step at or past the target while the reward is unclaimed, not just on the
// step that reaches it: with a target of 3, the third and fourth calls both run it.
void TaskInfo::AddCurProcess() {
    curprocess.AddValue(1);
    if (IsFinish() && !IsLingQu && onUpdateTaskYuanDian) onUpdateTaskYuanDian(true);
}

// Neither the target nor an earlier claim is tested here; the caller checks IsFinish and IsLingQu
// first, or a second call would pay again.
bool TaskInfo::LingQuReward() {
    // Marked claimed only once its reward was paid.
    if (!TaskManager::LingQuReward(RewardType, GetRewardValue())) return false;
    IsLingQu = true;
    return true;
}

namespace {

// Missing attributes keep their defaults; progress is written once begun and
// the claim once made.
const SaveCodec<TaskInfo>& Codec() {
    using C = SaveCodec<TaskInfo>;
    static const C codec(
        "任务",
        {
            C::Int32("id", &TaskInfo::TaskId, SaveDomain::Range(task_playads, task_count - 1)),
            C::Int32("rewardtype", &TaskInfo::RewardType, SaveDomain::Range(TaskReward_money, TaskReward_count - 1)),
            C::Masked64("rewardvalue", &TaskInfo::rewardValue, SaveDomain::Range(0, TaskInfo::MaxCount)),
            C::Masked64("maxprocess", &TaskInfo::maxprocess, SaveDomain::Range(1, TaskInfo::MaxCount)),
            C::Masked64("curprocess", &TaskInfo::curprocess, SaveDomain::Range(0, TaskInfo::MaxCount))
                .When([](const TaskInfo& t) { return t.GetCurProcess() > 0; }),
            C::Flag("islingqu", &TaskInfo::IsLingQu),
        },
        SaveCodecRules{false, "TaskInfo not readdata:"});
    return codec;
}

}  // namespace

std::string TaskInfo::Save() const { return Codec().Element("task", *this, "  />"); }

// The codec lets a reward of any kind reach MaxCount, so the tighter limit is applied after the
// read, when RewardType is known. A lifespan reward of 36000 days loads; 36001 throws.
void TaskInfo::Open(const eng::XmlNode& e) {
    Codec().Read(e, *this);
    // The reward is paid to the player: days of life are added to a day,
    // attribute points to an attribute.
    if (GetRewardValue() > MaxRewardValue(RewardType))
        throw SaveFormatError("任务无法读取: rewardvalue");
}

int64_t TaskInfo::MaxRewardValue(TaskRewardType type) {
    if (type == TaskReward_money) return MaxCount;
    if (type == TaskReward_life) return 100 * 360;
    return 255;
}
