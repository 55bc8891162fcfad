#pragma once
// The rename dialog: the player picks the father's or the mother's surname,
// types a given name or draws one, and confirms. A change is applied only
// after a rewarded video has played to the end; the opener hears the outcome
// through its callback (0 changed, 1 nothing changed) and writes the log line.
#include <functional>
#include <string>

#include "ads/AdsManager.h"
#include "ui/ScreenBase.h"

class PeopleInfo;
namespace eng {
class Node;
class InputField;
class Toggle;
class Text;
}  // namespace eng

// The opener's result callback: type 0 changed, 1 unchanged; the text is
// always empty. Non-zero keeps the dialog open.
using InputInfoBoxDelegate = std::function<int(int type, const std::string& inpoutStr)>;

class InputNameUI : public ScreenBase {
public:
    // The given-name field takes at most this many characters.
    static constexpr int kNameLimit = 10;
    explicit InputNameUI(eng::Node* root);

    using ScreenBase::Show;
    void Hide() override;
    void ForgetGame() override;
    // Opens the dialog for child; does nothing when both parents are null.
    void Show(PeopleInfo* child, PeopleInfo* father, PeopleInfo* mother);
    // 0: the father's surname, any other value: the mother's.
    void FollowSurName(int type);
    void RandomName();
    // 0 confirm, 1 cancel.
    void BtnClickEvent(int nType);
    void PlayAds_EditName(PalyAdsInfo palyAdsInfo);
    void FinishEditName(int type);
    // The typed text cleaned and with banned words masked by "*".
    std::string GetNewStr(const std::string& inputStr) const;
    // Drops control characters (U+0000..U+001F, U+007F): a line feed or tab
    // would come back from the save as a blank, other controls break it.
    static std::string DelControlChars(const std::string& text);
    // The text with every apostrophe, double quote, ampersand, less-than and
    // greater-than sign replaced by a hyphen.
    static std::string DelSpecialStr(const std::string& text);

    eng::Node* fathernode = nullptr;
    eng::Node* mothernode = nullptr;
    PeopleInfo* childinfo = nullptr;
    PeopleInfo* fatherinfo = nullptr;
    PeopleInfo* motherinfo = nullptr;
    eng::InputField* inputfield = nullptr;
    InputInfoBoxDelegate clickEvent;
    eng::Toggle* followfather = nullptr;
    eng::Toggle* followmother = nullptr;
    eng::Text* surnameText = nullptr;
    int curNameId = -1;
    std::string newnamestr;

private:
    int ChosenSurname() const;
    void PlayBtn() const;
    bool settingToggles_ = false;
};
