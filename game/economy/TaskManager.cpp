/*
 * Holds the day's task list and the text tables behind it, pays rewards, and saves and loads the
 * list. GeneralTaskList rolls a list, either through NewDay or when GetTaskList or IsHaveCanDoTask
 * finds none; AddTaskCount then raises the progress of matching tasks. taskList owns the records,
 * so the raw pointers given out by GetTaskList and CreateTaskInfo die when a new roll, Reset or
 * Open clears it.
 */
#include "economy/TaskManager.h"

#include <algorithm>

#include "core/CommonData.h"
#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/SaveFormatError.h"
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/Xml.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

// Rows stand in the order of TaskType because GetTaskTempInfo uses the type's number as the index;
// a row out of place would give tasks each other's texts. {0} takes the task's target.
const std::vector<TaskTempInfo>& TaskManager::taskTempInfo_arr() {
    static const std::vector<TaskTempInfo> t = {
        {task_playads, "支持tavilo", "累计看广告{0}次"},
        {task_childgotoschool, "送孩子去读书", "累计送孩子去读书{0}次"},
        {task_xiangqin, "寻求真爱", "累计相亲成功{0}次"},
        {task_yueyu, "逃离关押", "成功逃离小黑屋{0}次"},
        {task_jicheng, "继承后代", "继承子女{0}次"},
        {task_workuplvl, "节节高升", "工作中成功晋升{0}次"},
        {task_peiban, "爱心互助", "陪伴他人{0}次"},
        {task_bangzhujieti, "乐于助人", "帮助孩子正确解答题目{0}次"},
        {task_kaoshimanfen, "学神", "在考试中总分满分{0}次"},
        {task_birthchild, "后继有人", "你或你的妻子生下{0}个孩子"},
        {task_qiuhunchenggong, "有情人终成眷属", "结婚{0}次"},
        {task_biaobaochenggong, "真情表白", "成功表白{0}次"},
        {task_guangjie, "压马路", "和朋友逛街{0}次"},
        {task_diaoyu, "野外垂钓", "和朋友钓鱼{0}次"},
        {task_geiqian, "爱的奉献", "给他人零花钱{0}次"},
        {task_yaoqian, "小小撒娇", "要取零花钱{0}次"},
        {task_duchuxuexi, "慈父严母", "督促孩子学习{0}次"},
        {task_count, "xxx", "xxxx"},
    };
    return t;
}

const std::vector<TaskRewardTempInfo>& TaskManager::taskrewardTempInfo_arr() {
    static const std::vector<TaskRewardTempInfo> t = {
        {TaskReward_money, "「总资金:+{0}」"}, {TaskReward_qs, "「玩家情商:+{0}」"},
        {TaskReward_zs, "「玩家智商:+{0}」"}, {TaskReward_yz, "「玩家颜值:+{0}」"},
        {TaskReward_lx, "「玩家良心:+{0}」"}, {TaskReward_jk, "「玩家健康:+{0}」"},
        {TaskReward_ms, "「玩家名声:+{0}」"}, {TaskReward_xq, "「玩家心情:+{0}」"},
        {TaskReward_life, "「玩家寿命：+{0}天」"}, {TaskReward_count, "xxxxxxxx"},
    };
    return t;
}

// An index outside the table is clamped, so the returned reference is always valid: 17 and above
// give the filler row, a negative type gives row 0.
const TaskTempInfo& TaskManager::GetTaskTempInfo(int type) {
    const auto& t = taskTempInfo_arr();
    return t[static_cast<size_t>(std::clamp(type, 0, static_cast<int>(t.size()) - 1))];
}

const TaskRewardTempInfo& TaskManager::GetTaskRewardTempInfo(int type) {
    const auto& t = taskrewardTempInfo_arr();
    return t[static_cast<size_t>(std::clamp(type, 0, static_cast<int>(t.size()) - 1))];
}

std::string TaskManager::GetTaskRewardName(int type, int64_t v) {
    const std::string& des = GetTaskRewardTempInfo(type).des;
    if (type == TaskReward_money) return eng::Format(des, CommonData::MoneySplit(std::to_string(v)));
    return eng::Format(des, static_cast<long long>(v));
}

// The living player is checked before anything changes, so a false return means no payment and no
// toast, and TaskInfo leaves the claim open.
bool TaskManager::LingQuReward(int type, int64_t v) {
    PeopleInfo* self = GameContext::Player();
    if (!PeopleInfo::IsCanUse(self)) return false;
    // Attribute rewards are numbered one higher than the matching PeoAttr, hence type - 1:
    // TaskReward_jk (5) becomes attribute 4. A lifespan reward moves the expected day of death
    // later by v days.
    if (type == TaskReward_money) self->AddMoney(v);
    else if (type >= TaskReward_qs && type <= TaskReward_xq) self->AddPeoAttr(static_cast<PeoAttr>(type - 1), static_cast<int>(v));
    else if (type == TaskReward_life) self->DateOfYuJiDead += static_cast<int32_t>(v);
    GameContext::Toast(GetTaskRewardName(type, v), false);
    return true;
}

std::string TaskManager::Save() {
    std::string s = "<taskmanager><tasklist>";
    for (const auto& t : taskList) s += "\n" + t->Save();
    s += "\n</tasklist></taskmanager> ";
    return s;
}

// The old tasks are dropped before the first check, so after a throw the previous list is gone.
void TaskManager::Open(const eng::XmlNode& node) {
    taskList.clear();
    // One task list.
    eng::XmlNode list;
    for (auto c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (std::string_view(c.name()) != "tasklist") throw SaveFormatError(std::string("任务中有无法识别的内容 ") + c.name());
        if (list) throw SaveFormatError("任务列表重复");
        list = c;
    }
    // Without a tasklist element, list is a null node with no children; the loop does nothing and
    // the empty list is rolled at its next use.
    for (auto c = list.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (std::string_view(c.name()) != "task") throw SaveFormatError(std::string("任务列表中有无法识别的内容 ") + c.name());
        auto t = std::make_unique<TaskInfo>();
        // The record joins the list only after it was read in full, so one that throws is never
        // kept.
        t->Open(c);
        taskList.push_back(std::move(t));
    }
}

void TaskManager::GeneralTaskList() { GeneralTaskList(eng::Random::Global()); }

// Makes one task of each type. The first, task_playads, has a fixed target of 10 and richer
// rewards: a roll below 40 pays money, 40 to 79 an attribute, anything higher lifespan. A money
// roll of 150 stands for 1500000.
void TaskManager::GeneralTaskList(eng::RandomGen& rng) {
    taskList.clear();
    int r = rng.Range(0, 100);
    if (r < 40) {
        CreateTaskInfo(task_playads, TaskReward_money, static_cast<int64_t>(rng.Range(100, 200)) * 10000, 10);
    } else if (r < 80) {
        auto type = static_cast<TaskRewardType>(rng.Range(1, 8));
        int amount = rng.Range(10, 20);
        CreateTaskInfo(task_playads, type, amount, 10);
    } else {
        CreateTaskInfo(task_playads, TaskReward_life, static_cast<int64_t>(rng.Range(6, 15)) * 100, 10);
    }
    // All four rolls are drawn whether or not the chosen branch uses them. Moving one into its
    // branch would change every later task for the same generator state.
    for (int t = 1; t <= 16; ++t) {
        int c = rng.Range(1, 10);
        int target = rng.Range(1, 3);
        int d = rng.Range(0, 100);
        int e = rng.Range(0, 100);
        // e is tested first, so d matters only from e = 40 up. e = 35 with d = 95 gives an
        // attribute, e = 60 with d = 95 gives lifespan, and e = 60 with d = 50 and c = 7 pays
        // 70000.
        if (e < 40) {
            auto type = static_cast<TaskRewardType>(rng.Range(1, 8));
            int amount = rng.Range(1, 6);
            CreateTaskInfo(static_cast<TaskType>(t), type, amount, target);
        } else if (d >= 90) {
            CreateTaskInfo(static_cast<TaskType>(t), TaskReward_life, rng.Range(100, 500), target);
        } else {
            CreateTaskInfo(static_cast<TaskType>(t), TaskReward_money, static_cast<int64_t>(c) * 10000, target);
        }
    }
}

// Appends without looking for a task of the same type. The list keeps ownership; the returned
// pointer is for further setup by the caller.
TaskInfo* TaskManager::CreateTaskInfo(TaskType type, TaskRewardType rewardtype, int64_t rewardv, int64_t maxprocess) {
    auto t = std::make_unique<TaskInfo>();
    t->TaskId = type;
    t->RewardType = rewardtype;
    t->SetRewardValue(rewardv);
    t->SetMaxProcess(maxprocess);
    t->SetCurProcess(0);
    TaskInfo* raw = t.get();
    taskList.push_back(std::move(t));
    return raw;
}

// Does not roll a list when there is none, so an action counted on an empty list is lost. Progress
// is not capped at the target.
void TaskManager::AddTaskCount(TaskType type) {
    for (auto& t : taskList)
        if (t->TaskId == type) t->AddCurProcess();
}

// Appends to the caller's vector without clearing it. The returned count includes tasks already
// claimed.
int TaskManager::GetTaskList(std::vector<CellDataInfo*>& list) {
    if (taskList.empty()) GeneralTaskList();
    int finished = 0;
    for (auto& t : taskList) {
        list.push_back(t.get());
        if (t->IsFinish()) ++finished;
    }
    return finished;
}

bool TaskManager::IsHaveCanDoTask() {
    if (taskList.empty()) GeneralTaskList();
    for (auto& t : taskList)
        if (!t->IsFinish() || !t->IsLingQu) return true;
    return false;
}
