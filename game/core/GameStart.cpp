#include "core/GameStart.h"

#include "ads/AdsManager.h"
#include "core/GameManager.h"
#include "core/LoadUI.h"
#include "core/MusicManager.h"
#include "core/NewLifeUI.h"
#include "economy/ScreenPlaceholder.h"
#include "engine/App.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "engine/ui/Widgets.h"
#include "people/ChengHuUI.h"
#include "ui/FlyUI.h"
#include "ui/FuncUI.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "ui/SetUI.h"
#include "ui/ShopingUI.h"

GameStart::GameStart(eng::Canvas& canvas) {
    music_ = std::make_unique<MusicManager>();
    ScreenMetrics screen;
    screen.width = canvas.ScreenWidth();
    screen.height = canvas.ScreenHeight();
    eng::Rect safe = canvas.SafeArea();
    screen.safeYMin = safe.yMin();
    screen.safeYMax = safe.yMax();
    gm_ = std::make_unique<GameManager>(screen);
    const ScreenFit& fit = gm_->GetScreenFit();
    canvas.SetMatch(fit.matchWidthOrHeight);

    saferect_ = canvas.Root()->AddChild("saferect");
    saferect_->SetAnchors({fit.saferectMinX, fit.saferectMinY}, {fit.saferectMaxX, fit.saferectMaxY});
    saferect_->sizeDelta = {0, 0};
    saferect_->anchoredPosition = {0, 0};

    // The screens' nodes, back to front; each screen brings itself to the
    // front when it is shown.
    auto load = std::make_unique<LoadUI>(eng::LoadLayout("load", saferect_));
    auto func = std::make_unique<FuncUI>(eng::LoadLayout("func", saferect_));
    auto newlife = std::make_unique<NewLifeUI>(eng::LoadLayout("newlife", saferect_));
    auto set = std::make_unique<SetUI>(eng::LoadLayout("set", saferect_));
    auto shop = std::make_unique<ShopingUI>(eng::LoadLayout("shop", saferect_));
    ScreenPlaceholder::RegisterAll(*gm_, saferect_);
    auto fly = std::make_unique<FlyUI>(eng::LoadLayout("fly", saferect_));
    // The message box over the screens, the toast over the box.
    if (!gm_->popboxui->BindNode(eng::LoadLayout("popbox", saferect_)))
        eng::Log::Error("popbox layout lacks the parts of the message box");
    if (!gm_->logui->BindNode(eng::LoadLayout("log", saferect_)))
        eng::Log::Error("log layout lacks the text of the toast");

    // The two timing texts (last save, last year end), small in the bottom
    // left corner over every screen; they take no touches.
    eng::Node* diag = canvas.Root()->AddChild("timingtexts");
    diag->SetAnchors({0, 0}, {1, 0});
    diag->pivot = {0, 0};
    diag->sizeDelta = {0, 64};
    diag->anchoredPosition = {0, 0};
    eng::Text* timing[2] = {};
    for (int i = 0; i < 2; ++i) {
        eng::Node* n = diag->AddChild(i == 0 ? "savefiletimetext" : "updategametimetext");
        n->SetAnchors({i * 0.5f, 0}, {i * 0.5f + 0.5f, 1});
        n->sizeDelta = {-24, 0};
        n->anchoredPosition = {0, 0};
        eng::Text* t = n->AddComponent<eng::Text>();
        t->fontSize = 22;
        t->color = eng::Color(120, 120, 120, 200);
        t->alignment = eng::TextAnchor::LowerLeft;
        t->raycastTarget = false;
        timing[i] = t;
    }
    gm_->BindTimingTexts(timing[0], timing[1]);

    load_ = load.get();
    func_ = func.get();
    newlife_ = newlife.get();
    set_ = set.get();
    shop_ = shop.get();
    fly_ = fly.get();
    gm_->RegisterScreen(ScreenId_LoadUI, std::move(load));
    gm_->RegisterScreen(ScreenId_FuncUI, std::move(func));
    gm_->RegisterScreen(ScreenId_ChengHuUI, std::make_unique<ChengHuUI>());
    gm_->RegisterScreen(ScreenId_SetUI, std::move(set));
    gm_->RegisterScreen(ScreenId_FlyUI, std::move(fly));
    gm_->RegisterScreen(ScreenId_ShopingUI, std::move(shop));
    gm_->RegisterScreen(ScreenId_NewLifeUI, std::move(newlife));
    gm_->InitScreens();

    ads_ = std::make_unique<AdsManager>();
}

GameStart::~GameStart() {
    // The ad service goes before the scene root it calls.
    ads_.reset();
    gm_.reset();
    music_.reset();
}

void GameStart::Start() {
    ads_->Start();
    gm_->Start();
}

int GameStart::RunGame(int argc, char** argv) {
    // Diagnostics go to lifegame.log in the data folder as well as stderr.
    eng::Log::OpenDefaultFile();
    eng::App app;
    if (!app.Init(argc, argv)) return 1;
    std::unique_ptr<GameStart> game;
    try {
        game = std::make_unique<GameStart>(app.GetCanvas());
        game->Start();
    } catch (const eng::LayoutError& e) {
        game.reset();
        return app.Fail(e.what());
    }
    int rc = app.Run();
    // Date requests still in flight are dropped before the game goes.
    eng::Http::CancelAll();
    game.reset();
    return rc;
}

int RunGame(int argc, char** argv) { return GameStart::RunGame(argc, argv); }
