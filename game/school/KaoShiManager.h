#pragma once
// The question banks and the drawing of exam papers. The twelve banks are
// read from their data file (KaoShiBankFile) the first time they are needed
// and then stay as they are; a missing or damaged file leaves them empty, so
// a paper drawn from them has no questions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SectionlessManager.h"
#include "school/KaoShiTempInfo.h"

class KaoShiInfo;

class KaoShiManager : public SectionlessManager {
public:
    static int KaoShiScoreRate() { return 30; }

    // The twelve banks.
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_youeryuan_yuwen();
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_xiaoxue_yuwen();
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_xiaoxue_shuxue();
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_xiaoxue_yingyu();
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_chuzhong_shuxue();
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_chuzhong_wuli();
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_chuzhong_huaxue();
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_chuzhong_zhengzhi();
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_chuzhong_dili();
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_chuzhong_lishi();
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_chuzhong_shengwu();
    static const std::vector<KaoShiTempInfo>& kaoshiTempInfo_benke_0();

    // Reads the banks from the data file under the assets folder now (the
    // first use does it anyway). False, with one log line, when the file is
    // missing or damaged, or a bank is missing or not of its size: the banks
    // are then empty.
    static bool LoadBanks();
    // Reads the banks from a text in the data file's form, taking the banks
    // it lists at the sizes it gives them (tools and tests of small banks).
    static bool LoadBanksText(std::string_view text, const std::string& fileName);

    // The bank of a school and subject.
    static const std::vector<KaoShiTempInfo>& GetKaoShiBank(int schoolid, int learntype);
    static const std::vector<KaoShiTempInfo>& GetTargetkaoShiTempInfoAtt(int schoolid, int learntype, int externdate) {
        return GetKaoShiBank(schoolid, learntype);
    }
    // The row of a question, or null.
    static const KaoShiTempInfo* GetKaoShiTempInfo(int schoolid, int learntype, int titleid);

    // Shuffles the bank of that school and subject (one draw of the global
    // generator per row, however few questions are wanted) and appends its
    // first min(kaotinum, bank size) questions, numbered from 1. The caller
    // owns them.
    static void GetKaoShiList(int schoolid, int learntype, std::vector<std::unique_ptr<KaoShiInfo>>& datelist,
                              int externdate, int kaotinum);
};
