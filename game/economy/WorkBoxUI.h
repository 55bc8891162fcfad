#pragma once
// The job card of one person: name and kinship, the job, seniority, hours,
// wage, the boss's favour and the promotion terms as that person meets them.
// Its help button opens the person's improvement courses.
#include "ui/ScreenBase.h"

namespace eng { class Text; }
class PeopleInfo;

class WorkBoxUI : public ScreenBase {
public:
    static constexpr const char* LayoutFile = "workbox";

    // The card's layout (layouts/workbox.xml), already loaded; may be null.
    explicit WorkBoxUI(eng::Node* root);

    // The person shown; none shows the player.
    PeopleInfo* targetPeo = nullptr;
    // Run with 0 when the card closes; set by the opener after Show.
    CommonClickDelegate onCloseEvent;

    eng::Text* targetnametext = nullptr;
    eng::Text* chenghutext = nullptr;
    eng::Text* worknameText = nullptr;
    eng::Text* entryTimeText = nullptr;
    eng::Text* workTimeText = nullptr;
    eng::Text* wagesText = nullptr;
    eng::Text* termsText = nullptr;
    eng::Text* bosscoftext = nullptr;

    void Show() override;
    void ForgetGame() override;
    void Show(PeopleInfo* peo);
    void UpdateInfo();
    void HelpClick();
    void HelpCallBack(int type);
    void BackClick() override;
};
