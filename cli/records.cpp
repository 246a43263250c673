/*
 * Builds fields and turns records of them into JSON or TSV text. The field makers settle each
 * value's kind; Record_text and Records_text then pick the format, going through Json_members and
 * Json_value or through Tsv_line and Tsv_item. Number and Bool values enter JSON unquoted, so a
 * Field filled in by hand must have a value that fits its kind.
 */
#include "cli/records.h"

#include <cstdio>

namespace velmora::cli {

namespace {

// RFC 8259's number: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
bool Is_json_number(const std::string& s) {
    size_t i = 0;
    // Advances the shared i past a run of digits and returns its length, so 0 means a required
    // digit is missing.
    const auto digits = [&] {
        const size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    if (i < s.size() && s[i] == '-') ++i;
    // A leading 0 must stand alone: "012" leaves i at 1, no later part matches, and the final
    // length test rejects it.
    if (i < s.size() && s[i] == '0') {
        ++i;
    } else if (digits() == 0) {
        return false;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (digits() == 0) return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // Trailing characters make the text no number, so "1.5E+03" passes and "1.5 " does not.
    return i == s.size();
}

std::string Json_string(const std::string& s) {
    std::string out = "\"";
    for (const char ch : s) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and get escaped as
        // control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(ch);
        } else if (c < 0x20 || c == 0x7F) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", c);
            out += u;
        } else {
            out.push_back(ch);
        }
    }
    return out + "\"";
}

std::string Json_value(const Field& f) {
    switch (f.kind) {
        case Field::Kind::Number:
        case Field::Kind::Bool:
            return f.value;
        case Field::Kind::Null:
            return "null";
        case Field::Kind::Text:
            break;
    }
    return Json_string(f.value);
}

std::string Json_members(const Record& r) {
    std::string out;
    for (const Field& f : r) {
        // Works as a first-member test because each member adds at least its quoted key and a
        // colon.
        if (!out.empty()) out += ',';
        out += Json_string(f.key) + ':' + Json_value(f);
    }
    return out;
}

// A TSV item: tab, line ends and the backslash as escapes, so that every line stays one record.
std::string Tsv_item(const Field& f) {
    // A null and an empty text both come out as an empty item.
    if (f.kind == Field::Kind::Null) return "";
    std::string out;
    for (const char c : f.value) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

// One walk over head and then row serves both the header and the values, which keeps their order
// the same.
std::string Tsv_line(const Record& head, const Record& row, bool keys) {
    std::string out;
    for (const Record* r : {&head, &row}) {
        for (const Field& f : *r) {
            if (!out.empty()) out += '\t';
            out += keys ? f.key : Tsv_item(f);
        }
    }
    return out + '\n';
}

}  // namespace

Field Number_field(std::string key, std::string number) {
    // Settled before number is moved from. A text such as "inf" fails the test and is quoted in
    // JSON instead of breaking it.
    const Field::Kind kind = Is_json_number(number) ? Field::Kind::Number : Field::Kind::Text;
    return Field{std::move(key), std::move(number), kind};
}

Field Text_field(std::string key, std::string text) {
    return Field{std::move(key), std::move(text), Field::Kind::Text};
}

Field Bool_field(std::string key, bool value) {
    return Field{std::move(key), value ? "true" : "false", Field::Kind::Bool};
}

Field Null_field(std::string key) { return Field{std::move(key), "", Field::Kind::Null}; }

std::string Record_text(const Record& record, Format format) {
    if (format == Format::Json) return '{' + Json_members(record) + "}\n";
    return Tsv_line({}, record, true) + Tsv_line({}, record, false);
}

std::string Records_text(const Record& head, const std::string& list_key,
                         const std::vector<Record>& rows, Format format) {
    if (format == Format::Json) {
        std::string list;
        for (const Record& r : rows)
            list += std::string(list.empty() ? "" : ",") + '{' + Json_members(r) + '}';
        const std::string members = Json_members(head);
        // The comma is needed only after head's members; with an empty head and no rows, the key
        // "gases" gives {"gases":[]}.
        return '{' + members + (members.empty() ? "" : ",") + Json_string(list_key) + ":[" + list +
               "]}\n";
    }
    std::string out;
    // The header comes from the first row alone, so all rows need the same keys in the same order.
    // Without rows the TSV text is empty, with no header.
    if (!rows.empty()) out = Tsv_line(head, rows.front(), true);
    for (const Record& r : rows) out += Tsv_line(head, r, false);
    return out;
}

}  // namespace velmora::cli
