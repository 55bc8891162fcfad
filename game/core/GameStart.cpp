#include "core/GameStart.h"

#include "ads/AdsManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LoadUI.h"
#include "core/MusicManager.h"
#include "core/NewLifeUI.h"
#include "core/ScreenTable.h"
#include "engine/App.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "ui/FlyUI.h"
#include "ui/FuncUI.h"
#include "ui/LayoutWidgets.h"
#include "ui/LogUI.h"
#include "ui/PopBoxUI.h"
#include "ui/SetUI.h"
#include "ui/ShopingUI.h"

GameStart::GameStart(eng::Canvas& canvas) {
    LayoutWidgets::Register();
    music_ = std::make_unique<MusicManager>();
    gm_ = std::make_unique<GameManager>(Metrics(canvas));
    saferect_ = canvas.Root()->AddChild("saferect");
    saferect_->sizeDelta = {0, 0};
    saferect_->anchoredPosition = {0, 0};
    ApplyScreenFit(canvas);
    // A resized window is fitted again by the same rule.
    canvas_ = &canvas;
    canvas.onScreenSizeChanged = [this] {
        gm_->HandleScreenInfo(Metrics(*canvas_));
        ApplyScreenFit(*canvas_);
    };

    // Every screen of the table on its layout, in table order; each brings
    // itself to the front when it is shown.
    for (const ScreenRow& row : ScreenRows()) {
        if (!row.make) continue;
        gm_->RegisterScreen(row.id, row.make(saferect_));
    }
    // The message box over the screens, the toast over the box.
    if (!gm_->popboxui->BindNode(eng::LoadLayout(FindScreenRow(ScreenId_PopBoxUI)->layoutName, saferect_)))
        eng::Log::Error("popbox layout lacks the parts of the message box");
    if (!gm_->logui->BindNode(eng::LoadLayout(FindScreenRow(ScreenId_LogUI)->layoutName, saferect_)))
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

    load_ = gm_->GetScreen<LoadUI>(ScreenId_LoadUI);
    func_ = gm_->GetScreen<FuncUI>(ScreenId_FuncUI);
    newlife_ = gm_->GetScreen<NewLifeUI>(ScreenId_NewLifeUI);
    set_ = gm_->GetScreen<SetUI>(ScreenId_SetUI);
    shop_ = gm_->GetScreen<ShopingUI>(ScreenId_ShopingUI);
    fly_ = gm_->GetScreen<FlyUI>(ScreenId_FlyUI);
    gm_->InitScreens();

    ads_ = std::make_unique<AdsManager>();
}

ScreenMetrics GameStart::Metrics(const eng::Canvas& canvas) {
    ScreenMetrics screen;
    screen.width = canvas.ScreenWidth();
    screen.height = canvas.ScreenHeight();
    eng::Rect safe = canvas.SafeArea();
    screen.safeYMin = safe.yMin();
    screen.safeYMax = safe.yMax();
    return screen;
}

void GameStart::ApplyScreenFit(eng::Canvas& canvas) {
    const ScreenFit& fit = gm_->GetScreenFit();
    canvas.SetMatch(fit.matchWidthOrHeight);
    saferect_->SetAnchors({fit.saferectMinX, fit.saferectMinY}, {fit.saferectMaxX, fit.saferectMaxY});
}

GameStart::~GameStart() {
    if (canvas_) canvas_->onScreenSizeChanged = nullptr;
    // The ad service goes before the scene root it calls.
    ads_.reset();
    gm_.reset();
    music_.reset();
}

void GameStart::Start(bool showLoading) {
    ads_->Start();
    if (showLoading) gm_->Start();
}

int GameStart::RunGame(int argc, char** argv, const std::function<void(GameStart&)>& openInstead) {
    // Diagnostics go to lifegame.log in the data folder as well as stderr.
    eng::Log::OpenDefaultFile();
    // Saves cut short by a crash or a kill leave temporary files behind.
    GameDataManager::RemoveStaleTemporaryFiles();
    eng::App app;
    eng::App::Options window;
    window.title = "人生模拟";
    if (!app.Init(argc, argv, window)) return 1;
    std::unique_ptr<GameStart> game;
    try {
        game = std::make_unique<GameStart>(app.GetCanvas());
        game->Start(!openInstead);
        if (openInstead) openInstead(*game);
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

int RunGame(int argc, char** argv, const std::function<void(GameStart&)>& openInstead) {
    return GameStart::RunGame(argc, argv, openInstead);
}
