#pragma once
// The stamina bar: a small panel over the screens that shows the family's
// stamina, spends it for the player's actions and offers the once-a-year
// refill by rewarded video when stamina runs short or when the player taps
// the bar's add button.
#include <string>

#include "ui/ScreenBase.h"
#include "core/ScreenInterfaces.h"

namespace eng { class Node; class Text; }
struct PalyAdsInfo;

class FlyUI : public ScreenBase, public IStaminaBar {
public:
    // The panel's layout (layouts/fly.xml), already loaded; may be null.
    explicit FlyUI(eng::Node* root);

    eng::Text* litiText = nullptr;
    eng::Node* testsaferect = nullptr;

    void Init() override;
    void Show() override;

    void UpdateInfo() override;
    // Spends |costtili| when there is enough; otherwise offers the refill
    // (with istips) and answers false.
    bool TiLiIsEngouth(int costtili, bool istips) override;
    // Offers the refill: type 0 from the add button, any other from a shortage.
    void AddTiliClick(int type);
    int AddTiLiBoxClick(int index);
    void AddTiLiPlayAdsCallBack(PalyAdsInfo info);

    // The shown text.
    const std::string& LitiStr() const;

};
