/*
 * Pins down the lookups of DataEnum: star signs by calendar day, display names, trait texts, icon
 * paths, nanny tiers, attribute-change strings and the random birthplace. The tests call its
 * static functions with enum values or a seeded generator and share no state, so their order does
 * not matter. Strings are compared exactly, odd spellings and stray spaces included. Values
 * outside an enum are made by casts, and the fallback differs by lookup: a placeholder name,
 * another sign's text or a default nanny.
 */
#include "core/DataEnum.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Random.h"

namespace {

// The absolute day of a day of the year in 2022.
int Day2022(int yearday) { return 2021 * 360 + yearday; }

// Both ends of each range are checked, since an off-by-one in the day table would show only there.
// The game's year has 360 days, so the sign depends on the day within the year.
TEST(DataEnumTest, ConstellationBoundaries) {
    struct Range { XingZuo xz; int first, last; };
    // The rows stand in enum order because the day loop below indexes this array by the sign
    // itself. XingZuo_mojie has no row: its range wraps around the year end.
    const Range ranges[] = {
        {XingZuo_shuiping, 21, 49},   {XingZuo_shuangyu, 50, 80},  {XingZuo_baiyang, 81, 110},
        {XingZuo_jinniu, 111, 141},   {XingZuo_shuangzi, 142, 171}, {XingZuo_juxie, 172, 203},
        {XingZuo_shizi, 204, 233},    {XingZuo_chunv, 234, 263},   {XingZuo_tiancheng, 264, 293},
        {XingZuo_tianxie, 294, 322},  {XingZuo_sheshou, 323, 351},
    };
    for (const Range& r : ranges) {
        EXPECT_EQ(DataEnum::GetXingZuo(Day2022(r.first)), r.xz) << r.first;
        EXPECT_EQ(DataEnum::GetXingZuo(Day2022(r.last)), r.xz) << r.last;
    }
    // The wrapping sign covers days 352 to 360 and 1 to 20. Day 360 is the delicate one, as its
    // absolute day divides evenly by 360 and leaves remainder 0.
    for (int yd : {1, 20, 352, 359, 360}) {
        EXPECT_EQ(DataEnum::GetXingZuo(Day2022(yd)), XingZuo_mojie) << yd;
    }
    // Year 1 has no offset, so the absolute day equals the day of the year and must give the same
    // sign as in 2022.
    EXPECT_EQ(DataEnum::GetXingZuo(360), XingZuo_mojie);
    EXPECT_EQ(DataEnum::GetXingZuo(21), XingZuo_shuiping);
    // Every day of the year falls in exactly the range its sign names.
    for (int yd = 1; yd <= 360; ++yd) {
        const XingZuo xz = DataEnum::GetXingZuo(Day2022(yd));
        // This branch must come first: the array has 11 rows, and the wrapping sign would index
        // past its end.
        if (xz == XingZuo_mojie) {
            EXPECT_TRUE(yd <= 20 || yd >= 352) << yd;
        } else {
            EXPECT_GE(yd, ranges[xz].first);
            EXPECT_LE(yd, ranges[xz].last);
        }
    }
}

TEST(DataEnumTest, NamesAndPlaceholders) {
    EXPECT_EQ(DataEnum::PeoAttrName(PeoAttr_qs), "情商");
    EXPECT_EQ(DataEnum::PeoAttrName(PeoAttr_xq), "心情");
    EXPECT_EQ(DataEnum::PeoAttrName(PeoAttr_count), "unKonw");
    EXPECT_EQ(DataEnum::PlaceName(PlaceType_0), "河北");
    EXPECT_EQ(DataEnum::PlaceName(PlaceType_4), "黑龙江");
    EXPECT_EQ(DataEnum::PlaceName(PlaceType_26), "重庆");
    EXPECT_EQ(DataEnum::PlaceName(PlaceType_count), "unKonw");
    EXPECT_EQ(DataEnum::PlaceName(static_cast<PlaceType>(100)), "unKonw");
    EXPECT_EQ(DataEnum::GetXueLiType(XueLi_null), "无");
    EXPECT_EQ(DataEnum::GetXueLiType(XueLi_boshi), "博士");
    EXPECT_EQ(DataEnum::GetXueLiType(XueLiType_count), "unKonw");
    EXPECT_EQ(DataEnum::XingZuoName(XingZuo_tiancheng), "天秤座");
    EXPECT_EQ(DataEnum::XingZuoName(static_cast<XingZuo>(12)), "unKonw");
    // A negative index is outside the table too.
    EXPECT_EQ(DataEnum::PlaceName(static_cast<PlaceType>(-1)), "unKonw");
    EXPECT_EQ(DataEnum::PeoAttrName(static_cast<PeoAttr>(-3)), "unKonw");
    // One entry more than the 27 places that RandomPlace can draw.
    EXPECT_EQ(DataEnum::placename_cn().size(), 28u);
    EXPECT_EQ(DataEnum::xingzuoname_cn().size(), 13u);
    // The trait table has no placeholder row, unlike the 13 names, which is why sign 12 gets the
    // text of XingZuo_mojie in the next test.
    EXPECT_EQ(DataEnum::xingzuodes_cn().size(), 12u);
}

TEST(DataEnumTest, ConstellationTraitsAndIcons) {
    EXPECT_EQ(DataEnum::GetXingZuoDes(XingZuo_shuangyu), "自觉、唯美的、柏拉图式的爱、幻想、牺牲奉献、 善良、好脾气");
    EXPECT_EQ(DataEnum::GetXingZuoDes(XingZuo_sheshou), "理性、勇敢、细心、发展力、活泼、廉耻心、热心 ，可爱");
    EXPECT_EQ(DataEnum::GetXingZuoDes(static_cast<XingZuo>(12)), DataEnum::GetXingZuoDes(XingZuo_mojie));
    EXPECT_EQ(DataEnum::GetXingZuoDes(XingZuo_mojie), "优越、聪明、实际、野心、可靠、不屈不挠、宽大 、乐观");
    EXPECT_EQ(DataEnum::GetXZFile(XingZuo_shuiping), "xingzuo/shuipingzuo");
    EXPECT_EQ(DataEnum::GetXZFile(XingZuo_tiancheng), "xingzuo/tianpingzuo");
    EXPECT_EQ(DataEnum::GetXZFile(XingZuo_mojie), "xingzuo/mojiezuo");
    EXPECT_EQ(DataEnum::GetXZFile(static_cast<XingZuo>(12)), "");
    EXPECT_EQ(DataEnum::GetXZFile(static_cast<XingZuo>(-1)), "");
}

TEST(DataEnumTest, NannyTiers) {
    // The count value is a real lookup with its own id, name and cost. Type 9, below, falls back
    // to the same name.
    const BaoMuTempInfo count = DataEnum::GetBaoMuTempInfo(BaoMuType_count);
    EXPECT_EQ(count.baomuid, BaoMuType_count);
    EXPECT_EQ(count.name, "xxx保姆");
    EXPECT_EQ(count.moneycost, 10000);
    const BaoMuTempInfo gaoji = DataEnum::GetBaoMuTempInfo(BaoMuType_gaoji);
    EXPECT_EQ(gaoji.name, "高级保姆");
    EXPECT_EQ(gaoji.moneycost, 30000);
    EXPECT_FLOAT_EQ(gaoji.jiaoyulevel, 0.6f);
    EXPECT_EQ(DataEnum::GetBaoMuTempInfo(BaoMuType_null).name, "xxx");
    EXPECT_EQ(DataEnum::GetBaoMuTempInfo(BaoMuType_teji).moneycost, 50000);
    EXPECT_EQ(DataEnum::GetBaoMuTempInfo(static_cast<BaoMuType>(9)).name, "xxx保姆");
    // A copy: changing it leaves the table alone.
    BaoMuTempInfo copy = DataEnum::GetBaoMuTempInfo(BaoMuType_chuji);
    copy.moneycost = 1;
    EXPECT_EQ(DataEnum::GetBaoMuTempInfo(BaoMuType_chuji).moneycost, 8000);
}

TEST(DataEnumTest, AttributeChangeTexts) {
    // Zero takes a plus sign; a negative number brings its own minus.
    EXPECT_EQ(DataEnum::PeoAttrChange(PeoAttrInfo(PeoAttr_xq, 0)), "「心情 +0」");
    EXPECT_EQ(DataEnum::PeoAttrChange(PeoAttrInfo(PeoAttr_jk, -3)), "「健康 -3」");
    const std::vector<PeoAttrInfo> list = {PeoAttrInfo(PeoAttr_qs, 5), PeoAttrInfo(PeoAttr_zs, -3)};
    // Entries follow each other without a separator, and the trailing space belongs to the result.
    // An empty list leaves just the brackets and their spaces.
    EXPECT_EQ(DataEnum::PeoAttrChange(list), "( 「情商 +5」「智商 -3」) ");
    EXPECT_EQ(DataEnum::PeoAttrChange(std::vector<PeoAttrInfo>{}), "( ) ");
}

TEST(DataEnumTest, RandomPlaceCoversAllBirthplaces) {
    // The fixed seed makes the run repeatable. With 5000 draws over 27 places, about 185 fall on
    // each, so a place that is missing points to the range and not to chance.
    eng::RandomGen rng(6);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const PlaceType p = DataEnum::RandomPlace(rng);
        ASSERT_GE(p, PlaceType_0);
        ASSERT_LT(p, PlaceType_count);
        seen.insert(p);
    }
    EXPECT_EQ(seen.size(), 27u);
}

} // namespace
