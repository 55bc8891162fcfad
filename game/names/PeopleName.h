#pragma once
// Person names by index. A person stores a surname index and a given-name index
// (saved as sd and nd); this service turns them into texts and draws new ones.
// Name kinds: 0 surnames, 1 girls' given names, any other value boys' given names.
// Every index counts across its kind's arrays in their fixed order.
#include <span>
#include <string>
#include <vector>

class PeopleName {
public:
    // One array of a name kind.
    using NameArray = std::span<const char* const>;

    static constexpr int kSurSize0 = 241;
    static constexpr int kSurSize1 = 255;
    static constexpr int kBoySize0 = 881;
    static constexpr int kBoySize1 = 680;
    static constexpr int kBoySize2 = 745;

    static const char* const surnameArr_cn_0[kSurSize0];
    static const char* const surnameArr_cn_1[kSurSize1];
    static const char* const boyNameArr_cn_0[kBoySize0];
    static const char* const boyNameArr_cn_1[kBoySize1];
    static const char* const boyNameArr_cn_2[kBoySize2];

    // The text of a kind and an index. An index at or past the end gives
    // "tavilo"; a negative one gives "tavilo" and writes an error line.
    static std::string GetSur_Name(int type, int index);
    static std::string GetSurName(int surname);
    // sex true: a woman (girls' names), false: a man (boys' names).
    static std::string GetName(bool sex, int name);
    // Surname directly followed by the given name, nothing trimmed.
    static std::string GetFullName(bool sex, int surname, int name);

    // Appends the kind's arrays to datelist in order; returns the list's size.
    static int InitPeoNameList(std::vector<NameArray>& datelist, int type);
    static int GetListSize(const std::vector<NameArray>& datelist);
    // 496 surnames, 4159 girls' names, 2306 boys' names.
    static int GetSur_NameSize(int type);

    // Uniform draws from the global generator, upper bound excluded.
    static int RandomSurName();
    static int RandomName(bool sex);
    // Two draws: the surname first, then the given name.
    static void RandomFullName(bool sex, int& surname, int& name);

    PeopleName() = delete;
};
