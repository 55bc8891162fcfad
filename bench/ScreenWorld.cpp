/*
 * Sets up a game in a scratch data folder under a virtual clock, then plays it forward frame by
 * frame until it holds a grown world to draw. The constructor does all the playing; later calls
 * add frames or fit the renderer. Clock, scheduler, settings and random generator are process-wide
 * state, so the constructor puts them in order before the life begins.
 */
#include "ScreenWorld.h"

#include <vector>

#include "core/GameDataManager.h"
#include "core/PopBoxInfo.h"
#include "core/ScreenRegistry.h"
#include "core/TurnBased.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/render/Font.h"
#include "people/FamilyManager.h"
#include "people/PeoPleListUI.h"
#include "people/PeopleInfo.h"
#include "people/PeopleManager.h"
#include "support/YearChores.h"
#include "ui/FuncUI.h"
#include "ui/PopBoxUI.h"

ScreenWorld& ScreenWorld::Get() {
    static ScreenWorld world;
    return world;
}

ScreenWorld::ScreenWorld() {
    eng::Log::SetQuiet(true);
    eng::Files::SetDataFolder(folder_.Path());
    eng::Settings s = eng::Settings::Defaults();
    s.dataFolder = folder_.Path();
    s.dateServers = {"http://127.0.0.1:9/"};  // never asked: the loading screen is left out
    eng::Settings::Set(s);
    eng::Prefs::Reload();
    eng::Scheduler::Clear();
    eng::Clock::UseVirtual(true);
    canvas_.MakeMain();
    game_ = std::make_unique<GameStart>(canvas_);
    game_->Start(false);
    // Seeded after Start, so numbers drawn while the scene is built do not shift the life that
    // follows.
    eng::Random::InitState(20261229);
    Root().RandomPlayerInfo();
    Root().BeginGame();
    Frames(2);
    // The counter moves on only after a finished year that the player survived: a life ending in
    // its 13th year leaves years_ at 12, and ready_ false.
    for (years_ = 0; years_ < 20; ++years_)
        if (!RunYear() || !PeopleInfo::IsCanUse(Player())) break;
    ready_ = years_ == 20;
    // Sixty children for the relatives' home list.
    PeopleManager* pm = Data()->PeopleM();
    PeopleInfo* self = Player();
    for (int i = 0; i < 60 && ready_; ++i) {
        PeopleInfo* c = pm->GeneralPeopleInfo(true);
        c->Sex = i % 2 == 1;
        // Births lie five days apart, from 1 to 296 days ago, so all sixty are under one 360-day
        // year old.
        c->dateofBirth = Data()->Day - 1 - i * 5;
        c->DateOfYuJiDead = Data()->Day + 90 * 360;
        if (self->Sex) c->SetMother(self);
        else c->SetFather(self);
        self->AddChildren(c);
    }
    Frames(600);  // ten seconds: the last toasts gone
}

// The game is torn down before the scheduler is cleared, so that anything scheduled during the
// teardown is dropped too.
ScreenWorld::~ScreenWorld() {
    renderer_.reset();
    game_.reset();
    eng::Scheduler::Clear();
    eng::Clock::UseVirtual(false);
}

GameDataManager* ScreenWorld::Data() { return GameManager::GameDataManager(); }
PeopleInfo* ScreenWorld::Player() { return Data()->familyM->SelfInfo; }

void ScreenWorld::Frame() {
    eng::Clock::Advance(1.0 / 60);
    eng::FrameLoop::RunFrame();
    canvas_.Update(1.0f / 60);
}

// Presses the next-year button and runs frames, answering boxes, until the turn ends. The cap of
// 4000 frames, about 67 seconds of virtual time, makes a stuck year return false instead of
// hanging.
bool ScreenWorld::RunYear() {
    FuncUI* func = game_->Func();
    func->NextYearClick();
    int press = 0;
    for (int i = 0; i < 4000 && Root().TurnBased()->isBegin; ++i) {
        Frame();
        testsupport::AnswerYearChores(Root(), press);
    }
    return !Root().TurnBased()->isBegin;
}

// The renderer is kept while the size stays the same. Another size replaces it, which ends the
// life of the pointer returned earlier, and two frames run so the layout settles at the new size.
eng::SdlRenderer* ScreenWorld::At(int width, int height) {
    std::string err;
    if (!eng::Fonts::Init(&err)) return nullptr;
    if (!renderer_ || renderer_->Width() != width || renderer_->Height() != height) {
        renderer_ = eng::SdlRenderer::Offscreen(width, height);
        canvas_.SetScreenSize(width, height);
        Frames(2);
    }
    return renderer_.get();
}
