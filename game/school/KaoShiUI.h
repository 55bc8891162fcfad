#pragma once
// The exam paper: a title, the subject, the questions with four options
// each, and the answered count. The player picks one option per question
// (a second tap on the chosen one clears it), may have the game pick at
// random or, after a rewarded video, pick every right option, and hands the
// paper in. A confirmed hand-in tells the caller the number of right answers,
// once: the caller's callback is released before it is called, so a paper
// reopened from the main screen and handed in again only hides.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ScreenInterfaces.h"
#include "ui/ScreenBase.h"

namespace eng { class Node; class Text; }
class CellDataInfo;
class KaoShiInfo;
class SchoolInfo;
class ScroViewCell;
class ScroViewList;
struct PalyAdsInfo;

// The hand-in callback: given the right answers; its result is the commit
// box's keep-open result.
using FinishKaoShiDelegate = std::function<int(int correct)>;

class KaoShiUI : public ScreenBase, public IShowingScreen {
public:
    // root: the loaded layout "kaoshi" (null: a paper without a panel, for tests).
    explicit KaoShiUI(eng::Node* root);
    ~KaoShiUI() override;

    eng::Text* titleText = nullptr;
    eng::Text* subtitleText = nullptr;
    eng::Text* finishNumText = nullptr;
    ScroViewList* dateScroList = nullptr;
    KaoShiInfo* selDateInfo = nullptr;
    std::vector<std::unique_ptr<KaoShiInfo>> datelist;
    int curfinishnum = 0;
    // The caller's hand-in callback, assigned after Show(paper); released by
    // a confirmed hand-in just before it runs.
    FinishKaoShiDelegate onfinishKaoshi;

    // The texts shown, also without a panel.
    std::string titleStr, subtitleStr, finishNumStr;

    void Init() override;
    // Brings the last paper back as it was (no redraw).
    void Show() override;
    void ForgetGame() override;
    // Opens a new paper of the school and subject with up to kaotinum questions.
    void Show(SchoolInfo* schoolinfo, int type, const std::string& titlestr, int kaotinum);
    void UpdateInfo(SchoolInfo* schoolinfo, int type, const std::string& titlestr, bool isreset, int kaotinum);
    bool IsShowIng() const override { return ScreenBase::IsShowIng(); }

    void OnUpdateCellInfo(ScroViewCell* cell, CellDataInfo* dataInfo);
    // An option of a row: type 0..3 is A..D.
    void DateCellClick(ScroViewCell* cell, int type);
    // The same for a question without its row (a row shows it when visible).
    void ChooseAnswer(KaoShiInfo* info, int type);
    void UpdateNum();
    void RandAnswerClick();
    void GetAnswer();
    void PlayAds_ToAnswer(const PalyAdsInfo& palyAdsInfo);
    void ShowAnswer();
    void CommitClick();
    int CommitBoxClick(int type);
    // Back: the main screen redraws and the paper hides, kept as it is; nobody is told.
    void BackClick() override;

private:
    void Redraw();
};
