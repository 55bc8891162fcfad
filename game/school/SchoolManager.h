#pragma once
// The school ladder: the seven school tables, the subject table and the
// per-level rules (years, knowledge caps, class share, exams, entrance lines).
// No state of its own: school state lives in each person's school record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/XueLiType.h"
#include "core/SectionlessManager.h"

class SchoolInfo;
class SchoolLearnInfo;
namespace eng { class RandomGen; }

// School level; the same numbers as XueLiType.
enum class SchoolLvl : int32_t {
    type_null = 0,
    youeryuan = 1,
    xiaoxue = 2,
    chuzhong = 3,
    gaozhong = 4,
    benke = 5,
    shuosi = 6,
    boshi = 7,
    schoolcount = 8,
};

// A school id: (level - 1) * 100 + row of the level's table; 0 = no school.
enum SchoolType : int32_t {
    SchoolType_null = 0,
    SchoolType_yey_0 = 1,
    SchoolType_yey_1 = 2,
    SchoolType_yey_2 = 3,
    SchoolType_yey_3 = 4,
    SchoolType_yey_4 = 5,
    SchoolType_yey_5 = 6,
    SchoolType_yey_guizu = 7,
    SchoolType_yey_end = 8,
    SchoolType_xiaoxue_0 = 100,
    SchoolType_xiaoxue_1 = 101,
    SchoolType_xiaoxue_2 = 102,
    SchoolType_xiaoxue_3 = 103,
    SchoolType_xiaoxue_4 = 104,
    SchoolType_xiaoxue_5 = 105,
    SchoolType_xiaoxue_guizu = 106,
    SchoolType_xiaoxue_end = 107,
    SchoolType_chuzhong_0 = 200,
    SchoolType_chuzhong_1 = 201,
    SchoolType_chuzhong_2 = 202,
    SchoolType_chuzhong_3 = 203,
    SchoolType_chuzhong_4 = 204,
    SchoolType_chuzhong_5 = 205,
    SchoolType_chuzhong_6 = 206,
    SchoolType_chuzhong_7 = 207,
    SchoolType_chuzhong_8 = 208,
    SchoolType_chuzhong_9 = 209,
    SchoolType_chuzhong_10 = 210,
    SchoolType_chuzhong_11 = 211,
    SchoolType_chuzhong_12 = 212,
    SchoolType_chuzhong_13 = 213,
    SchoolType_chuzhong_14 = 214,
    SchoolType_chuzhong_guizu = 215,
    SchoolType_chuzhong_end = 216,
    SchoolType_gaozhong_0 = 300,
    SchoolType_gaozhong_1 = 301,
    SchoolType_gaozhong_2 = 302,
    SchoolType_gaozhong_3 = 303,
    SchoolType_gaozhong_4 = 304,
    SchoolType_gaozhong_5 = 305,
    SchoolType_gaozhong_6 = 306,
    SchoolType_gaozhong_7 = 307,
    SchoolType_gaozhong_8 = 308,
    SchoolType_gaozhong_9 = 309,
    SchoolType_gaozhong_10 = 310,
    SchoolType_gaozhong_11 = 311,
    SchoolType_gaozhong_12 = 312,
    SchoolType_gaozhong_13 = 313,
    SchoolType_gaozhong_14 = 314,
    SchoolType_gaozhong_guizu = 315,
    SchoolType_gaozhong_end = 316,
    SchoolType_benke_0 = 400,
    SchoolType_benke_1 = 401,
    SchoolType_benke_2 = 402,
    SchoolType_benke_3 = 403,
    SchoolType_benke_4 = 404,
    SchoolType_benke_5 = 405,
    SchoolType_benke_6 = 406,
    SchoolType_benke_7 = 407,
    SchoolType_benke_8 = 408,
    SchoolType_benke_9 = 409,
    SchoolType_benke_10 = 410,
    SchoolType_benke_11 = 411,
    SchoolType_benke_12 = 412,
    SchoolType_benke_13 = 413,
    SchoolType_benke_guizu = 414,
    SchoolType_benke_end = 415,
    SchoolType_shuosi_0 = 500,
    SchoolType_shuosi_1 = 501,
    SchoolType_shuosi_2 = 502,
    SchoolType_shuosi_3 = 503,
    SchoolType_shuosi_4 = 504,
    SchoolType_shuosi_5 = 505,
    SchoolType_shuosi_6 = 506,
    SchoolType_shuosi_7 = 507,
    SchoolType_shuosi_8 = 508,
    SchoolType_shuosi_9 = 509,
    SchoolType_shuosi_10 = 510,
    SchoolType_shuosi_11 = 511,
    SchoolType_shuosi_12 = 512,
    SchoolType_shuosi_13 = 513,
    SchoolType_shuosi_guizu = 514,
    SchoolType_shuosi_end = 515,
    SchoolType_boshi_0 = 600,
    SchoolType_boshi_1 = 601,
    SchoolType_boshi_2 = 602,
    SchoolType_boshi_3 = 603,
    SchoolType_boshi_4 = 604,
    SchoolType_boshi_5 = 605,
    SchoolType_boshi_6 = 606,
    SchoolType_boshi_7 = 607,
    SchoolType_boshi_8 = 608,
    SchoolType_boshi_9 = 609,
    SchoolType_boshi_10 = 610,
    SchoolType_boshi_11 = 611,
    SchoolType_boshi_12 = 612,
    SchoolType_boshi_13 = 613,
    SchoolType_boshi_guizu = 614,
    SchoolType_boshi_end = 615,
    SchoolType_end = 10000000,
};

// Subjects and majors.
enum SchoolLearnType : int32_t {
    Learn_null = 0,
    Learn_zonghelianxi = 1,
    Learn_chinese = 2,
    Learn_math = 3,
    Learn_english = 4,
    Learn_huaxue = 5,
    Learn_wuli = 6,
    Learn_shengwu = 7,
    Learn_lishi = 8,
    Learn_zhengzhi = 9,
    Learn_dili = 10,
    Learn_zy_like_begin = 11,
    Learn_zy_jingrongjingjixue = 12,
    Learn_zy_shuxueyuyingyongshuxue = 13,
    Learn_zy_wulixue = 14,
    Learn_zy_hangkonghangtianxue = 15,
    Learn_zy_guojijingjimaoyi = 16,
    Learn_zy_jisuanji = 17,
    Learn_zy_shengwukexue = 18,
    Learn_zy_yingyonghuaxue = 19,
    Learn_zy_dianzixinxi = 20,
    Learn_zy_linchuanyixue = 21,
    Learn_zy_kouqiangxue = 22,
    Learn_zy_erkexue = 23,
    Learn_zy_yanshiguangyixue = 24,
    Learn_zy_yixueyingxiaoxue = 25,
    Learn_zy_kangfuzhiliaoxue = 26,
    Learn_zy_yufangyixue = 27,
    Learn_zy_jichuyixue = 28,
    Learn_zy_fayixue = 29,
    Learn_zy_shengwuyixuegongcheng = 30,
    Learn_zy_like_end = 31,
    Learn_zy_weke_begin = 32,
    Learn_zy_hanyuyanwenxue = 33,
    Learn_zy_zhexue = 34,
    Learn_zy_zhengzhixue = 35,
    Learn_zy_chengxianguihua = 36,
    Learn_zy_shehuixue = 37,
    Learn_zy_xinwenchuanbo = 38,
    Learn_zy_lishixue = 39,
    Learn_zy_kaoguxue = 40,
    Learn_zy_hulixue = 41,
    Learn_zy_kuaiji = 42,
    Learn_zy_meishu = 43,
    Learn_zy_weke_end = 44,
};

// The senior-school stream.
enum KeMuType : int32_t {
    KeMuType_all = 0,    // not split
    KeMuType_like = 1,   // science
    KeMuType_wenke = 2,  // arts
};

// A row of a school table.
struct SchoolTempInfo {
    int32_t schooltype = 0;
    std::string name;
    float fsx = 0;          // entrance-line fraction; below 0.02 = no line
    int64_t money = 0;      // fee per year
    std::string lvldes;     // grade word
    float jiaoyulevel = 0;  // education quality 0..1
    SchoolTempInfo() = default;
    SchoolTempInfo(int32_t _type, std::string _name, float _fsx, int64_t _money, float _jiaoyulevel,
                   std::string _lvldes)
        : schooltype(_type), name(std::move(_name)), fsx(_fsx), money(_money), lvldes(std::move(_lvldes)),
          jiaoyulevel(_jiaoyulevel) {}
};

// A row of the subject table.
struct SchoolLearnTempInfo {
    int32_t learntype = 0;
    std::string name;
    int32_t tili = 0;  // stamina of one extra-study action
    SchoolLearnTempInfo() = default;
    SchoolLearnTempInfo(int32_t _type, std::string _name, int32_t _tili)
        : learntype(_type), name(std::move(_name)), tili(_tili) {}
};

// The result row of one subject of a graduation exam.
struct KaoShiResultInfo {
    int32_t type = 0;  // SchoolLearnType
    bool isfinish = false;
    int32_t totalfenshu = 0;
    int32_t correctnum = 0;
    int32_t totalcount = 0;
    int32_t pingshifenshu = 0;
    KaoShiResultInfo() = default;
    KaoShiResultInfo(int32_t _type, bool _isfinish, int32_t _totalfenshu, int32_t _correctnum, int32_t _toalnum)
        : type(_type), isfinish(_isfinish), totalfenshu(_totalfenshu), correctnum(_correctnum),
          totalcount(_toalnum) {}
};

class SchoolManager : public SectionlessManager {
public:
    // ---- tables ----
    static const std::vector<SchoolTempInfo>& schoolTempInfo_yey();
    static const std::vector<SchoolTempInfo>& schoolTempInfo_xiaoxue();
    static const std::vector<SchoolTempInfo>& schoolTempInfo_chuzhong();
    static const std::vector<SchoolTempInfo>& schoolTempInfo_gaozhong();
    static const std::vector<SchoolTempInfo>& schoolTempInfo_benke();
    static const std::vector<SchoolTempInfo>& schoolTempInfo_shuosi();
    static const std::vector<SchoolTempInfo>& schoolTempInfo_boshi();
    static const std::vector<SchoolLearnTempInfo>& schoollearnTempInfo();

    // ---- years and sizes (levels as numbers 0..9; others give 0) ----
    static int GetSchoolYearNum(int sclvl);
    static int GetSchoolDay(int sclvl) { return GetSchoolYearNum(sclvl) * 360; }
    static int GetSchoolLearnLvlMax(int sclvl);
    static void GetSchoolLearnRate(int sclvl, float& ketangrate);
    static float GetSchoolLearnRate(int sclvl);
    static float GetSchoolAddAttrPoint(int sclvl);
    static int GetSchoolAddSW(int sclvl);
    static int GotoSchoolAge() { return 3; }
    static float GetJiaoYuLvl() { return 1.0f; }
    static int GetStudentAge(int sclvl, int nianji);
    static std::string GetSchoolGradeStr(int sclvl, int nianji);

    static int GetSchoolYearNum(SchoolLvl l) { return GetSchoolYearNum(static_cast<int>(l)); }
    static int GetSchoolLearnLvlMax(SchoolLvl l) { return GetSchoolLearnLvlMax(static_cast<int>(l)); }
    static void GetSchoolLearnRate(SchoolLvl l, float& r) { GetSchoolLearnRate(static_cast<int>(l), r); }

    // ---- lookups ----
    static int GetSchoolLvlById(int schoolid);
    static const SchoolTempInfo& GetSchoolTempInfo(int schoolid);
    static bool IsGuiZu(int schoolid);
    static const SchoolLearnTempInfo& GetSchoolActivityTempInfo(int type);
    static const std::string& GetSchoolActivityName(int type);
    static void GetDaxueZhuanYeList(int schoolid, int kemutype, std::vector<SchoolLearnType>& datelist);

    // ---- offers ----
    // A new free-standing record of that school with a fresh seed (the caller
    // owns it). The seed is drawn from rng, the global generator by default.
    static std::unique_ptr<SchoolInfo> CreateSchool(int type);
    static std::unique_ptr<SchoolInfo> CreateSchool(int type, eng::RandomGen& rng);
    // Appends a new offer for every school of the level, in id order, and
    // returns the list's count. Each offer draws its seed from rng (the
    // global generator by default), so a seeded caller gets the same offers.
    static int GetSchoolByLvl(int sclvl, std::vector<std::unique_ptr<SchoolInfo>>& datalist, bool isaddguizu);
    static int GetSchoolByLvl(int sclvl, std::vector<std::unique_ptr<SchoolInfo>>& datalist, bool isaddguizu,
                              eng::RandomGen& rng);

    // ---- exams and lines ----
    static int GetSchoolKaoShiList(int sclvl, std::vector<KaoShiResultInfo>& datalist, int extdata, int zhuanye);
    static int GetSchoolTotalKaoshiFenShu(int schlvl);
    static int GetSchoolEnterFSX(int schoolid);

    // ---- knowledge of a generated person ----
    static int GetLearnLvlByXueLi(int xueli, float jiaoyulvl, float kewailvl);

    // ---- study ----
    // One study on a school record: type 0 a year of class study, 2 a year of
    // the standard student's study, any other an extra study of learninfo (or
    // of no subject). Adds to the record's subjects and returns the amount for
    // the person's overall knowledge; the person is not touched. The draws
    // come from rng, the global generator by default.
    static int HandleStudy(SchoolInfo* schoolinfo, float peoStudylevel, int type, SchoolLearnInfo* learninfo);
    static int HandleStudy(SchoolInfo* schoolinfo, float peoStudylevel, int type, SchoolLearnInfo* learninfo,
                           eng::RandomGen& rng);
};
