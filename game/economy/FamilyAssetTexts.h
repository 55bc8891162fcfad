#pragma once
// The texts we wrote for the family assets: each luxury good's description
// and each relief project's story, kept in assets/data/family_assets.txt and
// read once, on first use. A missing or damaged file leaves every text empty
// and logs one line naming the file (and the line at fault).
#include <string>
#include <string_view>

class FamilyAssetTexts {
public:
    static constexpr const char* File = "data/family_assets.txt";

    // The description of a goods id; "" when it has none.
    static const std::string& GoodsDes(int goodsid);
    // The story of a relief project; "" when it has none.
    static const std::string& FuPinDes(int id);

    // Reads a text in the file's form (tests); false and the reason, with
    // the line, in error when it is damaged (nothing is taken then).
    static bool Load(std::string_view text, std::string* error);
};
