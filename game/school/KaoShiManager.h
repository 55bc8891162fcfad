#pragma once
// The question banks and the drawing of exam papers. No state of its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SectionlessManager.h"

class KaoShiInfo;

// A row of a question bank.
struct KaoShiTempInfo {
    std::string name;                      // the question
    std::vector<std::string> answerlist;   // the four options
    int32_t answer = 0;                    // index of the right option
    std::string author;
    KaoShiTempInfo() = default;
    KaoShiTempInfo(std::string _name, std::string a0, std::string a1, std::string a2, std::string a3, int32_t a,
                   std::string _author)
        : name(std::move(_name)), answerlist{std::move(a0), std::move(a1), std::move(a2), std::move(a3)},
          answer(a), author(std::move(_author)) {}

    // The option shown at position index of question number seed.
    const std::string& GetXuanXiangBySeed(int seed, int index) const {
        return answerlist[static_cast<size_t>((index + seed % 4) % 4)];
    }
    // The shown position of the right option of question number seed.
    int GetAnswerBySeed(int seed) const { return (answer - seed % 4 + 4) % 4; }
    int ConverIndex(int seed, int index) const { return (index + seed % 4) % 4; }
};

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

    // The bank of a school and subject.
    static const std::vector<KaoShiTempInfo>& GetKaoShiBank(int schoolid, int learntype);
    static const std::vector<KaoShiTempInfo>& GetTargetkaoShiTempInfoAtt(int schoolid, int learntype, int externdate) {
        return GetKaoShiBank(schoolid, learntype);
    }
    // The row of a question, or null.
    static const KaoShiTempInfo* GetKaoShiTempInfo(int schoolid, int learntype, int titleid);

    // Shuffles the bank of that school and subject and appends its first
    // min(kaotinum, bank size) questions, numbered from 1. The caller owns them.
    static void GetKaoShiList(int schoolid, int learntype, std::vector<std::unique_ptr<KaoShiInfo>>& datelist,
                              int externdate, int kaotinum);
};
