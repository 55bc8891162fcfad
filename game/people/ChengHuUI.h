#pragma once
// Kinship titles and the builders of the relative lists of one generation
// around a reference person. Each builder appends to the caller's list and
// stamps the persons it lists (TempChengHu, TempSex, TempIsBig) so that a
// title can be read right after. Also the kinship-calculator panel, which has
// no working function: it shows "---" until closed.
#include <string>
#include <vector>

#include "people/ChengHuType2.h"
#include "ui/ScreenBase.h"

class CellDataInfo;
class PeopleInfo;

namespace eng { class Text; }

class ChengHuUI : public ScreenBase {
public:
    // root: the loaded layout chenghu.xml.
    explicit ChengHuUI(eng::Node* root);

    // The title of a relation; an empty text outside 1..35.
    static std::string GetChengHu(ChengHuType2 type, bool sex, bool isbig);
    static std::string GetChengHu(int type, bool sex, bool isbig) {
        return GetChengHu(static_cast<ChengHuType2>(type), sex, isbig);
    }

    static void GetZuBeiList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& resultlist);
    static void GetFuBeiList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& resultlist);
    static void GetBrotherList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& brotherlist,
                               bool ishandledeath);
    static void GetTongBeiList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& resultlist);
    static void GetZhiShengList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& resultlist);
    static void GetSunBeiList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& resultlist);

    // ---- the calculator panel ----
    std::string guanxitext;
    std::string chenghutext;
    eng::Text* guanxiNode = nullptr;
    eng::Text* chenghuNode = nullptr;
    static constexpr int KeyCount = 12;
    void Init() override;
    // Back closes the panel without a sound.
    void BackClick() override { Hide(); }
    void UpdateInfo() {}
    void GuanXiClick(int) {}
    void DelClick() {}
    void ClearAllClick() {}
    void JiSuanClick() {}
};
