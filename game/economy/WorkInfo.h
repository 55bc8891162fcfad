/*
 * Declares the record that a person's job and a market offer share, with the ids of jobs, hours
 * and rest days it stores. A record holds few facts of its own: terms, name and wage come from
 * WorkManager by WorkId, level and Seed. FindWork moves an offer into a person's record with
 * CopyWork; after that UpLvl and AddCOF change it until ResetWork ends the job. Because terms are
 * worked out again from the seed, a change of level or Seed changes what the job asks and pays.
 */
#pragma once
// A person's job record: which job, since when, at which level, the boss's
// favour and the seed from which the job's terms are regenerated. Market
// offers are job records that nobody holds yet. Saved as the element `w`.
#include <cstdint>
#include <string>

#include "core/TempData.h"
#include "core/TimeInfo.h"
#include "economy/WorkTermInfo.h"
#include "engine/XmlFwd.h"
#include "core/CellDataInfo.h"

// These numbers are stored in saves and also give the row's place in the job table, so existing
// ones must not be renumbered. Jobs fill three blocks, 1 to 9, 1000 to 1108 and 10000 to 10013;
// the begin and end values around them are markers without terms or wage.
enum WorkType : int32_t {
    // Means no job; GetWages gives 0 for it and Save writes nothing.
    WorkType_null = 0,
    WorkType_chushi = 1,
    WorkType_xiaoxuelaoshi = 2,
    WorkType_chuzhonglaoshi = 3,
    WorkType_gaozhonglaoshi = 4,
    WorkType_daxuelaoshi = 5,
    WorkType_daxuejiaoshou = 6,
    WorkType_xiaoshourenyuan = 7,
    WorkType_siji = 8,
    WorkType_qingjiegong = 9,
    WorkType_normalend = 10,
    // Marker just below the jobs that need a major; the name table of this block starts with it,
    // so a row is found at id - 999.
    WorkType_zhuanye_begin = 999,
    WorkType_zhuanye_touziguwen = 1000,
    WorkType_zhuanye_jijinguanli = 1001,
    WorkType_zhuanye_zhejuantouzi = 1002,
    WorkType_zhuanye_suanfagongchengshi = 1003,
    WorkType_zhuanye_dashujugongchengshi = 1004,
    WorkType_zhuanye_shujuwajuegongchengshi = 1005,
    WorkType_zhuanye_shujufenxishi = 1006,
    WorkType_zhuanye_xinnengyuanyanjiu = 1007,
    WorkType_zhuanye_jixiesheji = 1008,
    WorkType_zhuanye_guangxuegongcheng = 1009,
    WorkType_zhuanye_hewuqiyanjiu = 1010,
    WorkType_zhuanye_hangkongjishukaifa = 1011,
    WorkType_zhuanye_hangkonggongchneg = 1012,
    WorkType_zhuanye_feijixitong = 1013,
    WorkType_zhuanye_hangkongxinnengyuan = 1014,
    WorkType_zhuanye_shangwuzhuli = 1015,
    WorkType_zhuanye_waimaozhuanyuan = 1016,
    WorkType_zhuanye_waimaojingli = 1017,
    WorkType_zhuanye_dazongshangpin = 1018,
    WorkType_zhuanye_shangwuzhuanyuan = 1019,
    WorkType_zhuanye_youxikaifa = 1020,
    WorkType_zhuanye_jisuanjiruanjian = 1021,
    WorkType_zhuanye_jisuanjixitong = 1022,
    WorkType_zhuanye_shujukugongcheng = 1023,
    WorkType_zhuanye_heike = 1024,
    WorkType_zhuanye_yanjiuyanjiu = 1025,
    WorkType_zhuanye_shipinyanjiu = 1026,
    WorkType_zhuanye_nengyeyanjiu = 1027,
    WorkType_zhuanye_huanbaoyanjiu = 1028,
    WorkType_zhuanye_cailiaoyanjiu = 1029,
    WorkType_zhuanye_huagonggongyi = 1030,
    WorkType_zhuanye_shiyouhuagong = 1031,
    WorkType_zhuanye_shnagpinjianya = 1032,
    WorkType_zhuanye_youjihechneg = 1033,
    WorkType_zhuanye_huayanshi = 1034,
    WorkType_zhuanye_huazhuangpingyanfa = 1035,
    WorkType_zhuanye_youjihecheng = 1036,
    WorkType_zhuanye_qianrushikaifa = 1037,
    WorkType_zhuanye_dianzigongcheng = 1038,
    WorkType_zhuanye_ceshigongcheng = 1039,
    WorkType_zhuanye_jichengdianlu = 1040,
    WorkType_zhuanye_weihugongcheng = 1041,
    WorkType_zhuanye_itjishuzhichi = 1042,
    WorkType_zhuanye_wangluogomngcheng = 1043,
    WorkType_zhuanye_yunweiwangluo = 1044,
    WorkType_zhuanye_linchuangyisheng = 1045,
    WorkType_zhuanye_kouqiangkeyisheng = 1046,
    WorkType_zhuanye_erkeyisheng = 1047,
    WorkType_zhuanye_yankeyisheng = 1048,
    WorkType_zhuanye_yixueyingxiang = 1049,
    WorkType_zhuanye_kefuzhongxinzhidao = 1050,
    WorkType_zhuanye_jibingfangyi = 1051,
    WorkType_zhuanye_yishengguwen = 1052,
    WorkType_zhuanye_fayi = 1053,
    WorkType_zhuanye_yanpinyanfa = 1054,
    WorkType_zhuanye_wenancehua = 1055,
    WorkType_zhuanye_bianji = 1056,
    WorkType_zhuanye_biandao = 1057,
    WorkType_zhuanye_xinwen = 1058,
    WorkType_zhuanye_yuyanyanjiu = 1059,
    WorkType_zhuanye_wenxueyanjiu = 1060,
    WorkType_zhuanye_zhexueduzhuan = 1061,
    WorkType_zhuanye_zhexuetushucehua = 1062,
    WorkType_zhuanye_zhexueguwen = 1063,
    WorkType_zhuanye_zhengzhixingzhengguwen = 1064,
    WorkType_zhuanye_zhengchepingu = 1065,
    WorkType_zhuanye_xingzheguanxi = 1066,
    WorkType_zhuanye_wenmishu = 1067,
    WorkType_zhuanye_jianzuguihuashi = 1068,
    WorkType_zhuanye_fangdichanchouhua = 1069,
    WorkType_zhuanye_yuanlinsheji = 1070,
    WorkType_zhuanye_jingguansheji = 1071,
    WorkType_zhuanye_jingjifazhanguihua = 1072,
    WorkType_zhuanye_quyuguihua = 1073,
    WorkType_zhuanye_chengshikaifa = 1074,
    WorkType_zhuanye_chengxiangguihua = 1075,
    WorkType_zhuanye_shehuixuewenzibianji = 1076,
    WorkType_zhuanye_kehujingli = 1077,
    WorkType_zhuanye_renshizhuanyuan = 1078,
    WorkType_zhuanye_xinmeitiyunying = 1079,
    WorkType_zhuanye_renshizhuguan = 1080,
    WorkType_zhuanye_jiemuzhuchi = 1081,
    WorkType_zhuanye_diantaibioyinyuan = 1082,
    WorkType_zhuanye_xinwenjizhe = 1083,
    WorkType_zhuanye_guanggaodaoyan = 1084,
    WorkType_zhuanye_bowuguan = 1085,
    WorkType_zhuanye_tushuguan = 1086,
    WorkType_zhuanye_wenwubaohu = 1087,
    WorkType_zhuanye_guwanjianding = 1088,
    WorkType_zhuanye_wenwupaimai = 1089,
    WorkType_zhuanye_guxueyanjiu = 1090,
    WorkType_zhuanye_kaokukeyan = 1091,
    WorkType_zhuanye_hushi = 1092,
    WorkType_zhuanye_meirongshi = 1093,
    WorkType_zhuanye_meirongdaoshi = 1094,
    WorkType_zhuanye_yiyuandaibiao = 1095,
    WorkType_zhuanye_daoyi = 1096,
    WorkType_zhuanye_caiwurenyuan = 1097,
    WorkType_zhuanye_guanlikuaiji = 1098,
    WorkType_zhuanye_shenji = 1099,
    WorkType_zhuanye_fawukuaiji = 1100,
    WorkType_zhuanye_shuishoukuaiji = 1101,
    WorkType_zhuanye_shangyezhixunshi = 1102,
    WorkType_zhuanye_yusuanzhiding = 1103,
    WorkType_zhuanye_pochanqinsuan = 1104,
    WorkType_zhuanye_uisheji = 1105,
    WorkType_zhuanye_changjinghuizhi = 1106,
    WorkType_zhuanye_renwuyuanhua = 1107,
    WorkType_zhuanye_appsheji = 1108,
    WorkType_zhuanye_end = 1109,
    // Marker just below the jobs that need a skill; rows of this block's name table are found at
    // id - 9999.
    WorkType_skill_begin = 9999,
    workType_skill_xiangqi = 10000,
    workType_skill_weiqi = 10001,
    workType_skill_wuziqi = 10002,
    workType_skill_pingpangqiu = 10003,
    workType_skill_zuqiu = 10004,
    workType_skill_lanqiu = 10005,
    workType_skill_yumaoqiu = 10006,
    workType_skill_paobu = 10007,
    workType_skill_lianwu = 10008,
    workType_skill_changge = 10009,
    workType_skill_tiaowu = 10010,
    workTypel_skill_jinkuangshoujijishu = 10011,
    workType_skill_shenhhaimoyu = 10012,
    workType_skill_guyongbing = 10013,
    WorkType_skill_end = 10014,
    WorkType_count = 10015,
};

// Saves accept 0 up to count - 1. CreateWorkInfo draws with a literal 5 as its open upper bound,
// so a new value needs a change there too.
enum WorkTimeType : int32_t {
    WorkTimeType_begin = -1,
    WorkTimeType_8_5 = 0,
    WorkTimeType_9_6 = 1,
    WorkTimeType_9_7 = 2,
    WorkTimeType_9_9 = 3,
    WorkTimeType_9_12 = 4,
    WorkTimeType_count = 5,
};

// CreateWorkInfo draws these with a literal 3 as its open upper bound. GetWorkTimeStr adds the
// value to text id 103, so the order here must match texts 103 to 105.
enum WorkRestType : int32_t {
    WorkRestType_begin = -1,
    WorkRestType_67 = 0,
    WorkRestType_6 = 1,
    WorkRestType_7 = 2,
    WorkRestType_count = 3,
};

enum MyWorkEvent : int32_t {
    MyWorkEvent_hardwork = 0,
    MyWorkEvent_learn = 1,
    MyWorkEvent_eatfood = 2,
    MyWorkEvent_jinsheng = 3,
    MyWorkEvent_leavejob = 4,
    MyWorkEvent_count = 5,
};

class PeopleInfo;

class WorkInfo : public CellDataInfo {
public:
    WorkInfo() = default;

    int32_t WorkId = WorkType_null;
    // Day number of hiring, on the scale of TimeInfo::totalDay. It stays 0 in an offer.
    int32_t EntryTime = 0;
    int32_t WorkTimeType = 0;
    int32_t WorkRestType = 0;
    // Together with WorkId and the level it fixes every drawn term, so it has to travel with the
    // job when a record is copied.
    int32_t Seed = 0;
    // Held in a TempData and not a plain number, so read and change it through GetLvl, SetLvl and
    // UpLvl.
    TempData levelinfo{true};
    // The boss's favour, built up by AddCOF. It may go below 0, as the save range allows.
    TempData bosscofinfo{true};

    // Levels run from 0 to WorkManager::GetWorkMaxLvl(). SetLvl does not check this; UpLvl does.
    int GetLvl() const { return static_cast<int>(levelinfo.GetShowValue()); }
    void SetLvl(int v) { levelinfo.SetValue(v); }
    // Raises the level by one and empties the favour; at the top level it changes neither.
    void UpLvl();
    int GetCOF() const { return static_cast<int>(bosscofinfo.GetShowValue()); }
    void AddCOF(int v) { bosscofinfo.AddValue(v); }
    // Yearly favour rise of a person who is not the player.
    void RandAddCOf();
    // Clears WorkId and the favour only. The other fields keep their values, so test WorkId, not
    // the level, to learn whether there is a job.
    void ResetWork();
    void LeaveJob() { ResetWork(); }
    void CopyWork(const WorkInfo& other);
    // Whole years served up to `now`, 0 during the first.
    int GetWorkYear(const TimeInfo& now) const;
    std::string GetGongLingStr() const;

    // ---- from the tables ----
    const WorkTempInfo& GetWorkTempInfo() const;
    // "name (Lv.3)".
    std::string GetName() override;
    // Needed for records held as const, such as those RecordWork receives.
    std::string GetName() const;
    // Builds the whole list afresh on each call, so keep the result when several terms are needed.
    WorkTermInfo GetWorkTermInfo() const;
    // The month's wage of the job at its level: a draw of the job's own
    // generator, remembered for the job, level and seed it was drawn for.
    int64_t GetWages() const;
    // The favour a promotion asks. It builds all terms to read this one number.
    int GetCofMax() const { return GetWorkTermInfo().bossmyd; }
    // The player's promotion check, favour included.
    bool IsCanUpLvl(PeopleInfo* targetpeo);

    // ---- save element ----
    std::string FileKey() const { return "w"; }
    // Gives an empty string when there is no job, so a person without one has no `w` element.
    std::string Save() const;
    // Throws SaveFormatError when an attribute is missing or not a number.
    void Open(const eng::XmlNode& dateElm);

private:
    // The key of the remembered wage: job, level and seed it was drawn for. Level -1 belongs to no
    // job, so the first question is always worked out. The fields are mutable because GetWages is
    // const, and they are not saved.
    mutable int32_t wageWorkId_ = WorkType_null;
    mutable int32_t wageLvl_ = -1;
    mutable int32_t wageSeed_ = 0;
    mutable int64_t wage_ = 0;
};
