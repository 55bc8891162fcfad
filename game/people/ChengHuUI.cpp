/*
 * Turns kinship into titles and collects relatives by following the parent, child and spouse links
 * of a person. The builders share the Temp fields of the person records: GetBrotherList serves the
 * uncles, the siblings and the nephews, and GetTongBeiList also runs GetFuBeiList to reach the
 * cousins. A nested call stamps persons with their relation to its own target, so a title has to
 * be read from the stamps before another builder runs. The panel at the end wires its buttons and
 * shows a fixed text.
 */
#include "people/ChengHuUI.h"

#include "core/GameContext.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "people/FamilyManager.h"
#include "people/PeopleInfo.h"

namespace {

using GameContext::Player;

// The cast is unchecked: the kin lists are typed by the base class, and their entries must be
// PeopleInfo.
PeopleInfo* AsPeo(CellDataInfo* c) { return static_cast<PeopleInfo*>(c); }

}  // namespace

// A true sex means female, as type_c shows with daughter against son. isbig counts for father's
// brothers and their wives, for siblings and their spouses, and for cousins; the other relations
// ignore it.
std::string ChengHuUI::GetChengHu(ChengHuType2 type, bool sex, bool isbig) {
    switch (type) {
        case type_bb: return "祖父（爷爷）";
        case type_bm: return "祖母（奶奶）";
        case type_mb: return "外祖父";
        case type_mm: return "外祖母";
        case type_bx: return isbig ? "伯父" : "叔父";
        case type_bxq: return isbig ? "伯母" : "婶婶";
        case type_bj: return "姑妈";
        case type_bjz: return "姑父";
        case type_b: return "爸爸";
        case type_m: return "妈妈";
        case type_mx: return "舅舅";
        case type_mxq: return "舅妈";
        case type_mj: return "姨妈";
        case type_mjz: return "姨父";
        case type_bjc:
        case type_mxc:
        case type_mjc:
            if (!sex) return isbig ? "表哥" : "表弟";
            return isbig ? "表姐" : "表妹";
        case type_bxc:
            if (!sex) return isbig ? "堂兄" : "堂弟";
            return isbig ? "堂姐" : "堂妹";
        case type_x: return isbig ? "哥哥" : "弟弟";
        case type_xq: return isbig ? "嫂嫂" : "弟媳";
        case type_j: return isbig ? "姐姐" : "妹妹";
        case type_jz: return isbig ? "姐夫" : "妹夫";
        case type_xc: return sex ? "侄女" : "侄子";
        case type_c: return sex ? "女儿" : "儿子";
        case type_cz: return "女婿";
        case type_cq: return "儿媳妇";
        case type_jc: return sex ? "外甥女" : "外甥";
        case type_ec: return sex ? "孙女" : "孙子";
        case type_nc: return sex ? "外孙女" : "外孙";
        case type_q: return "妻子";
        case type_z: return "丈夫";
        case type_bf: return "男朋友";
        case type_gf: return "女朋友";
        case type_self: return "自己";
        case type_friend: return "普通朋友";
        default: return std::string();
    }
}

// The stamp that GetParentList left on each parent tells the side, which decides between bb/bm and
// mb/mm. A grandparent who is not known is skipped.
void ChengHuUI::GetZuBeiList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& resultlist) {
    if (!targetinfo) return;
    std::vector<CellDataInfo*> parents;
    targetinfo->GetParentList(parents, false);
    for (CellDataInfo* c : parents) {
        PeopleInfo* p = AsPeo(c);
        const bool fatherSide = p->TempChengHu == type_b;
        PeopleInfo* gf = p->Father();
        PeopleInfo* gm = p->Mother();
        if (gf) {
            gf->TempChengHu = fatherSide ? type_bb : type_mb;
            resultlist.push_back(gf);
        }
        if (gm) {
            gm->TempChengHu = fatherSide ? type_bm : type_mm;
            resultlist.push_back(gm);
        }
    }
}

// Siblings are the children of the first listed parent, so a person without parents gets none. The
// target is left out by id. A smaller dateofBirth means older: day 100 against 460 sets TempIsBig,
// while equal dates leave it false.
void ChengHuUI::GetBrotherList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& brotherlist,
                               bool ishandledeath) {
    if (!targetinfo) return;
    std::vector<CellDataInfo*> parents;
    targetinfo->GetParentList(parents, false);
    if (parents.empty()) return;
    PeopleInfo* parent = AsPeo(parents.front());
    std::vector<CellDataInfo*> kids;
    parent->GetChildrenList(kids, ishandledeath);
    for (CellDataInfo* c : kids) {
        PeopleInfo* k = AsPeo(c);
        if (k->PeoPleID == targetinfo->PeoPleID) continue;
        k->TempChengHu = k->Sex ? type_j : type_x;
        k->TempIsBig = k->dateofBirth < targetinfo->dateofBirth;
        brotherlist.push_back(k);
    }
}

// GetBrotherList runs with each parent as its target, so ages are compared with the parent and the
// stamps say plain brother or sister. The loop replaces those with the uncle and aunt types of the
// parent's side, and lists a spouse directly after the blood relative.
void ChengHuUI::GetFuBeiList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& resultlist) {
    if (!targetinfo) return;
    std::vector<CellDataInfo*> parents;
    targetinfo->GetParentList(parents, false);
    // the parent list stamps its entries; remember which side each is
    std::vector<std::pair<PeopleInfo*, bool>> sides;
    for (CellDataInfo* c : parents) sides.emplace_back(AsPeo(c), AsPeo(c)->TempChengHu == type_b);
    for (auto& [parent, fatherSide] : sides) {
        std::vector<CellDataInfo*> sibs;
        GetBrotherList(parent, sibs, false);
        for (CellDataInfo* c : sibs) {
            PeopleInfo* s = AsPeo(c);
            // GetBrotherList left TempIsBig = born before the parent
            const bool isbig = s->TempIsBig;
            // A father's brother born on day 200, with the father born on day 300, is titled 伯父
            // and his wife 伯母, whatever her own age.
            PeopleInfo* sp = s->Spouse();
            if (fatherSide) {
                s->TempChengHu = s->Sex ? type_bj : type_bx;
            } else {
                s->TempChengHu = s->Sex ? type_mj : type_mx;
            }
            resultlist.push_back(s);
            if (sp) {
                if (fatherSide) sp->TempChengHu = s->Sex ? type_bjz : type_bxq;
                else sp->TempChengHu = s->Sex ? type_mjz : type_mxq;
                // an uncle's wife takes his older flag: older than the father
                // means born before him, which stays true after a death
                if (fatherSide && !s->Sex) sp->TempIsBig = isbig;
                resultlist.push_back(sp);
            }
        }
    }
}

void ChengHuUI::GetTongBeiList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& resultlist) {
    if (!targetinfo) return;
    std::vector<CellDataInfo*> sibs;
    GetBrotherList(targetinfo, sibs, false);
    for (CellDataInfo* c : sibs) {
        PeopleInfo* s = AsPeo(c);
        const bool isbig = s->dateofBirth < targetinfo->dateofBirth;
        s->TempChengHu = s->Sex ? type_j : type_x;
        s->TempIsBig = isbig;
        resultlist.push_back(s);
        if (PeopleInfo* sp = s->Spouse()) {
            sp->TempChengHu = s->Sex ? type_jz : type_xq;
            // The spouse takes the sibling's age flag: an older brother's wife is 嫂嫂 even when she
            // is younger than the target.
            sp->TempIsBig = isbig;
            resultlist.push_back(sp);
        }
    }
    std::vector<CellDataInfo*> scratch;
    // The uncles and aunts are only the way to the cousins and stay out of resultlist. The type
    // test below drops their spouses, since children shared by a couple would otherwise be listed
    // twice.
    GetFuBeiList(targetinfo, scratch);
    std::vector<std::pair<PeopleInfo*, ChengHuType2>> blood;
    for (CellDataInfo* c : scratch) {
        PeopleInfo* p = AsPeo(c);
        ChengHuType2 t = p->TempChengHu;
        if (t == type_bx || t == type_bj || t == type_mx || t == type_mj) blood.emplace_back(p, t);
    }
    for (auto& [uncle, t] : blood) {
        std::vector<CellDataInfo*> kids;
        uncle->GetChildrenList(kids, false);
        ChengHuType2 ct = t == type_bx ? type_bxc : t == type_bj ? type_bjc : t == type_mx ? type_mxc : type_mjc;
        for (CellDataInfo* k : kids) {
            PeopleInfo* cz = AsPeo(k);
            cz->TempSex = cz->Sex;
            // Cousins are compared with the target, not through their parents: a younger uncle's
            // child can still be an older cousin.
            cz->TempIsBig = cz->dateofBirth < targetinfo->dateofBirth;
            cz->TempChengHu = ct;
            resultlist.push_back(cz);
        }
    }
}

// The sibling's sex picks the relation and the child's own sex the title: a sister's daughter gets
// type_jc with TempSex true, which reads 外甥女.
void ChengHuUI::GetZhiShengList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& resultlist) {
    if (!targetinfo) return;
    std::vector<CellDataInfo*> sibs;
    GetBrotherList(targetinfo, sibs, false);
    for (CellDataInfo* c : sibs) {
        PeopleInfo* s = AsPeo(c);
        std::vector<CellDataInfo*> kids;
        s->GetChildrenList(kids, false);
        for (CellDataInfo* k : kids) {
            PeopleInfo* n = AsPeo(k);
            n->TempChengHu = s->Sex ? type_jc : type_xc;
            n->TempSex = n->Sex;
            resultlist.push_back(n);
        }
    }
}

void ChengHuUI::GetSunBeiList(PeopleInfo* targetinfo, std::vector<CellDataInfo*>& resultlist) {
    if (!targetinfo) return;
    std::vector<CellDataInfo*> kids;
    targetinfo->GetChildrenList(kids, false);
    for (CellDataInfo* c : kids) {
        PeopleInfo* k = AsPeo(c);
        std::vector<CellDataInfo*> gks;
        k->GetChildrenList(gks, false);
        for (CellDataInfo* g : gks) {
            PeopleInfo* gk = AsPeo(g);
            gk->TempChengHu = k->Sex ? type_nc : type_ec;
            gk->TempSex = gk->Sex;
            // The stamps are set before this test, so a grandchild that IsCanUse refuses is
            // stamped but not listed.
            if (PeopleInfo::IsCanUse(gk)) resultlist.push_back(gk);
        }
    }
}

ChengHuUI::ChengHuUI(eng::Node* root) : ScreenBase(root, "chenghu") {
    guanxiNode = Part<eng::Text>("panel/guanxitext");
    chenghuNode = Part<eng::Text>("panel/chenghutext");
    // k is captured by value, as the loop variable is gone when a click arrives.
    for (int k = 0; k < KeyCount; ++k) OnClick("panel/keys/" + std::to_string(k), [this, k] { GuanXiClick(k); });
    OnClick("panel/ops/delbtn", [this] { DelClick(); });
    OnClick("panel/ops/clearbtn", [this] { ClearAllClick(); });
    OnClick("panel/ops/jisuanbtn", [this] { JiSuanClick(); });
    OnClick("panel/backbtn", [this] { BackClick(); });
}

void ChengHuUI::Init() {
    guanxitext.clear();
    chenghutext = "---";
    guanxiNode->SetText(guanxitext);
    chenghuNode->SetText(chenghutext);
    Hide();
}
