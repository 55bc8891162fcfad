#pragma once
// One multiple-choice question of an exam paper. It names its bank (school and
// subject) and its row; it holds no text of its own.
#include <cstdint>
#include <string>

#include "core/CellDataInfo.h"

class KaoShiInfo : public CellDataInfo {
public:
    int32_t CurSchoolType = 0;       // the school the paper was drawn for
    int32_t CurSchoolLearnType = 0;  // the subject the paper was drawn for
    int32_t CurExternData = 0;
    int32_t TitleId = 0;             // row of the question in its bank
    int32_t Number = 0;              // 1-based position in the paper
    int32_t CurSelIndex = 0;         // chosen option: -1 none, 0..3

    // The question text.
    std::string GetName() override;
    // The option shown at position index (0..3) and the shown position of the right one.
    std::string AnswerDes(int index) const;
    int Answer() const;
    // An unanswered question (-1) is never right, not even when its row is
    // gone and Answer() has no position to give either.
    bool IsCorrect() const { return CurSelIndex >= 0 && Answer() == CurSelIndex; }
    std::string FileKey() const { return "skill"; }
    std::string Save() const { return ""; }
};
