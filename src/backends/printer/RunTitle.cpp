/*
 * Cleans a title while it is still in code page 437 bytes, then converts it; the file name form is
 * cut afterwards, so its limit counts UTF-8 bytes.
 */
#include "backends/printer/RunTitle.h"

#include <cstdint>
#include <string_view>

#include "services/CodePage437.h"

namespace il {

namespace {

constexpr std::string_view Troublesome = "/\\:*?\"<>|";

bool isControl(unsigned char c) {
    return c < ' ' || c == 127;
}

} // namespace

std::string runTitleText(const std::string& pcText) {
    std::string codes;
    bool blankPending = false;
    for (char c : pcText) {
        auto code = static_cast<unsigned char>(c);
        if (code == ' ' || isControl(code)) {
            // A blank is only noted here and written before the next visible character, so
            // trailing ones vanish.
            blankPending = !codes.empty();
            continue;
        }
        if (blankPending) {
            codes += ' ';
            blankPending = false;
        }
        codes += c;
    }
    return cp437::toUtf8(codes);
}

std::string runTitleFileNamePart(const std::string& pcText) {
    std::string text = runTitleText(pcText);
    for (char& c : text) {
        if (Troublesome.find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    if (text.size() > MostFileNameBytes) {
        // text[cut] is the first byte dropped: if a three-byte character starts at 119, cut moves
        // back to 119.
        std::size_t cut = MostFileNameBytes;
        // Back to the first byte of a character.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        text.resize(cut);
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
    }
    return text;
}

} // namespace il
