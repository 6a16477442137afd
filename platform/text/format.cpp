// The printf-style formatter: directive parsing, argument conversion, integers, characters,
// texts and the padding every field shares. Real digits come from format_real.cpp.

#include "platform/text/format.h"

#include "platform/text/format_real.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Widths and precisions beyond this are taken as this: far more than any double needs for its
// exact digits, yet a bounded allocation for a runaway "*" argument.
constexpr int kFieldLimit = 100000;

struct Directive {
    bool left = false;      // '-'
    bool plus = false;      // '+'
    bool blank = false;     // ' '
    bool alternate = false; // '#'
    bool zero = false;      // '0'
    int width = 0;
    int precision = -1; // negative: none given
    int bits = 32;      // integer width chosen by the length modifier
    char16_t conversion = 0;
};

class ArgCursor {
public:
    explicit ArgCursor(std::span<const FormatArg> args) : args_(args) {}
    const FormatArg* Next() { return next_ < args_.size() ? &args_[next_++] : nullptr; }

private:
    std::span<const FormatArg> args_;
    size_t next_ = 0;
};

// A real where an integer is wanted is truncated toward zero, saturating at the range of
// long long (NaN gives 0), and then treated as that integer.
std::optional<long long> AsInteger(const FormatArg* arg) {
    if (arg == nullptr || arg->kind() == FormatArg::Kind::String) {
        return std::nullopt;
    }
    if (arg->kind() == FormatArg::Kind::Integer) {
        return arg->integer();
    }
    const double v = arg->real();
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= kLimit) {
        return std::numeric_limits<long long>::max();
    }
    if (v < -kLimit) {
        return std::numeric_limits<long long>::min();
    }
    return static_cast<long long>(v);
}

std::optional<double> AsReal(const FormatArg* arg) {
    if (arg == nullptr || arg->kind() == FormatArg::Kind::String) {
        return std::nullopt;
    }
    return arg->kind() == FormatArg::Kind::Real ? arg->real() : static_cast<double>(arg->integer());
}

// Widened in place: an append from iterators of another character type would build a
// temporary text first.
void Append(Text& out, std::string_view ascii) {
    const size_t at = out.size();
    out.resize(at + ascii.size());
    std::copy(ascii.begin(), ascii.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
}
void Append(Text& out, TextView text) {
    out.append(text);
}

// One converted field: `prefix` (sign, "0x"), `zeros` zero digits, then `body`, padded with
// blanks to the width on the side the flags choose.
template <class Body>
void WriteField(Text& out, const Directive& d, std::string_view prefix, size_t zeros, Body body) {
    const size_t length = prefix.size() + zeros + body.size();
    const size_t pad = static_cast<size_t>(d.width) > length ? d.width - length : 0;
    if (!d.left) {
        out.append(pad, u' ');
    }
    Append(out, prefix);
    out.append(zeros, u'0');
    Append(out, body);
    if (d.left) {
        out.append(pad, u' ');
    }
}

// Zero padding fills the width between prefix and digits, unless the field is left-aligned.
size_t ZeroPadding(const Directive& d, std::string_view prefix, size_t body) {
    const size_t used = prefix.size() + body;
    return d.zero && !d.left && static_cast<size_t>(d.width) > used ? d.width - used : 0;
}

std::string_view SignPrefix(const Directive& d, bool negative) {
    if (negative) {
        return "-";
    }
    return d.plus ? "+" : d.blank ? " " : "";
}

bool IsSigned(char16_t conversion) {
    return conversion == u'd' || conversion == u'i';
}

// The argument cut to the directive's width: two's complement wrapping, as a narrower
// C integer would hold it.
uint64_t Truncated(long long value, int bits, bool isSigned, bool& negative) {
    auto u = static_cast<uint64_t>(value);
    if (bits < 64) {
        u &= (uint64_t{1} << bits) - 1;
    }
    negative = isSigned && (u >> (bits - 1)) != 0;
    if (negative) {
        // The magnitude of the negative value in `bits` bits.
        u = (bits < 64 ? (uint64_t{1} << bits) : 0) - u;
    }
    return u;
}

int BaseOf(char16_t conversion) {
    switch (conversion) {
    case u'o':
        return 8;
    case u'x':
    case u'X':
        return 16;
    default:
        return 10;
    }
}

void FormatInteger(Text& out, const Directive& d, long long value) {
    bool negative = false;
    const uint64_t magnitude = Truncated(value, d.bits, IsSigned(d.conversion), negative);
    std::array<char, 24> digits{};
    char* end = digits.data();
    if (magnitude != 0 || d.precision != 0) {
        end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude,
                            BaseOf(d.conversion))
                  .ptr;
    }
    if (d.conversion == u'X') {
        std::transform(digits.data(), end, digits.data(),
                       [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
    }
    const std::string_view body(digits.data(), static_cast<size_t>(end - digits.data()));
    std::string_view prefix = IsSigned(d.conversion) ? SignPrefix(d, negative) : "";
    if (d.alternate && magnitude != 0 && BaseOf(d.conversion) == 16) {
        prefix = d.conversion == u'X' ? "0X" : "0x";
    }
    size_t zeros = d.precision > 0 && static_cast<size_t>(d.precision) > body.size()
                       ? d.precision - body.size()
                       : 0;
    if (d.precision < 0) {
        zeros = ZeroPadding(d, prefix, body.size());
    }
    if (d.alternate && d.conversion == u'o' && zeros == 0 && (body.empty() || body[0] != '0')) {
        zeros = 1;
    }
    WriteField(out, d, prefix, zeros, body);
}

void FormatReal(Text& out, const Directive& d, double value) {
    const std::string_view sign = SignPrefix(d, std::signbit(value) && !std::isnan(value));
    const bool upper = d.conversion == u'E' || d.conversion == u'F' || d.conversion == u'G';
    if (!std::isfinite(value)) {
        const std::string_view name =
            std::isnan(value) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        WriteField(out, d, sign, 0, name);
        return;
    }
    ScratchChars scratch;
    const RealLayout layout{static_cast<char>(d.conversion), d.precision, d.alternate};
    const std::string_view body = FormatRealMagnitude(std::fabs(value), layout, scratch);
    WriteField(out, d, sign, ZeroPadding(d, sign, body.size()), body);
}

void FormatString(Text& out, const Directive& d, TextView text) {
    if (d.precision >= 0) {
        text = text.substr(0, static_cast<size_t>(d.precision));
    }
    WriteField(out, d, "", 0, text);
}

// False for a conversion letter this formatter does not know.
bool Convert(Text& out, const Directive& d, ArgCursor& args) {
    switch (d.conversion) {
    case u'd':
    case u'i':
    case u'u':
    case u'o':
    case u'x':
    case u'X':
        if (const auto v = AsInteger(args.Next())) {
            FormatInteger(out, d, *v);
        }
        break;
    case u'c':
        if (const auto v = AsInteger(args.Next())) {
            const auto unit = static_cast<char16_t>(static_cast<uint64_t>(*v));
            WriteField(out, d, "", 0, TextView(&unit, 1));
        }
        break;
    case u'f':
    case u'F':
    case u'e':
    case u'E':
    case u'g':
    case u'G':
        if (const auto v = AsReal(args.Next())) {
            FormatReal(out, d, *v);
        }
        break;
    case u's':
        if (const FormatArg* arg = args.Next(); arg && arg->kind() == FormatArg::Kind::String) {
            FormatString(out, d, arg->string());
        }
        break;
    default:
        return false;
    }
    return true;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

int ReadCount(TextView format, size_t& i) {
    int n = 0;
    for (; i < format.size() && IsDigit(format[i]); ++i) {
        n = std::min(n * 10 + (format[i] - u'0'), kFieldLimit);
    }
    return n;
}

// A "*" takes its value from the next argument (an integer, or a real truncated).
std::optional<int> ReadStar(ArgCursor& args) {
    const auto v = AsInteger(args.Next());
    if (!v) {
        return std::nullopt;
    }
    return static_cast<int>(std::clamp<long long>(*v, -kFieldLimit, kFieldLimit));
}

void ReadFlags(TextView format, size_t& i, Directive& d) {
    for (; i < format.size(); ++i) {
        switch (format[i]) {
        case u'-':
            d.left = true;
            break;
        case u'+':
            d.plus = true;
            break;
        case u' ':
            d.blank = true;
            break;
        case u'#':
            d.alternate = true;
            break;
        case u'0':
            d.zero = true;
            break;
        default:
            return;
        }
    }
}

void ReadWidth(TextView format, size_t& i, Directive& d, ArgCursor& args) {
    if (i >= format.size() || format[i] != u'*') {
        d.width = ReadCount(format, i);
        return;
    }
    ++i;
    const int width = ReadStar(args).value_or(0);
    d.left = d.left || width < 0;
    d.width = width < 0 ? -width : width;
}

void ReadPrecision(TextView format, size_t& i, Directive& d, ArgCursor& args) {
    if (i >= format.size() || format[i] != u'.') {
        return;
    }
    ++i;
    if (i < format.size() && format[i] == u'*') {
        ++i;
        d.precision = std::max(ReadStar(args).value_or(-1), -1);
    } else {
        d.precision = ReadCount(format, i);
    }
}

void ReadLength(TextView format, size_t& i, Directive& d) {
    if (i < format.size() && format[i] == u'h') {
        d.bits = 16;
        ++i;
    } else if (i < format.size() && format[i] == u'l') {
        ++i;
        if (i < format.size() && format[i] == u'l') {
            d.bits = 64;
            ++i;
        }
    }
}

// Parses the directive after a '%' at format[i]; false when the format ends inside it.
bool ReadDirective(TextView format, size_t& i, Directive& d, ArgCursor& args) {
    ReadFlags(format, i, d);
    ReadWidth(format, i, d, args);
    ReadPrecision(format, i, d, args);
    ReadLength(format, i, d);
    if (i >= format.size()) {
        return false;
    }
    d.conversion = format[i++];
    return true;
}

} // namespace

Text FormatTextArgs(TextView format, std::span<const FormatArg> args) {
    Text out;
    out.reserve(format.size() + 16);
    ArgCursor cursor(args);
    size_t i = 0;
    while (i < format.size()) {
        const size_t percent = std::min(format.find(u'%', i), format.size());
        out.append(format.substr(i, percent - i));
        if (percent == format.size()) {
            break;
        }
        i = percent + 1;
        if (i < format.size() && format[i] == u'%') {
            out.push_back(u'%');
            ++i;
            continue;
        }
        Directive d;
        if (!ReadDirective(format, i, d, cursor)) {
            break;
        }
        if (!Convert(out, d, cursor)) {
            out.append(format.substr(percent, i - percent));
        }
    }
    return out;
}
