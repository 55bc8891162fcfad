/*
 * Turns numbers into text, fills numbered placeholders in templates, parses numbers back and
 * converts between UTF-8 and UTF-16. FormatV scans a template once and sends the argument of a
 * well-formed placeholder through ApplyFormat, which builds on PadDigits, FixedText and
 * GroupThousands; numbers without a specifier go through ToText instead. The parsers write their
 * output only on success. The UTF-8 readers share DecodeUtf8, which moves at least one byte
 * forward on every call, so their loops end on broken input too.
 */
#include "engine/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace eng {

namespace {

// Shortest round-trip digits of a finite non-zero value: the digit string and
// the decimal exponent of its first digit (value = 0.d1d2d3... * 10^scale).
template <class T>
void ShortestDigits(T v, std::string& digits, int& scale) {
    char buf[64];
    // Without a precision argument to_chars writes the fewest digits that read back as the same
    // value. 15 gives "1.5e+01": the digits are "15", the exponent is 1 and scale becomes 2, since
    // 0.15 * 10^2 = 15.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    size_t epos = s.find('e');
    std::string_view mant = s.substr(0, epos);
    int exp = std::atoi(std::string(s.substr(epos + 1)).c_str());
    digits.clear();
    for (char c : mant)
        if (c >= '0' && c <= '9') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    scale = exp + 1;
}

// .NET "G"/"R" text of a binary float: shortest round-trip digits, fixed
// notation unless the decimal point would sit more than 3 places before the
// first digit or past max(digit count, precision) (9 for float, 17 for
// double); the exponent then has a sign and at least two digits.
template <class T>
std::string GeneralText(T v, int precision) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    std::string out;
    // signbit also sees the sign of negative zero, which therefore comes out as "-0"; v < 0 would
    // miss it.
    if (std::signbit(v)) out.push_back('-');
    if (v == 0) {
        out.push_back('0');
        return out;
    }
    std::string digits;
    int scale = 0;
    ShortestDigits(std::fabs(v), digits, scale);
    int maxDigits = std::max(static_cast<int>(digits.size()), precision);
    // With precision 9, 1e9 has scale 10 and becomes "1E+09", while 123456789 has scale 9 and
    // stays fixed. On the small side 0.0001 has scale -3 and stays fixed, and 0.00001 has scale -4
    // and becomes "1E-05".
    if (scale > maxDigits || scale < -3) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        // scale counts from a point before the first digit, but the text has one digit before the
        // point, so the exponent is one less.
        int e = scale - 1;
        out.push_back('E');
        out.push_back(e < 0 ? '-' : '+');
        int ae = e < 0 ? -e : e;
        if (ae < 10) out.push_back('0');
        out += std::to_string(ae);
        return out;
    }
    // Three places for the point: before the digits ("5" with scale -1 gives "0.05"), after them
    // ("3" with scale 2 gives "30"), or between them ("125" with scale 1 gives "1.25").
    if (scale <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-scale), '0');
        out += digits;
    } else if (scale >= static_cast<int>(digits.size())) {
        out += digits;
        out.append(static_cast<size_t>(scale) - digits.size(), '0');
    } else {
        out.append(digits, 0, static_cast<size_t>(scale));
        out.push_back('.');
        out.append(digits, static_cast<size_t>(scale), std::string::npos);
    }
    return out;
}

std::string GroupThousands(const std::string& fixed) {
    // fixed: optional '-', digits, optional '.' and decimals
    size_t start = (!fixed.empty() && fixed[0] == '-') ? 1 : 0;
    size_t point = fixed.find('.');
    size_t intEnd = point == std::string::npos ? fixed.size() : point;
    std::string intPart = fixed.substr(start, intEnd - start);
    std::string grouped;
    int n = static_cast<int>(intPart.size());
    for (int i = 0; i < n; ++i) {
        grouped.push_back(intPart[static_cast<size_t>(i)]);
        int left = n - 1 - i;
        // A comma follows a digit when a multiple of three digits, but not zero, remains to its
        // right. In "1234567" that is after the 1 (6 left) and after the 4 (3 left), giving
        // "1,234,567". Sign and decimals are put back unchanged.
        if (left > 0 && left % 3 == 0) grouped.push_back(',');
    }
    return fixed.substr(0, start) + grouped + fixed.substr(intEnd);
}

std::string FixedText(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    // Large enough for the longest result: the largest double has 309 integer digits, and
    // ApplyFormat allows at most 99 decimals, plus sign, point and terminator.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s(buf);
    // .NET writes no "-0.00"
    bool allZero = true;
    for (char c : s)
        if (c >= '1' && c <= '9') allZero = false;
    // -0.001 with two decimals prints as "-0.00"; no digit from 1 to 9 is left, so the sign goes
    // and "0.00" remains.
    if (allZero && !s.empty() && s[0] == '-') s.erase(0, 1);
    return s;
}

std::string PadDigits(int64_t v, int width) {
    bool neg = v < 0;
    // The magnitude is taken in unsigned arithmetic because negating the smallest int64_t would
    // overflow. The width counts digits only, so -5 with width 2 becomes "-05".
    uint64_t mag = neg ? (~static_cast<uint64_t>(v) + 1) : static_cast<uint64_t>(v);
    std::string d = std::to_string(mag);
    if (static_cast<int>(d.size()) < width) d.insert(0, static_cast<size_t>(width) - d.size(), '0');
    return neg ? "-" + d : d;
}

// Applies a format string such as "D2", "F1", "N0"; false when the format is
// not one the game uses (the plain text is written then).
bool ApplyFormat(const FmtArg& a, std::string_view fmt, std::string& out) {
    if (fmt.empty()) {
        out = a.ToString();
        return true;
    }
    char kind = fmt[0];
    std::string_view rest = fmt.substr(1);
    int precision = -1;
    if (!rest.empty()) {
        // At most two precision digits are accepted, which keeps the precision within 0 to 99, the
        // range FixedText's buffer relies on.
        if (rest.size() > 2) return false;
        int p = 0;
        for (char c : rest) {
            if (c < '0' || c > '9') return false;
            p = p * 10 + (c - '0');
        }
        precision = p;
    }
    switch (kind) {
    case 'D': case 'd':
        if (a.kind() != FmtArg::Kind::Int) return false;
        // Without a precision, D pads to one digit, which adds nothing; F and N below fall back to
        // two decimals.
        out = PadDigits(a.asInt(), precision < 0 ? 1 : precision);
        return true;
    case 'F': case 'f': case 'N': case 'n': {
        if (a.kind() == FmtArg::Kind::Text) return false;
        int dec = precision < 0 ? 2 : precision;
        std::string fixed;
        if (a.kind() == FmtArg::Kind::Int) {
            // Integers get their zeros as text instead of passing through double, which cannot
            // hold every integer above 2^53 exactly.
            fixed = std::to_string(a.asInt());
            if (dec > 0) fixed += "." + std::string(static_cast<size_t>(dec), '0');
        } else {
            double v = a.isDouble() ? a.asFloat() : static_cast<double>(static_cast<float>(a.asFloat()));
            fixed = FixedText(v, dec);
        }
        out = (kind == 'N' || kind == 'n') ? GroupThousands(fixed) : fixed;
        return true;
    }
    default:
        return false;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string FmtArg::ToString() const {
    switch (kind_) {
    case Kind::Int: return std::to_string(i_);
    // A float must be printed as a float: 0.1f gives "0.1", whereas its value widened to double
    // would show the extra digits 0.10000000149011612.
    case Kind::Float: return isDouble_ ? ToText(f_) : ToText(static_cast<float>(f_));
    case Kind::Text: return s_;
    }
    return {};
}

// One pass from left to right. Inserted argument text goes straight to the output and is not
// scanned again, so braces inside an argument stay as they are.
std::string FormatV(std::string_view t, const std::vector<FmtArg>& args) {
    std::string out;
    out.reserve(t.size() + 16);
    // Holds the latest problem met, not a list; the single log line after the loop names that one.
    const char* problem = nullptr;
    size_t i = 0, n = t.size();
    while (i < n) {
        char c = t[i];
        if (c == '}') {
            if (i + 1 < n && t[i + 1] == '}') {
                out.push_back('}');
                i += 2;
            } else {
                out.push_back('}');
                problem = "a lone '}'";
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && t[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // A placeholder: {index[,alignment][:format]}
        size_t j = i + 1;
        size_t idxStart = j;
        while (j < n && IsDigit(t[j]) && j - idxStart < 6) ++j;
        bool ok = j > idxStart;
        // The scan above takes at most six digits, so atoi cannot overflow here. A seventh digit
        // is left at j, where no valid separator is found, and the placeholder counts as
        // malformed.
        int index = ok ? std::atoi(std::string(t.substr(idxStart, j - idxStart)).c_str()) : 0;
        while (ok && j < n && t[j] == ' ') ++j;
        int align = 0;
        if (ok && j < n && t[j] == ',') {
            ++j;
            while (j < n && t[j] == ' ') ++j;
            bool neg = false;
            if (j < n && t[j] == '-') { neg = true; ++j; }
            size_t as = j;
            while (j < n && IsDigit(t[j]) && j - as < 4) ++j;
            // A comma must be followed by a number. Its limit of four digits also bounds the
            // padding to a width of 9999.
            if (j == as) ok = false;
            else align = std::atoi(std::string(t.substr(as, j - as)).c_str()) * (neg ? -1 : 1);
            while (ok && j < n && t[j] == ' ') ++j;
        }
        std::string_view fmt;
        if (ok && j < n && t[j] == ':') {
            // The specifier also ends at a '{', which then fails the check for '}' below. In
            // "{0:F{1}" the first brace thus becomes plain text and {1} is still filled in.
            size_t fs = ++j;
            while (j < n && t[j] != '}' && t[j] != '{') ++j;
            fmt = t.substr(fs, j - fs);
        }
        if (!ok || j >= n || t[j] != '}') {
            // Not a placeholder: keep the brace as text and go on after it.
            out.push_back('{');
            problem = "a malformed placeholder";
            // Only the brace is consumed, so what follows is scanned afresh: "{x {0}" with the
            // argument 5 gives "{x 5".
            ++i;
            continue;
        }
        size_t end = j + 1;
        if (index >= static_cast<int>(args.size())) {
            // The whole placeholder is copied as written, alignment and specifier included.
            out.append(t.substr(i, end - i));
            problem = "a placeholder past the arguments";
            i = end;
            continue;
        }
        std::string text;
        if (!ApplyFormat(args[static_cast<size_t>(index)], fmt, text)) {
            // The value is still shown, only without its format: "{0:D2}" with the float 1.5 gives
            // "1.5".
            text = args[static_cast<size_t>(index)].ToString();
            problem = "an unknown format specifier";
        }
        if (align != 0) {
            // Width is counted in UTF-16 code units, not bytes, so accented letters do not shorten
            // the padding. 42 in "{0,5}" gets three blanks before it, in "{0,-5}" three after it.
            size_t len = Utf16Length(text);
            size_t w = static_cast<size_t>(align < 0 ? -align : align);
            if (len < w) {
                if (align > 0) text.insert(0, w - len, ' ');
                else text.append(w - len, ' ');
            }
        }
        out += text;
        i = end;
    }
    if (problem) {
        Log::Error(std::string("format: ") + problem + " in \"" + std::string(t) + "\" (" +
                   std::to_string(args.size()) + " arguments)");
    }
    return out;
}

std::string ToText(int32_t v) { return std::to_string(v); }
std::string ToText(int64_t v) { return std::to_string(v); }
// 9 and 17 significant digits are enough to restore any float or double, and they also set where
// GeneralText switches to an exponent.
std::string ToText(float v) { return GeneralText<float>(v, 9); }
std::string ToText(double v) { return GeneralText<double>(v, 17); }

namespace {
template <class T>
bool ParseIntT(std::string_view s, T& out) {
    if (s.empty()) return false;
    size_t pos = 0;
    bool plus = false;
    // from_chars does not accept a leading '+', so it is skipped by hand. The check that follows
    // keeps "+-5" from passing as -5.
    if (s[0] == '+') { plus = true; pos = 1; }
    if (plus && (s.size() == 1 || s[1] == '-')) return false;
    T v{};
    const char* b = s.data() + pos;
    const char* e = s.data() + s.size();
    if (b == e) return false;
    auto res = std::from_chars(b, e, v);
    // A value outside T's range sets ec, and trailing text leaves ptr short of the end; either way
    // out keeps its old value.
    if (res.ec != std::errc() || res.ptr != e) return false;
    out = v;
    return true;
}
} // namespace

bool ParseInt32(std::string_view s, int32_t& out) { return ParseIntT(s, out); }
bool ParseInt64(std::string_view s, int64_t& out) { return ParseIntT(s, out); }

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    size_t pos = 0;
    if (s[0] == '+') pos = 1;
    if (pos < s.size() && s[pos] == '-' && pos == 1) return false;
    std::string_view body = s.substr(pos);
    if (body.empty()) return false;
    // numbers only: no "inf", "nan" or hex
    for (char c : body) {
        if (!(IsDigit(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
    }
    float v = 0;
    // from_chars reads '.' as the decimal point whatever the locale. The character filter above
    // still lets through texts such as "1-2" or "1e"; the end check below refuses them.
    auto res = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != body.data() + body.size()) return false;
    out = v;
    return true;
}

namespace {
// Decodes one code point at s[i]; returns false (and advances one byte) on an
// invalid sequence.
bool DecodeUtf8(std::string_view s, size_t& i, char32_t& cp) {
    // The caller must ensure i < s.size(). After a failure cp holds nothing usable, so callers
    // that go on put U+FFFD in its place.
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) { cp = c; ++i; return true; }
    int len;
    // The smallest code point that needs this length. It rejects overlong forms: C0 80 would
    // decode to 0, which is below 0x80.
    char32_t min;
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; min = 0x80; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; min = 0x800; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; min = 0x10000; }
    else { ++i; return false; }
    // A sequence cut off by the end of the text fails one byte at a time: a final E2 82 is
    // reported as two invalid bytes.
    if (i + static_cast<size_t>(len) > s.size()) { ++i; return false; }
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((cc & 0xC0) != 0x80) { ++i; return false; }
        cp = (cp << 6) | (cc & 0x3F);
    }
    // The surrogate range D800 to DFFF belongs to UTF-16 alone and is not valid in UTF-8.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++i; return false; }
    i += static_cast<size_t>(len);
    return true;
}

// Expects a code point up to 0x10FFFF. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) out.push_back(static_cast<char>(cp));
    else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}
} // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        if (!DecodeUtf8(utf8, i, cp)) cp = 0xFFFD;
        if (cp >= 0x10000) {
            // Code points past the 16-bit range become a surrogate pair, ten bits in each half:
            // U+1F600 leaves 0xF600, which gives D83D DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view u) {
    std::string out;
    // Three bytes per unit is the upper bound: a single unit needs at most three, and a surrogate
    // pair needs four for two units.
    out.reserve(u.size() * 3);
    for (size_t i = 0; i < u.size(); ++i) {
        char32_t c = u[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            // The low half was consumed together with the high one; without this step it would be
            // read again as unpaired.
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // unpaired surrogate
        }
        AppendUtf8(out, c);
    }
    return out;
}

// Counts as ToUtf16 would write, with U+FFFD as one unit for each invalid byte, but without
// building the text.
size_t Utf16Length(std::string_view utf8) {
    size_t n = 0, i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        if (!DecodeUtf8(utf8, i, cp)) cp = 0xFFFD;
        n += cp >= 0x10000 ? 2 : 1;
    }
    return n;
}

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        char32_t cp;
        if (!DecodeUtf8(s, i, cp)) return false;
    }
    return true;
}

std::string SanitizeUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        size_t start = i;
        char32_t cp;
        // Valid sequences are copied byte for byte. An invalid byte becomes the three bytes of
        // U+FFFD, so the result can be longer than the input.
        if (DecodeUtf8(s, i, cp)) out.append(s.substr(start, i - start));
        else AppendUtf8(out, 0xFFFD);
    }
    return out;
}

} // namespace eng
