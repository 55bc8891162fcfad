/*
 * Runs the main screen: the header with the player's data, the life log, the button grid and the
 * step to the next year. UpdateInfo redraws from the game data, and UpdateTime within it decides
 * by death, confinement and age which buttons are there. Most buttons just open another screen,
 * found by its id. NextYearClick raises a touch mask that stays until FinishNextYear. After death
 * the reborn button leads through boxes to RebornEvent, with jiChengTargetPeo holding the chosen
 * heir between the steps.
 */
#include "ui/FuncUI.h"

#include <string>
#include <vector>

#include "core/GameContext.h"
#include "core/CommonData.h"
#include "core/DataEnum.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LgManager.h"
#include "core/MusicManager.h"
#include "core/NewLifeUI.h"
#include "core/RecordManager.h"
#include "core/ScreenRegistry.h"
#include "economy/AbilityListUI.h"
#include "economy/ChengJiuInfo.h"
#include "economy/ChengJiuManager.h"
#include "economy/ChengJiuUI.h"
#include "economy/SkillUI.h"
#include "economy/TaskInfo.h"
#include "economy/TaskManager.h"
#include "economy/TaskUI.h"
#include "economy/WorkUI.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "events/GameEventManager.h"
#include "events/XiaoHeiWuInfo.h"
#include "events/XiaoHeiWuUI.h"
#include "people/FamilyManager.h"
#include "people/FriendUI.h"
#include "people/GuanXIUI.h"
#include "people/JiChengSelPeoUI.h"
#include "people/PeopleInfo.h"
#include "people/XiangQinJiaoUI.h"
#include "people/YiChanConfigUI.h"
#include "people/ZuPuUI.h"
#include "school/KaoShiUI.h"
#include "school/SchoolManager.h"
#include "school/SchoolSelUI.h"
#include "school/SchoolUI.h"
#include "ui/LogUI.h"
#include "ui/PeoAttrNode.h"
#include "ui/PopBoxUI.h"
#include "ui/ReportList.h"
#include "ui/SetUI.h"
#include "ui/ShopingUI.h"

namespace {
GameManager* Gm() { return GameManager::Instance; }
using GameContext::Data;
using GameContext::Player;
// These helpers skip null nodes and texts, so a part absent from the layout is left out of the
// drawing.
void SetActive(eng::Node* n, bool on) {
    if (n) n->SetActive(on);
}
void SetText(eng::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
// Colour parts of 255 turned into fractions: 246 becomes about 0.965.
const eng::Color kGold = eng::Color::FromFloat(246 / 255.0f, 207 / 255.0f, 46 / 255.0f, 1);
}  // namespace

FuncUI::FuncUI(eng::Node* root) : ScreenBase(root, "func") {
    timeText = Part<eng::Text>("timeText");
    nametext = Part<eng::Text>("header/nametext");
    xingzuotext = Part<eng::Text>("header/xingzuotext");
    xingzuoimg = Part<eng::Image>("header/xingzuoimg");
    agetext = Part<eng::Text>("header/agetext");
    swtext = Part<eng::Text>("header/swtext");
    deposittext = Part<eng::Text>("header/deposittext");
    learntext = Part<eng::Text>("header/learntext");
    learnListnode = Part("header/learnListnode");
    postext = Part<eng::Text>("header/postext");
    boyhead = Part("header/boyhead");
    girlhead = Part("header/girlhead");
    peoAttNode = Part<PeoAttrNode>("attrpanel/peoAttNode");
    masktouch = Part("masktouch");
    downnode = Part("downnode");
    reStartNode = Part("funcgrid/reStartNode");
    setnode = Part("funcgrid/setnode");
    chengjiunode = Part("funcgrid/chengjiunode");
    tasknode = Part("funcgrid/tasknode");
    zupunode = Part("funcgrid/zupunode");
    qinrennode = Part("funcgrid/qinrennode");
    xuexiaonode = Part("funcgrid/xuexiaonode");
    skillnode = Part("funcgrid/skillnode");
    worknode = Part("funcgrid/worknode");
    xiaoheiwunode = Part("funcgrid/xiaoheiwunode");
    friendnode = Part("funcgrid/friendnode");
    xiangqinjiaodnode = Part("funcgrid/xiangqinjiaodnode");
    shichangdnode = Part("funcgrid/shichangdnode");
    xiaoheiwu_head = Part("header/xiaoheiwu_head");
    xiaoheiwu_bg = Part("xiaoheiwu_bg");
    noraml_bg = Part("noraml_bg");
    screentext = Part<eng::Text>("screentext");
    ceshitext = Part<eng::Text>("ceshitext");
    // The life-log list has a layout of its own.
    {
        // The loaded list is put into the slot node; if its root has no ReportList component yet,
        // one is added, so the log works with either kind of layout.
        eng::Node* list = eng::LoadLayout("report", Part("logpanel/reportslot"));
        repostlist = list->Get<ReportList>();
        if (!repostlist) repostlist = list->AddComponent<ReportList>();
    }
    // The grid nodes serve twice, as the click targets bound here and as what UpdateTime switches
    // on and off. The path strings have to match the ones used for the fields above.
    OnClick("funcgrid/zupunode", [this] { ZuPuClick(); });
    OnClick("funcgrid/qinrennode", [this] { GuanXiClick(); });
    OnClick("funcgrid/xuexiaonode", [this] { XueXiaoClick(); });
    OnClick("funcgrid/skillnode", [this] { SkillClick(); });
    OnClick("funcgrid/worknode", [this] { WorkClick(); });
    OnClick("funcgrid/shichangdnode", [this] { ShopingClick(); });
    OnClick("funcgrid/setnode", [this] { SetClick(); });
    OnClick("funcgrid/chengjiunode", [this] { ChengJiuClick(); });
    OnClick("funcgrid/xiaoheiwunode", [this] { XiaoheiWuClick(); });
    OnClick("funcgrid/friendnode", [this] { FriendClick(); });
    OnClick("funcgrid/xiangqinjiaodnode", [this] { XiangQinJiaoClick(); });
    OnClick("funcgrid/tasknode", [this] { TaskClick(); });
    OnClick("header/learnListnode", [this] { LearnClick(); });
    OnClick("funcgrid/reStartNode", [this] { RebornClick(); });
    OnClick("header/swhelpbtn", [this] { SWHelpCLick(); });
    OnClick("nextyearbtn", [this] { NextYearClick(); });
}

// The hook is static and its lambda holds this screen's pointer, so it is cut before the object
// goes; a task finishing later would otherwise call into freed memory.
FuncUI::~FuncUI() {
    TaskInfo::onUpdateTaskYuanDian = nullptr;
}

void FuncUI::Init() {
    if (repostlist) repostlist->Init();
    peoAttNode->Init();
    Hide();
    SetMask(false);
    // A daily task that reaches its goal lights the task dot.
    TaskInfo::onUpdateTaskYuanDian = [this](bool b) { UpdateTaskYuanDian(b); };
    eng::Canvas* c = eng::Canvas::Main();
    const int w = c ? c->ScreenWidth() : 0;
    const int h = c ? c->ScreenHeight() : 0;
    eng::Rect safe = c ? c->SafeArea() : eng::Rect{};
    float match = Gm() ? Gm()->GetScreenFit().matchWidthOrHeight : 0.0f;
    // A readout of the screen measures. The safe area counts from the bottom: with a height of
    // 2400 and a safe area from 60 to 2300, the top cut is 2400 - 2300 = 100 and the bottom cut is
    // 60. Without a canvas these are 0.
    screentext->SetText(eng::Format(
        "screensize = <{0},{1}>  \n saferect=<{2},{3},{4},{5}>\n 顶部异形 h={6} \n 底部异形 h={7}\n matchWidthOrHeight ={8}",
        w, h, safe.x, safe.y, safe.w, safe.h, static_cast<float>(h) - safe.yMax(), safe.yMin(), match));
    ceshitext->node()->SetActive(false);
}

// The task dot is worked out anew on each opening, so a dot put out by TaskClick comes back if
// TaskUI still reports a task that can be done.
void FuncUI::Show() {
    Open();
    UpdateInfo();
    if (Gm()) Gm()->IsShowFlyUI(true);
    bool can = false;
    if (Gm())
        if (auto* task = Gm()->GetScreen<TaskUI>(ScreenId_TaskUI)) can = task->IsHaveCanDoTask();
    eng::Log::Info(std::string("IsHaveCanDoTask:") + (can ? "True" : "False"));
    UpdateTaskYuanDian(can);
}

void FuncUI::SetMask(bool on) {
    masktouch->SetActive(on);
    // Moved behind its siblings in order, so that it lies over them and takes the touches.
    if (on) masktouch->SetAsLastSibling();
}

// ---- drawing ----

void FuncUI::UpdateInfo() {
    // Time, buttons and log are refreshed before the check for a player, so they follow the game
    // data even when the header below cannot be drawn.
    UpdateTime();
    if (repostlist) repostlist->UpdateReport();
    PeopleInfo* p = Player();
    ::GameDataManager* d = Data();
    if (!p || !d) return;
    SetText(nametext, p->GetName());
    for (eng::Text* t : {nametext, xingzuotext, agetext})
        if (t) t->color = kGold;
    SetText(xingzuotext, p->GetXingZuoName());
    xingzuoimg->SetSprite(DataEnum::GetXZFile(p->GetXingZuo()));
    xingzuoimg->label = p->GetXingZuoName();
    SetText(agetext, eng::Format(LgManager::GetLgById(60), p->Age()));
    SetText(swtext, LgManager::GetKeyValue(LgManager::GetLgById(327), eng::ToText(d->familyM->GetShengWang())));
    SetText(deposittext, LgManager::GetKeyValue(LgManager::GetLgById(13), CommonData::MoneySplit(p->Deposit())));
    SetText(learntext, LgManager::GetKeyValue(LgManager::GetLgById(23), eng::ToText(p->GetLearnLevel())));
    std::string pos = p->GetPlaceName();
    // A minor's place line also shows the parents' money together, a parent who is not usable
    // counting as 0: 300 and 500 give 800. This is a sum for display; the school fee still has to
    // come from one parent, so 800 here does not mean a fee of 600 can be paid.
    if (!p->IsAdult(d->Day)) {
        int64_t sum = 0;
        PeopleInfo* f = p->Father();
        PeopleInfo* m = p->Mother();
        if (PeopleInfo::IsCanUse(f)) sum += f->Deposit();
        if (PeopleInfo::IsCanUse(m)) sum += m->Deposit();
        pos = eng::Format("{0}  ({1})", pos,
                          LgManager::GetKeyValue(LgManager::GetLgById(367), CommonData::MoneySplit(sum)));
    }
    SetText(postext, pos);
    peoAttNode->UpdatePeoAttr(p);
    // Sex false is the boy's head, true the girl's.
    SetActive(boyhead, !p->Sex);
    SetActive(girlhead, p->Sex);
}

// Switches everything off first, then on again for the state that applies, so a branch lists just
// what it shows and nothing lingers from the state before. Death is tested before confinement, and
// confinement before age; the first two return early.
void FuncUI::UpdateTime() {
    ::GameDataManager* d = Data();
    if (!d) return;
    TimeInfo t = d->GetTimeInfo();
    SetText(timeText, eng::Format(LgManager::GetLgById(5), t.year, t.month, t.day));
    // A new button that depends on age or state belongs in this list too, or it would stay visible
    // after its condition ends.
    for (eng::Node* n : {xiaoheiwunode, xiaoheiwu_head, xiaoheiwu_bg, learnListnode, setnode, chengjiunode, tasknode,
                         zupunode, qinrennode, xuexiaonode, skillnode, worknode, friendnode, xiangqinjiaodnode,
                         shichangdnode, reStartNode})
        SetActive(n, false);
    SetActive(noraml_bg, true);
    PeopleInfo* p = Player();
    if (!p) return;
    if (p->IsDead()) {
        // The one place that shows reStartNode; the school, work and matchmaking buttons stay off.
        for (eng::Node* n : {zupunode, qinrennode, skillnode, friendnode, reStartNode, setnode, chengjiunode, tasknode,
                             shichangdnode})
            SetActive(n, true);
        return;
    }
    // While confined, the player has no grid button but the one for this state.
    if (p->IsEnterXiaoHeiWu()) {
        for (eng::Node* n : {xiaoheiwunode, xiaoheiwu_head, xiaoheiwu_bg}) SetActive(n, true);
        return;
    }
    const int day = d->Day;
    // GetTargetAgeDay is taken as reached from 0 upwards, so the day the age is reached counts
    // already. The steps below add up: a player of 4 passes 1 and 3 but not 6, and so has family,
    // tasks, school and friends but no skills or shop.
    auto reached = [&](int n) { return p->GetTargetAgeDay(day, n) >= 0; };
    if (reached(1))
        for (eng::Node* n : {zupunode, qinrennode, setnode, chengjiunode, tasknode}) SetActive(n, true);
    if (reached(3)) {
        // The school button goes away once the highest degree, XueLi_boshi, is held.
        SetActive(xuexiaonode, p->XueLi < XueLi_boshi);
        SetActive(friendnode, true);
        SetActive(learnListnode, true);
    }
    if (reached(6)) {
        SetActive(skillnode, true);
        SetActive(shichangdnode, true);
    }
    if (reached(CommonData::GetWorkAge())) SetActive(worknode, true);
    if (reached(CommonData::GetAdultAge())) SetActive(xiangqinjiaodnode, true);
}

void FuncUI::UpdateReport() {
    if (repostlist) repostlist->UpdateReport();
}

// Counterpart of NextYearClick: it lifts the mask raised there, and without it the screen would go
// on swallowing touches.
void FuncUI::FinishNextYear() { SetMask(false); }

// False for a null button and for one that has no yuandian child.
bool FuncUI::DotOn(const eng::Node* btnnode) {
    if (!btnnode) return false;
    eng::Node* dot = btnnode->TryFind("yuandian");
    return dot && dot->ActiveSelf();
}

// A button without a yuandian child is passed over silently, so this can be called for a node
// whose layout has no dot.
void FuncUI::UpdateXiaoYuanDian(eng::Node* btnnode, bool isshow) {
    if (!btnnode) return;
    if (eng::Node* dot = btnnode->TryFind("yuandian")) dot->SetActive(isshow);
}

void FuncUI::UpdateSchoolYuanDian(bool b) { UpdateXiaoYuanDian(xuexiaonode, b); }

void FuncUI::UpdateTaskYuanDian(bool b) { UpdateXiaoYuanDian(tasknode, b); }

void FuncUI::FunClickSound() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_btn_func);
}

// ---- the buttons ----

namespace {
// Null when there is no GameManager, in which case a click makes its sound and opens nothing.
template <class T>
T* Screen(ScreenId id) {
    return Gm() ? Gm()->GetScreen<T>(id) : nullptr;
}
void PlayBack() {
    if (MusicManager::Instance) MusicManager::Instance->PlayMusic(SoundType_back);
}
}  // namespace

void FuncUI::ZuPuClick() {
    FunClickSound();
    if (auto* s = Screen<ZuPuUI>(ScreenId_ZuPuUI)) s->Show();
}

void FuncUI::GuanXiClick() {
    FunClickSound();
    if (auto* s = Screen<GuanXIUI>(ScreenId_GuanXIUI)) s->Show();
}

// Sends the player to the school screen as a student and to the school choice otherwise. The
// checks before that run in order: too young gets a message with the starting age, a degree above
// XueLi_shuoshi ends silently, and confinement gets a message and puts the dot out. The first two
// leave the dot as it was.
void FuncUI::XueXiaoClick() {
    FunClickSound();
    PeopleInfo* p = Player();
    if (!p) return;
    GameManager* gm = Gm();
    if (p->Age() < SchoolManager::GotoSchoolAge()) {
        if (gm && gm->LogUI())
            gm->LogUI()->Show(eng::Format(LgManager::GetLgById(61), SchoolManager::GotoSchoolAge()), LogType_error);
        return;
    }
    if (p->XueLi > XueLi_shuoshi) return;
    // A single confinement is enough to close the way to school, for a current student as well,
    // since this comes before the IsStudent test.
    if (p->xiaoheiwuinfo && p->xiaoheiwuinfo->EnterCount >= 1) {
        UpdateSchoolYuanDian(false);
        if (gm && gm->LogUI()) gm->LogUI()->Show(LgManager::GetLgById(218), LogType_error);
        return;
    }
    if (p->IsStudent()) {
        // No person is passed, because SchoolUI takes the player when its own is unset, and its
        // Hide unsets it.
        if (auto* s = Screen<SchoolUI>(ScreenId_SchoolUI)) s->Show();
    } else {
        // The player is named here on purpose: SchoolSelUI keeps its last person, who may have
        // been a child, and this overload also resets the major.
        if (auto* s = Screen<SchoolSelUI>(ScreenId_SchoolSelUI)) s->Show(p);
    }
    UpdateSchoolYuanDian(false);
}

void FuncUI::SkillClick() {
    FunClickSound();
    if (auto* s = Screen<SkillUI>(ScreenId_SkillUI)) s->Show();
}

void FuncUI::WorkClick() {
    FunClickSound();
    if (auto* s = Screen<WorkUI>(ScreenId_WorkUI)) s->Show();
}

void FuncUI::KaoShiClick() {
    FunClickSound();
    // NextYearClick switches this node on again.
    SetActive(downnode, false);
    if (auto* s = Screen<KaoShiUI>(ScreenId_KaoShiUI)) s->Show();
}

void FuncUI::ShopingClick() {
    FunClickSound();
    if (auto* s = Screen<ShopingUI>(ScreenId_ShopingUI)) s->Show();
}

void FuncUI::SetClick() {
    FunClickSound();
    if (auto* s = Screen<SetUI>(ScreenId_SetUI)) s->Show();
}

void FuncUI::ChengJiuClick() {
    FunClickSound();
    if (auto* s = Screen<ChengJiuUI>(ScreenId_ChengJiuUI)) s->Show();
}

void FuncUI::XiaoheiWuClick() {
    FunClickSound();
    if (auto* s = Screen<XiaoHeiWuUI>(ScreenId_XiaoHeiWuUI)) s->Show();
}

void FuncUI::FriendClick() {
    FunClickSound();
    if (auto* s = Screen<FriendUI>(ScreenId_FriendUI)) s->Show();
}

void FuncUI::XiangQinJiaoClick() {
    FunClickSound();
    if (auto* s = Screen<XiangQinJiaoUI>(ScreenId_XiangQinJiaoUI)) s->Show(Player());
}

void FuncUI::TaskClick() {
    FunClickSound();
    if (auto* s = Screen<TaskUI>(ScreenId_TaskUI)) s->Show();
    // The dot goes out because the list has been looked at, even if tasks are still open.
    UpdateTaskYuanDian(false);
}

void FuncUI::LearnClick() {
    PlayBack();
    if (auto* s = Screen<AbilityListUI>(ScreenId_AbilityListUI)) s->Show();
}

void FuncUI::SWHelpCLick() {
    PlayBack();
    GameManager* gm = Gm();
    if (!gm || !gm->PopBoxUI()) return;
    // No click handler is set, as the box only explains and nothing depends on the answer.
    PopBoxInfo info;
    info.des = LgManager::GetLgById(352);
    info.btnTitle[0] = LgManager::GetLgById(27);
    gm->PopBoxUI()->Show(info);
}

// ---- next year and end of life ----

void FuncUI::NextYearClick() {
    GameManager* gm = Gm();
    if (!gm || !gm->IsCanClick(false)) return;
    PeopleInfo* p = Player();
    // Asked once at age 14. The flag is set before HaoPingEvent, so if that takes over this click,
    // the next one passes straight on to the new year instead of asking again.
    if (!ishastips && p && p->Age() == 14) {
        ishastips = true;
        if (SetUI::HaoPingEvent()) return;
    }
    FunClickSound();
    // The mask goes up only after the year change has been accepted; raised earlier, a refusal
    // would leave the screen blocked with no FinishNextYear to follow.
    if (!gm->ReadyNextYear()) return;
    SetMask(true);
    SetActive(downnode, true);
}

// Open to a dead player only. The three button titles stand for the types 0 to 2 that
// RebornBoxClick sorts out: a new life, an heir, or neither.
void FuncUI::RebornClick() {
    FunClickSound();
    PeopleInfo* p = Player();
    if (!p || !p->IsDead()) return;
    GameManager* gm = Gm();
    if (!gm || !gm->PopBoxUI()) return;
    PopBoxInfo info;
    info.title = LgManager::GetLgById(125);
    info.des = LgManager::GetLgById(124);
    info.btnTitle[0] = LgManager::GetLgById(121);
    info.btnTitle[1] = LgManager::GetLgById(122);
    info.btnTitle[2] = LgManager::GetLgById(28);
    info.onClickEvent = [this](int type) { return RebornBoxClick(type); };
    gm->PopBoxUI()->Show(info);
}

// Type 2 answers 0 and changes nothing. Type 1 opens the choice of an heir, whose pick comes back
// to JiChengSelClick. Type 0 asks a second time, since a new life replaces the player, and only
// SureNewLife starts it.
int FuncUI::RebornBoxClick(int type) {
    GameManager* gm = Gm();
    switch (type) {
    case 2:
        return 0;
    case 1:
        if (auto* s = Screen<JiChengSelPeoUI>(ScreenId_JiChengSelPeoUI)) {
            s->Show();
            s->onDateClickEvent = [this](CellDataInfo* d, int t) { JiChengSelClick(d, t); };
        }
        return 1;
    case 0:
        if (gm && gm->PopBoxUI()) {
            PopBoxInfo info;
            info.des = LgManager::GetLgById(368);
            info.btnTitle[0] = LgManager::GetLgById(369);
            info.btnTitle[1] = LgManager::GetLgById(28);
            info.onClickEvent = [this](int t) { return SureNewLife(t); };
            gm->PopBoxUI()->Show(info);
        }
        return 1;
    default:
        return 1;
    }
}

int FuncUI::SureNewLife(int type) {
    if (type == 0) RebornEvent(RebornType_newlife);
    return 0;
}

// Nothing is inherited yet. The pick is kept in jiChengTargetPeo for RebornEvent, and the
// inheritance screen opens for that person.
void FuncUI::JiChengSelClick(CellDataInfo* dateinfo, int) {
    jiChengTargetPeo = dynamic_cast<PeopleInfo*>(dateinfo);
    if (!PeopleInfo::IsCanUse(jiChengTargetPeo)) return;
    if (auto* s = Screen<YiChanConfigUI>(ScreenId_YiChanConfigUI)) s->Show(jiChengTargetPeo);
}

// Ends the dead player's life in one of two ways. With RebornType_jicheng the game goes on with
// the heir picked earlier; any other type draws a new random player and opens the new life screen.
void FuncUI::RebornEvent(RebornType type) {
    GameManager* gm = Gm();
    ::GameDataManager* d = Data();
    if (!gm || !d) return;
    if (type == RebornType_jicheng) {
        // Taken before ChangeSelfInfoKey further down, after which SelfInfo is expected to be the
        // heir and the old player's children could not be reached this way.
        PeopleInfo* old = d->familyM->SelfInfo;
        PeopleInfo* heir = jiChengTargetPeo;
        // Checked before anything is changed, so a missing heir leaves the game as it was.
        if (!heir) {
            eng::Log::Error("RebornEvent: no heir picked");
            return;
        }
        if (old) {
            std::vector<CellDataInfo*> children;
            old->GetChildrenList(children, true);
            for (CellDataInfo* c : children)
                if (auto* child = dynamic_cast<PeopleInfo*>(c); child && child->BaoMuType != BaoMuType_null)
                    child->BaoMuType = BaoMuType_null;
        }
        if (d->chengjiuM && d->chengjiuM->taskM) d->chengjiuM->taskM->AddTaskCount(task_jicheng);
        if (d->chengjiuM) d->chengjiuM->AddCurProcess(ChengJiu_jicheng);
        // A stop on new events left from the old life would otherwise carry over into the heir's.
        d->gameEventM->IsStopAddEvent = false;
        d->familyM->ChangeSelfInfoKey(heir);
        heir->IsFinishLearn = false;
        d->recordM->AddRecord(eng::Format(LgManager::GetLgById(224), heir->GetName(), GuanXIUI::GetPeoChengHustr(heir)),
                              0);
        // Comes after the switch and the new record, so the redraw shows the heir and the finished
        // log.
        gm->UpdateInfo();
        eng::Log::Info("RebornEvent: RebornType_jicheng");
        return;
    }
    gm->RandomPlayerInfo();
    if (auto* s = Screen<NewLifeUI>(ScreenId_NewLifeUI)) s->Show();
    eng::Log::Info("RebornEvent: RebornType_newlife");
}

bool FuncUI::IsMaskShown() const { return masktouch->ActiveSelf(); }

void FuncUI::ForgetGame() {
    // The heir belongs to the game being dropped; a kept pointer could reach a later RebornEvent,
    // whose null check would not catch it.
    jiChengTargetPeo = nullptr;
}
