#pragma once
// A seeded random playthrough of the whole game ("monkey"): from a seed, the
// headless game on a loopback date server is played year after year by random
// choices: next year, a random button of every box, random visible and active
// buttons and toggles of whatever screen is up (tiles, lists, back buttons),
// random names typed into shown inputs, stand-in videos that fail, end early
// or play out, and through death into an heir or a new life. After every year:
// the year ended within a bound of frames, the person invariants hold, and
// save - open - save gives the same bytes. A failure names the seed and the
// last 50 actions, so that it can be replayed with that seed.
//
//   testsupport::MonkeyPlay m(1234);
//   testsupport::MonkeyPlay::Result r = m.Run(60);
//   EXPECT_TRUE(r.ok) << r.failure;
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonData.h"
#include "core/ScreenRegistry.h"
#include "engine/Random.h"
#include "engine/ads/RewardVideoSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Node.h"
#include "engine/ui/Toggle.h"
#include "support/PersonInvariants.h"
#include "ui/ShellTestEnv.h"

namespace testsupport {

class MonkeyPlay {
public:
    struct Result {
        bool ok = true;
        std::string failure;  // the broken rule, the seed and the last actions
        int years = 0;        // years completed
        int lives = 1;        // lives begun (new lives, not heirs)
        int heirs = 0;
        int actions = 0;
    };

    // Frames a year may take, boxes and screens included.
    static constexpr int kYearFrames = 6000;

    // LIFE_MONKEY_TRACE=1 prints every action as it is taken.
    explicit MonkeyPlay(uint32_t seed)
        : seed_(seed), rng_(static_cast<int32_t>(seed)), trace_(std::getenv("LIFE_MONKEY_TRACE") != nullptr) {}

    ~MonkeyPlay() {
        env_.reset();
        CommonData::ClearFixedClockSeed();
        eng::ads::RewardVideoSdk::SetFaults({});
    }
    MonkeyPlay(const MonkeyPlay&) = delete;
    MonkeyPlay& operator=(const MonkeyPlay&) = delete;

    Result Run(int years) {
        env_ = std::make_unique<ShellTestEnv>(std::vector<std::string>{"900000001", "900000002"});
        if (!env_->WaitForStart()) return Fail("the loading screen did not offer its start button");
        // Seeded once the date has come (the loading screen waits in real
        // time), so that the same seed plays the same life.
        eng::Random::InitState(static_cast<int32_t>(seed_));
        // The game reseeds from the clock at each new game: from the seed here.
        CommonData::FixClockSeedForTests(static_cast<int32_t>(seed_ % 100000000));
        Note("start");
        if (!Drv().Click("saferect/loadui/startgamebtn") ||
            !env_->FramesUntil([this] { return env_->Birth()->IsSureShown(); }) ||
            !Drv().Click("saferect/newlifeui/sureNode"))
            return Fail("the main screen of the first life did not come up");
        Drv().Frames(2);
        while (result_.ok && result_.years < years) {
            RandomFaults();
            int idle = rng_.Range(0, 12);
            for (int i = 0; i < idle && result_.ok; ++i) IdleAction();
            if (!result_.ok) break;
            BackToMainScreen();
            if (Player() && Player()->IsDead()) {
                Reborn();
                continue;
            }
            PlayYear();
        }
        env_.reset();
        return result_;
    }

private:
    PeopleInfo* Player() { return env_->Player(); }
    GameManager& Root() { return env_->Root(); }
    eng::TestDriver& Drv() { return env_->T(); }

    void Note(const std::string& what) {
        ++result_.actions;
        GameDataManager* d = env_ ? env_->Data() : nullptr;
        actions_.push_back("y" + std::to_string(result_.years) + " d" + std::to_string(d ? d->Day : 0) + " " + what);
        if (trace_) std::fprintf(stderr, "monkey %u: %s\n", seed_, actions_.back().c_str());
        if (actions_.size() > 50) actions_.pop_front();
    }

    Result Fail(const std::string& what) {
        result_.ok = false;
        std::string s = "monkey seed " + std::to_string(seed_) + " after " + std::to_string(result_.years) +
                        " years: " + what + "\nlast actions:\n";
        for (const std::string& a : actions_) s += "  " + a + "\n";
        result_.failure = s;
        return result_;
    }

    // The path TestDriver::Find reads: names from the root's children down.
    static std::string PathOf(eng::Node* n, eng::Node* root) {
        std::string p;
        for (; n && n != root; n = n->Parent()) p = n->Name() + (p.empty() ? "" : "/" + p);
        return p;
    }

    // Every control a finger could press now.
    template <class W>
    std::vector<W*> Visible() {
        std::vector<W*> all, out;
        Drv().Root()->GetComponentsInChildren<W>(all);
        for (W* c : all)
            if (c->IsInteractable()) out.push_back(c);
        return out;
    }

    template <class W>
    void ClickWidget(W* w, const char* kind) {
        eng::Node* n = w->node();
        std::string label = PathOf(n, Drv().Root());
        Note(std::string(kind) + " " + label);
        Drv().ClickAt(Drv().GetCanvas().CanvasToScreen(n->WorldRect().center()));
        Drv().Frames(1);
    }

    void RandomFaults() {
        eng::ads::RewardVideoSdk::Faults f;
        int k = rng_.Range(0, 10);
        f.loadError = k == 0;
        f.showFailed = k == 1;
        f.videoError = k == 2;
        f.rewardNotVerified = k == 3;
        f.neverCache = k == 4;
        f.loadDelay = 0.1f;
        f.videoSeconds = 1.0f;
        eng::ads::RewardVideoSdk::SetFaults(f);
    }

    std::string RandomName() {
        static const char* parts[] = {"张", "伟", "芳", "李", "娜", "a", "Z", "9", " ", "😀", "王小明", "欧阳",
                                      "<b>", "&amp;", "\"", "丫丫丫丫丫丫丫丫丫丫丫丫"};
        std::string s;
        int n = rng_.Range(0, 6);
        for (int i = 0; i < n; ++i) s += parts[rng_.Range(0, static_cast<int32_t>(std::size(parts)))];
        return s;
    }

    // One thing a player might do on whatever screen is up.
    void IdleAction() {
        if (eng::ads::RewardVideoSdk::IsShowing()) {
            if (rng_.Range(0, 3) == 0) {
                Note("close the video early");
                eng::ads::RewardVideoSdk::PressClose();
            } else {
                Note("watch the video");
                Drv().Seconds(1.2);
                eng::ads::RewardVideoSdk::PressClose();
            }
            Drv().Frames(2);
            return;
        }
        if (BoxOnTop() && rng_.Range(0, 2) == 0) {
            AnswerBox();
            return;
        }
        int what = rng_.Range(0, 10);
        if (what == 0) {
            auto inputs = Visible<eng::InputField>();
            if (!inputs.empty()) {
                eng::InputField* in = inputs[static_cast<size_t>(rng_.Range(0, static_cast<int32_t>(inputs.size())))];
                std::string name = RandomName();
                std::string path = PathOf(in->node(), Drv().Root());
                Note("type \"" + name + "\" into " + path);
                Drv().SetInput(path, name);
                Drv().Frames(1);
                return;
            }
        }
        if (what == 1) {
            auto toggles = Visible<eng::Toggle>();
            if (!toggles.empty()) {
                ClickWidget(toggles[static_cast<size_t>(rng_.Range(0, static_cast<int32_t>(toggles.size())))], "toggle");
                return;
            }
        }
        auto buttons = Visible<eng::Button>();
        if (buttons.empty()) {
            Note("wait");
            Drv().Frames(5);
            return;
        }
        ClickWidget(buttons[static_cast<size_t>(rng_.Range(0, static_cast<int32_t>(buttons.size())))], "press");
        Drv().Frames(rng_.Range(1, 20));
    }

    // The box is answered only where a player could reach it: no screen shown
    // after it lies over it (a mini-game opens over the notice that started
    // it, the person picker over the box that asked for it).
    bool BoxOnTop() {
        PopBoxUI* box = env_->Box();
        if (!box->IsShowIng()) return false;
        eng::Node* boxRoot = box->Root();
        for (int id = 0; id < ScreenId_count; ++id) {
            auto* s = Root().GetScreen<ScreenBase>(static_cast<ScreenId>(id));
            if (!s || s == box || !s->IsShowIng()) continue;
            eng::Node* r = s->Root();
            if (r && r->Parent() == boxRoot->Parent() && r->SiblingIndex() > boxRoot->SiblingIndex()) return false;
        }
        return true;
    }

    void AnswerBox() {
        std::vector<int> shown;
        for (int k = 0; k < PopBoxInfo::btnSize; ++k)
            if (env_->Box()->funcBtn[k].active) shown.push_back(k);
        if (shown.empty()) {
            Note("box without buttons: wait");
            Drv().Frames(10);
            return;
        }
        int k = shown[static_cast<size_t>(rng_.Range(0, static_cast<int32_t>(shown.size())))];
        Note("box \"" + env_->Box()->destext.substr(0, 60) + "\" button " + std::to_string(k) + " " +
             env_->Box()->funcBtn[k].text);
        env_->Box()->BtnClickEvent(k);
        Drv().Frames(1);
    }

    // What a player does to get back to the main screen: the video closed,
    // the box answered, every other screen closed with its back button.
    void BackToMainScreen() {
        for (int round = 0; round < 20; ++round) {
            bool any = false;
            if (eng::ads::RewardVideoSdk::IsShowing()) {
                eng::ads::RewardVideoSdk::PressClose();
                any = true;
            }
            for (int id = 0; id < ScreenId_count; ++id) {
                if (id == ScreenId_FuncUI || id == ScreenId_FlyUI || id == ScreenId_PopBoxUI || id == ScreenId_LogUI)
                    continue;
                auto* s = Root().GetScreen<IShowingScreen>(static_cast<ScreenId>(id));
                if (s && s->IsShowIng()) {
                    Note("close screen " + std::to_string(id));
                    Root().GetScreen(static_cast<ScreenId>(id))->Hide();
                    any = true;
                }
            }
            if (env_->Box()->IsShowIng()) {
                AnswerBox();
                any = true;
            }
            Drv().Frames(2);
            if (!any) return;
        }
    }

    void Reborn() {
        Note("the player is dead: reborn");
        env_->Func()->RebornClick();
        Drv().Frames(1);
        // A few random steps (the box offers an heir or a new life).
        for (int i = 0; i < 8 && Player() && Player()->IsDead(); ++i) IdleAction();
        if (Player() && !Player()->IsDead() && !env_->Birth()->IsShowIng()) {
            ++result_.heirs;
            BackToMainScreen();
            return;
        }
        BackToMainScreen();
        if (!env_->Birth()->IsShowIng()) {
            Note("new life");
            env_->Func()->RebornEvent(RebornType_newlife);
        }
        if (!env_->FramesUntil([this] { return env_->Birth()->IsSureShown(); }, 10.0)) {
            Fail("the birth screen of a new life did not offer its confirm button");
            return;
        }
        Note("confirm the new life");
        if (!Drv().Click("saferect/newlifeui/sureNode")) {
            Fail("the new life's confirm button could not be pressed");
            return;
        }
        Drv().Frames(2);
        ++result_.lives;
    }

    void PlayYear() {
        GameDataManager* d = env_->Data();
        const int day = d->Day;
        Note("next year");
        env_->Func()->NextYearClick();
        int frames = 0;
        for (; frames < kYearFrames && Root().TurnBased()->isBegin; ++frames) {
            Drv().Frames(1);
            if (eng::ads::RewardVideoSdk::IsShowing() || rng_.Range(0, 40) == 0) {
                IdleAction();
                continue;
            }
            if (BoxOnTop()) {
                AnswerBox();
                continue;
            }
            if (env_->Box()->IsShowIng()) {
                // A screen over the box (a mini-game) is played first.
                IdleAction();
                continue;
            }
            for (ScreenId id : {ScreenId_KaoShiUI, ScreenId_ChengJiDanUI, ScreenId_PeoPleListUI}) {
                auto* s = Root().GetScreen<IShowingScreen>(id);
                if (s && s->IsShowIng()) {
                    if (rng_.Range(0, 3) == 0) {
                        IdleAction();
                    } else {
                        Note("close screen " + std::to_string(id));
                        Root().GetScreen(id)->Hide();
                    }
                }
            }
        }
        if (Root().TurnBased()->isBegin) {
            Fail("the year did not end within " + std::to_string(kYearFrames) + " frames (day " +
                 std::to_string(d->Day) + ")");
            return;
        }
        if (d->Day == day) {
            // Refused (a screen in the way, a tip box): not a year.
            if (++refused_ > 50) Fail("the next year could not be started 50 times in a row");
            return;
        }
        refused_ = 0;
        ++result_.years;
        CheckYearEnd();
    }

    void CheckYearEnd() {
        GameDataManager* d = env_->Data();
        std::string err = CheckPersonInvariants(*d->peopleM, *d->familyM, [](int) { return false; });
        if (!err.empty()) {
            Fail("person invariant: " + err);
            return;
        }
        if (d->IsNewLifePending()) return;
        std::string first = d->BuildFileText();
        if (!d->SaveFile()) {
            Fail("the year-end save failed");
            return;
        }
        std::string second;
        int r = 0;
        {
            // A second game reads the file (the running game stays as it is).
            GameManager other;
            r = GameManager::GameDataManager()->OpenGameFile();
            if (r == 0) second = GameManager::GameDataManager()->BuildFileText();
        }
        if (r != 0) {
            Fail("the game's own save was refused (" + std::to_string(r) + ")");
            return;
        }
        if (second != first) Fail("save - open - save changed the file");
    }

    uint32_t seed_;
    eng::RandomGen rng_;
    std::unique_ptr<ShellTestEnv> env_;
    std::deque<std::string> actions_;
    Result result_;
    int refused_ = 0;
    bool trace_ = false;
};

}  // namespace testsupport
