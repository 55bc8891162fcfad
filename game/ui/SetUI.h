#pragma once
// The settings screen: the game's version, the music and button-sound
// switches, saving on demand, ending the current life early after a rewarded
// video, and how to join the game's community group.
#include "ui/ScreenBase.h"

namespace eng { class Node; class Text; class Toggle; }
struct PalyAdsInfo;

class SetUI : public ScreenBase {
public:
    // The screen's layout (layouts/set.xml), already loaded; may be null.
    explicit SetUI(eng::Node* root);

    eng::Node* qqnode = nullptr;
    eng::Node* scorenode = nullptr;
    eng::Text* versionText = nullptr;
    eng::Node* versionTipsText = nullptr;
    eng::Toggle* bgmTog = nullptr;
    eng::Toggle* btnTog = nullptr;

    void Init() override;
    void Show() override;

    void UpdateInfo(bool b);
    // Bound to both switches: 0 the music, any other the button sounds.
    void SoundSetClick(int type);
    void SaveCLick();
    void EndLifeClick();
    int XunWenIsEndBoxCLick(int index);
    void PlayAds_End(PalyAdsInfo palyAdsInfo);
    void BackClick() override;
    // The rating hook of the next-year button; answers false.
    static bool HaoPingEvent() { return false; }
    void AddScoreClick();
    void VersionClick() {}

private:
    // The switches' state is being set from the preferences (no click).
    bool updating_ = false;
};
