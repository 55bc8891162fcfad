#pragma once
// One row of a question bank: the question, its four options in stored order
// and the index of the right one. A paper shows the options rotated by the
// question's number, so the same row reads differently in different papers.
#include <cstdint>
#include <string>
#include <vector>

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
