#pragma once
// The birth screen: presents a newly generated life before play begins. The
// father, the mother, the brothers and sisters and the player appear one row
// at a time; then a reroll (after a rewarded video, a whole new game) and a
// confirm, which starts the game year, opens the main screen and credits the
// birth achievements.
#include <vector>

#include "ui/ScreenBase.h"

namespace eng { class Node; }
class CellDataInfo;
class PeopleInfo;
class ScroViewCell;
class ScroViewList;
struct PalyAdsInfo;

class NewLifeUI : public ScreenBase {
public:
    static constexpr float RowSeconds = 0.6f;
    static constexpr float SureSeconds = 0.3f;
    static constexpr const char* RevealId = "newlife_reveal";

    // The screen's layout (layouts/newlife.xml), already loaded; may be null.
    explicit NewLifeUI(eng::Node* root);
    ~NewLifeUI() override;
    NewLifeUI(const NewLifeUI&) = delete;
    NewLifeUI& operator=(const NewLifeUI&) = delete;

    ScroViewList* dateScroList = nullptr;
    PeopleInfo* selDateInfo = nullptr;
    std::vector<CellDataInfo*> showpeolist;
    eng::Node* sureNode = nullptr;
    eng::Node* randomNode = nullptr;

    void Init() override;
    void Show() override;
    void ForgetGame() override;

    void UpdateInfo(bool isreset);
    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    void DateCellClick(CellDataInfo* dateInfo, int type);
    void PlayAnimation();
    void AgainRandomClick();
    void PlayAdsCallBack(PalyAdsInfo info);
    void SureClick();

    // Rows shown by the running reveal, and whether the buttons are shown.
    int RevealedCount() const { return revealed_; }
    bool IsSureShown() const;
    bool IsRandomShown() const;

private:
    void ShowRows(const std::vector<CellDataInfo*>& list, int count);
    void SetSure(bool on);
    void SetRandom(bool on);

    int revealed_ = 0;
};
