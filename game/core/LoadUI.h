#pragma once
// The loading screen: the first screen of the game. It waits for the network
// date (the game cannot start without one; a failed round of requests brings
// a retry box), runs its bar from 0 to 100 at one point per frame, and then
// shows the start button, which opens the saved game or starts a new one.
#include <memory>
#include <string>

#include "ui/ScreenBase.h"
#include "core/NetWorkTime.h"
#include "core/ScreenInterfaces.h"

namespace eng { class Node; class Text; class Slider; }

enum LoadState : int {
    LoadState_ready = 0,   // waiting for the date; start button hidden, bar at 0
    LoadState_ing = 1,     // the date has arrived; the bar advances every frame
    LoadState_finish = 2,  // bar at 100; start button shown
};

class LoadUI : public ScreenBase, public ILoadScreen {
public:
    // The screen's layout (layouts/load.xml), already loaded; may be null.
    explicit LoadUI(eng::Node* root);
    ~LoadUI() override;
    LoadUI(const LoadUI&) = delete;
    LoadUI& operator=(const LoadUI&) = delete;

    eng::Node* startgamebtn = nullptr;
    eng::Text* processText = nullptr;
    eng::Slider* loadbar = nullptr;
    eng::Text* versointext = nullptr;
    eng::Text* logtext = nullptr;
    LoadState loadsate = LoadState_ready;
    int curprocess = 0;

    void Init() override {}
    void Show() override;

    void SetLoadState(LoadState state);
    void SetProcess(int v);
    void HandleData();
    void GetTimeResult(TimeState state);
    void FinishHandleData();
    // One frame later: the error line and the retry box.
    void GetDataError();
    int GetDataErrorBoxClick(int type);
    void StartGameClick();
    void InitFCM() {}
    void EndFCM() override {}
    // One frame later: appends to the diagnostic line.
    void FinishInitSdk(int code);
    // The frame step (the frame loop calls it).
    void Update();

    // The texts as shown.
    const std::string& ProcessStr() const;
    bool IsStartShown() const;

private:
    int frameToken_ = 0;
    // Delayed routines find nobody once the screen is gone.
    std::shared_ptr<LoadUI*> self_ = std::make_shared<LoadUI*>(this);
};
