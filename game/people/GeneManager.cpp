/*
 * Keeps the fixed gene table and finds a gene by using its enum value as the row index, so the
 * rows must stay in enum order.
 */
#include "people/GeneManager.h"

const std::vector<GeneTempInfo>& GeneManager::geneTempInfo_arr() {
    static const std::vector<GeneTempInfo> arr = {
        {gene_child_2, "双胞胎"},
        {gene_child_3, "三胞胎"},
        {gene_child_4, "四胞胎"},
        {gene_erduoxiaokong, "耳朵小孔"},
        {gene_huangjinxueye, "黄金血液"},
        {gene_shuangcengjiemao, "双层睫毛"},
        {gene_gaoxueya, "高血压"},
        {gene_tangniaobing, "糖尿病"},
        {gene_semang, "色盲症"},
        {gene_zhuru, "侏儒症"},
        {gene_tangshi, "唐氏综合征"},
        {gene_baihua, "白化病"},
        {gene_goulou, "佝偻病"},
        {gene_juren, "巨人症"},
        {gene_buyunbuxu, "不孕不育"},
        {gene_shouwanaocao, "手腕凹槽"},
        {gene_shuimianshao, "睡眠少"},
        {gene_buzhangrou, "不长肉"},
        {gene_gutouchaomi, "骨头超密"},
        {gene_qianheren, "嵌合人"},
        {gene_count, "name"},
    };
    return arr;
}

GeneTempInfo GeneManager::GetGeneTempInfo(GeneType geneid) {
    const auto& arr = geneTempInfo_arr();
    int i = static_cast<int>(geneid);
    // The last row is the gene_count placeholder, so -1 and 25 both end at index 20 and give
    // "name".
    if (i < 0 || i >= static_cast<int>(arr.size())) i = static_cast<int>(arr.size()) - 1;
    return arr[static_cast<size_t>(i)];
}

void GeneManager::GetGeneListList(std::vector<std::unique_ptr<GeneInfo>>& datalist) {
    // Stops before gene_count, so the placeholder gets no record; entries already in datalist
    // stay.
    for (int i = 0; i < gene_count; ++i) datalist.push_back(std::make_unique<GeneInfo>(static_cast<GeneType>(i)));
}
