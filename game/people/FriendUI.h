#pragma once
// The friends and lovers screen: the player's lovers, then the plain friends,
// and what the player can do with one of them: five outings that raise the
// affection, a confession, a proposal, a break-up, ending contact.
#include <vector>

#include "ui/ScreenBase.h"
#include "people/PeopleInfo.h"
#include "people/PlayInfo.h"

class ScroViewCell;
class ScroViewList;

class FriendUI : public ScreenBase {
public:
    // root: the loaded layout friend.xml.
    explicit FriendUI(eng::Node* root);

    void Init() override;
    // Opens refreshed, with the stamina bar.
    void Show() override;
    void ForgetGame() override;

    ScroViewList* dateScroList = nullptr;
    PeopleInfo* selDateInfo = nullptr;
    std::vector<PlayType> curHudongList;

    void UpdateInfo();
    // The list last shown.
    const std::vector<CellDataInfo*>& ShownList() const { return shownList_; }
    // Appends the player's lovers (PeoPleGuanXi_qinglv) or plain friends, stamped.
    static void GetPeoList(PeoPleGuanXi guanXi, std::vector<CellDataInfo*>& datelist);
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    void DateCellClick(CellDataInfo* dataInfo, int index);

    // The action's row; its name is the button caption ("逛街 (体力18)").
    static PlayInfo GetHuDongInfo(PlayType type);
    // The actions offered for a friend or lover of the player, in button order.
    static std::vector<PlayType> MenuFor(const PeopleInfo* person, const PeopleInfo* player);
    int CellBoxCommonHandle(int button);
    // Runs one paid action: 0 closes the box, 1 keeps it (a new box replaced it).
    int HuDongEvent(PlayType type);
    int SureJieHunEvent(int button);
    int CommonBoxClick(int button);
    int DeadBoxClick(int button);

private:
    int Outing(PlayType type);
    int Confess();
    int Propose();
    int BreakUp();
    int EndContact();
    void ShowResult(const std::string& title, const std::string& des);

    std::vector<CellDataInfo*> shownList_;
};
