/*
 * Shows the day's tasks as rows and lets the player claim the finished ones. Init connects the
 * list to OnUpdateCellInfo, which paints a row through GoalRow, and to DateCellClick, which claims
 * and redraws. The rows are TaskInfo pointers borrowed from the task manager, so the screen must
 * let go of them when the game is dropped.
 */
#include "economy/TaskUI.h"

#include "core/GameContext.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "economy/ChengJiuManager.h"
#include "economy/GoalRow.h"
#include "economy/TaskManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "ui/ScroViewList.h"

namespace {
// Null when any link of the chain is absent; callers take that as no tasks, showing an empty list
// and reporting nothing to do.
TaskManager* Tasks() {
    GameDataManager* data = GameContext::Data();
    ChengJiuManager* m = data ? data->ChengJiuM() : nullptr;
    return m ? m->TaskM() : nullptr;
}
}  // namespace

TaskUI::TaskUI(eng::Node* root) : ScreenBase(root, LayoutFile) {
    numtext = Part<eng::Text>("numtext");
    dateScroList = Part<ScroViewList>("list");
    OnClick("backbtn", [this] { BackClick(); });
}

void TaskUI::Init() {
    dateScroList->InitInfo();
    dateScroList->onUpdateDelegate = [this](ScroViewCell* c, CellDataInfo* d) { OnUpdateCellInfo(c, d); };
    dateScroList->onClickDelegate = [this](CellDataInfo* d, int type) { DateCellClick(d, type); };
    ScreenBase::Init();
}

void TaskUI::Show() {
    Open();
    UpdateInfo();
}

void TaskUI::UpdateInfo() {
    std::vector<CellDataInfo*> entries;
    TaskManager* tasks = Tasks();
    // This call also fills entries, so it has to come before the list and the counter text, which
    // both use them.
    int finished = tasks ? tasks->GetTaskList(entries) : 0;
    dateScroList->UpdateShow(entries, false);
    numtext->SetText(eng::Format(LgManager::GetLgById(54), finished, static_cast<int>(entries.size())));
}

void TaskUI::OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo) {
    auto* info = dynamic_cast<TaskInfo*>(dataInfo);
    if (!info) return;
    GoalRow row;
    row.name = info->GetName();
    row.des = info->GetDes();
    row.reward = info->GetRewardStr();
    row.cur = info->GetCurProcess();
    row.max = info->GetMaxProcess();
    row.claimed = info->IsLingQu;
    row.Paint(cell);
}

void TaskUI::DateCellClick(CellDataInfo* dateInfo, int type) {
    auto* info = dynamic_cast<TaskInfo*>(dateInfo);
    if (!info) return;
    selDateInfo = info;
    if (type != 1) return;
    if (info->IsFinish() && !info->IsLingQu) {
        // Only a living player can take a reward.
        GameManager* gm = GameManager::Instance;
        if (gm && gm->IsCanClick(true) && info->LingQuReward()) eng::Log::Info("领取任务奖励:" + info->GetName());
    }
    // Redraws after a refused claim too; a paid one needs it to show the row as claimed.
    UpdateInfo();
}

bool TaskUI::IsHaveCanDoTask() {
    TaskManager* tasks = Tasks();
    return tasks && tasks->IsHaveCanDoTask();
}

// The selection and the rows point into the manager's task list, which does not outlast the game.
void TaskUI::ForgetGame() {
    selDateInfo = nullptr;
    ForgetRows(dateScroList);
    if (IsShowIng()) Hide();
}
