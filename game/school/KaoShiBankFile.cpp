/*
 * Turns the question bank text into twelve lists of rows. ParseText walks the lines once, checks
 * each and appends its row to the bank opened by the last header. Parse hands that result on,
 * while Read also demands that all banks are present at their expected sizes. Either way a refusal
 * empties every bank and reports one line and one reason.
 */
#include "school/KaoShiBankFile.h"

#include "engine/Format.h"

// A name's position here is its bank's index in Banks and RowCounts, and in KaoShiManager's Bank
// enum. Reordering one means reordering all of them.
const std::array<const char*, KaoShiBankFile::kBankCount>& KaoShiBankFile::BankNames() {
    static const std::array<const char*, kBankCount> names = {
        "kaoshiTempInfo_youeryuan_yuwen",  "kaoshiTempInfo_xiaoxue_yuwen",    "kaoshiTempInfo_xiaoxue_shuxue",
        "kaoshiTempInfo_xiaoxue_yingyu",   "kaoshiTempInfo_chuzhong_shuxue",  "kaoshiTempInfo_chuzhong_wuli",
        "kaoshiTempInfo_chuzhong_huaxue",  "kaoshiTempInfo_chuzhong_zhengzhi", "kaoshiTempInfo_chuzhong_dili",
        "kaoshiTempInfo_chuzhong_lishi",   "kaoshiTempInfo_chuzhong_shengwu", "kaoshiTempInfo_benke_0",
    };
    return names;
}

// Adding or removing a question in the data file needs the matching number changed here, or Read
// refuses the whole file. The third entry, 11, belongs to kaoshiTempInfo_xiaoxue_shuxue.
const std::array<size_t, KaoShiBankFile::kBankCount>& KaoShiBankFile::RowCounts() {
    static const std::array<size_t, kBankCount> rows = {14, 63, 11, 34, 21, 52, 59, 37, 71, 97, 52, 89};
    return rows;
}

namespace {

// Empty fields are kept: two tabs in a row give an empty field between them and a trailing tab an
// empty last one, so the field count is always the tabs plus one. The views point into the line
// and must not outlive its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t from = 0;
    while (true) {
        size_t tab = line.find('\t', from);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(from));
            return fields;
        }
        fields.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
}

int BankIndex(std::string_view name) {
    const auto& names = KaoShiBankFile::BankNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

// The reading shared by Parse and Read; header gets the line of each bank's
// header (0: not listed) and lines the number of lines read.
bool ParseText(std::string_view text, KaoShiBankFile::Banks& banks, int& badLine, std::string& reason,
               std::array<int, KaoShiBankFile::kBankCount>& header, int& lines) {
    for (auto& b : banks) b.clear();
    header.fill(0);
    badLine = 0;
    reason.clear();
    // Rows read before the bad line are thrown away too, so a caller never sees half a file.
    auto fail = [&](int line, std::string why) {
        for (auto& b : banks) b.clear();
        badLine = line;
        reason = std::move(why);
        return false;
    };

    // An editor's byte-order mark is not part of the first line.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    int current = -1;  // the bank being read; -1 before the first header
    int lineNo = 0;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        // A last line without a newline is still read, and a newline at the very end does not
        // count as one more line.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        from = end + 1;
        // Blank and comment lines are counted as well, so a reported number matches what an editor
        // shows.
        lines = ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!eng::IsValidUtf8(line)) return fail(lineNo, "not UTF-8 text");
        if (line.empty()) continue;
        // Only above the first header does # start a comment; below it such a line is read as a
        // question.
        if (current < 0 && line.front() == '#') continue;
        if (line.front() == '[') {
            // This also turns away a lone "[", so the size() - 2 below cannot wrap around.
            if (line.back() != ']') return fail(lineNo, "a bank header must end with ]");
            int idx = BankIndex(line.substr(1, line.size() - 2));
            if (idx < 0) return fail(lineNo, "no bank of that name");
            if (header[static_cast<size_t>(idx)] != 0) return fail(lineNo, "the bank is listed twice");
            header[static_cast<size_t>(idx)] = lineNo;
            current = idx;
            continue;
        }
        if (current < 0) return fail(lineNo, "a question before the first bank header");
        std::vector<std::string_view> f = SplitTabs(line);
        if (f.size() != 6 && f.size() != 7)
            return fail(lineNo, eng::Format("{0} fields instead of 6 (or 7 with an author)", static_cast<int>(f.size())));
        for (size_t i = 0; i < 5; ++i)
            if (f[i].empty()) return fail(lineNo, i == 0 ? "an empty question" : "an empty option");
        // Exactly one character is accepted, so "10" or "2 " is refused and subtracting '0' below
        // yields 0..3.
        if (f[5].size() != 1 || f[5][0] < '0' || f[5][0] > '3')
            return fail(lineNo, "the answer is not one of 0, 1, 2, 3");
        banks[static_cast<size_t>(current)].emplace_back(std::string(f[0]), std::string(f[1]), std::string(f[2]),
                                                         std::string(f[3]), std::string(f[4]), f[5][0] - '0',
                                                         f.size() == 7 ? std::string(f[6]) : std::string());
    }
    return true;
}

}  // namespace

bool KaoShiBankFile::Parse(std::string_view text, Banks& banks, int& badLine, std::string& reason) {
    std::array<int, kBankCount> header{};
    int lines = 0;
    return ParseText(text, banks, badLine, reason, header, lines);
}

bool KaoShiBankFile::Read(std::string_view text, Banks& banks, int& badLine, std::string& reason) {
    std::array<int, kBankCount> header{};
    int lines = 0;
    if (!ParseText(text, banks, badLine, reason, header, lines)) return false;
    auto refuse = [&](int line, std::string why) {
        for (auto& b : banks) b.clear();
        // Empty text has zero lines read, yet the reported line stays 1-based.
        badLine = line < 1 ? 1 : line;
        reason = std::move(why);
        return false;
    };
    bool anyBank = false;
    for (int h : header) anyBank = anyBank || h > 0;
    if (!anyBank) return refuse(lines, lines == 0 ? "the file is empty" : "the file holds no bank");
    // The header line, not the bank's size, tells a missing bank from one listed without rows; the
    // latter passes here and fails the count below.
    for (size_t i = 0; i < kBankCount; ++i)
        if (header[i] == 0) return refuse(lines, eng::Format("bank {0} is missing", BankNames()[i]));
    for (size_t i = 0; i < kBankCount; ++i) {
        if (banks[i].size() != RowCounts()[i])
            return refuse(header[i], eng::Format("bank {0} has {1} rows instead of {2}", BankNames()[i],
                                                 static_cast<int>(banks[i].size()), static_cast<int>(RowCounts()[i])));
    }
    return true;
}
