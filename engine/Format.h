#pragma once
// Composite formatting of templates with numbered placeholders ("{0}", "{1:D2}"),
// number-to-text the way the game shows numbers, UTF-8 / UTF-16 helpers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <initializer_list>

namespace eng {

// One formatting argument: an integer, a float or a text.
class FmtArg {
public:
    enum class Kind { Int, Float, Text };
    FmtArg(int v) : kind_(Kind::Int), i_(v) {}
    FmtArg(unsigned v) : kind_(Kind::Int), i_(v) {}
    FmtArg(long v) : kind_(Kind::Int), i_(v) {}
    FmtArg(long long v) : kind_(Kind::Int), i_(v) {}
    FmtArg(unsigned long v) : kind_(Kind::Int), i_(static_cast<int64_t>(v)) {}
    FmtArg(bool v) = delete;  // say what text a flag should show
    FmtArg(float v) : kind_(Kind::Float), f_(v) {}
    FmtArg(double v) : kind_(Kind::Float), f_(v), isDouble_(true) {}
    FmtArg(const char* s) : kind_(Kind::Text), s_(s ? s : "") {}
    FmtArg(std::string s) : kind_(Kind::Text), s_(std::move(s)) {}
    FmtArg(std::string_view s) : kind_(Kind::Text), s_(s) {}
    Kind kind() const { return kind_; }
    int64_t asInt() const { return i_; }
    double asFloat() const { return f_; }
    bool isDouble() const { return isDouble_; }
    const std::string& asText() const { return s_; }
    // The argument's text without a format specifier.
    std::string ToString() const;
private:
    Kind kind_;
    int64_t i_ = 0;
    double f_ = 0;
    bool isDouble_ = false;
    std::string s_;
};

// Formats a .NET-style composite template. "{n}" inserts argument n,
// "{n:D2}" an integer with at least two digits (any D<n>), "{n:F1}" fixed
// decimals, "{n:N0}" grouped thousands, "{n,5}" / "{n,-5}" padding; "{{" and
// "}}" are literal braces. A malformed placeholder or an index past the arguments is kept
// as literal text (and logged once per call); never a crash.
std::string FormatV(std::string_view tmpl, const std::vector<FmtArg>& args);

template <class... A>
std::string Format(std::string_view tmpl, A&&... args) {
    return FormatV(tmpl, std::vector<FmtArg>{FmtArg(std::forward<A>(args))...});
}

// Numbers as the game shows them.
std::string ToText(int32_t v);
std::string ToText(int64_t v);
// Single-precision float as a short round-trip text: 0.5 -> "0.5", 3 -> "3",
// 1e-05 -> "1E-05", 1e9 -> "1E+09" (the .NET "R"/"G" style for float:
// scientific below 1E-04 and from 10 integer digits on, or more when the
// shortest digits are longer).
std::string ToText(float v);
// Double precision the same way (.NET double: fixed up to 17 integer digits).
std::string ToText(double v);

// Parses a whole decimal integer (optional sign, no blanks, no trailing text).
bool ParseInt32(std::string_view s, int32_t& out);
bool ParseInt64(std::string_view s, int64_t& out);
bool ParseFloat(std::string_view s, float& out);

// UTF-8 <-> UTF-16 code units. Invalid UTF-8 bytes become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);
// Count of UTF-16 code units of a UTF-8 text.
size_t Utf16Length(std::string_view utf8);
// True when the text is valid UTF-8.
bool IsValidUtf8(std::string_view s);
// Replaces invalid UTF-8 sequences by U+FFFD.
std::string SanitizeUtf8(std::string_view s);

} // namespace eng
