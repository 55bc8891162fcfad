#pragma once
// The adoption screen: seven conditions, grey when the player meets them and
// red when not; while all are met an attempt costs stamina and finds a small
// child four times in ten, whom the player may view, adopt or turn down.
#include <array>
#include <cstdint>
#include <string>

#include "ui/ScreenBase.h"

namespace eng { class Text; }
class PeopleInfo;

class AdpotUI : public ScreenBase {
public:
    static constexpr int kConditionCount = 7;
    static constexpr int kNeedTili = 20;
    // root: the loaded layout adpot.xml.
    explicit AdpotUI(eng::Node* root);

    // Forgets the last child on offer, redraws and shows the stamina bar.
    void Show() override;
    void ForgetGame() override;
    // Re-evaluates the conditions and redraws the two texts.
    void UpdateInfo();
    // The adopt button.
    void AdpotClick();
    // A new inactive child of 0..2 years in childpeo.
    void InitChild();
    // The offer box: 0 view, 1 adopt, any other turn down.
    int AppotBoxClick(int button);
    int CommonBoxClick(int button);
    static int GetNeedTili() { return kNeedTili; }
    // The income condition: wages and industries of a year above 999,999.
    static bool IncomeMet(int64_t yearIncome) { return yearIncome > 999999; }

    eng::Text* adpotttermstext = nullptr;
    eng::Text* costtilitext = nullptr;
    PeopleInfo* childpeo = nullptr;
    std::array<bool, kConditionCount> isok{true, true, true, true, true, true, true};
    // The texts last drawn.
    std::string termsStr;
    std::string costStr;
};
