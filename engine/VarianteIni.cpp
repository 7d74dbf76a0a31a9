/*
 * Tells whether any value of an INI file could decode to @Variant(. The bytes are decoded in one
 * pass into a buffer, with backslash escapes undone and quotes and blanks dropped, and the pattern
 * is then searched for anywhere in that buffer.
 */
#include "VarianteIni.h"

namespace lunespiral {

bool contientVariante(const QByteArray& octets) {
    static const QByteArray motif = QByteArrayLiteral("@Variant(");
    QByteArray decode;
    decode.reserve(octets.size());
    // Qt drops the quotes around a quoted stretch and the blanks after one: @V"" ""ariant( is
    // @Variant(. Quotes and blanks, escaped or not, are left out wherever they stand.
    const auto ajouter = [&decode](char c) {
        if (c != '"' && c != ' ' && c != '\t' && c != '\v' && c != '\f') decode += c;
    };
    for (qsizetype i = 0; i < octets.size(); ++i) {
        const char c = octets[i];
        if (c != '\\' || i + 1 == octets.size()) {
            ajouter(c);
            continue;
        }
        const char s = octets[++i];
        auto chiffres = [&](int base) {
            unsigned valeur = 0;
            while (i < octets.size()) {
                const char h = octets[i];
                const int v = h >= '0' && h <= '9'                 ? h - '0'
                              : base == 16 && h >= 'a' && h <= 'f' ? h - 'a' + 10
                              : base == 16 && h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                                   : -1;
                if (v < 0 || v >= base) break;
                // The 16-bit mask keeps a long run of digits from overflowing.
                valeur = (valeur * static_cast<unsigned>(base) + static_cast<unsigned>(v)) & 0xFFFF;
                ++i;
            }
            // Steps back onto the last digit so the outer loop's ++i resumes at the first byte
            // that is not one; for example, \x41 adds 'A' and goes on after the 1.
            --i;
            ajouter(valeur < 0x80 ? static_cast<char>(valeur) : '?');
        };
        if (s == '\n' || s == '\r') {
            // A backslash before a line break continues the line, and a CR LF pair is dropped as
            // one break.
            if (s == '\r' && i + 1 < octets.size() && octets[i + 1] == '\n') ++i;
        } else if (s == 'x' || s == 'X') {
            ++i;
            chiffres(16);
        } else if (s >= '0' && s <= '7') {
            // Octal digits begin at s itself, where i still stands.
            chiffres(8);
        } else {
            ajouter(s);
        }
    }
    return decode.contains(motif);
}

} // namespace lunespiral
