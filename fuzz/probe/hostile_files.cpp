// Recipes of the hostile databases, settings files and condition texts.
#include "fuzz/probe/hostile_files.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace velmora::probe {

namespace {

constexpr std::size_t kMiB = 1024 * 1024;
const std::string kHeader = "気体,分子量(g/mol),σ(Å),ε/k(K),T0(K),μ0(Pa･s),d(Å)\r\n";
// Pure ASCII reads the same in UTF-8 and CP932. The CP932 recipe needs this header because the
// UTF-8 bytes of kHeader would mix two encodings in one file.
const std::string kAsciiHeader = "Gas,M(g/mol),sigma(A),eps/k(K),T0(K),mu0(Pa s),d(A)\r\n";
// Starts with the comma after the name and ends with the line end, so any name + kTail is one full
// record of seven items.
const std::string kTail = ",28.0134,3.798,71.4,273.15,1.6614e-05,3.7491\r\n";

// A literal with its NUL bytes kept.
template <std::size_t N>
std::string Bytes(const char (&s)[N]) {
    // N counts the literal's closing NUL, so N - 1 drops just that one. "N\0 2" gives 4 bytes,
    // where a plain conversion to std::string would stop after "N".
    return std::string(s, N - 1);
}

std::string Numbered(const char* prefix, std::size_t i) { return prefix + std::to_string(i); }

// Adds whole records until the size is reached, so the last one is never cut and the result may
// run past `bytes` by less than one record. The 128 spare bytes hold that overrun without a
// reallocation.
std::string Records_until(std::size_t bytes) {
    std::string s = kHeader;
    s.reserve(bytes + 128);
    for (std::size_t i = 0; s.size() < bytes; ++i) s += Numbered("Gas", i) + kTail;
    return s;
}

// A fixed pseudo-random byte stream (xorshift), the same on every machine.
std::string Junk(std::size_t n, std::uint32_t seed) {
    // The seed must not be 0, since shifts and xors of 0 stay 0 and each byte would be NUL. The
    // state has to remain 32 bits wide and unsigned, because the left shifts rely on dropping the
    // high bits.
    std::string s(n, '\0');
    for (auto& c : s) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        c = static_cast<char>(seed & 0xFF);
    }
    return s;
}

std::string Ini_with(const std::string& value) {
    std::string s = "[QTR]\r\n";
    for (const char* key :
         {"CalcKnudsenNumber", "CalcViscosity", "CalcDiffusion", "UnitPressure", "UnitTemperature",
          "ClearButton", "DefaultGas", "WindowLeft", "WindowTop"}) {
        s += std::string(key) + "=" + value + "\r\n";
    }
    return s;
}

// The map holds functions, not contents, so looking up a kind builds nothing and the 100 MB
// strings exist only while one is being made. Its keys must match the names in Hostile_kinds.
const std::map<std::string, std::function<std::string()>>& Recipes() {
    static const std::map<std::string, std::function<std::string()>> r{
        {"db-100mb.csv", [] { return Records_until(100 * kMiB); }},
        {"db-100mb-cp932.csv",
         [] {
             // One CP932 name (窒素) makes the whole file CP932, so all of it is decoded.
             std::string s = Records_until(100 * kMiB);
             // The new header and the CP932 record take the place of the old header at the front.
             // 0x92 cannot start a UTF-8 character, so the file stops being valid UTF-8 in its
             // first record, while the millions of bytes after it are plain ASCII.
             return s.replace(0, kHeader.size(), kAsciiHeader + "\x92\x82\x91\x66" + kTail);
         }},
        {"db-long-line.csv",
         [] {
             // The second long name stands in quotes, so its commas belong to the name and do not
             // part items. The short N2 record at the end shows whether reading gets past both.
             return kHeader + std::string(10 * kMiB, 'x') + kTail + "\"" +
                    std::string(10 * kMiB, ',') + "\"" + kTail + "N2" + kTail;
         }},
        {"db-nul.csv",
         [] {
             std::string s = kHeader;
             // The blank after \0 ends the octal escape here and in the next line. Without it
             // "\02" would be the single byte 0x02 and no NUL would be written.
             s += Bytes("N\0 2") + kTail;
             s += Bytes("Ar,39.9\0 48,3.542,93.3,273.15,2.0998e-05,3.6442\r\n");
             s += Bytes("He,4.0026,2.576\0,10.2,273.15,1.8695e-05,2.1823\r\n");
             return s;
         }},
        {"db-neither.csv",
         [] {
             // The literal is split because a hex escape takes in all hex digits that follow, and
             // b, a and d are hex digits. 0x81 is a CP932 lead byte that 0x20 cannot complete, and
             // in UTF-8 it cannot start a character.
             return kHeader +
                    "\x81\x20"
                    "bad" +
                    kTail + "\xFF\xFE" + kTail;
         }},
        {"db-million.csv",
         [] {
             std::string s = kHeader;
             for (std::size_t i = 0; i < 1000000; ++i) s += Numbered("Gas", i) + kTail;
             return s;
         }},
        {"db-control-name.csv",
         [] {
             // "B" stands apart because it would otherwise be read as part of the \x01 escape. The
             // quoted name holds a CR and an LF, so that one record runs over several lines.
             return kHeader +
                    "A\x01"
                    "B" +
                    kTail + "\x1b[31mRED\x1b[0m" + kTail + "Bell\x07" + kTail + "Del\x7f" + kTail +
                    "Tab\tin" + kTail + "\"Quoted\rCR\nLF\"" + kTail +
                    "-x *;$(touch pwned)`touch pwned2`" + kTail;
         }},
        {"ini-huge.ini",
         [] {
             // The first two numbers lie just outside the 16-bit range of -32768 to 32767. 1e308
             // still fits a double but is far beyond a float.
             return std::string(
                 "[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=32767.4\r\n"
                 "CalcDiffusion=-32768.5\r\nUnitPressure=1e308\r\n");
         }},
        {"ini-huge-position.ini",
         [] {
             std::string s = Ini_with("1");
             // 12 is the length of "WindowLeft=1", so only that text is exchanged and its line end
             // stays. The text must be present: if find failed, replace would throw.
             return s.replace(s.find("WindowLeft=1"), 12, "WindowLeft=1e39");
         }},
        {"ini-overflow.ini", [] { return Ini_with("1" + std::string(400, '0')); }},
        {"ini-nan.ini", [] { return Ini_with("nan"); }},
        {"ini-inf.ini", [] { return Ini_with("-inf"); }},
        {"ini-sections.ini",
         [] {
             std::string s;
             for (int i = 0; i < 10000; ++i) {
                 // The decoy value 2 differs from the 1 under [QTR], so a reader that took the key
                 // from a wrong section would show it.
                 s += "[S" + std::to_string(i) + "]\r\nUnitPressure=2\r\n";
             }
             return s + Ini_with("1");
         }},
        {"ini-unclosed.ini",
         [] {
             // Lines that look like the start of a header or a key but never close.
             std::string s = Ini_with("1");
             // Even numbers give "key 0", odd ones "[S1", all placed after the [QTR] keys.
             for (int i = 0; i < 100000; ++i)
                 s += (i % 2 ? "[S" : "key ") + std::to_string(i) + "\r\n";
             return s;
         }},
        {"ini-junk.ini", [] { return Junk(1 * kMiB, 2463534242u); }},
        {"ini-junk-qtr.ini", [] { return Ini_with("2") + Junk(1 * kMiB, 88172645u); }},
        {"cndt-digits.txt", [] { return "1" + std::string(kMiB, '0'); }},
        {"cndt-fraction.txt", [] { return "0." + std::string(kMiB, '0') + "1"; }},
        {"cndt-blanks.txt",
         [] { return std::string(kMiB / 2, ' ') + "300" + std::string(kMiB / 2, ' '); }},
        {"cndt-text.txt",
         [] {
             // The length is counted in UTF-8 bytes and grows by 18 a pass, six characters of 3
             // bytes each, so the text ends on a whole character slightly above 1 MiB.
             std::string s;
             while (s.size() < kMiB) s += "１２３あいう";
             return s;
         }},
        {"cndt-junk.txt", [] { return Junk(kMiB, 3735928559u); }},
    };
    return r;
}

}  // namespace

// A vector keeps the order of the table, which the sorted map of recipes would lose. A new kind
// needs an entry here and a recipe under the same name.
const std::vector<Hostile>& Hostile_kinds() {
    static const std::vector<Hostile> kinds{
        {"db-100mb.csv", "gasprop.csv of 100 MB (about 2 million records, UTF-8)"},
        {"db-100mb-cp932.csv", "gasprop.csv of 100 MB, CP932 (decoded whole)"},
        {"db-long-line.csv", "a 10 MB name, then a quoted 10 MB name of commas"},
        {"db-nul.csv", "NUL bytes in a name, a molar mass and a number item"},
        {"db-neither.csv", "bytes valid in neither UTF-8 nor CP932"},
        {"db-million.csv", "1,000,000 records"},
        {"db-control-name.csv", "gas names with control characters, escapes, shell text"},
        {"ini-huge.ini", "qtr.ini: 32767.4, -32768.5, 1e308"},
        {"ini-huge-position.ini", "qtr.ini: WindowLeft=1e39 (beyond float)"},
        {"ini-overflow.ini", "qtr.ini: every key 1e400 written out in digits"},
        {"ini-nan.ini", "qtr.ini: every key \"nan\""},
        {"ini-inf.ini", "qtr.ini: every key \"-inf\""},
        {"ini-sections.ini", "qtr.ini: 10,000 sections before [QTR]"},
        {"ini-unclosed.ini", "qtr.ini: 100,000 lines without \"]\" or \"=\""},
        {"ini-junk.ini", "qtr.ini: 1 MB of binary junk"},
        {"ini-junk-qtr.ini", "qtr.ini: the nine keys, then 1 MB of junk"},
        {"cndt-digits.txt", "condition text: 1 followed by 1 MB of zeros"},
        {"cndt-fraction.txt", "condition text: 0.000...1 over 1 MB"},
        {"cndt-blanks.txt", "condition text: 300 inside 1 MB of blanks"},
        {"cndt-text.txt", "condition text: 1 MB of full-width digits and kana"},
        {"cndt-junk.txt", "condition text: 1 MB of binary junk"},
    };
    return kinds;
}

bool Make_hostile(const std::string& kind, const std::string& dir) {
    const auto it = Recipes().find(kind);
    // An unknown kind returns before the stream is opened, so no empty file is left behind.
    if (it == Recipes().end()) return false;
    const std::string bytes = it->second();
    // Binary mode keeps the bytes as made; text mode on Windows would turn each "\n" into "\r\n".
    std::ofstream out(dir + "/" + kind, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer before the state is tested, so a disk that fills up at the last
    // moment still gives false. A failed open ends in false too.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace velmora::probe
